/*
 * Checks the launcher's parts: template wiring, catching, the colour filter, the swap flash,
 * animation states, turret turning, skin records and the second player's pad control. Tests of a
 * working launcher step a LauncherFixture frame by frame, while the plainer ones build just the
 * world and objects they need. Many set public fields first and then run a chosen number of
 * frames, so the field values and the frame counts have to be changed together.
 */
#include "content/art/Art.h"
#include "content/launchers/LauncherTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/serial/SerialError.h"
#include "engine/tween/Tweens.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "level/Navedenie.h"
#include "level/Rocket.h"
#include "level/RocketAnimCtrl.h"
#include "level/RocketButtonControl.h"
#include "level/RocketButtonControlP2.h"
#include "level/RocketCatcher.h"
#include "level/RocketControl.h"
#include "level/RocketFilter.h"
#include "level/RocketManager.h"
#include "level/RocketParams.h"
#include "level/RocketPointer.h"
#include "level/RocketSwapBallsFX.h"
#include "level/SlideRocket.h"
#include "level/TweenNavedenie.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/Layer.h"
#include "tests/level/LauncherFixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>

namespace bd {
namespace {

// Heading around the y axis in degrees, wrapped into 0 to 360: forward (0, 0, 1) gives 0, (1, 0,
// 0) gives 90, and (-1, 0, 0) gives -90, which wraps to 270.
float Heading(const GameObject* go) {
    const Vec3 fwd = go->transform().forward();
    return math::Repeat(std::atan2(fwd.x, fwd.z) * kRad2Deg, 360);
}

// --- Templates ---------------------------------------------------------------------------------

TEST(LauncherTemplates, PlayerLauncherCarriesItsParts) {
    InputWorld world;
    BallWorld balls;
    LauncherTemplates::Register();
    GameObject* go = Resources::Instantiate(LauncherTemplates::kPlayerRocket);
    ASSERT_NE(go, nullptr);
    auto* rocket = go->GetComponent<SlideRocket>();
    ASSERT_NE(rocket, nullptr);
    // The fields are compared with children looked up by name, so renaming a child in the template
    // breaks this test as well as a wrong reference does.
    EXPECT_EQ(rocket->activeBallTransform, go->transform().Find("ActiveBall"));
    EXPECT_EQ(rocket->secondBallTransform, go->transform().Find("SecondBall"));
    EXPECT_TRUE(rocket->anim_ctrl);
    EXPECT_EQ(rocket->control.get(), go->GetComponent<RocketControl>());
    EXPECT_EQ(rocket->control->rocketButtonControl.get(), go->GetComponent<RocketButtonControl>());
    EXPECT_FLOAT_EQ(rocket->control->maxTapTimeDelta, 0.25f);
    EXPECT_EQ(rocket->control->rocketZone, LauncherTemplates::kTapZone);
    EXPECT_FLOAT_EQ(rocket->control->dragZoneOffset, 3);

    RocketPointer* pointer = rocket->rocketPointer.get();
    ASSERT_NE(pointer, nullptr);
    ASSERT_TRUE(pointer->pointer);
    EXPECT_EQ(pointer->pointer->transform().parent(), &go->transform());
    // The aim pointer has to start hidden; MissedShotIsRemovedAboveTheField relies on it staying
    // so while there is nothing to aim at.
    EXPECT_FALSE(pointer->pointer->activeSelf());
    EXPECT_EQ(pointer->GetFrstPointerPart()->gameObject()->name, "PrimaryPart");
    EXPECT_EQ(pointer->GetPointerPartTransform(RocketPointer::PART_TYPE::SECOND)->gameObject()->name,
              "SecondaryPart");
    EXPECT_EQ(pointer->insertMarker->name, "InsertMarker");
    EXPECT_TRUE(pointer->GlowAimRay);

    Transform* catcher = go->transform().Find("Catcher");
    ASSERT_NE(catcher, nullptr);
    EXPECT_EQ(catcher->gameObject()->layer, Layer::INDEX_CATCHER());
    // The catcher is a trigger: it reports the ball that enters it instead of pushing it away.
    EXPECT_TRUE(catcher->gameObject()->GetComponent<Collider>()->isTrigger());
    EXPECT_NE(catcher->gameObject()->GetComponent<RocketCatcher>(), nullptr);
    EXPECT_NE(go->GetComponent<RocketFilter>(), nullptr);
    EXPECT_TRUE(go->GetComponent<RocketSwapBallsFX>()->ps);

    // The mobile template differs here in its shorter tap limit, 0.1 against 0.25.
    GameObject* mobile = Resources::Instantiate(LauncherTemplates::kPlayerRocketMobile);
    EXPECT_FLOAT_EQ(mobile->GetComponent<RocketControl>()->maxTapTimeDelta, 0.1f);
}

TEST(LauncherTemplates, PartsAreDrawnWithTheLauncherArt) {
    InputWorld world;
    BallWorld balls;
    Art::Init();
    LauncherTemplates::Register();
    GameObject* go = Resources::Instantiate(LauncherTemplates::kPlayerRocket);
    // A missing child, sprite or frame yields an empty name, so a broken template shows up as a
    // failed comparison rather than a crash.
    auto frameOf = [](const Transform* t) -> std::string {
        const Sprite* s = t ? t->gameObject()->GetComponent<Sprite>() : nullptr;
        return s && s->frame() ? s->frame()->name : std::string();
    };
    EXPECT_EQ(frameOf(go->transform().Find("Body")), "Player");
    EXPECT_EQ(frameOf(go->transform().Find("GlowAimRay")), "AimRay");
    const auto* pointer = go->GetComponent<RocketPointer>();
    EXPECT_EQ(frameOf(&pointer->pointer->transform()), "Glow");
    EXPECT_EQ(frameOf(&pointer->insertMarker->transform()), "Dot");
    EXPECT_NE(go->transform().Find("SwapFX")->gameObject()->GetComponent<ParticleSystem>()->texture, nullptr);
}

TEST(LauncherTemplates, DragLineFollowsTheCamera) {
    // The camera sits at y 2, yet the offset below is 6: it comes from the camera's half height
    // and not from its position.
    InputWorld world({0, 2});
    world.camera->orthographicSize = 6;
    EXPECT_FLOAT_EQ(LauncherTemplates::DragZoneOffset(), 6);
    World::Destroy(world.camera->gameObject());
    // The frame lets the destruction take effect. With no main camera left the offset falls back
    // to 3, the same value the template test finds on the launcher.
    Engine::StepFrame();
    EXPECT_FLOAT_EQ(LauncherTemplates::DragZoneOffset(), 3);
}

// --- Catching and the kill area -----------------------------------------------------------------

class CatchTest : public ::testing::Test {
protected:
    // The handlers only record the latest ball and catcher, so a test can step until a pointer is
    // set and then compare it.
    void SetUp() override {
        f.trains.AddTrain("RGBY", 10);
        caught_ = LogicEvents::OnBallCatch.Add([this](Ball* b, Collider* c) {
            lastCaught = b;
            catcher = c;
        });
        destroyed_ = LogicEvents::OnBallDestroy.Add([this](Ball* b) { lastDestroyed = b; });
    }

    // Throws a yellow ball from a chosen point without going through the launcher, so its shot
    // logic plays no part. With zero force the ball gets no push, and the tests rely on it falling
    // from there.
    Ball* ThrowFrom(Vec3 at, Vec2 force) {
        Ball* b = BallWorld::MakeBall('Y');
        b->transform().SetPosition(at);
        b->Throw(force);
        return b;
    }

    LauncherFixture f;
    Ball* lastCaught = nullptr;
    Collider* catcher = nullptr;
    Ball* lastDestroyed = nullptr;

private:
    // Declared last, so they are released first, while the pointers their handlers write through
    // `this` still exist.
    EventSubscription caught_, destroyed_;
};

TEST_F(CatchTest, LauncherCatchesABallFallingOnIt) {
    const Vec3 at = f.rocket->transform().position() + Vec3{0, 2, 0};
    Ball* ball = ThrowFrom(at, {0, 0});
    // Stops at the catch, or after 120 frames, 2 seconds, if the ball from 2 units above never
    // arrives.
    for (int i = 0; i < 120 && !lastCaught; ++i)
        f.Step();
    EXPECT_EQ(lastCaught, ball);
    ASSERT_NE(catcher, nullptr);
    EXPECT_EQ(catcher->gameObject()->name, "Catcher");
}

TEST_F(CatchTest, BallFallingBesideTheLauncherIsRemovedBelowTheField) {
    // Five units to the side is far enough to miss the catcher, which the last check confirms: the
    // ball is destroyed without having been caught. The limit of 240 frames gives it 4 seconds to
    // fall.
    Ball* ball = ThrowFrom(f.rocket->transform().position() + Vec3{5, 2, 0}, {0, 0});
    for (int i = 0; i < 240 && ball->IsLive(); ++i)
        f.Step();
    EXPECT_FALSE(ball->IsLive());
    EXPECT_EQ(lastDestroyed, ball);
    EXPECT_EQ(lastCaught, nullptr);
}

TEST_F(CatchTest, MissedShotIsRemovedAboveTheField) {
    // Aims without waiting for the pointer, because at x 20 it stays hidden, as the next line
    // asserts; waiting for it would end in the exception.
    f.AimAt(20, false);
    ASSERT_FALSE(f.pointer->IsPointerVisibile());
    // Remembered before firing, while the launcher still holds the ball that is about to leave.
    Ball* shot = f.rocket->cur_ball.get();
    f.rocket->PlayerFire();
    EXPECT_TRUE(f.Land());
    EXPECT_FALSE(shot->IsLive());
    // Gives the launcher a frame after the miss. The second shot is counted only if the lost ball
    // no longer keeps the launcher from firing.
    f.Step();
    f.rocket->PlayerFire();
    EXPECT_EQ(f.stats.shotCount, 2);
}

// --- Ball filter ---------------------------------------------------------------------------------

TEST(RocketFilter, EmptySetKeepsTheGeneratorsColours) {
    LauncherFixture f;
    auto* filter = f.rocket->GetComponent<RocketFilter>();
    // With no override types set, Init must leave the generator's 14 entries alone and write no
    // description.
    filter->Init();
    EXPECT_EQ(f.rocket->ball_generator.next.size(), 14u);
    EXPECT_TRUE(filter->filterString.empty());
}

TEST(RocketFilter, SetReplacesTheColoursAndDescribesThem) {
    LauncherFixture f;
    // Only blue gets a colour name, so the description below shows both forms: the given name, and
    // the type name for yellow.
    GamePrefs::instance()->BALLS[0]->colorName = "Blue";
    auto* filter = f.rocket->GetComponent<RocketFilter>();
    filter->overrideBalls.types = {BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR4_YELLOW};
    // Init hands this on to the generator as ball_need_exist_in_trajectory. The fixture has no
    // train here, so the colours can't come from the roads.
    filter->onlyTrajectoryBalls = false;
    filter->Init();
    auto next = f.rocket->ball_generator.next;
    // Sorted because only the contents matter; the override list above is already in ascending
    // order, so the two can be compared directly.
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, filter->overrideBalls.types);
    EXPECT_FALSE(f.rocket->ball_generator.ball_need_exist_in_trajectory);
    // Shares are cut to whole percents: two of three is 66.7 and becomes 66, one of three is 33.3
    // and becomes 33. They need not add up to 100, and a space follows the last entry too.
    EXPECT_EQ(filter->filterString, "Blue:66% COLOR4_YELLOW:33% ");
    // Colours that are not on the roads come all the same.
    f.Step(30);
    ASSERT_TRUE(f.rocket->cur_ball);
    EXPECT_TRUE(f.rocket->cur_ball->type == BALL_TYPE::COLOR1_BLUE ||
                f.rocket->cur_ball->type == BALL_TYPE::COLOR4_YELLOW);
}

TEST(BallTypeCounts, CountsAndRebuildsAList) {
    BallTypeCounts c;
    EXPECT_FALSE(c.IsNotZero());
    // NONE is not counted, so these four entries sum to 3. The rebuilt list is in type order, not
    // input order: yellow, blue, yellow comes back as blue, yellow, yellow.
    c.InitFromArray(
        {BALL_TYPE::COLOR4_YELLOW, BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR4_YELLOW, BALL_TYPE::NONE});
    EXPECT_EQ(c.SumCounts(), 3);
    EXPECT_TRUE(c.IsNotZero());
    EXPECT_EQ(c.CreateTypesArray(), (std::vector<BALL_TYPE>{BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR4_YELLOW,
                                                            BALL_TYPE::COLOR4_YELLOW}));
    // A second init replaces the counts instead of adding to them, so an empty list brings the sum
    // from 3 back to 0.
    c.InitFromArray({});
    EXPECT_EQ(c.SumCounts(), 0);
}

// --- Swap flash -----------------------------------------------------------------------------------

TEST(RocketSwapBallsFX, FlashTakesTheNewCurrentBallsColour) {
    LauncherFixture f;
    f.trains.AddTrain("RGBYRGBY", 10);
    // Four different colours, so a flash in the wrong ball's colour can't pass by chance.
    const Color red{1, 0.2f, 0.2f, 1}, green{0.2f, 1, 0.2f, 1}, blue{0.2f, 0.2f, 1, 1}, yellow{1, 1, 0.2f, 1};
    auto& balls = GamePrefs::instance()->BALLS;
    balls[0]->swapFXColor = blue;
    balls[1]->swapFXColor = green;
    balls[2]->swapFXColor = red;
    balls[3]->swapFXColor = yellow;
    // Waits until both balls are loaded, since a swap needs a current and a next ball.
    f.AimAt(11);
    auto* fx = f.rocket->GetComponent<RocketSwapBallsFX>();
    ParticleSystem* ps = fx->ps.get();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->isPlaying());
    f.rocket->SwapBalls();
    // The flash is checked after a frame, by which time oldSwapBallCounter has caught up with the
    // single swap.
    f.Step();
    EXPECT_TRUE(ps->isPlaying());
    // The index is the type of the current ball after the swap, so a flash in the colour of the
    // ball that was swapped away would fail.
    EXPECT_EQ(ps->startColor, fx->colors[static_cast<size_t>(f.rocket->cur_ball->type)]);
    EXPECT_EQ(fx->oldSwapBallCounter, 1);
}

// --- Animation ------------------------------------------------------------------------------------

TEST(RocketAnimCtrl, MovesIdlesFiresAndLooksAround) {
    LauncherFixture f;
    RocketAnimCtrl* a = f.rocket->anim_ctrl.get();
    ASSERT_NE(a, nullptr);
    Animation* anim = a->GetComponent<Animation>();
    // The test steps about 100 frames, under 2 seconds, so a pause of 100 keeps the second idle
    // from cutting in by itself.
    a->idle2MinPause = 100;
    f.Step();
    EXPECT_EQ(a->last_animation, a->idleAnimation);
    // A target away from the launcher starts the move animation on the next frame; 20 more frames
    // are enough to arrive and fall back to idle.
    f.rocket->targetCursorPos.x = 20;
    f.Step();
    EXPECT_EQ(a->last_animation, a->moveAnimation);
    f.Step(20);
    EXPECT_EQ(a->last_animation, a->idleAnimation);
    f.rocket->PlayFireAnimation();
    EXPECT_EQ(a->last_animation, a->fireAnimation);
    EXPECT_TRUE(anim->IsPlaying("Fire"));
    a->PlayMoveAnimation(); // only from idle
    EXPECT_EQ(a->last_animation, a->fireAnimation);
    // Nobody asks for idle here: the fire animation has to end and return to it within 20 frames.
    f.Step(20);
    EXPECT_EQ(a->last_animation, a->idleAnimation);
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    a->PlayIdle2Animation();
    EXPECT_EQ(a->last_animation, a->idle2Animation);
    a->PlayIdleAnimation(); // only from move
    EXPECT_EQ(a->last_animation, a->idle2Animation);
    // The second idle also ends by itself, but is longer, hence 60 frames.
    f.Step(60);
    EXPECT_EQ(a->last_animation, a->idleAnimation);
}

TEST(RocketAnimCtrl, SecondIdleComesAfterItsPause) {
    LauncherFixture f;
    RocketAnimCtrl* a = f.rocket->anim_ctrl.get();
    // With no spread the pause is exactly 0.5 seconds. The first 25 frames reach 0.42 and must
    // still show idle; 10 more reach 0.58, past the pause.
    a->idle2MinPause = 0.5f;
    a->idle2Delta = 0;
    f.rocket->gameObject()->SetActive(false);
    f.rocket->gameObject()->SetActive(true); // restarts the pauses with the new lengths
    f.Step(25);
    EXPECT_EQ(a->last_animation, a->idleAnimation);
    f.Step(10);
    EXPECT_EQ(a->last_animation, a->idle2Animation);
}

// --- Turret aimers ----------------------------------------------------------------------------------

TEST(Navedenie, TurnsAtMostItsSpeedAndSnapsAtTheEnd) {
    World::Reset();
    GameObject* go = GameObject::Create("Turret");
    auto* t = go->AddComponent<Navedenie>();
    struct Step {
        float target, maxStep, expected;
    };
    // The steps build on each other. From 0, two turns of 30 give 60, and a limit of 50 stops at
    // 90 instead of 110. A target of -150 equals 210, which is 120 away going up and 240 going
    // down, so the turret goes up to 130. The last 80 are within the limit of 100, so it snaps to
    // 210.
    for (const Step& s :
         {Step{90, 30, 30}, Step{90, 30, 60}, Step{90, 50, 90}, Step{-150, 40, 130}, Step{-150, 100, 210}}) {
        t->TurnToward(s.target, s.maxStep);
        EXPECT_NEAR(Heading(go), math::Repeat(s.expected, 360), 1e-3f);
        // The stored angle has the opposite sign of the heading, so their sum is a whole number of
        // turns. Adding 1 keeps a tiny negative error from wrapping to nearly 360.
        EXPECT_NEAR(math::Repeat(t->angle + Heading(go) + 1, 360), 1, 1e-3f);
    }
}

TEST(Navedenie, FollowsTheGroundPointUnderTheMouse) {
    InputWorld world;
    GameObject* ground = GameObject::Create("Ground");
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize(Vec3{100, 100, 1});
    ground->transform().SetPosition(Vec3{0, 0, 2});
    GameObject* go = GameObject::Create("Turret");
    auto* t = go->AddComponent<Navedenie>();
    t->ground = box;
    // Fast enough to finish the turn within one frame, so the test sees the final heading, about
    // -26.6 or 333.4, and not a step on the way.
    t->rotateSpeed = 5000;
    world.input->MouseMove(world.WindowOf(Vec3{3, 1, 0}));
    Engine::StepFrame();
    // The ground's face is at z 1.5: heading -atan2(1.5, 3).
    const float expected = -std::atan2(1.5f, 3.0f) * kRad2Deg;
    EXPECT_NEAR(Heading(go), math::Repeat(expected, 360), 0.01f);
    // Without a ground there is no point to aim at, so moving the mouse to the mirrored side must
    // leave the heading as it was.
    t->ground.reset();
    world.input->MouseMove(world.WindowOf(Vec3{-3, 1, 0}));
    Engine::StepFrame();
    EXPECT_NEAR(Heading(go), math::Repeat(expected, 360), 0.01f);
}

TEST(TweenNavedenie, EasesTowardTheTargetAtItsSpeed) {
    World::Reset();
    GameObject* go = GameObject::Create("Turret");
    auto* t = go->AddComponent<TweenNavedenie>();
    t->TargetTo(Vec3{1, 0, 1}); // heading -45: 0.45 s at 100 degrees per second
    EXPECT_TRUE(Tweens::IsTweening(&go->transform()));
    // At 0.2 seconds the 0.45 second turn is still running. The next frame brings the total to
    // 0.5, past its end, and a short third one runs before the flag is read.
    Engine::StepFrame(0.2f);
    EXPECT_TRUE(t->isTargeting);
    Engine::StepFrame(0.3f);
    Engine::StepFrame(0.01f);
    EXPECT_FALSE(t->isTargeting);
    // The heading of -45 reads as 315 after wrapping.
    EXPECT_NEAR(Heading(go), 315, 0.01f);
    t->TargetTo(Vec3{1, 0, 1}); // already there
    EXPECT_FALSE(Tweens::IsTweening(&go->transform()));
}

// --- Skin record --------------------------------------------------------------------------------

TEST(RocketParams, ReadsASkinAndRefusesABadService) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        "<RocketParams><rocketName>Crossbow</rocketName><rewardForLevel>12</rewardForLevel>"
        "<avaliableFrom>5</avaliableFrom><service>23</service><nameLocID>ROCKET_CROSSBOW</nameLocID>"
        "<iconTexture>Art/Launchers/Player</iconTexture>"
        "<spellsAdd><attack>0.5</attack><shield>0.25</shield></spellsAdd></RocketParams>"));
    RocketParams p;
    p.Read(doc.document_element());
    EXPECT_EQ(p.rocketName, "Crossbow");
    EXPECT_EQ(p.rewardForLevel, 12);
    EXPECT_EQ(p.avaliableFrom, 5);
    EXPECT_EQ(p.service, ShopDB::SERVICE_INDEXES::ROCKET_ATTACK);
    EXPECT_EQ(p.nameLocID, "ROCKET_CROSSBOW");
    EXPECT_EQ(p.iconTexturePath, "Art/Launchers/Player");
    EXPECT_FLOAT_EQ(p.spellsAdd.attack, 0.5f);
    EXPECT_FLOAT_EQ(p.spellsAdd.shield, 0.25f);
    // The record has no life entry, so the field keeps its starting value of 1.
    EXPECT_FLOAT_EQ(p.spellsAdd.life, 1);

    // The first two services lie outside the accepted range and the third record has text where a
    // number belongs.
    for (const char* bad :
         {"<RocketParams><rocketName>X</rocketName><service>54</service></RocketParams>",
          "<RocketParams><rocketName>X</rocketName><service>-1</service></RocketParams>",
          "<RocketParams><rocketName>X</rocketName><rewardForLevel>many</rewardForLevel></RocketParams>"}) {
        pugi::xml_document d;
        ASSERT_TRUE(d.load_string(bad));
        // The same object is reused after the good read. The bad records carry a valid name, X, so
        // finding Crossbow afterwards proves that a failed read changes nothing, not even the
        // fields that came before the error.
        EXPECT_THROW(p.Read(d.document_element()), SerialError) << bad;
        EXPECT_EQ(p.rocketName, "Crossbow") << bad;
        EXPECT_EQ(p.service, ShopDB::SERVICE_INDEXES::ROCKET_ATTACK) << bad;
    }
}

// --- Second player's pad control ----------------------------------------------------------------

TEST(RocketButtonControlP2, SwitchesTheSharedControlOnAndLeaves) {
    LauncherFixture f;
    f.Step();
    RocketButtonControl* shared = RocketButtonControl::Instance();
    ASSERT_EQ(shared, f.rocket->GetComponent<RocketButtonControl>());
    // Switched off first, so that finding it on later can only be the second player's component at
    // work.
    shared->SetEnableControl(false);
    GameObject* opponent = GameObject::Create("Enemy Rocket");
    // Must be there before the next component, which looks for it as it is added; the bare object
    // at the end shows the error it logs otherwise.
    opponent->AddComponent<SlideRocket>();
    auto* p2 = opponent->AddComponent<RocketButtonControlP2>();
    // No frame has run yet: the component did its work and asked for its own removal while it was
    // being added.
    EXPECT_FALSE(shared->isOff);
    EXPECT_TRUE(p2->IsDestroying());
    // Lets the removal finish; the shared instance must still be the player's own control
    // afterwards.
    f.Step();
    EXPECT_EQ(RocketButtonControl::Instance(), shared);

    LogCapture log;
    GameObject::Create("Bare")->AddComponent<RocketButtonControlP2>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found SlideRocket"));
}

} // namespace
} // namespace bd
