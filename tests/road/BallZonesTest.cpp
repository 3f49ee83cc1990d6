// The scene components that act on balls touching them.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/BallCollider.h"
#include "road/BallKillTrigger.h"
#include "road/BallReflector.h"
#include "road/Layer.h"
#include "road/MagnetedBall.h"
#include "road/UnCollide.h"
#include "tests/support/BallWorldTest.h"

namespace bd {
namespace {

constexpr BALL_TYPE kRed = BALL_TYPE::COLOR3_RED;

class BallZonesTest : public BallWorldTest {
protected:
    // The collider is added before T so that T can find it as soon as it is attached; the
    // UnCollide test relies on this, checking the trigger flag without stepping a frame. The layer
    // given here is only a starting value, which some zones replace.
    template <class T> T* Zone(Vec3 at, float radius, int layer = 0) {
        GameObject* go = GameObject::Create("Zone");
        go->layer = layer;
        go->transform().SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        return go->AddComponent<T>();
    }
};

TEST_F(BallZonesTest, ReflectorReFiresAwayFromItsCentreInThePlayPlane) {
    prefs->FIRE_BALL_SPEED = 12;
    auto* reflector = Zone<BallReflector>({0, 0, 0}, 1);
    reflector->GetComponent<SphereCollider>()->SetTrigger(true);
    // The layer is checked after one frame, by which time the reflector has replaced the layer 0
    // it was created with.
    Engine::StepFrame();
    EXPECT_EQ(reflector->gameObject()->layer, Layer::INDEX_TRAJECTORY_BALLS());

    Ball* b = Ball::Create(kRed);
    // In the plane the ball is 5 units from the centre, so the direction is (3/5, 4/5). The z of
    // 0.5 must be dropped before normalising: keeping it would give x of about 0.597, outside the
    // tolerance.
    b->transform().SetPosition({3, 4, 0.5f});
    reflector->OnBallEnter(b->gameObject());
    EXPECT_EQ(b->GetState(), Ball::State::FLY);
    EXPECT_NEAR(b->GetDir().x, 0.6f, 1e-5f);
    EXPECT_NEAR(b->GetDir().y, 0.8f, 1e-5f);
    EXPECT_EQ(b->GetDir().z, 0);
    EXPECT_FLOAT_EQ(b->fly_speed, 12);

    // A ball exactly on the centre has no direction to leave by; the result must be zero, not the
    // NaN of a division by zero length.
    Ball* centred = Ball::Create(kRed);
    centred->transform().SetPosition({0, 0, 0});
    reflector->OnBallEnter(centred->gameObject());
    EXPECT_EQ(centred->GetDir(), Vec3::Zero());
}

TEST_F(BallZonesTest, FiredBallPassingAReflectorIsTurned) {
    // The circle spans y from -0.1 to 1.1, so a ball travelling along y = 0 crosses its lower
    // part. Contact here comes from stepping the engine, not from a direct OnBallEnter call.
    auto* reflector = Zone<BallReflector>({3, 0.5f, 0}, 0.6f);
    reflector->GetComponent<SphereCollider>()->SetTrigger(true);
    Ball* b = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 20);
    for (int i = 0; i < 20; ++i)
        Engine::StepFrame();
    EXPECT_LT(b->GetDir().y, 0); // sent down, away from the reflector above its path
}

TEST_F(BallZonesTest, CatchingKillTriggerReportsEntriesAndKeepsLeavingBalls) {
    auto* kill = Zone<BallKillTrigger>({0, -5, 0}, 1);
    // Set before the first frame, as the component settles its flags and makes its collider a
    // trigger by then.
    kill->destroyOnEnterAndFX = true;
    Engine::StepFrame();
    EXPECT_TRUE(kill->GetComponent<SphereCollider>()->isTrigger());
    Ball* b = Ball::Create(kRed);
    Ball* caught = nullptr;
    Collider* by = nullptr;
    // Declared after the locals its handler captures by reference, so it goes out of scope before
    // they do.
    auto sub = LogicEvents::OnBallCatch.Add([&](Ball* ball, Collider* c) {
        caught = ball;
        by = c;
    });
    kill->OnBallEnter(b->gameObject());
    EXPECT_EQ(caught, b);
    EXPECT_EQ(by, kill->GetComponent<SphereCollider>());
    kill->OnBallExit(b->gameObject());
    EXPECT_TRUE(b->IsLive());
}

// With the flag left at its default, entry is silent and the ball is destroyed on exit, without
// spawning the destroy effect.
TEST_F(BallZonesTest, KillTriggerDestroysLeavingBalls) {
    auto* kill = Zone<BallKillTrigger>({0, 0, 0}, 1);
    Engine::StepFrame();
    Ball* b = Ball::Create(kRed);
    int caught = 0;
    auto sub = LogicEvents::OnBallCatch.Add([&](Ball*, Collider*) { ++caught; });
    kill->OnBallEnter(b->gameObject());
    EXPECT_EQ(caught, 0);
    kill->OnBallExit(b->gameObject());
    EXPECT_FALSE(b->IsLive());
    EXPECT_EQ(CountObjects("Destroy_COLOR3_RED(Clone)"), 0);
}

TEST_F(BallZonesTest, LocalTwoPlayerKillTriggersOnlyDestroy) {
    // Local multiplayer has to be on before the first frame, which is when the trigger clears
    // destroyOnEnterAndFX. From then on it acts like a default trigger: no catch event, and
    // destruction on exit.
    gm->LocalMP = true;
    auto* kill = Zone<BallKillTrigger>({0, 0, 0}, 1);
    kill->destroyOnEnterAndFX = true;
    Engine::StepFrame();
    EXPECT_FALSE(kill->destroyOnEnterAndFX);
    Ball* b = Ball::Create(kRed);
    int caught = 0;
    auto sub = LogicEvents::OnBallCatch.Add([&](Ball*, Collider*) { ++caught; });
    kill->OnBallEnter(b->gameObject());
    kill->OnBallExit(b->gameObject());
    EXPECT_EQ(caught, 0);
    EXPECT_FALSE(b->IsLive());
}

TEST_F(BallZonesTest, UnCollideZoneLetsBallsPassChains) {
    auto* zone = Zone<UnCollide>({0, 0, 0}, 2);
    EXPECT_TRUE(zone->GetComponent<SphereCollider>()->isTrigger());
    EXPECT_EQ(zone->gameObject()->layer, Layer::INDEX_TRAJECTORY_BALLS());
    // The handlers are called directly with no frame between them, so the flag can only change
    // through enter and exit.
    Ball* b = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 1);
    zone->OnBallEnter(b->gameObject());
    EXPECT_TRUE(b->ignore_ball_collision());
    zone->OnBallExit(b->gameObject());
    EXPECT_FALSE(b->ignore_ball_collision());
}

TEST_F(BallZonesTest, BallColliderDestroysAsItsFlagsSay) {
    auto* c = Zone<BallCollider>({0, 0, 0}, 1);
    Ball* a = Ball::Create(kRed);
    // Both flags start off, so neither contact may harm the ball. Each flag is then switched on
    // and tried with its own kind of contact.
    c->OnBallCollide(a->gameObject());
    c->OnBallTrigger(a->gameObject());
    EXPECT_TRUE(a->IsLive());
    c->destroyBallOnTrigger = true;
    c->OnBallTrigger(a->gameObject());
    EXPECT_FALSE(a->IsLive());
    // Counted before the second ball is destroyed, so the single effect belongs to the first one.
    EXPECT_EQ(CountObjects("Destroy_COLOR3_RED(Clone)"), 1);
    Ball* b = Ball::Create(kRed);
    c->destroyBallOnCollide = true;
    c->OnBallCollide(b->gameObject());
    EXPECT_FALSE(b->IsLive());
}

TEST_F(BallZonesTest, FiredBallHittingABallColliderIsDestroyed) {
    auto* c = Zone<BallCollider>({3, 0, 0}, 0.5f);
    c->destroyBallOnCollide = true;
    Ball* b = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 20);
    // Twenty frames is a cap, not an exact count; the loop ends as soon as the ball dies.
    for (int i = 0; i < 20 && b->IsLive(); ++i)
        Engine::StepFrame();
    EXPECT_FALSE(b->IsLive());
    // The counter is static and shared by all balls, so one destroyed in flight has to be taken
    // off it again.
    EXPECT_EQ(Ball::fly_balls_counter, 0);
}

// target_ball stays null here. One frame must clear the node's 0.01 offset and remove the
// component, which is why it is looked up again instead of going through the old pointer.
TEST_F(BallZonesTest, MagnetWithoutATargetReleasesTheBall) {
    Ball* b = ChainBall(kRed, {0, 0, 0});
    b->NodeTransform()->SetLocalPosition({0.01f, 0.01f, 0});
    auto* magnet = b->gameObject()->AddComponent<MagnetedBall>();
    EXPECT_FALSE(magnet->CanMagneted());
    Engine::StepFrame();
    EXPECT_EQ(b->NodeTransform()->localPosition(), Vec3::Zero());
    EXPECT_EQ(b->GetComponent<MagnetedBall>(), nullptr);
}

TEST_F(BallZonesTest, MagnetJittersWhileItsTargetWaits) {
    Ball* target = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    target->transform().SetPosition({4, 0, 0});
    Ball* b = ChainBall(kRed, {0, 0, 0});
    auto* magnet = b->gameObject()->AddComponent<MagnetedBall>();
    magnet->target_ball = target;
    Engine::StepFrame();
    // The jitter moves the ball's node, not its root. Only the 0.02 bound per axis is checked,
    // since the exact offset is not fixed.
    const Vec3 p = b->NodeTransform()->localPosition();
    EXPECT_LE(std::fabs(p.x), 0.02f);
    EXPECT_LE(std::fabs(p.y), 0.02f);
    EXPECT_EQ(magnet->last_target_pos, (Vec3{4, 0, 0}));
}

TEST_F(BallZonesTest, MagnetPullsTheBallToItsTargetAndEndsIt) {
    Ball* target = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    target->transform().SetPosition({2, 0, 0});
    Ball* b = ChainBall(kRed, {0, 0, 0});
    b->fly_speed = 4;
    auto* magnet = b->gameObject()->AddComponent<MagnetedBall>();
    magnet->target_ball = target;
    // In this state one frame puts the ball into FLY, aims it along +x at the target and raises
    // its speed from 4 to 4.4.
    magnet->state = MagnetedBall::State::IN_FLY;
    Engine::StepFrame();
    EXPECT_EQ(b->GetState(), Ball::State::FLY);
    EXPECT_NEAR(b->GetDir().x, 1, 1e-5f);
    EXPECT_NEAR(b->fly_speed, 4.4f, 1e-4f);
    for (int i = 0; i < 60 && b->IsLive(); ++i) {
        // The ball is advanced by hand before each frame, so the magnet works from its new
        // position. Reaching the target ends the ball, and 60 rounds is the limit for that.
        b->ManualFlyBall();
        Engine::StepFrame();
    }
    EXPECT_FALSE(b->IsLive());
}

} // namespace
} // namespace bd
