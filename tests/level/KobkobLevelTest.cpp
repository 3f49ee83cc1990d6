/*
 * Plays the classic level inside the booted game and checks it from loading through the intro,
 * play, pause and result, plus the wait for an opponent in a network game. GameRun loads a level
 * and advances time; the tests then read the level's fields, raise logic events or call the level
 * directly. Most start from Play, which returns once the intro is over, while the others stop
 * earlier to see the loading steps. Level, launcher and connector state is static and shared, so a
 * test sets what it depends on before it loads or acts.
 */
#include "level/KobkobLevel.h"

#include "content/levels/ClassicLevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/VideoModeSupport.h"
#include "level/LevelObject_FireFromHole.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "net/Connector.h"
#include "net/Gui_NetGameWating.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bd {
namespace {

using Result = LevelState::Result;

// A copy of the first level's setup with only the ball count replaced, which gives the progress
// tests a known divisor; 0 makes a level without chains.
ClassicLevelSetup RandomLevel(int balls) {
    ClassicLevelSetup setup = ClassicLevelScene::Level1();
    setup.ballsCount = balls;
    return setup;
}

class KobkobLevelTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on a game that
    // did not boot.
    void SetUp() override { ASSERT_TRUE(run.BootGame()) << run.Problems(); }
    void TearDown() override {
        // The connector is shared by all tests. A game id left over from a network test would make
        // the next level wait for an opponent.
        Connector* net = Connector::instance();
        net->gameId = 0;
        net->botGame = false;
        net->firstStep = false;
        net->enemySplineLen = 0;
        net->continueInit = false;
        net->fullConnect = false;
        net->dlgMessage.clear();
    }

    // Loads the level and runs its intro until play starts.
    KobkobLevel* Play(const ClassicLevelSetup& setup) {
        KobkobLevel* level = run.LoadLevel(setup);
        EXPECT_TRUE(level);
        // The check above does not stop the function, so this return keeps the lambda from reading
        // a null level.
        if (!level) return nullptr;
        EXPECT_TRUE(GameRun::RunUntil([level] { return level->startLevelGuard; }, 20));
        return level;
    }

    GameRun run;
};

TEST_F(KobkobLevelTest, IsTheCurrentClassicLevelOfKindDuel) {
    KobkobLevel* level = run.LoadLevel(RandomLevel(40));
    ASSERT_TRUE(level);
    EXPECT_EQ(KobkobLevel::instance.get(), level);
    EXPECT_EQ(BaseLevel::instance.get(), level);
    EXPECT_EQ(level->GetLevelType(), LEVEL_TYPE::DUEL);
    World::Destroy(level->gameObject());
    // The destruction is given a frame to go through before the static pointer is expected to be
    // empty.
    GameRun::Run(1.0f / 60);
    EXPECT_FALSE(KobkobLevel::instance);
}

TEST_F(KobkobLevelTest, SecondClassicLevelIsRefused) {
    KobkobLevel* level = run.LoadLevel(RandomLevel(40));
    ASSERT_TRUE(level);
    // No frame runs between adding the component and the checks: the second level is refused as it
    // is added, and the first stays current.
    GameObject::Create("Another")->AddComponent<KobkobLevel>();
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "Dublicating KobkobLevel!"));
    EXPECT_EQ(KobkobLevel::instance.get(), level);
}

TEST_F(KobkobLevelTest, LoadedStepBuildsTheChainSystemAndCountsItsBalls) {
    KobkobLevel* level = run.LoadLevel(RandomLevel(40));
    // Loading alone does not build the chain system; the first frame after it does.
    GameRun::Run(1.0f / 60);
    ASSERT_TRUE(level->ball_manager);
    EXPECT_EQ(level->train_balls_on_level, 40);
    ASSERT_TRUE(level->GetTrainManager());
    EXPECT_TRUE(level->GetTrainManager()->classic_kobkob_mode);
    ASSERT_TRUE(level->rocketManager);
    EXPECT_EQ(level->rocketManager->gameObject(), level->gameObject());
}

TEST_F(KobkobLevelTest, WithoutABallManagerTheLevelStopsWithTheError) {
    KobkobLevel* level = run.LoadLevel(RandomLevel(40));
    // Removed after the load but before the first frame, so the step that looks for the manager
    // finds none and switches the level object off.
    World::Destroy(BallManager::instance->gameObject());
    GameRun::Run(1.0f / 60);
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "BallManager component not found on scene"));
    EXPECT_FALSE(level->gameObject()->activeSelf());
    EXPECT_FALSE(level->ball_manager);
}

TEST_F(KobkobLevelTest, IntroShowsEveryRoadWithFiringBlockedThenPlays) {
    KobkobLevel* level = run.LoadLevel(RandomLevel(40));
    ASSERT_TRUE(GameRun::RunUntil([level] { return !level->level_objects.empty(); }, 10));
    // During the intro the level holds one object for each road; the list is empty again when play
    // starts.
    EXPECT_EQ(level->level_objects.size(), level->GetTrainManager()->roads.size());
    EXPECT_TRUE(Rocket::disable_player_fire);
    EXPECT_TRUE(level->IsSequenceInProgress());
    ASSERT_TRUE(GameRun::RunUntil([level] { return level->startLevelGuard; }, 20));
    EXPECT_TRUE(level->level_objects.empty());
    EXPECT_FALSE(Rocket::disable_player_fire);
    ASSERT_TRUE(Rocket::current);
    EXPECT_FALSE(Rocket::current->disabled);
    EXPECT_TRUE(KobkobLevel::IsPlaying());
}

TEST_F(KobkobLevelTest, ProgressIsTheShareOfChainBallsDestroyed) {
    KobkobLevel* level = Play(RandomLevel(40));
    std::vector<Ball*> collapse;
    for (int i = 0; i < 5; ++i)
        collapse.push_back(Ball::Create(BALL_TYPE::COLOR3_RED));
    Ball* fired = Ball::Create(BALL_TYPE::COLOR3_RED);
    // The flying speed marks this ball as fired by the player. Six balls collapse but only five
    // came from the chain, so progress is 5 / 40 = 0.125.
    fired->fly_speed = 20; // a launcher's ball
    collapse.push_back(fired);
    // Cleared first, so that finding it true afterwards proves the event set it.
    Rocket::check_balls = false;
    LogicEvents::OnCollapseBallsBegin.Raise(collapse, true);
    EXPECT_EQ(level->killed_train_balls_on_level, 5);
    EXPECT_FLOAT_EQ(level->progress_k1(), 0.125f);
    EXPECT_TRUE(Rocket::check_balls);
    // Never beyond the whole level.
    level->UpdateProgress(100);
    EXPECT_FLOAT_EQ(level->progress_k1(), 1);
}

TEST_F(KobkobLevelTest, BallAtTheHoleLosesOnlyWhileNoResultIsSet) {
    KobkobLevel* level = Play(RandomLevel(40));
    // With the win set first, the ball at the hole must not turn it into a loss. The request to
    // check the launcher's balls is still raised.
    level->SetLevelWin();
    Rocket::check_balls = false;
    LogicEvents::OnBallReachEnd.Raise(nullptr);
    EXPECT_TRUE(level->IsLevelWin());
    EXPECT_TRUE(Rocket::check_balls);
    EXPECT_FALSE(KobkobLevel::IsPlaying());
}

TEST_F(KobkobLevelTest, ResultsOfTheDuelCalls) {
    // Pairs a member function with the result it must leave, so one loop covers the three calls.
    struct Case {
        void (KobkobLevel::*call)();
        Result result;
    };
    for (Case c :
         {Case{&KobkobLevel::SetLevelWin, Result::WIN}, Case{&KobkobLevel::SetLevelLoose, Result::LOOSE},
          Case{&KobkobLevel::SetLevelBotDied, Result::BOTH_DIED}}) {
        // A fresh level for each case, so no result is carried over from the case before.
        KobkobLevel* level = Play(RandomLevel(40));
        (level->*c.call)();
        EXPECT_EQ(level->level_state.result, c.result);
    }
}

TEST_F(KobkobLevelTest, ForcedEndsNeedADuel) {
    KobkobLevel* level = Play(RandomLevel(40));
    // No duel is running here, so the three forced calls must leave the result untouched.
    level->ForceWin();
    level->ForceLoose();
    level->ForceBothDied();
    EXPECT_EQ(level->level_state.result, Result::NONE);
    EXPECT_FALSE(level->IsReadyToClose());
}

TEST_F(KobkobLevelTest, PauseStopsTheChainsAndResumeRestoresTheState) {
    KobkobLevel* level = Play(RandomLevel(40));
    // Lets the chain roll for a second first, so that the head has a position which the pause can
    // hold.
    GameRun::Run(1);
    level->OnChangePause(true);
    EXPECT_EQ(level->state, KobkobLevel::State::PAUSE);
    // The state before the pause is kept aside; resuming goes back to it.
    EXPECT_EQ(level->saved_state, KobkobLevel::State::PLAY);
    EXPECT_FALSE(KobkobLevel::IsPlaying());
    const Train* train = level->GetTrainManager()->trains.front();
    const float head = train->GetHeadPosition();
    GameRun::Run(0.5f);
    // Half a second passes while paused, yet the head has not moved; the same time after resuming
    // must carry it forward.
    EXPECT_FLOAT_EQ(train->GetHeadPosition(), head);
    level->OnChangePause(false);
    EXPECT_EQ(level->state, KobkobLevel::State::PLAY);
    GameRun::Run(0.5f);
    EXPECT_GT(train->GetHeadPosition(), head);
}

TEST_F(KobkobLevelTest, LevelWithoutSpawnersStillEnds) {
    KobkobLevel* level = Play(RandomLevel(0));
    EXPECT_EQ(level->train_balls_on_level, 0);
    // With no balls to destroy the level counts as won as soon as play starts. Progress reads 0,
    // although 0 / 0 would give a value that is not a number.
    EXPECT_TRUE(level->IsLevelWin());
    EXPECT_FLOAT_EQ(level->progress_k1(), 0);
    ASSERT_TRUE(GameRun::RunUntil([level] { return GameRun::LevelOver(*level); }, 120));
    EXPECT_TRUE(std::isfinite(level->progress_k1()));
}

TEST_F(KobkobLevelTest, FireFromTheHoleRunsOnTheRoadOfTheTrainNearestTheHole) {
    KobkobLevel* level = Play(RandomLevel(40));
    GameRun::Run(2);
    int burnt = 0;
    // Counts destroyed balls through the event, independently of the fire's own bookkeeping. The
    // counter is declared first because the handler holds a reference to it.
    EventSubscription counting = LogicEvents::OnBallDestroy.Add([&burnt](Ball*) { ++burnt; });
    level->SpawnFireFromHole();
    ASSERT_EQ(level->level_objects.size(), 1u);
    auto* fire = dynamic_cast<LevelObject_FireFromHole*>(level->level_objects.front().get());
    ASSERT_NE(fire, nullptr);
    // Compares addresses: the fire must run on the manager's own road object, not on an equal
    // copy.
    EXPECT_EQ(&fire->road, level->GetTrainManager()->roads.front().get());
    ASSERT_TRUE(GameRun::RunUntil([level] { return level->level_objects.empty(); }, 60));
    // It met the chain and burnt its limit of balls, one a frame.
    EXPECT_EQ(static_cast<float>(burnt), GamePrefs::instance()->BONUS_PARAMS.FIREFROMHOLE_BALLS);
}

TEST_F(KobkobLevelTest, BallFromNearHoleTrainsIsNoneUntilAChainIsNearTheHole) {
    KobkobLevel* level = Play(ClassicLevelScene::Level1());
    // Right after the intro no chain is near the hole, so there is no colour to pick from.
    EXPECT_EQ(level->GenerateBallFromNearHoleTrains(), BALL_TYPE::NONE);
    ASSERT_TRUE(GameRun::RunUntil([] { return !TrainManager::instance->NearHoleTrains().empty(); }, 120));
    const BALL_TYPE colour = level->GenerateBallFromNearHoleTrains();
    const std::vector<BALL_TYPE>& colours = ClassicLevelScene::Level1().colours;
    EXPECT_NE(std::find(colours.begin(), colours.end(), colour), colours.end());
}

TEST_F(KobkobLevelTest, PlayZoneLeavesItsSideStrips) {
    KobkobLevel* level = run.LoadLevel(RandomLevel(40));
    VideoModeSupport* video = GameManager::instance->videoMode.get();
    ASSERT_TRUE(video);
    // Both values are static and overwritten below, so they are kept here and put back at the end.
    const Vec2 size = AspectKeeper::actualNativeSize, toWorld = AspectKeeper::nativeToWorld;
    const float k = 0.01f;
    AspectKeeper::nativeToWorld = {k, k};
    struct Case {
        SCREEN_ASPECT_MODE mode;
        float width;
        float left, right; // GUI x of the zone's edges
    };
    level->wideUshiWidth = 200;
    level->quadUchoWidth = 240;
    for (Case c : {Case{SCREEN_ASPECT_MODE::HD_QUAD, 1440, 240, 1440},
                   Case{SCREEN_ASPECT_MODE::HD_QUAD, 1024, 240, 1024},
                   Case{SCREEN_ASPECT_MODE::MOBILE_WIDE, 1366, 200, 1166}}) {
        video->screenAspectMode = c.mode;
        AspectKeeper::actualNativeSize = {c.width, 768};
        level->OnCalcPlayZone();
        // World x is 0 at the middle of the screen, so half the width is added to get back to GUI
        // x. At width 1440 a left edge of 240 lies at (240 - 720) * 0.01 = -4.8 in the world.
        // HD_QUAD gives up a strip on the left only, MOBILE_WIDE one on each side: 1366 - 200 =
        // 1166.
        EXPECT_NEAR(level->playZoneRect.xMin() / k + c.width / 2, c.left, 1e-2) << c.width;
        EXPECT_NEAR(level->playZoneRect.xMax() / k + c.width / 2, c.right, 1e-2) << c.width;
    }
    AspectKeeper::actualNativeSize = size;
    AspectKeeper::nativeToWorld = toWorld;
}

TEST_F(KobkobLevelTest, NetworkSideMovingSecondMirrorsAndWaitsForTheOpponent) {
    Connector* net = Connector::instance();
    net->gameId = 7;
    net->firstStep = false;
    // The tagged head is added through the load's callback, so it exists before the first frame
    // mirrors the level.
    KobkobLevel* level = run.LoadLevel(RandomLevel(40), [] {
        GameObject* head = GameObject::Create("Head1");
        head->tag = "Head";
        head->transform().SetLocalPosition({1, 2, 0});
        head->transform().SetRotation(Quat::AngleAxis(30, Vec3::Forward()));
    });
    const Quat turned = Quat::AngleAxis(30, Vec3::Forward());
    GameRun::Run(1.0f / 60);
    EXPECT_LT(World::Find("Graph")->transform().localScale().y, 0);
    GameObject* head = World::Find("Head1");
    EXPECT_FLOAT_EQ(head->transform().localPosition().y, -2);
    // Mirroring in y also reverses the turn about z: 30 degrees become -30, so the quaternion's z
    // changes sign, from about 0.259 to -0.259.
    EXPECT_NEAR(head->transform().rotation().z, -turned.z, 1e-6);
    // The wait starts at 60 s and has lost exactly one frame, measured in unscaled time.
    EXPECT_FLOAT_EQ(level->waitNetTimer, 60 - Time::unscaledDeltaTime);
    EXPECT_TRUE(level->IsSequenceInProgress());

    // No connection: the error is handed to the network message state.
    GameRun::Run(2.0f / 60);
    EXPECT_EQ(States::net_message.message, "NET_ERROR");
    EXPECT_FALSE(level->level_loaded);

    // The opponent's road arrives: the systems are built and the intro starts.
    net->enemySplineLen = 12;
    net->continueInit = true;
    GameRun::Run(2.0f / 60);
    EXPECT_FLOAT_EQ(level->waitNetTimer, 0);
    EXPECT_TRUE(level->ball_manager);
    EXPECT_TRUE(level->level_loaded);
    EXPECT_FALSE(net->continueInit);
    // The connected level closed the waiting window of the side that joined.
    EXPECT_FALSE(net->fullConnect);
    EXPECT_TRUE(World::FindObjectsOfType<Gui_NetGameWating>().empty());
}

TEST_F(KobkobLevelTest, NetworkWaitFailsAfterSixtySeconds) {
    Connector* net = Connector::instance();
    net->gameId = 7;
    KobkobLevel* level = run.LoadLevel(RandomLevel(40));
    // Leaves about half a second of the 60, so the wait must still be running.
    GameRun::Run(59.5f);
    EXPECT_GT(level->waitNetTimer, 0);
    // The missing connection has already produced the same message. Clearing it here means the one
    // found at the end can only come from the timeout.
    net->dlgMessage.clear();
    States::net_message.message.clear();
    // The player closes the message the lost connection showed.
    if (States::net_message.is_current()) States::root.PopState();
    // 59.5 + 1 = 60.5 s passes the limit; the timer then rests at 0 and does not go negative.
    GameRun::Run(1);
    EXPECT_FLOAT_EQ(level->waitNetTimer, 0);
    EXPECT_EQ(States::net_message.message, "NET_ERROR");
}

} // namespace
} // namespace bd
