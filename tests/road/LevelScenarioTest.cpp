#include "road/BallManager.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/WagonSpawner.h"
#include "tests/support/LevelFixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace bd {
namespace {

using Mode = Railroad::ROADMODE;
using Result = RoadTestLevel::Result;

// How a played level ends.
enum class End { AllDie, ReachEnd };

// A small level in one road mode played from the first spawn to its end: one shot at the front
// pair of reds collapses them, mostly setting off a chain of collapses, then the level runs out
// of balls or a ball reaches the hole.
struct Scenario {
    std::string name;
    Mode mode;
    float length;
    float rollout;
    // The spawned train, rear first.
    std::string letters;
    std::vector<std::string> collapses;
    std::string chainEnd;
    End end;
    Result result;
};

struct Played {
    Scenario scenario;
    float dt;
};

std::ostream& operator<<(std::ostream& os, const Played& p) {
    return os << p.scenario.name << " at " << p.dt;
}

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> all = {
        // The shot clears the train: the classic level is won when its last train dies.
        {"ClassicAllDie",
         Mode::KobKob,
         30,
         2,
         "BGGRRGBB",
         {"RRR", "GGG", "BBB:final"},
         "3,9",
         End::AllDie,
         Result::WIN},
        // What the shot leaves reaches the hole: the classic level is lost and rolls out.
        {"ClassicReachesTheHole",
         Mode::KobKob,
         20,
         2,
         "YVYVBRRKYV",
         {"RRR:final"},
         "1,3",
         End::ReachEnd,
         Result::LOOSE},
        {"SingleTrainAllDie",
         Mode::SingleTrain,
         30,
         2,
         "BGGRRGBB",
         {"RRR", "GGG", "BBB:final"},
         "3,9",
         End::AllDie,
         Result::NONE},
        // The supply never ends: the chain runs to the hole.
        {"MovingReachesTheHole",
         Mode::Moving,
         40,
         2,
         "VBGGRRGBBY",
         {"RRR", "GGG", "BBB:final"},
         "3,9",
         End::ReachEnd,
         Result::NONE},
        // Nothing leaves a cycled road: the level ends its supply after one batch.
        {"CycledAllDie",
         Mode::MovingCycled,
         40,
         2,
         "BGGRRGBB",
         {"RRR", "GGG", "BBB:final"},
         "3,9",
         End::AllDie,
         Result::NONE},
        // The centred chain keeps its count; balls fired into its rear push its head into the
        // hole.
        {"CentredReachesTheHole",
         Mode::KeepCenter,
         30,
         25,
         "VBGGRRGBBY",
         {"RRR", "GGG", "BBB:final"},
         "3,9",
         End::ReachEnd,
         Result::NONE},
    };
    return all;
}

std::vector<Played> AllPlayed() {
    std::vector<Played> out;
    for (const Scenario& s : Scenarios())
        for (float dt : {1.0f / 60, 0.1f})
            out.push_back({s, dt});
    return out;
}

class LevelScenario : public ::testing::TestWithParam<Played> {};

TEST_P(LevelScenario, PlaysFromSpawnToTheEnd) {
    const Scenario& s = GetParam().scenario;
    const float dt = GetParam().dt;
    LevelSetup setup;
    setup.layout = RoadLayouts::Straight(s.length);
    setup.modes = {s.mode};
    setup.rollout = s.rollout;
    LevelFixture f(setup);
    f.AddScriptedSpawner(0, s.letters);
    f.Start();
    const int count = static_cast<int>(s.letters.size());

    // Spawn and roll: the whole batch is on the road, every ball at full width.
    ASSERT_TRUE(f.RunUntil(
        [&] {
            const Train* t = f.TrainOn(0);
            return t && t->GetWagonsCount() >= count && !t->is_insertion;
        },
        10, dt));
    if (s.mode == Mode::MovingCycled) f.trains().StopSpawning();
    if (s.mode == Mode::KobKob || s.mode == Mode::SingleTrain) {
        ASSERT_TRUE(f.RunUntil([&] { return f.AllRolledOut(); }, 10, dt));
        EXPECT_EQ(f.Text(), s.letters);
    }

    // One shot behind the front-most red pair.
    Train* train = f.TrainOn(0);
    const std::string text = TrainFixture::Text(*train);
    const int target = static_cast<int>(text.rfind("RR"));
    ASSERT_GE(target, 0) << text;
    f.Shoot(*train, target, 'R', true);
    ASSERT_TRUE(f.RunUntil([&] { return f.Count("chain-end") > 0; }, 10, dt)) << f.Text();

    std::vector<std::string> collapses;
    for (const std::string& e : f.events)
        if (e.rfind("collapse-end:", 0) == 0) collapses.push_back(e.substr(13));
    EXPECT_EQ(collapses, s.collapses);
    EXPECT_EQ(f.Count("chain-end"), 1);
    EXPECT_GE(f.Find("chain-end:" + s.chainEnd), 0);
    EXPECT_EQ(f.level->bestCombo, static_cast<int>(s.collapses.size()));

    // The end.
    if (s.end == End::AllDie) {
        ASSERT_TRUE(f.RunUntil([&] { return f.Count("all-die") > 0; }, 10, dt)) << f.Text();
    } else {
        // Balls fired into the rear, none matching its neighbours, make the centred chain
        // longer; the other chains roll on by themselves.
        const char extra[] = {'Y', 'V'};
        for (int shot = 0; f.Count("reach-end") == 0 && shot < 40; ++shot) {
            if (s.mode == Mode::KeepCenter && f.TrainOn(0) && !f.TrainOn(0)->is_insertion)
                f.Shoot(*f.TrainOn(0), 0, extra[shot % 2], true);
            f.Run(1, dt);
        }
        ASSERT_GT(f.Count("reach-end"), 0) << f.Text();
    }
    EXPECT_EQ(f.level->result, s.result);

    // The documented order of one shot, from the spawn to the end.
    std::vector<std::string> order = {"spawn:0"};
    if (s.mode == Mode::KobKob || s.mode == Mode::SingleTrain) order.push_back("rollout:0");
    for (const char* line : {"fired:R", "try-insert:R", "insertion-start:R:match", "inserted:R"})
        order.push_back(line);
    for (const std::string& c : s.collapses) {
        order.push_back("collapse-begin:" + c);
        order.push_back("collapse-end:" + c);
    }
    order.push_back("chain-end:" + s.chainEnd);
    if (s.end == End::AllDie) {
        order.push_back("die:0");
        order.push_back("all-die");
    } else {
        order.push_back("reach-end:0");
    }
    EXPECT_TRUE(f.InOrder(order)) << ::testing::PrintToString(f.events);

    if (s.result == Result::LOOSE) {
        // After the loss the chains roll out until no train is left.
        ASSERT_TRUE(f.RunUntil([&] { return f.trains().GetTrainsCount() == 0; }, 20, dt));
        EXPECT_EQ(f.BallsOnRoads(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelScenario, ::testing::ValuesIn(AllPlayed()),
                         [](const ::testing::TestParamInfo<Played>& info) {
                             return info.param.scenario.name +
                                    (info.param.dt > 0.05f ? "_Step100ms" : "_Step60Hz");
                         });

} // namespace
} // namespace bd

namespace bd {
namespace {

// A shot that clears every ball on the road while the spawner still holds more does not win
// the classic level: the rest come as a new train, and only their end is the end of the level.
TEST(LevelScenarioEnd, ClearingTheRoadBeforeTheBatchIsOutStartsTheRestAsANewTrain) {
    LevelSetup setup;
    setup.layout = RoadLayouts::Straight(30);
    setup.rollout = 0.1f;
    // Slow enough that no more wagons enter before the shot lands.
    setup.levelSpeedFactor = 0.01f;
    LevelFixture f(setup);
    f.AddScriptedSpawner(0, "GGGRRRRR");
    f.Start();
    ASSERT_TRUE(
        f.RunUntil([&] { return f.TrainOn(0) && f.TrainOn(0)->GetWagonsCount() == 5; }, 2, 1.0f / 60));
    ASSERT_EQ(f.Text(), "RRRRR");
    f.Shoot(*f.TrainOn(0), 2, 'R', true);
    ASSERT_TRUE(f.RunUntil([&] { return f.Count("chain-end") > 0; }, 10, 1.0f / 60)) << f.Text();

    ASSERT_TRUE(f.RunUntil([&] { return f.Text().find("GGG") != std::string::npos; }, 30, 1.0f / 60))
        << f.Text();
    EXPECT_EQ(f.Count("all-die"), 0);
    EXPECT_EQ(f.level->result, RoadTestLevel::Result::NONE);
}

} // namespace
} // namespace bd
