// The lesson scripts on the duel sandbox, started as `beadline --level-file` starts it, with the
// lesson templates of the levels and input sent through the recording backend.
#include "content/TutorialTemplates.h"
#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "duel/gui/DuelIconTextPanel.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/RocketPointer.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tutorial/Tutorial1.h"
#include "tutorial/Tutorial19.h"
#include "tutorial/Tutorial2.h"
#include "tutorial/Tutorial21.h"
#include "tutorial/Tutorial3.h"
#include "tutorial/Tutorial4.h"
#include "tutorial/TutorialTooltip.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Balls come out train by train in the manager's order, and within a train in the order of
// GetWagonBalls, so an index means the same place as long as the chain does not change. Without a
// manager the list is empty. The pointers are raw: take a new list after balls have gone.
std::vector<Ball*> ChainBalls() {
    std::vector<Ball*> out;
    if (!TrainManager::instance) return out;
    for (const Train* train : TrainManager::instance->trains)
        for (Ball* b : train->GetWagonBalls())
            out.push_back(b);
    return out;
}

// A null reference counts as hidden, so tests can poll a tooltip before the lesson has one.
// Activity is asked through the hierarchy: a tooltip that is switched on under a switched-off
// parent is not shown.
bool Shown(const Ref<TutorialTooltip>& tip) {
    return tip && tip->gameObject()->activeInHierarchy();
}

// The highlight is a child object of the ball, found by its name. A null ball has none.
bool Highlighted(const Ball* ball) {
    return ball && ball->transform().Find(TutorialBase::kHighlightName);
}

// Each test gets its own sandbox duel with the opponent's driver removed, so the colours, shots
// and values a lesson reacts to come from the test itself.
class Lessons : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        // A fixed seed, so that the sandbox deals the same on each run.
        Random::InitState(12345);
        // The flag is static and may still be set by a lesson of an earlier test.
        TutorialBase::isActive = false;
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use `duel`
        // and `player` without checking them.
        ASSERT_TRUE(StartDuelSandbox()) << run.Problems();
        duel = DuelComponent::instance.get();
        ASSERT_TRUE(duel && duel->system);
        // The opponent's side is scripted here: its driver stays out.
        duel->ai.reset();
        player = RocketManager::instance()->GetRocket(true);
        ASSERT_TRUE(player);
        // Lesson() instantiates by path, which needs the templates registered first.
        TutorialTemplates::Register();
    }
    void TearDown() override {
        // Done here and not at the end of a test, because a failed ASSERT leaves the body early
        // and a later test would then run with the flag off.
        Application::isHeadless = true;
        // The fixture's `input` points into this backend and must not be used after this call.
        Input::SetBackend(nullptr);
    }

    // The lesson of a level's template, in the running play.
    template <class T> T* Lesson(int level) {
        // Answers null when the template gives no object or when its root object lacks a T, hence
        // the ASSERT_TRUE after each call.
        GameObject* go = Resources::Instantiate(TutorialTemplates::LessonPath(level));
        T* lesson = go ? go->GetComponent<T>() : nullptr;
        // Takes the place of the start-of-play event, which a lesson's WaitPlayStart would
        // otherwise go on waiting for.
        if (lesson) lesson->setPlayStarted(true);
        return lesson;
    }
    // The chain balls coloured by `pattern`, over and over; their own colours are kept.
    void Paint(const std::vector<BALL_TYPE>& pattern) {
        // The pattern wraps by index: with red, red, blue, green, balls 0 and 1 are red, 2 is
        // blue, 3 is green and 4 is red again. It must not be empty, since its size is the
        // divisor.
        const std::vector<Ball*> balls = ChainBalls();
        for (size_t i = 0; i < balls.size(); ++i) {
            // emplace leaves an existing entry alone, so a second Paint does not replace a ball's
            // own colour with a painted one.
            own_.emplace(balls[i], balls[i]->type);
            balls[i]->type = pattern[i % pattern.size()];
        }
    }
    // A painted ball destroyed as the chain destroys it, with its own colour.
    void Destroy(Ball* ball) {
        // The colour goes back first, so that the destruction runs on the colour the ball had in
        // the chain. A ball that was never painted is destroyed as it is.
        if (auto it = own_.find(ball); it != own_.end()) ball->type = it->second;
        ball->DestroyBall(false);
    }
    // The launcher's current and next ball take these colours.
    void Hold(BALL_TYPE cur, BALL_TYPE next = BALL_TYPE::COLOR3_RED) {
        // Either ball can be missing for a while, such as after a shot, so both are awaited before
        // they are coloured. A failed ASSERT here leaves only this helper; the test goes on.
        ASSERT_TRUE(GameRun::RunUntil([&] { return player->cur_ball && player->next_ball; }, 5));
        player->cur_ball->type = cur;
        player->next_ball->type = next;
    }
    // The window pixel (origin top-left) over a world point.
    static Vec2 WindowOf(Vec3 world) {
        // Screen points count y from the bottom and window pixels from the top: with a height of
        // 600, a point 150 up from the bottom is at window y 450.
        const Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return Vec2{s.x, static_cast<float>(Screen::height) - s.y};
    }
    // A shot as the duel counts it, without a ball.
    void CountShot() { duel->SetShootCounter(duel->shootCounter() - 1); }

    // Its Problems() text is streamed into the assertions, so that a timeout also tells what went
    // wrong in the run.
    GameRun run;
    RecordingInputBackend* input = nullptr;
    DuelComponent* duel = nullptr;
    Rocket* player = nullptr;

private:
    // The colour each painted ball had before its first Paint, read back by Destroy.
    std::map<Ball*, BALL_TYPE> own_;
};

// Drives the launcher's target directly and compares the lesson's own count. The cases place the
// needed length between 1.5 and 2.5, and show that one move of 5 is still a single drag and that a
// second move the same way adds nothing.
TEST_F(Lessons, TheFirstLessonCountsDragsOnlyWhenTheyAlternate) {
    struct Case {
        const char* what;
        std::vector<float> moves;
        int drags;
    };
    const Case cases[] = {
        {"left, right, left", {-2.5f, 2.5f, -2.5f}, 3},
        {"one long move left", {-5}, 1},
        {"left twice", {-2.5f, -2.5f}, 1},
        {"too short", {-1.5f, 1.5f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the middle, and the short run lets the launcher take the position
        // in before the lesson begins to watch it.
        player->targetCursorPos.x = 0;
        GameRun::Run(0.1f);
        // An earlier case has already marked the lesson as shown, and a shown lesson is removed as
        // soon as it is created.
        GameManager::instance->ResetTutorialShowed(1);
        Tutorial1* t = Lesson<Tutorial1>(1);
        ASSERT_TRUE(t);
        // The lesson may end and destroy itself during a case, so its object is watched through a
        // Ref, and alive() is asked before `t` is read in the checks that follow.
        const Ref<GameObject> lesson(t->gameObject());
        ASSERT_TRUE(GameRun::RunUntil([&] { return lesson.alive() && t->dragShowObjects->activeSelf(); }, 10))
            << run.Problems();
        // Swap and fire are blocked, which leaves dragging as the one thing the player can do.
        EXPECT_EQ(player->disableFlags, DISABLE_FLAGS::SWAP | DISABLE_FLAGS::FIRE);
        for (const float move : c.moves) {
            // Moves are relative: -2.5, 2.5, -2.5 take the target to -2.5, back to 0 and to -2.5
            // again, which is three drags.
            player->targetCursorPos.x += move;
            GameRun::Run(0.2f);
        }
        EXPECT_EQ(t->dragsCounted(), c.drags);
        // Gives the lesson time to leave the drag step after the last counted drag; checked at
        // once, the drag objects could still be up in the first case.
        GameRun::Run(1.2f);
        // After three the lesson goes on to the red pair (or, without one, ends).
        const bool dragging = lesson.alive() && t->dragShowObjects->activeSelf();
        EXPECT_EQ(dragging, c.drags < 3);
        // A case with fewer than three drags leaves its lesson running, so it is destroyed by
        // hand.
        if (lesson.alive()) World::Destroy(lesson.get());
        GameRun::Run(0.1f);
        // The static flag and the launcher's flags are not part of the lesson object, so both are
        // cleared here for the next case.
        TutorialBase::isActive = false;
        player->disableFlags = DISABLE_FLAGS::NONE;
    }
}

// Walks the second half of the lesson: aim at the pair, lift the finger, wait for the shot, free
// the launcher. Each stage is first shown to hold on its own before the input that ends it is
// sent.
TEST_F(Lessons, TheFirstLessonWaitsForTheFingerLiftedOnARedThenOnlyLetsFireAndFreesTheLauncher) {
    Paint({BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR2_GREEN});
    Tutorial1* t = Lesson<Tutorial1>(1);
    ASSERT_TRUE(t);
    // With no drags to count and no pause after them, the lesson goes straight to the red pair.
    t->dragCount = 0;
    t->afterDragPause = 0;
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->targetTooltip); }, 10)) << run.Problems();
    ASSERT_EQ(t->twoRedBalls.size(), 2u);
    Ball* a = t->twoRedBalls[0].get();
    Ball* b = t->twoRedBalls[1].get();
    EXPECT_TRUE(Highlighted(a) && Highlighted(b));
    EXPECT_EQ(player->disableFlags, DISABLE_FLAGS::SWAP | DISABLE_FLAGS::FIRE);

    // The finger drags the launcher under the pair and stays down.
    const float y = player->transform().position().y;
    // The press lands on the launcher itself, so the moves that follow drag it.
    input->MouseDown(WindowOf(Vec3{player->transform().position().x, y, 0}));
    GameRun::Run(0.3f);
    // Read after the run above, because the pair keeps rolling while the finger goes down.
    const float aimX = a->transform().position().x;
    input->MouseMove(WindowOf(Vec3{aimX, y, 0}));
    const auto onPair = [&] {
        const Ball* hit = player->rocketPointer ? player->rocketPointer->GetCurrentHitBall() : nullptr;
        // The aim is a fixed x while the pair moves, so the pointer may meet either of the two
        // balls.
        return hit == a || hit == b;
    };
    ASSERT_TRUE(GameRun::RunUntil(onPair, 3));
    // Aiming alone must not move the lesson on, so the pointer stays on the pair for a while with
    // the button held.
    GameRun::Run(0.5f);
    EXPECT_TRUE(Shown(t->targetTooltip)) << "the finger is still down";
    input->MouseUp(WindowOf(Vec3{aimX, y, 0}));
    ASSERT_TRUE(GameRun::RunUntil([&] { return !Shown(t->targetTooltip); }, 1));
    EXPECT_TRUE(Shown(t->fireTooltip));
    // The lock turns round: during the aim swap and fire were blocked, now drag and swap are,
    // which leaves the shot.
    EXPECT_EQ(player->disableFlags, DISABLE_FLAGS::DRAG | DISABLE_FLAGS::SWAP);
    // The launcher is put under the middle of the pair, not left where the finger let go: balls at
    // 1.0 and 1.8 give 1.4.
    const float underPair = (a->transform().position().x + b->transform().position().x) / 2;
    EXPECT_NEAR(player->transform().position().x, underPair, 0.05f) << "the launcher stands under the pair";
    EXPECT_NEAR(t->fireZoneHighlight->transform().position().x, player->transform().position().x, 1e-4f);

    // The chain rolls on while the lesson waits for the shot: the launcher keeps under the pair.
    ASSERT_TRUE(GameRun::RunUntil(
        [&] {
            const float now = (a->transform().position().x + b->transform().position().x) / 2;
            // 0.3 is six times the tolerance of the check below, so a launcher that had stayed
            // behind could not pass it.
            return std::abs(now - underPair) > 0.3f;
        },
        20))
        << "the pair rolls";
    GameRun::Run(0.1f);
    const float rolledTo = (a->transform().position().x + b->transform().position().x) / 2;
    EXPECT_NEAR(player->transform().position().x, rolledTo, 0.05f) << "the launcher follows the pair";
    EXPECT_NEAR(t->fireZoneHighlight->transform().position().x, player->transform().position().x, 1e-4f);

    ASSERT_TRUE(GameRun::RunUntil([&] { return player->IsReadyFire(); }, 5));
    // The launcher is freed 1 after the shot, not by the shot itself: at 0.5 the lock still holds,
    // and the time at which it goes is measured from here.
    const float shot = Time::time;
    player->TryFire();
    GameRun::Run(0.5f);
    EXPECT_EQ(player->disableFlags, DISABLE_FLAGS::DRAG | DISABLE_FLAGS::SWAP);
    EXPECT_TRUE(GameRun::RunUntil([&] { return player->disableFlags == DISABLE_FLAGS::NONE; }, 1));
    EXPECT_NEAR(Time::time - shot, 1, 0.05f);
    EXPECT_FALSE(Shown(t->fireTooltip));
}

// The lesson has to notice that its pair is broken, choose a new one and move the highlights,
// while it stays in the aiming step with the same tooltip and lock.
TEST_F(Lessons, TheFirstLessonPointsAtAnotherPairWhenABallOfItsPairGoes) {
    Paint({BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR2_GREEN});
    Tutorial1* t = Lesson<Tutorial1>(1);
    ASSERT_TRUE(t);
    t->dragCount = 0;
    t->afterDragPause = 0;
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->targetTooltip); }, 10)) << run.Problems();
    ASSERT_EQ(t->twoRedBalls.size(), 2u);
    // Copies, because the lesson refills twoRedBalls and the same indexes then name the new pair.
    const BallRef first = t->twoRedBalls[0], second = t->twoRedBalls[1];
    Destroy(first.get());
    // Size alone would not do: the list holds two balls before the change as well, so the wait
    // also asks for a different first ball.
    ASSERT_TRUE(GameRun::RunUntil(
        [&] { return t->twoRedBalls.size() == 2 && t->twoRedBalls[0].get() != first.get(); }, 1));
    for (const BallRef& b : t->twoRedBalls) {
        ASSERT_TRUE(b);
        EXPECT_EQ(b->type, BALL_TYPE::COLOR3_RED);
        EXPECT_TRUE(Highlighted(b.get()));
    }
    // The surviving ball may be chosen again as part of the new pair, and then it rightly keeps
    // its highlight. It is checked only when it was left out.
    if (second && second.get() != t->twoRedBalls[0].get() && second.get() != t->twoRedBalls[1].get()) {
        EXPECT_FALSE(Highlighted(second.get())) << "the old pair's highlight goes";
    }
    EXPECT_TRUE(Shown(t->targetTooltip));
    EXPECT_EQ(player->disableFlags, DISABLE_FLAGS::SWAP | DISABLE_FLAGS::FIRE);
}

// A swap lesson of a later level comes back while the player has not swapped on their own.
TEST_F(Lessons, TheSwapOnlyLessonReturnsUntilThePlayerSwapsOutsideIt) {
    GameManager& gm = *GameManager::instance;
    Profile& profile = *Profile::current;
    struct Case {
        bool swapUsed;
        bool shown;
        bool removed;
    };
    // The lesson is removed only when both hold: it was shown and the player has swapped on their
    // own. Either one alone lets it come back.
    for (const Case c : {Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
        profile.swap_used = c.swapUsed;
        if (c.shown) {
            gm.SetTutorialShowed(12);
        } else {
            gm.ResetTutorialShowed(12);
        }
        Tutorial2* t = Lesson<Tutorial2>(12);
        ASSERT_TRUE(t);
        // Read with no frame in between: the decision falls while the template is being
        // instantiated.
        EXPECT_EQ(t->gameObject()->IsDestroying(), c.removed) << c.swapUsed << c.shown;
        World::Destroy(t->gameObject());
        GameRun::Run(0.05f);
    }

    // The lesson's own swaps do not count as the player's.
    profile.swap_used = false;
    // The last case above left lesson 12 unmarked, so this one starts as if never seen.
    Tutorial2* t = Lesson<Tutorial2>(12);
    ASSERT_TRUE(t);
    const Ref<GameObject> lesson(t->gameObject());
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->ballChangeTooltip); }, 10)) << run.Problems();
    EXPECT_EQ(player->disableFlags, DISABLE_FLAGS::DRAG | DISABLE_FLAGS::FIRE);
    EXPECT_NEAR(player->transform().position().x, 0, 1e-4f);
    for (int i = 0; i < 3; ++i) {
        // The launcher is not ready again at once after a swap, so each swap waits for it.
        ASSERT_TRUE(GameRun::RunUntil([&] { return player->IsReadyFire(); }, 5));
        player->TryChangeBall();
        GameRun::Run(0.1f);
    }
    // After the third swap the hint is gone and the launcher is free, but the lesson lives on
    // until a shot.
    EXPECT_FALSE(Shown(t->ballChangeTooltip));
    EXPECT_EQ(player->disableFlags, DISABLE_FLAGS::NONE);
    ASSERT_TRUE(GameRun::RunUntil([&] { return player->IsReadyFire(); }, 5));
    player->TryFire();
    ASSERT_TRUE(GameRun::RunUntil([&] { return !lesson.alive(); }, 10));
    // Three swaps were made and the profile still says none, as they all happened inside the
    // lesson. That is why the lesson comes back below although it is marked as shown.
    EXPECT_FALSE(profile.swap_used);
    EXPECT_TRUE(gm.IsTutorialShowed(12));
    Tutorial2* again = Lesson<Tutorial2>(12);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->gameObject()->IsDestroying()) << "no swap of the player's own yet";
    // Not being removed is not enough: the returned lesson must also really begin.
    ASSERT_TRUE(GameRun::RunUntil([] { return TutorialBase::IsAnyTutorialActive(); }, 10));
    EXPECT_TRUE(gm.IsTutorialShowed(12));
    World::Destroy(again->gameObject());
    // The lesson was destroyed midway, so its lock and the static flag are lifted by hand. The
    // next swap is then made with no lesson active and counts as the player's own.
    player->disableFlags = DISABLE_FLAGS::NONE;
    TutorialBase::isActive = false;
    ASSERT_TRUE(GameRun::RunUntil([&] { return player->IsReadyFire(); }, 10));
    player->TryChangeBall();
    EXPECT_TRUE(profile.swap_used);
    Tutorial2* gone = Lesson<Tutorial2>(12);
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->gameObject()->IsDestroying());
}

// Both pad flags are set, so the tooltip takes the key with the _GS ending, and the pointer
// pictures, hand and mouse, stay off.
TEST_F(Lessons, WithAGamepadTheSwapLessonSpeaksOfItAndShowsNoHand) {
    JoyManager* pad = JoyManager::instance();
    // The sandbox may already have a manager; one is made only when it has none.
    if (!pad) pad = GameObject::Create("JoyManager")->AddComponent<JoyManager>();
    pad->joyConnected = true;
    pad->padLastInput = true;
    ASSERT_TRUE(JoyManager::IsPadLastInput());
    Tutorial2* t = Lesson<Tutorial2>(2);
    ASSERT_TRUE(t);
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->ballChangeTooltip); }, 10)) << run.Problems();
    EXPECT_EQ(t->ballChangeTooltip->label.locID, "TUTOR2_SWAP_GS");
    EXPECT_FALSE(t->handSprite->activeSelf());
    EXPECT_FALSE(t->mouseSprite->activeSelf());
}

// Differs from the test above in padLastInput alone: a connected pad does not change the text or
// hide the hand while the last input came from elsewhere.
TEST_F(Lessons, WithAPadPluggedInButTheMouseUsedLastTheSwapLessonKeepsItsPointerTextAndHand) {
    JoyManager* pad = JoyManager::instance();
    if (!pad) pad = GameObject::Create("JoyManager")->AddComponent<JoyManager>();
    pad->joyConnected = true;
    pad->padLastInput = false;
    ASSERT_TRUE(JoyManager::IsJoyConnected());
    Tutorial2* t = Lesson<Tutorial2>(2);
    ASSERT_TRUE(t);
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->ballChangeTooltip); }, 10)) << run.Problems();
    EXPECT_EQ(t->ballChangeTooltip->label.locID, "TUTOR2_SWAP");
    EXPECT_TRUE(t->handSprite->activeSelf());
}

// The pair and a green ball in the launcher are there from the start, so full health is what keeps
// the lesson silent.
TEST_F(Lessons, TheHealthLessonIsSilentAtFullHealthThenPointsAtTheNearestGreenPair) {
    Paint({BALL_TYPE::COLOR2_GREEN, BALL_TYPE::COLOR2_GREEN, BALL_TYPE::COLOR1_BLUE});
    Hold(BALL_TYPE::COLOR2_GREEN);
    Tutorial3* t = Lesson<Tutorial3>(3);
    ASSERT_TRUE(t);
    // Long enough for the hint to have come up if health were not asked.
    GameRun::Run(3);
    EXPECT_FALSE(Shown(t->healthTooltip));
    for (Ball* ball : ChainBalls())
        EXPECT_FALSE(Highlighted(ball));
    duel->system->player.rpg_params.life -= 5;
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->healthTooltip); }, 5)) << run.Problems();
    ASSERT_EQ(t->twoGreenBalls.size(), 2u);
    // The expected pair comes from the same search, run with no frame in between, so the chain has
    // not rolled on since the hint appeared.
    const std::vector<BallRef> nearest =
        TutorialBase::FindBallsByColor(BALL_TYPE::COLOR2_GREEN, BONUS_TYPE::NONE, 2);
    ASSERT_EQ(nearest.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(t->twoGreenBalls[i].get(), nearest[i].get());
        EXPECT_TRUE(Highlighted(t->twoGreenBalls[i].get()));
    }
}

// Goes twice through the hint and the shot, first with the shield unchanged and then with it
// raised. Only the raised shield leads on to the panel.
TEST_F(Lessons, TheShieldLessonRepeatsUntilTheShieldGrowsThenPointsAtTheShieldPanel) {
    // A headless run does not wait for a press, and the end of this test depends on that wait.
    // TearDown sets the flag back.
    Application::isHeadless = false;
    Paint({BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR3_RED});
    Hold(BALL_TYPE::COLOR1_BLUE);
    Tutorial4* t = Lesson<Tutorial4>(4);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->targetUISpell, SpellType::SHIELD);
    const Ref<GameObject> lesson(t->gameObject());
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->ballTooltip); }, 5)) << run.Problems();
    // A shot that raises nothing: the hint goes, then comes back at the next chance.
    Hold(BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR3_RED);
    CountShot();
    ASSERT_TRUE(GameRun::RunUntil([&] { return !Shown(t->ballTooltip); }, 2));
    // With red in both places there is no blue ball to shoot, so the hint has to stay away even
    // though blue pairs remain in the chain.
    GameRun::Run(1);
    EXPECT_FALSE(Shown(t->ballTooltip)) << "no blue ball held: no chance";
    // A blue ball that is only next in line is already a chance.
    Hold(BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR1_BLUE);
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->ballTooltip); }, 5));
    EXPECT_FALSE(Shown(t->guiTooltip));
    // A shot that raises the shield.
    CountShot();
    // Raised in the same frame as the counted shot, so the lesson finds both changes together.
    duel->system->player.rpg_params.shield += 10;
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->guiTooltip); }, 5));
    EXPECT_FALSE(Shown(t->ballTooltip));
    const DuelIconTextPanel* panel = duel->guiPanel->playerGui.panelShield.get();
    ASSERT_TRUE(panel && panel->icon);
    // The hint stands on the panel's icon; x and y are compared, depth is not.
    const Vec3 icon = panel->icon->transform().position();
    EXPECT_NEAR(t->guiTooltip->transform().position().x, icon.x, 1e-4f);
    EXPECT_NEAR(t->guiTooltip->transform().position().y, icon.y, 1e-4f);
    GameRun::Run(2);
    EXPECT_TRUE(lesson.alive()) << "the panel hint waits for a press";
    input->MouseDown(Vec2{500, 300});
    // A frame passes between press and release, so that the game sees the press.
    GameRun::Run(0.1f);
    input->MouseUp(Vec2{500, 300});
    GameRun::Run(0.1f);
    EXPECT_FALSE(lesson.alive());
}

// A collapse of another colour while the hint is up must leave the lesson alive; one of its own
// colour ends it. The collapses are raised as events, so no balls need to leave the chain.
TEST_F(Lessons, TheColourLessonEndsOnACollapseOfItsColourByEitherSide) {
    const BALL_TYPE two = BALL_TYPE::COLOR8_REDGREEN;
    Paint({two, two, BALL_TYPE::COLOR3_RED});
    Hold(two);
    Tutorial19* t = Lesson<Tutorial19>(7);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->ballType, two);
    const Ref<GameObject> lesson(t->gameObject());
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->ballTooltip); }, 5)) << run.Problems();
    // Sorted by painted colour. As the pattern starts with two balls of the lesson's colour,
    // twos[0] and twos[1] are neighbours.
    std::vector<Ball*> reds, twos;
    for (Ball* b : ChainBalls())
        (b->type == two ? twos : reds).push_back(b);
    // Another colour collapses: the lesson comes back at the next chance.
    LogicEvents::OnCollapseBallsBegin.Raise(std::vector<Ball*>{reds[0]}, true);
    // Without a ball of the lesson's colour in the launcher the hint cannot come back at once, so
    // its going can be seen.
    Hold(BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR3_RED);
    CountShot();
    ASSERT_TRUE(GameRun::RunUntil([&] { return !Shown(t->ballTooltip); }, 2));
    GameRun::Run(0.5f);
    EXPECT_TRUE(lesson.alive());
    Hold(two);
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->ballTooltip); }, 5));
    // Its colour collapses, as by the opponent, while the hint is up.
    LogicEvents::OnCollapseBallsBegin.Raise(std::vector<Ball*>{twos[0], twos[1]}, true);
    // The hint waits for a shot, and after it the lesson finds that its colour has collapsed.
    CountShot();
    EXPECT_TRUE(GameRun::RunUntil([&] { return !lesson.alive(); }, 3));
}

TEST_F(Lessons, TheTimeBombLessonIsOverAfterTheNextShot) {
    Ball* bomb = nullptr;
    // Picks the ball nearest to x = 0 by absolute distance; of two equally near the earlier one
    // stays, as the comparison is strict.
    for (Ball* b : ChainBalls())
        if (!bomb || std::abs(b->transform().position().x) < std::abs(bomb->transform().position().x))
            bomb = b;
    ASSERT_TRUE(bomb);
    bomb->bonus = Bonus::CreateBonusClass(BONUS_TYPE::TIME_BOMB);
    // The bonus and its ball are linked both ways: the ball holds the bonus, and the bonus is told
    // its ball.
    bomb->bonus->SetBall(bomb);
    Tutorial21* t = Lesson<Tutorial21>(8);
    ASSERT_TRUE(t);
    const Ref<GameObject> lesson(t->gameObject());
    ASSERT_TRUE(GameRun::RunUntil([&] { return Shown(t->ballTooltip); }, 5)) << run.Problems();
    EXPECT_EQ(t->targetBall.get(), bomb);
    EXPECT_TRUE(Highlighted(bomb));
    // Time alone must not end the lesson; the counted shot below does.
    GameRun::Run(2);
    EXPECT_TRUE(lesson.alive());
    CountShot();
    EXPECT_TRUE(GameRun::RunUntil([&] { return !lesson.alive(); }, 2));
    EXPECT_FALSE(Highlighted(bomb));
}

} // namespace
} // namespace bd
