/*
 * Checks how launchers are gathered, ordered and switched, and how the launcher kinds move and
 * aim. The manager takes its list from the scene, puts the player's launcher first and makes it
 * current; the tests change the scene, have it collect again and read the result. Others step
 * frames to follow ball loading, the connector's position messages and the slide range taken from
 * the play zone. The last tests turn a rotating launcher towards a target and fire along its turn.
 */
#include "level/RocketManager.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "level/Rocket.h"
#include "level/RotateRocket.h"
#include "level/SlideRocket.h"
#include "net/Connector.h"
#include "road/Ball.h"
#include "road/Layer.h"
#include "tests/level/LauncherFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace bd {
namespace {

// --- The register ------------------------------------------------------------------------------

class RocketManagerTest : public ::testing::Test {
protected:
    void SetUp() override { f.trains.AddTrain("RGBYRGBY", 10); }

    // A second launcher standing for the duel opponent's.
    static SlideRocket* AddOpponent() {
        // The new launcher is not in the manager's list yet, so the tests that use this call
        // CollectRockets afterwards.
        GameObject* go = GameObject::Create("Enemy Rocket");
        SlideRocket* r = go->AddComponent<DuelEnemyRocketSlide>();
        // This flag is what makes NextRocket pass the launcher over.
        r->player_control = false;
        return r;
    }

    LauncherFixture f;
};

TEST_F(RocketManagerTest, PlayerLauncherIsFirstAndCurrent) {
    ASSERT_EQ(f.manager->rockets.size(), 1u);
    EXPECT_EQ(f.manager->GetRocket(true), f.rocket);
    EXPECT_EQ(f.manager->GetRocket(false), nullptr);
    EXPECT_EQ(Rocket::current.get(), f.rocket);
}

// Builds its own scene, because the shared fixture already brings a player's launcher and a
// manager, and here the opponent's must come first.
TEST(RocketManager, OpponentFoundFirstStillEndsSecond) {
    InputWorld world;
    BallWorld balls;
    TestLevel::Make({0, -6, 30, 12});
    // The opponent's launcher is made (and so found) first.
    GameObject* enemyObject = GameObject::Create("Enemy Rocket");
    SlideRocket* enemy = enemyObject->AddComponent<DuelEnemyRocketSlide>();
    auto* player = GameObject::Create("Player Rocket")->AddComponent<SlideRocket>();
    // Added last, because the list is filled as soon as the component is added: the size is
    // checked without a frame in between.
    auto* manager = GameObject::Create("RocketManager")->AddComponent<RocketManager>();
    ASSERT_EQ(manager->rockets.size(), 2u);
    EXPECT_EQ(manager->GetRocket(true), player);
    EXPECT_EQ(manager->GetRocket(false), enemy);
    EXPECT_EQ(Rocket::current.get(), player);
    EXPECT_EQ(manager->enemyRocket.get(), enemyObject->GetComponent<DuelEnemyRocketSlide>());
}

TEST(RocketManager, SceneWithoutLaunchersStopsTheManager) {
    InputWorld world;
    BallWorld balls;
    // Has to exist before the manager is created, since the error is logged during AddComponent.
    LogCapture log;
    auto* manager = GameObject::Create("RocketManager")->AddComponent<RocketManager>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found Rockets on Level"));
    // The same failure shows in two ways: while the component is being added it ends up as a
    // logged error, but a direct call lets the exception reach the caller. The catch is written
    // out to compare the message too.
    try {
        manager->CollectRockets();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not found Rockets on Level");
    }
}

TEST_F(RocketManagerTest, NextRocketSkipsLaunchersThePlayerDoesNotControl) {
    AddOpponent();
    f.manager->CollectRockets();
    ASSERT_EQ(f.manager->rockets.size(), 2u);
    Rocket* opponent = f.manager->GetRocket(false);
    // Counts ball-change events on the opponent's launcher. One is expected although it does not
    // become current: the search goes from the player to the opponent, notifies it, passes it over
    // and comes back to the player.
    int heard = 0;
    auto hear = opponent->OnBallChanged.Add([&](Ball*, Ball*) { ++heard; });
    f.manager->NextRocket();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Rocket::current.get(), f.rocket);
}

TEST_F(RocketManagerTest, NextRocketPassesToTheNextPlayerLauncher) {
    // Left under player control, so the turn may stop here. The second NextRocket call wraps from
    // the end of the list to its start.
    auto* second = GameObject::Create("Second")->AddComponent<SlideRocket>();
    f.manager->CollectRockets();
    ASSERT_EQ(f.manager->rockets.size(), 2u);
    f.manager->NextRocket();
    EXPECT_EQ(Rocket::current.get(), second);
    f.manager->NextRocket();
    EXPECT_EQ(Rocket::current.get(), f.rocket);
}

// The same 30 frames are run twice, with just the loaded flag changed between them, so the missing
// ball in the first half is down to the flag and not to too short a wait.
TEST_F(RocketManagerTest, NothingRunsBeforeTheLevelIsLoaded) {
    f.level->level_loaded = false;
    f.Step(30);
    EXPECT_FALSE(f.rocket->next_ball);
    f.level->level_loaded = true;
    f.Step(30);
    EXPECT_TRUE(f.rocket->next_ball);
}

TEST_F(RocketManagerTest, DisableRocketsDestroysTheBallsAndStopsThem) {
    f.AimAt(11);
    Ball* current = f.rocket->cur_ball.get();
    f.manager->DisableRockets();
    EXPECT_FALSE(current->IsLive());
    EXPECT_FALSE(f.rocket->cur_ball);
    EXPECT_TRUE(f.rocket->disabled);
    // Half a second more shows that a disabled launcher does not load a new ball in place of the
    // destroyed one.
    f.Step(30);
    EXPECT_FALSE(f.rocket->cur_ball);
}

TEST_F(RocketManagerTest, HideAndShowTheLaunchers) {
    // Both calls are static and reach the launchers without a manager being passed. Showing must
    // find launchers whose objects are inactive at that moment.
    RocketManager::HideAllRocets();
    EXPECT_FALSE(f.rocket->gameObject()->activeSelf());
    RocketManager::ShowAllRockets();
    EXPECT_TRUE(f.rocket->gameObject()->activeSelf());
}

TEST_F(RocketManagerTest, NetworkPositionMovesTheOpponentOnce) {
    auto* opponent = static_cast<DuelEnemyRocketSlide*>(AddOpponent());
    f.manager->CollectRockets();
    // The connector is shared by the whole program, so the game id and first ball set here are put
    // back at the end of the test.
    Connector* net = Connector::instance();
    net->gameId = 3;
    // A fraction of the slide range and not a world coordinate. Once taken over, it is replaced by
    // the empty mark, so one message moves the launcher once.
    net->rocketPosX = 0.25f;
    net->firstBall = BALL_TYPE::NONE;
    f.Step();
    EXPECT_EQ(net->rocketPosX, Connector::EMPTY_ROCKET_POS);
    // The opponent goes there as a player would, after a pause; a position sent meanwhile waits.
    EXPECT_TRUE(opponent->IsTargeting());
    net->rocketPosX = 0.9f;
    f.Step();
    EXPECT_EQ(net->rocketPosX, 0.9f);
    // Withdraws the waiting 0.9 by hand; otherwise the opponent would go on to it and the check
    // against 0.25 below would fail.
    net->rocketPosX = Connector::EMPTY_ROCKET_POS;
    // Waits for at most 300 frames, five seconds, so a launcher that does not arrive fails the
    // next check instead of hanging the test.
    for (int i = 0; i < 60 * 5 && opponent->IsTargeting(); ++i)
        f.Step();
    EXPECT_FALSE(opponent->IsTargeting());
    const Rect zone = BaseLevel::instance->playZoneRect;
    const float side = opponent->sideOffset;
    // The fraction runs between the side offsets and not across the whole zone. For a zone from 0
    // to 30 with an offset of 1, 0.25 gives 1 + 28 * 0.25 = 8.
    EXPECT_NEAR(opponent->GetX(), zone.xMin() + side + (zone.width - 2 * side) * 0.25f, 1e-3f);
    // A ball the server says is not the opponent's current one makes it swap.
    opponent->UpdateBalls(BallWorld::MakeBall('R'), BallWorld::MakeBall('G'), false);
    // The ball is compared when a position arrives, so both are set together. Red is loaded and
    // green waits, so one swap brings up the named ball.
    net->rocketPosX = 0.5f;
    net->firstBall = BALL_TYPE::COLOR2_GREEN;
    f.Step();
    EXPECT_EQ(opponent->swapBallCounter, 1);
    EXPECT_EQ(opponent->cur_ball->type, BALL_TYPE::COLOR2_GREEN);
    // No new position, nothing happens.
    f.Step();
    EXPECT_EQ(opponent->swapBallCounter, 1);
    net->gameId = 0;
    net->firstBall = BALL_TYPE::NONE;
}

// --- Launcher kinds ----------------------------------------------------------------------------

TEST_F(RocketManagerTest, SlideRangeComesFromThePlayZone) {
    // The zone runs from -4 to 6. Taking 1.5 off either end leaves -2.5 to 4.5, and both the
    // launcher and its target are put in the middle, at 1.
    f.level->playZoneRect = {-4, -6, 10, 12};
    f.rocket->sideOffset = 1.5f;
    f.manager->InitSlideRockets();
    EXPECT_FLOAT_EQ(f.rocket->min_x, -2.5f);
    EXPECT_FLOAT_EQ(f.rocket->max_x, 4.5f);
    EXPECT_FLOAT_EQ(f.rocket->transform().position().x, 1);
    EXPECT_FLOAT_EQ(f.rocket->targetCursorPos.x, 1);
    // The target may lie outside the range; it is the launcher's position that gets clamped.
    f.rocket->targetCursorPos.x = 40;
    f.Step();
    EXPECT_FLOAT_EQ(f.rocket->transform().position().x, 4.5f);
}

TEST_F(RocketManagerTest, SlideRangeTests) {
    f.level->playZoneRect = {0, -6, 10, 12};
    f.manager->InitSlideRockets(); // 1 .. 9
    // Widens the range at both ends, from 1..9 to 0.5..9.5, with the ends included. It is a shared
    // setting and goes back to 0 before the ball checks, which then test against 9 exactly.
    GamePrefs::instance()->ADD_ROCKET_X_EXPAND = 0.5f;
    EXPECT_TRUE(f.rocket->IsBallInXRange(0.5f));
    EXPECT_FALSE(f.rocket->IsBallInXRange(0.4f));
    EXPECT_TRUE(f.rocket->IsBallInXRange(9.5f));
    GamePrefs::instance()->ADD_ROCKET_X_EXPAND = 0;
    Ball* ball = BallWorld::MakeBall('R');
    ball->transform().SetPosition(Vec3{9, 2, 0});
    EXPECT_TRUE(f.rocket->IsBallReached(ball));
    ball->transform().SetPosition(Vec3{9.1f, 2, 0});
    EXPECT_FALSE(f.rocket->IsBallReached(ball));
    EXPECT_FALSE(f.rocket->IsBallReached(nullptr));
}

TEST_F(RocketManagerTest, LineOfSightIsBlockedByAnotherBallOrAnObstacle) {
    // Widened so that x = 50 lies within the slide range and far from the fixture's chain, which
    // would otherwise get in the line.
    f.level->playZoneRect = {0, -6, 60, 12};
    f.manager->InitSlideRockets();
    Ball* lone = BallWorld::MakeBall('Y');
    lone->transform().SetPosition(Vec3{50, 2, 0});
    lone->SetState(Ball::State::TRAJECTORY);
    f.Step();
    EXPECT_TRUE(f.rocket->CheckBallCollision(Vec3{0, 0, 0}, lone, true));
    // A chain ball under it blocks the way down to the player's launcher.
    Ball* below = BallWorld::MakeBall('B');
    // Only 0.1 to the side, so it overlaps the vertical line through the upper ball without being
    // exactly on it.
    below->transform().SetPosition(Vec3{50.1f, 0.5f, 0});
    below->SetState(Ball::State::TRAJECTORY);
    f.Step();
    EXPECT_FALSE(f.rocket->CheckBallCollision(Vec3{0, 0, 0}, lone, true));
    // Upward, toward the opponent's side, the way is clear; an obstacle closes it.
    EXPECT_TRUE(f.rocket->CheckBallCollision(Vec3{0, 0, 0}, lone, false));
    GameObject* wall = GameObject::Create("Wall");
    wall->layer = Layer::INDEX_VIRTUALOBSTACLES();
    wall->transform().SetPosition(Vec3{50, 4, 0});
    // Two units wide around x = 50 and placed above the ball at y = 2, so it crosses the upward
    // line only.
    wall->AddComponent<BoxCollider>()->SetSize(Vec3{2, 0.2f, 2});
    f.Step();
    EXPECT_FALSE(f.rocket->CheckBallCollision(Vec3{0, 0, 0}, lone, false));
    // Outside the slide range there is no shot at all.
    EXPECT_FALSE(f.rocket->CheckBallCollision(Vec3{20, 0, 0}, lone, false));
}

TEST(RotateRocket, TurnsItsFireDirectionToTheTarget) {
    struct Row {
        Vec3 target;
        float parentAngle;
        float expectedWorldAngle; // of the up axis, degrees from +x
    };
    // The rows with a turned parent expect the same world angle as without one, so the turn must
    // be set in world space. The last target lies off the plane, and its z must not tilt the
    // launcher. The tiny y in the third row keeps the measured angle at +180, where a value just
    // below zero would read as -180.
    for (const Row& r : {Row{{0, 5, 0}, 0, 90}, Row{{5, 5, 0}, 0, 45}, Row{{-3, 0.0001f, 0}, 0, 180},
                         Row{{0, -4, 0}, 0, -90}, Row{{5, 5, 0}, 30, 45}, Row{{0, 5, -3}, -60, 90}}) {
        World::Reset();
        InputWorld world;
        BallWorld balls;
        GameObject* parent = GameObject::Create("Turret base");
        parent->transform().SetRotation(Quat::AngleAxis(r.parentAngle, Vec3::Forward()));
        GameObject* go = GameObject::Create("Turret", &parent->transform());
        auto* rocket = go->AddComponent<RotateRocket>();
        rocket->targetCursorPos = r.target;
        rocket->UpdateTransform();
        const Vec3 up = go->transform().up();
        EXPECT_NEAR(std::atan2(up.y, up.x) * kRad2Deg, r.expectedWorldAngle, 0.05f)
            << r.target.x << "," << r.target.y << " parent " << r.parentAngle;
        EXPECT_NEAR(up.z, 0, 1e-5f);
        // The direction to the target now has zero length and gives no angle, so the earlier turn
        // has to stay.
        rocket->targetCursorPos = go->transform().position();
        rocket->UpdateTransform(); // standing on the target changes nothing
        EXPECT_NEAR(std::atan2(go->transform().up().y, go->transform().up().x) * kRad2Deg,
                    r.expectedWorldAngle, 0.05f);
    }
}

TEST(RotateRocket, FiresAlongItsTurn) {
    LauncherFixture f;
    GameObject* go = GameObject::Create("Turret");
    go->transform().SetPosition(Vec3{12, -3, 0});
    auto* turret = go->AddComponent<RotateRocket>();
    // The target is 3 right and 3 up from the launcher, a 45° turn, so each part of the unit fire
    // direction is the square root of 0.5, about 0.707.
    turret->targetCursorPos = Vec3{15, 0, 0};
    turret->UpdateTransform();
    Ball* ball = BallWorld::MakeBall('R');
    turret->SetFirstBall(ball);
    turret->FireBall(ball);
    EXPECT_NEAR(ball->GetDir().x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(ball->GetDir().y, std::sqrt(0.5f), 1e-4f);
}

} // namespace
} // namespace bd
