/*
 * Feeds scripted window events to the launcher's input code and checks what comes of each gesture
 * or key. The table test drives a bare control component one frame of events at a time, while a
 * probe asks for the touch phase in every frame and appends a letter, so a whole gesture reads as
 * a string. The fixture tests after it send mouse, key and pad events to a complete launcher and
 * look at its position, shot count and swap counter. Events are fed first and a step then consumes
 * them, so the place of each step decides which frame sees which event.
 */
#include "level/RocketControl.h"
#include "content/launchers/LauncherTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketButtonControl.h"
#include "level/SlideRocket.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "tests/level/LauncherFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

using Phase = RocketControl::TOUCH_PHASE;

// The recogniser's step in the frame's update, as the launcher runs it: one letter per frame.
class PhaseProbe final : public Component {
    BD_TYPE(PhaseProbe, Component)
public:
    void Update() override {
        // The recogniser has to be asked once in each frame, because its answer rests on elapsed
        // time and on earlier frames, as the late-tap and repeated-swipe rows show.
        const Phase p = control->UpdateTouchPhase(RocketControl::Snapshot::FromInput());
        // Any phase other than these three becomes a dot, so the string keeps one character per
        // frame and its length equals the number of frames stepped.
        seen += p == Phase::DRAG_ROCKET    ? 'D'
                : p == Phase::TAP_ROCKET   ? 'T'
                : p == Phase::SWIPE_ROCKET ? 'S'
                                           : '.';
    }
    // Must be set before the next step, since Update uses it without a null test.
    RocketControl* control = nullptr;
    std::string seen;
};

// One scripted input event, at an offset in window pixels (y down) from the gesture's start point.
struct Ev {
    enum Kind { MouseDown, MouseMove, MouseUp, TouchDown, TouchMove, TouchUp } kind;
    // Offsets count from the gesture's start and not from the previous event, so a release after a
    // move repeats the move's offset to stay in place.
    float dx = 0, dy = 0;
    // Tells fingers apart in the touch kinds; the mouse kinds do not read it.
    int finger = 0;
};
using Frame = std::vector<Ev>;

// Joins the parts in order. Since each part is a list of frames, single events, pauses and glides
// mix freely: One, Idle(3), One makes five frames.
std::vector<Frame> Seq(std::initializer_list<std::vector<Frame>> parts) {
    std::vector<Frame> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
// Empty frames are still stepped, which is how a row lets time pass: at 0.03 s a frame, three of
// them take 0.09 s.
std::vector<Frame> Idle(int n) {
    return std::vector<Frame>(static_cast<size_t>(n));
}
std::vector<Frame> One(Ev e) {
    return {Frame{e}};
}
// A finger or the mouse moving straight from the start by (stepX, stepY) per frame, n frames.
std::vector<Frame> Glide(Ev::Kind kind, float stepX, float stepY, int n, float fromX = 0, float fromY = 0) {
    std::vector<Frame> out;
    // Counting from 1 leaves out the start point, which the press has already given, and the
    // offsets accumulate: two frames of (40, 3) give (40, 3) and (80, 6).
    for (int i = 1; i <= n; ++i)
        out.push_back({Ev{kind, fromX + stepX * i, fromY + stepY * i}});
    return out;
}
std::string Dots(int n) {
    return std::string(static_cast<size_t>(n), '.');
}

// Seconds per step in the table. Hold times and pauses show up as whole frames of this length, so
// changing it shifts the letters in the expected strings.
constexpr float kFrame = 0.03f;
// World point where gestures start: inside the drag line and the tap zone.
constexpr Vec3 kStart{0, -2.8f, 0};

// The fields from start onwards have defaults, so a row lists them only when it departs from the
// usual place, zone or level. Rows fill the fields by position, so their order here must match the
// table.
struct Row {
    const char* name;
    // Only lengthens the tap time; whether mouse or touch events are sent is decided by the
    // frames.
    bool desktop;
    std::vector<Frame> frames;
    std::string expected;
    Vec3 start = kStart;
    // The tap zone; an empty one is none.
    Rect zone = LauncherTemplates::kTapZone;
    // The level refuses every fire from a click.
    bool levelRefusesFire = false;
};

// The dots before a late D measure the hold time. With the desktop limit of 0.25 s, frame 9 is
// 0.24 s after the press and still a dot, while frame 10 is at 0.27 s and gives D. The touch rows
// keep the component's own limit, which lies between 0.09 and 0.12 s: frame 4 is a dot and frame 5
// a D.
TEST(RocketControl, GestureTable) {
    using K = Ev::Kind;
    // The small cross-axis parts of the moves matter. A drag of (40, 3) is recognised in its first
    // frame, while an exactly level (40, 0) waits for the hold time. A flick of (2, -40) swaps,
    // while (0, -40) does not and ends as a drag. In the long swipe the second S comes 17 frames
    // after the first, which is 0.51 s.
    const std::vector<Row> rows = {
        {"mouse click fires", true, Seq({One({K::MouseDown}), Idle(1), One({K::MouseUp})}), "..T"},
        {"late mouse click moves instead", true, Seq({One({K::MouseDown}), Idle(9), One({K::MouseUp})}),
         Dots(9) + "DD"},
        {"mouse drag follows the pointer", true,
         Seq({One({K::MouseDown}), One({K::MouseMove, 40, 3}), One({K::MouseMove, 80, 6}),
              One({K::MouseUp, 80, 6})}),
         ".DDD"},
        {"mouse flick up swaps", true,
         Seq({One({K::MouseDown}), One({K::MouseMove, 2, -40}), One({K::MouseUp, 2, -40})}), ".S."},
        {"touch tap fires", false, Seq({One({K::TouchDown}), One({K::TouchUp})}), ".T"},
        {"late touch tap moves instead", false, Seq({One({K::TouchDown}), Idle(3), One({K::TouchUp})}),
         "....D"},
        {"second tap within the pause moves", false,
         Seq({One({K::TouchDown}), One({K::TouchUp}), One({K::TouchDown}), One({K::TouchUp})}), ".T.D"},
        {"taps apart fire twice", false,
         Seq({One({K::TouchDown}), One({K::TouchUp}), Idle(3), One({K::TouchDown}), One({K::TouchUp})}),
         ".T....T"},
        {"sideways drag", false,
         Seq({One({K::TouchDown}), Glide(K::TouchMove, 40, 3, 2), One({K::TouchUp, 80, 6})}), ".DDD"},
        {"level drag waits for the hold time", false,
         Seq({One({K::TouchDown}), Glide(K::TouchMove, 40, 0, 4), One({K::TouchUp, 160, 0})}), "....DD"},
        {"flick up swaps once", false,
         Seq({One({K::TouchDown}), Glide(K::TouchMove, 2, -40, 3), One({K::TouchUp, 6, -120})}), ".S..."},
        {"long swipe swaps again after the period", false,
         Seq({One({K::TouchDown}), Glide(K::TouchMove, 1, -35, 20)}), ".S" + Dots(16) + "S.."},
        {"straight-up flick never swaps", false,
         Seq({One({K::TouchDown}), Glide(K::TouchMove, 0, -40, 4), One({K::TouchUp, 0, -160})}), "....DD"},
        {"swipe turned sideways becomes a drag", false,
         Seq({One({K::TouchDown}), One({K::TouchMove, 2, -40}), One({K::TouchMove, 62, -40}),
              One({K::TouchMove, 100, -40}), One({K::TouchUp, 100, -40})}),
         ".S.DD"},
        {"second finger lifted swaps", false,
         Seq({One({K::TouchDown}), One({K::TouchDown, 100, 0, 1}), One({K::TouchUp, 100, 0, 1}), Idle(1),
              One({K::TouchUp})}),
         "..S.."},
        {"touch above the drag line starts nothing", false,
         Seq({One({K::TouchDown}), Idle(1), One({K::TouchUp})}), "...", Vec3{0, 3.2f, 0}},
        {"tap outside the tap zone moves", false, Seq({One({K::TouchDown}), One({K::TouchUp})}), ".D",
         Vec3{3, -2.8f, 0}, Rect{-1, -1, 2, 2}},
        {"without a tap zone a tap moves", false, Seq({One({K::TouchDown}), One({K::TouchUp})}), ".D", kStart,
         Rect{}},
        {"a tap the level refuses starts nothing", false, Seq({One({K::TouchDown}), One({K::TouchUp})}), "..",
         kStart, LauncherTemplates::kTapZone, true},
    };

    for (const Row& row : rows) {
        // The old scene is dropped before the row builds its own, so a launcher from the row
        // before cannot take part in this gesture.
        World::Reset();
        InputWorld world;
        GameObject* go = GameObject::Create("Launcher");
        go->transform().SetPosition(Vec3{0, LauncherTemplates::kLauncherY, 0});
        auto* control = go->AddComponent<RocketControl>();
        control->rocketZone = row.zone;
        control->dragZoneOffset = LauncherTemplates::DragZoneOffset();
        if (row.desktop) control->maxTapTimeDelta = 0.25f;
        // Declared outside the branch so that the subscription lives until the row ends and not
        // just to the end of the if.
        EventSubscription refuse;
        if (row.levelRefusesFire)
            refuse = LogicEvents::OnRequestFireFromClick.Add([](float, float, bool& can) { can = false; });
        auto* probe = go->AddComponent<PhaseProbe>();
        probe->control = control;
        // Ten steps let 0.3 s go by before the gesture. The letters they add are cleared below, so
        // that the string starts with the press.
        for (int i = 0; i < 10; ++i)
            Engine::StepFrame(kFrame);
        probe->seen.clear();

        // The start is a world point but events carry window pixels, so it is converted once and
        // the offsets are added in pixels. Window y grows downwards, hence a dy of -40 moves up.
        const Vec2 origin = world.WindowOf(row.start);
        for (const Frame& frame : row.frames) {
            for (const Ev& e : frame) {
                const Vec2 p{origin.x + e.dx, origin.y + e.dy};
                switch (e.kind) {
                case Ev::MouseDown:
                    world.input->MouseDown(p);
                    break;
                case Ev::MouseMove:
                    world.input->MouseMove(p);
                    break;
                case Ev::MouseUp:
                    world.input->MouseUp(p);
                    break;
                case Ev::TouchDown:
                    world.input->Touch(InputEventType::TouchDown, e.finger, p);
                    break;
                case Ev::TouchMove:
                    world.input->Touch(InputEventType::TouchMove, e.finger, p);
                    break;
                case Ev::TouchUp:
                    world.input->Touch(InputEventType::TouchUp, e.finger, p);
                    break;
                }
            }
            Engine::StepFrame(kFrame);
        }
        EXPECT_EQ(probe->seen, row.expected) << row.name;
        // The string shows that neither a tap nor a drag was reported; this also makes sure that
        // the refused tap has not left the control in drag mode.
        if (row.levelRefusesFire) {
            EXPECT_FALSE(control->dragMode) << row.name;
        }
    }
}

// --- The gestures on the launcher -------------------------------------------------------------

class RocketControlOnLauncher : public ::testing::Test {
protected:
    void SetUp() override { f.trains.AddTrain("RGBYRGBY", 10); }

    LauncherFixture f;

    // Press and release go into separate frames, as in the table's click row. The single step
    // between them holds the button for 1/60 s, short enough to count as a tap.
    void Click(Vec3 at) {
        const Vec2 p = f.world.WindowOf(at);
        f.world.input->MouseDown(p);
        f.Step();
        f.world.input->MouseUp(p);
        f.Step();
    }
};

TEST_F(RocketControlOnLauncher, ClickFiresTheCurrentBall) {
    f.AimAt(11);
    // Taken before the click, so that the check follows the ball that was loaded, whatever the
    // launcher loads next.
    Ball* current = f.rocket->cur_ball.get();
    Click(Vec3{14, -3, 0});
    EXPECT_EQ(current->GetState(), Ball::State::FLY);
    EXPECT_EQ(f.stats.shotCount, 1);
}

TEST_F(RocketControlOnLauncher, DragMovesTheLauncherToThePointer) {
    f.AimAt(11);
    const Vec2 from = f.world.WindowOf(Vec3{11, -3, 0});
    // The end point lies 0.05 lower to give the move a vertical part. An exactly level drag would
    // wait for the hold time, as the table shows, and the three frames stepped here last just 0.05
    // s.
    const Vec2 to = f.world.WindowOf(Vec3{14, -3.05f, 0});
    f.world.input->MouseDown(from);
    f.Step();
    f.world.input->MouseMove(to);
    f.Step(2);
    EXPECT_NEAR(f.rocket->transform().position().x, 14, 0.01f);
    // Checked while the button is still down, so the launcher follows during the drag and not on
    // release.
    EXPECT_EQ(f.stats.shotCount, 0);
    f.world.input->MouseUp(to);
    f.Step();
}

TEST_F(RocketControlOnLauncher, FlickSwapsTheBalls) {
    f.AimAt(11);
    const auto before = f.rocket->GetBallTypesInRocket();
    const Vec2 p = f.world.WindowOf(Vec3{11, -3, 0});
    f.world.input->MouseDown(p);
    f.Step();
    // Forty pixels up with two sideways, because an exactly vertical flick does not swap. The
    // release repeats the offset, and the counter must still be 1 after it.
    f.world.input->MouseMove(p + Vec2{2, -40});
    f.Step();
    f.world.input->MouseUp(p + Vec2{2, -40});
    f.Step();
    const auto after = f.rocket->GetBallTypesInRocket();
    EXPECT_EQ(f.rocket->swapBallCounter, 1);
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[0]);
}

TEST_F(RocketControlOnLauncher, LauncherThatIsNotCurrentMovesButNeitherFiresNorSwaps) {
    f.AimAt(11);
    // Clearing the current launcher is what blocks the shot here. The drag further down shows that
    // moving does not depend on it.
    Rocket::current.reset();
    Click(Vec3{14, -3, 0});
    f.Step(2);
    EXPECT_EQ(f.stats.shotCount, 0);
    EXPECT_EQ(f.rocket->swapBallCounter, 0);
    const Vec2 from = f.world.WindowOf(Vec3{11, -3, 0});
    const Vec2 to = f.world.WindowOf(Vec3{8, -3.05f, 0});
    f.world.input->MouseDown(from);
    f.Step();
    f.world.input->MouseMove(to);
    f.Step(2);
    EXPECT_NEAR(f.rocket->transform().position().x, 8, 0.01f);
}

TEST_F(RocketControlOnLauncher, HudPressSkipsOneControlPass) {
    f.AimAt(11);
    const Vec2 p = f.world.WindowOf(Vec3{14, -3, 0});
    f.world.input->MouseDown(p);
    // Set between the press and the step, so the pass that would have seen the press is the one
    // skipped. That pass also clears the flag, which therefore holds for a single frame.
    Rocket::skipThisFrameUserControl = true;
    f.Step();
    EXPECT_FALSE(Rocket::skipThisFrameUserControl);
    EXPECT_FALSE(f.control->dragMode);
    // The release arrives in a frame that is handled normally, yet it must not fire, because no
    // gesture was begun by the skipped press.
    f.world.input->MouseUp(p);
    f.Step();
    EXPECT_EQ(f.stats.shotCount, 0);
}

// --- Keys ------------------------------------------------------------------------------------

TEST_F(RocketControlOnLauncher, HorizontalKeysAccelerateTheLauncherUpToItsTopSpeed) {
    f.AimAt(11);
    auto* keys = f.rocket->GetComponent<RocketButtonControl>();
    // At 30 units/s² and 1/60 s a frame, speed grows by 0.5 per frame and reaches the limit of 6
    // after 12 frames, well within the 30 stepped below.
    keys->moveAcceleration = 30;
    keys->moveMaxSpeed = 6;
    const float dt = 1.0f / 60;
    f.world.input->KeyDown(KeyCode::RightArrow);
    f.Step();
    EXPECT_FLOAT_EQ(keys->curSpeed, 30 * dt);
    // Speed is raised before it is applied, so the first frame already moves the target by 0.5 /
    // 60, about 0.0083.
    EXPECT_FLOAT_EQ(f.rocket->targetCursorPos.x, 11 + 30 * dt * dt);
    f.Step(30);
    EXPECT_FLOAT_EQ(keys->curSpeed, 6);
    const float x = f.rocket->transform().position().x;
    f.Step();
    EXPECT_NEAR(f.rocket->transform().position().x, x + 6 * dt, 1e-4f);
    f.world.input->KeyUp(KeyCode::RightArrow);
    f.Step();
    // Letting the key go drops the speed to zero within one frame; the launcher does not coast.
    EXPECT_EQ(keys->curSpeed, 0);
    f.world.input->KeyDown(KeyCode::A);
    f.Step();
    EXPECT_LT(f.rocket->targetCursorPos.x, x + 6 * dt);
    f.world.input->KeyUp(KeyCode::A);
    f.Step();
}

TEST_F(RocketControlOnLauncher, KeysStopAtThePlayZone) {
    f.AimAt(2, false);
    auto* keys = f.rocket->GetComponent<RocketButtonControl>();
    // Fast enough to cross the two units to the edge in a few of the 60 frames, so the checks see
    // the limit and not a launcher still on its way.
    keys->moveMaxSpeed = 50;
    keys->moveAcceleration = 1000;
    f.world.input->KeyDown(KeyCode::LeftArrow);
    f.Step(60);
    // Two limits apply: the target stops at x = 0, while the launcher itself stops earlier, at its
    // own min_x.
    EXPECT_FLOAT_EQ(f.rocket->targetCursorPos.x, 0);
    EXPECT_FLOAT_EQ(f.rocket->transform().position().x, f.rocket->min_x);
}

TEST_F(RocketControlOnLauncher, HashKeyAndShoulderButtonsSwap) {
    // The swap records its use in the current profile, so one has to exist here. It is static and
    // is reset at the end, or later tests would see it.
    Profile::current = std::make_shared<Profile>();
    f.AimAt(11);
    const auto before = f.rocket->GetBallTypesInRocket();
    f.world.input->KeyDown(KeyCode::Hash);
    f.Step();
    EXPECT_EQ(f.rocket->swapBallCounter, 0); // the key counts when it comes up
    f.world.input->KeyUp(KeyCode::Hash);
    f.Step();
    EXPECT_EQ(f.rocket->swapBallCounter, 1);
    EXPECT_EQ(f.rocket->GetBallTypesInRocket()[0], before[1]);
    EXPECT_TRUE(Profile::current->swap_used);

    f.world.input->PadAdded(0, "pad");
    // Unlike the key, a shoulder button swaps in the frame in which it goes down.
    f.world.input->PadButton(0, 4, true);
    f.Step();
    EXPECT_EQ(f.rocket->swapBallCounter, 2);
    // Releasing one button and pressing the other fall in the same frame, and the counter grows by
    // just one: the release does not swap.
    f.world.input->PadButton(0, 4, false);
    f.world.input->PadButton(0, 5, true);
    f.Step();
    EXPECT_EQ(f.rocket->swapBallCounter, 3);
    Profile::current.reset();
}

TEST_F(RocketControlOnLauncher, PadFireButtonNeedsAConnectedPad) {
    f.AimAt(11);
    f.world.input->PadAdded(0, "pad");
    f.world.input->PadButton(0, 0, true);
    f.Step();
    EXPECT_EQ(f.stats.shotCount, 0);
}

TEST_F(RocketControlOnLauncher, SwitchedOffPadControlTakesNoKeys) {
    f.AimAt(11);
    auto* keys = f.rocket->GetComponent<RocketButtonControl>();
    keys->SetEnableControl(false);
    f.world.input->KeyDown(KeyCode::RightArrow);
    f.Step(5);
    EXPECT_FLOAT_EQ(f.rocket->targetCursorPos.x, 11);
    // The key is still held from before, so movement starts again without a new key press.
    keys->SetEnableControl(true);
    f.Step();
    EXPECT_GT(f.rocket->targetCursorPos.x, 11);
}

} // namespace
} // namespace bd
