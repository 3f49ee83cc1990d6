/*
 * Steps the command processor's routines frame by frame without a server and checks the flags they
 * wait for and the flags they set. A bare component owns each routine, and the tests raise or
 * lower fields of the connector, the duel and the lobby state between frames. All of these are
 * shared, so the network game is reset before and after every test.
 */
#include "duel/DuelComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/NetworkDuel.h"
#include "screens/states/States.h"
#include "tests/support/NetReset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace bd {
namespace {

// Owns the steps of a test.
class StepOwner final : public Component {
    BD_TYPE(StepOwner, Component)
};

// Gives each test a fresh owner object for its routines and direct access to the shared network
// objects.
class NetMainThread : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetNetworkGame();
        go = GameObject::Create("Steps");
        owner = go->AddComponent<StepOwner>();
    }
    // The frame after Destroy lets the owner's removal take effect before the shared state is
    // reset, so no leftover routine works on the reset values.
    void TearDown() override {
        World::Destroy(go);
        Engine::StepFrame();
        test::ResetNetworkGame();
    }
    static void Frames(int n, float dt = Engine::kDefaultStep) {
        for (int i = 0; i < n; ++i)
            Engine::StepFrame(dt);
    }

    GameObject* go = nullptr;
    StepOwner* owner = nullptr;
    // Both pointers are taken before SetUp runs and are used after resets, so a reset has to keep
    // the same instances.
    Connector* con = Connector::instance();
    NetworkDuel* duel = NetworkDuel::instance();
};

TEST_F(NetMainThread, ResultResetsTheCountersAndAsksForTheScores) {
    DuelComponent* duelComponent = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    duelComponent->SetShootCounter(3);
    // The counter, the opponent list and the shot queue all start filled, so a missing reset, or
    // one that clears too much, shows.
    duel->gamersInfo.push_back({});
    duel->balls.push_back({1, 0, 2});
    CommandProcessor processor;
    // Works within the call: the checks follow without a frame in between.
    processor.ProcessWinGameMainThread(*owner);
    EXPECT_EQ(duelComponent->shootCounter(), 0);
    EXPECT_TRUE(duel->gamersInfo.empty());
    // The queued shot stays for the board to replay.
    EXPECT_EQ(duel->balls.size(), 1u);
    EXPECT_TRUE(States::net_create_game.updateScoreStart);
    World::Destroy(duelComponent->gameObject());
}

TEST_F(NetMainThread, BoardSettlingWait) {
    // Two conditions hold the wait: the collapse must have ended and the shot queue must be empty.
    // Each is met in turn to show that one alone is not enough.
    duel->collapseEnd = false;
    const RoutineHandle wait = owner->StartRoutine(CommandProcessor::WaitCollapseEnd());
    Frames(5);
    EXPECT_TRUE(wait.IsRunning());
    duel->collapseEnd = true;
    duel->balls.push_back({0, 0, 1});
    Frames(5);
    EXPECT_TRUE(wait.IsRunning());
    duel->balls.clear();
    // Settled: one more frame, then it ends.
    Frames(1);
    EXPECT_TRUE(wait.IsRunning());
    Frames(1);
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(NetMainThread, SecondGameOfASeriesWaitsForThePlayer) {
    const RoutineHandle wait = owner->StartRoutine(CommandProcessor::StartSecondGame());
    Frames(10);
    EXPECT_TRUE(wait.IsRunning());
    EXPECT_FALSE(con->gameStarted);
    // The flag is polled by the routine, so a single frame is enough for it to finish and start
    // the game.
    States::net_create_game.readyPlayToSecondGame = true;
    Frames(1);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(con->gameStarted);
    EXPECT_TRUE(con->rocketMoveEnabled);
}

TEST_F(NetMainThread, WaitForTheLobbyWhileItIsNotShown) {
    const RoutineHandle wait = owner->StartRoutine(CommandProcessor::WaitCreateGameState());
    Frames(10);
    EXPECT_TRUE(wait.IsRunning());
    EXPECT_TRUE(con->dlgMessage.empty());
    // The lobby never appears in this test, so the wait would not end by itself.
    owner->StopRoutine(wait);
}

TEST_F(NetMainThread, ComputerOpponentIsReadyAfterOneToThreeSeconds) {
    // The shared random numbers go back to their own source at the end.
    const RandomGen saved = Random::Engine();
    std::set<int> seconds;
    const float dt = 0.05f;
    // Each seed gives one delay, and 24 of them are enough for 1, 2 and 3 seconds all to come up.
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        // Without this reset the ready flag from the previous seed would still be set, and the
        // loop below would not step a frame.
        test::ResetNetworkGame();
        Random::InitState(seed);
        const RoutineHandle wait = owner->StartRoutine(CommandProcessor::StartSecondBotGame());
        float elapsed = 0;
        // The limit of 5 seconds, or about 100 frames, keeps a routine that never finishes from
        // hanging the test.
        while (!States::net_create_game.enemyReadyToSecondGame && elapsed < 5) {
            Frames(1, dt);
            elapsed += dt;
        }
        EXPECT_FALSE(wait.IsRunning());
        EXPECT_GE(elapsed, 1.0f - 1e-3f) << seed;
        // The wait can overrun by one frame, so 3.05 is accepted for a 3 second delay; the small
        // extra absorbs the rounding of the summed float.
        EXPECT_LE(elapsed, 3.0f + dt + 1e-3f) << seed;
        EXPECT_TRUE(States::net_create_game.updateEnemy);
        EXPECT_TRUE(State_NetCreateGame::startBotGame);
        // Rounding removes the overrun of a frame: 2.05 counts as 2.
        seconds.insert(static_cast<int>(std::lround(elapsed)));
    }
    EXPECT_EQ(seconds, (std::set<int>{1, 2, 3}));
    Random::Engine() = saved;
}

} // namespace
} // namespace bd
