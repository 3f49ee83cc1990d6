/*
 * Checks how queued trains are released onto roads, at two levels. The SpawnManager and
 * SpawnManagerNet tests run a whole level: they queue scripted spawners, call Start, step fixed
 * frames and count recorded events such as "spawn" and "all-die". The SpawnQueues tests fill a
 * manager by hand over two railroads and read its registry directly, so waits can be compared as
 * plain numbers without running a level.
 */
#include "road/SpawnManager.h"
#include "engine/log/Log.h"
#include "net/Connector.h"
#include "road/BallManager.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/WagonSpawner.h"
#include "tests/support/LevelFixtures.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

constexpr float kStep = 1.0f / 60;

// A cap of 0 lets both roads start at once; a cap of 1 leaves room for a single train on the whole
// level.
LevelSetup TwoRoads(int cap = 0) {
    LevelSetup setup;
    setup.layout = RoadLayouts::Parallel(2);
    setup.maxTrains = cap;
    return setup;
}

// The road (enabled index) the train with that id runs on; −1 when it is gone.
int RoadOf(LevelFixture& f, int train_id) {
    const Railroad* road = f.trains().FindRoad(train_id);
    for (size_t i = 0; i < f.trains().roads.size(); ++i)
        if (f.trains().roads[i].get() == road) return static_cast<int>(i);
    return -1;
}

// Collapses every train at once, as the duel's clearing of the board does.
void ClearBoard(LevelFixture& f) {
    // The copy keeps the loop valid should collapsing a train change the manager's own list.
    const std::vector<Train*> all = f.trains().trains;
    for (Train* t : all)
        t->MatchAll();
}

TEST(SpawnManager, TwoRoadsWithoutPauseStartTogether) {
    LevelFixture f(TwoRoads());
    f.AddScriptedSpawner(0, "RGB");
    f.AddScriptedSpawner(1, "RGB");
    f.Start();
    f.Step(kStep);
    EXPECT_EQ(f.Count("spawn"), 2);
    EXPECT_EQ(RoadOf(f, 0), 0);
    EXPECT_EQ(RoadOf(f, 1), 1);
}

TEST(SpawnManager, CapStartsTheNextRoadInTurnWhenATrainIsGone) {
    LevelFixture f(TwoRoads(1));
    f.AddScriptedSpawner(0, "RGB");
    f.AddScriptedSpawner(0, "RGB");
    f.AddScriptedSpawner(1, "RGB");
    f.Start();
    f.Run(1, kStep);
    ASSERT_EQ(f.Count("spawn"), 1);
    EXPECT_EQ(RoadOf(f, 0), 0);

    ClearBoard(f);
    f.Step(kStep); // the empty train goes; the spawn manager is told to hurry
    f.Step(kStep);
    ASSERT_EQ(f.Count("spawn"), 2);
    // Road 1 is visited first although road 0 still has a spawner waiting.
    EXPECT_EQ(RoadOf(f, 1), 1);
    // One spawner is still queued on road 0 and road 1 has a live train, so the supply has not
    // ended.
    EXPECT_EQ(f.Count("all-die"), 0);
}

TEST(SpawnManager, PauseRunsFromTheMomentTheStartIsFree) {
    LevelFixture f;
    f.AddScriptedSpawner(0, "RGBYRGBYRG");
    f.AddScriptedSpawner(0, "RGB", 3);
    f.Start();
    Railroad& road = *f.trains().roads[0];
    float busy = 0;
    // −1 means the start has not been seen free yet, so only the first free step is recorded.
    float freeAt = -1;
    float t = 0;
    // The limit of 20 ends the loop even if the second train never comes.
    while (f.Count("spawn") < 2 && t < 20) {
        f.Step(kStep);
        t += kStep;
        if (road.IsStartBusy())
            busy += kStep;
        else if (freeAt < 0)
            freeAt = t;
    }
    ASSERT_EQ(f.Count("spawn"), 2);
    EXPECT_GT(busy, 1.0f); // the first train kept the start busy for a while
    // The pause of 3 is measured from freeAt, not from the first spawn. Both times are read once
    // per step, hence a tolerance of a few steps.
    EXPECT_NEAR(t - freeAt, 3, 2.5 * kStep);
}

TEST(SpawnManager, NegativePauseWaitsForAnEmptyRoad) {
    LevelFixture f;
    f.AddScriptedSpawner(0, "RGB");
    f.AddScriptedSpawner(0, "BGR", -1);
    f.Start();
    // Ten seconds are far more than any pause here, so only the cleared road can release the
    // second train.
    f.Run(10, kStep);
    ASSERT_EQ(f.Count("spawn"), 1);
    ClearBoard(f);
    f.Run(0.1f, kStep);
    EXPECT_EQ(f.Count("spawn"), 2);
    EXPECT_EQ(f.Count("all-die"), 0);
}

TEST(SpawnManager, TheLastTrainDyingWithNothingQueuedEndsTheSupply) {
    LevelFixture f;
    f.AddScriptedSpawner(0, "RGB");
    f.Start();
    f.Run(1, kStep);
    ClearBoard(f);
    f.Run(0.1f, kStep);
    // The order matters: the train's own death is reported before the end of the supply.
    EXPECT_TRUE(f.InOrder({"die:0", "all-die"}));
}

TEST(SpawnManager, AnEmptySpawnerIsRefusedAndDropped) {
    LevelFixture f;
    f.AddScriptedSpawner(0, "");
    f.Start();
    // The capture starts after Start, so the error it finds was logged during the step.
    LogCapture log;
    f.Step(kStep);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Spawner empty"));
    EXPECT_TRUE(f.ballManager->GetSpawnManager()->IsEmpty());
    EXPECT_EQ(f.Count("spawn"), 0);
}

// Spawn managers over two hand-made railroads with free starts.
class SpawnQueues : public ::testing::Test {
protected:
    SpawnQueues()
        : f([] {
              TrainRoadSetup setup;
              setup.layout = RoadLayouts::Parallel(2);
              return setup;
          }()) {
        // Entry 0 is the fixture's own railroad and entry 1 the added one; AddSpawner's first
        // argument indexes this list.
        manager.roads = {f.railroad.get(), &f.AddRoad(1)};
    }
    std::unique_ptr<WagonSpawner> Spawner(int count = 3) {
        return std::make_unique<WagonSpawner>(&params, count);
    }
    // Takes the position in the registry, not the road index; the two differ when road 1 is queued
    // first. The entry must still hold a spawner, as front() is read.
    float Waited(int entry) const {
        return manager.registry[static_cast<size_t>(entry)].spawners.front().current_time;
    }

    TrainFixture f;
    // Declared before the manager, so it is destroyed after the spawners that were given its
    // address.
    ScriptedSpawnParams params{"RGB"};
    SpawnManager manager;
};

TEST_F(SpawnQueues, EntriesKeepTheOrderOfFirstAppearance) {
    manager.AddSpawner(1, Spawner(4), 2);
    manager.AddSpawner(0, Spawner(5), 1);
    manager.AddSpawner(1, Spawner(6), 7);
    ASSERT_EQ(manager.registry.size(), 2u);
    EXPECT_EQ(manager.registry[0].road_index, 1);
    EXPECT_EQ(manager.registry[0].spawners.size(), 2u);
    EXPECT_EQ(manager.registry[1].road_index, 0);
    // The balls of all three spawners count, 4 + 5 + 6, including the one queued second on road 1.
    EXPECT_EQ(manager.CalcAllBalls(), 15);
    EXPECT_EQ(manager.GetMinLeftTime(), 1);
    manager.Clear();
    EXPECT_TRUE(manager.IsEmpty());
    EXPECT_EQ(manager.GetMinLeftTime(), 0);
    EXPECT_FALSE(manager.ForceSpawnNextTrain());
}

TEST_F(SpawnQueues, ForcingAdvancesEveryFreeRoadByTheSmallestWait) {
    manager.AddSpawner(0, Spawner(), 4);
    manager.AddSpawner(1, Spawner(), 7);
    EXPECT_TRUE(manager.ForceSpawnNextTrain());
    // The waits left are 4 and 7; the smaller one is added to both, so road 0 is due and road 1
    // has 3 to go.
    EXPECT_FLOAT_EQ(Waited(0), 4);
    EXPECT_FLOAT_EQ(Waited(1), 4);
}

TEST_F(SpawnQueues, ForcingIgnoresSpawnersThatWaitForAnEmptyRoad) {
    manager.AddSpawner(0, Spawner(), -1);
    manager.AddSpawner(1, Spawner(), 5);
    // The plain minimum includes the negative pause, but forcing skips it and adds 5 rather than
    // −1.
    EXPECT_EQ(manager.GetMinLeftTime(), -1);
    EXPECT_TRUE(manager.ForceSpawnNextTrain());
    EXPECT_FLOAT_EQ(Waited(1), 5);
}

TEST_F(SpawnQueues, ForcingNeverRunsWaitsBackwards) {
    manager.AddSpawner(0, Spawner(), 2);
    manager.AddSpawner(1, Spawner(), 6);
    manager.UpdateSpawners(3); // road 0 has waited past its pause
    EXPECT_TRUE(manager.ForceSpawnNextTrain());
    // Road 0 has 2 − 3 = −1 left. Adding that would pull both waits back to 2, so they stay at 3.
    EXPECT_FLOAT_EQ(Waited(0), 3);
    EXPECT_FLOAT_EQ(Waited(1), 3);
}

TEST_F(SpawnQueues, ABusyStartHoldsTheWaitAtZero) {
    manager.AddSpawner(0, Spawner(), 2);
    f.AddTrain("RGB", 0.5f); // within the brake distance of the start
    manager.UpdateSpawners(1);
    EXPECT_EQ(Waited(0), 0);
    SpawnManager::Spawner& first = manager.registry[0].spawners.front();
    first.current_time = 5;
    // Asking is not a pure query: with the start busy it also resets the wait, even one of 5 that
    // exceeds the pause of 2.
    EXPECT_FALSE(first.IsReadyToStart(*f.railroad));
    EXPECT_EQ(first.current_time, 0);
}

TEST(SpawnManagerNet, ANetworkGameStartsOneTrainPerRoad) {
    LevelFixture f(TwoRoads());
    f.AddScriptedSpawner(0, "RGB");
    f.AddScriptedSpawner(0, "RGB", -1);
    f.AddScriptedSpawner(1, "RGB");
    f.Start();
    StartNetGame(false);
    Connector::instance()->gameCreator = true;
    f.Run(1, kStep);
    ClearBoard(f);
    f.Run(1, kStep);
    // Three spawners were queued and road 0 was cleared, which would release its negative pause in
    // a local game. Here the second train of road 0 stays out.
    EXPECT_EQ(f.Count("spawn"), 2);
    EXPECT_TRUE(f.ballManager->GetSpawnManager()->netInit);
    // The connector is shared through instance(), so the flag is put back for the tests that
    // follow.
    Connector::instance()->gameCreator = false;
}

} // namespace
} // namespace bd
