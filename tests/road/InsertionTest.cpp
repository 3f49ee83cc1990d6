#include "engine/core/Transform.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/Train.h"
#include "road/TrainDriverMoving.h"
#include "road/TrainDriverZ.h"
#include "road/Wagon.h"
#include "road/WagonSpawner.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace bd {
namespace {

using Mode = Railroad::ROADMODE;

// The usage example: a fired red ball goes in behind the second of two reds, grows to full
// width and the three reds collapse in the same frame step.
TEST(Insertion, HelloThreeRedsCollapse) {
    TrainFixture f;
    Train& train = f.AddTrain("BRRG", 10);
    ASSERT_TRUE(f.Shoot(train, 2, 'R', true));
    EXPECT_EQ(TrainFixture::Text(train), "BRRRG");
    f.Run(1, 1.0f / 60);
    ASSERT_EQ(f.collapses.size(), 1u);
    EXPECT_EQ(f.collapses[0].letters, "RRR");
    EXPECT_EQ(f.inserted, 1);
    EXPECT_EQ(TrainFixture::Text(train), "B_G");
}

Wagon* NthWagon(const Train& t, int index) {
    Wagon* w = t.GetFirstWagon();
    for (int i = 0; w && i < index; ++i)
        w = w->Next();
    return w;
}

TEST(Insertion, NewWagonStartsEmptyBesideTheTouchedBall) {
    TrainFixture f;
    Train& t = f.AddTrain("RGB", 10);
    const Wagon* green = NthWagon(t, 1);
    ASSERT_TRUE(f.Shoot(t, 1, 'Y', true));
    const Wagon* rear = NthWagon(t, 1);
    EXPECT_FLOAT_EQ(rear->transform.position, green->transform.position);
    ASSERT_TRUE(f.Shoot(t, 2, 'V', false));
    const Wagon* front = NthWagon(t, 3);
    EXPECT_FLOAT_EQ(front->transform.position, green->end());
    for (const Wagon* w : {rear, front}) {
        EXPECT_EQ(w->transform.width, 0);
        EXPECT_TRUE(w->is_insertion);
        EXPECT_EQ(w->player_id, 0);
        EXPECT_EQ(w->GetBall()->parent_id, t.train_id);
        EXPECT_EQ(w->GetBall()->GetState(), Ball::State::TRAJECTORY);
    }
    EXPECT_TRUE(t.is_insertion);
    EXPECT_EQ(TrainFixture::Text(t), "RYGVB");
}

TEST(Insertion, TellsWhetherTheBallMatchesANeighbour) {
    TrainFixture f;
    Train& t = f.AddTrain("RGB", 10);
    struct Row {
        int index;
        char letter;
        bool back;
        bool matched;
    };
    for (const Row& r : {Row{0, 'R', false, true}, Row{2, 'Y', true, false}, Row{3, 'G', false, true},
                         Row{0, '*', true, true}, Row{0, 'U', true, false}}) {
        Ball* ball = BallWorld::MakeBall(r.letter);
        ball->force_side = r.back ? Ball::FORCE_INSERT_SIDE::BACK : Ball::FORCE_INSERT_SIDE::FRONT;
        bool matched = !r.matched;
        ASSERT_TRUE(t.InsertBall(ball, NthWagon(t, r.index)->GetBall(), 1, matched));
        EXPECT_EQ(matched, r.matched) << r.letter;
    }
}

TEST(Insertion, BallWithoutATrainWagonIsNotInserted) {
    TrainFixture f;
    Train& t = f.AddTrain("RGB", 10);
    Ball* stray = BallWorld::MakeBall('R');
    Ball* ball = BallWorld::MakeBall('R');
    bool matched = true;
    EXPECT_FALSE(t.InsertBall(ball, stray, 0, matched));
    EXPECT_FALSE(matched);
    EXPECT_EQ(t.GetWagonsCount(), 3);
    EXPECT_TRUE(ball->IsLive()); // left to the ball's own collision handling
}

TEST(Insertion, CollapseListsTheFoundBallThenTheRearThenTheFront) {
    TrainFixture f;
    Train& t = f.AddTrain("GRRRRG", 10);
    std::vector<Ball*> reported;
    EventSubscription s = LogicEvents::OnCollapseBallsBegin.Add(
        [&](const LogicEvents::BallList& balls, bool) { reported = balls; });
    std::vector<Ball*> reds;
    for (int i = 1; i <= 4; ++i)
        reds.push_back(NthWagon(t, i)->GetBall());
    NthWagon(t, 3)->need_check_match3 = true; // as if the third red just arrived
    EXPECT_TRUE(t.CheckMatch3());
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_EQ(reported[0], reds[2]);
    EXPECT_EQ(reported[1], reds[1]);
    EXPECT_EQ(reported[2], reds[0]);
    EXPECT_EQ(reported[3], reds[3]);
    EXPECT_FALSE(t.CheckMatch3()); // no flag left
}

TEST(Insertion, FinalCollapseFlagLooksBeyondTheGap) {
    struct Row {
        const char* chain; // the run is the three reds
        bool final;
    };
    for (const Row& r : {Row{"BBRRRB", false}, Row{"BRRRBB", false}, Row{"BRRRG", true}, Row{"BRRRB", true},
                         Row{"RRRB", true}, Row{"GBRRRBG", true}, Row{"*BRRRB", false}}) {
        TrainFixture f;
        Train& t = f.AddTrain(r.chain, 10);
        const std::string chain = r.chain;
        const int first = static_cast<int>(chain.find("RRR"));
        MatchWagons m;
        m.left_node = NthWagon(t, first);
        m.right_node = NthWagon(t, first + 2);
        t.UpdateLastCollapseFlag(m);
        EXPECT_EQ(m.is_last_match, r.final) << r.chain;
    }
}

TEST(Insertion, FreshlySpawnedNeighboursAskForNoCheckOnce) {
    TrainFixture f;
    Train& t = f.AddTrain("R R", 10, 0.5f);
    Wagon* rear = NthWagon(t, 0);
    Wagon* front = NthWagon(t, 1);
    front->disable_match = true;
    t.NeedCheckMatch3(rear, true);
    EXPECT_FALSE(rear->need_check_match3);
    EXPECT_FALSE(front->disable_match);
    EXPECT_FALSE(rear->disable_match);
    t.NeedCheckMatch3(rear, true); // the next contact counts
    EXPECT_TRUE(rear->need_check_match3);
}

TEST(Insertion, WholeTrainAndSingleBallCollapse) {
    TrainFixture f;
    Train& t = f.AddTrain("RGB", 10);
    t.MatchBall(NthWagon(t, 1)->GetBall());
    ASSERT_EQ(f.collapses.size(), 1u);
    EXPECT_EQ(f.collapses[0].letters, "G");
    EXPECT_EQ(TrainFixture::Text(t), "R_B");
    t.MatchBall(nullptr); // no wagon holds it: nothing
    t.MatchAll();
    ASSERT_EQ(f.collapses.size(), 2u);
    EXPECT_EQ(f.collapses[1].letters, "RB");
    EXPECT_TRUE(t.IsEmpty());
}

TEST(Insertion, RunAtTheHeadOfATrainNearTheHoleLeavesTheRegistry) {
    TrainFixture f;
    Train& t = f.AddTrain("BRRR", 10);
    t.OnNearHoleEnter();
    MatchWagons m;
    m.left_node = NthWagon(t, 1);
    m.right_node = t.GetLastWagon();
    m.balls = {m.left_node->GetBall()};
    t.OnMatch(m);
    EXPECT_FALSE(t.IsNearHole());
}

// A classic road still spawning keeps feeding one wagon at a time after a collapse; only a
// keep-count road rebuilds its train at once.
TEST(Insertion, CollapseOnAClassicRoadDoesNotLoadTheRestOfTheBatch) {
    TrainFixture f;
    f.AttachSpawner("RRRBBBGGGYYY", 12);
    Train& t = *f.TrainAt(0);
    ASSERT_EQ(t.GetWagonsCount(), 5);
    MatchWagons m;
    m.left_node = NthWagon(t, 2);
    m.right_node = NthWagon(t, 4);
    m.balls = {m.left_node->GetBall()};
    t.OnMatch(m);
    EXPECT_EQ(t.GetWagonsCount(), 2);
    EXPECT_EQ(f.railroad->GetSpawner()->GetReadyToSpawn(), 7);
}

// A shot at `at` seconds into wagon `index` of the road's train `train` (0 = rear train);
// a negative index counts from the front (−1 = the head wagon).
struct Shot {
    float at;
    int train;
    int index;
    char letter;
    bool back;
};

struct Scenario {
    const char* name = nullptr;
    TrainRoadSetup road;
    // Trains as letters and tail distance, added from the hole backwards; or a spawner.
    std::vector<std::pair<const char*, float>> trains;
    const char* spawner = nullptr;
    int spawnCount = 0;
    float normalSpeed = 0;
    std::vector<Shot> shots;
    float seconds = 2;
    // The road's trains after the run (see TrainFixture::Text); null: not compared.
    const char* expected = nullptr;
    // Collapses in order, letters of the report, with a trailing '+' when more are expected.
    std::vector<std::string> collapses;
    std::function<void(TrainFixture&)> check;
};

TrainRoadSetup Road(Mode mode = Mode::KobKob, float length = 100, float rollout = 1, float nearHole = -1) {
    TrainRoadSetup r;
    r.layout = RoadLayouts::Straight(length);
    r.mode = mode;
    r.rollout = rollout;
    r.nearHole = nearHole < 0 ? length - 5 : nearHole;
    return r;
}

TrainRoadSetup CentreRoad() {
    TrainRoadSetup r = Road(Mode::KeepCenter, 30, 5, 25);
    r.extendedMarkers = true; // centre at 15
    return r;
}

Train& OnlyTrain(TrainFixture& f) {
    EXPECT_EQ(f.railroad->GetTrainsCount(), 1);
    return *f.TrainAt(0);
}

using Check = std::function<void(TrainFixture&)>;
using Collapses = std::vector<std::string>;

// One standing classic train "chain" with its tail at 10.
Scenario Standing(const char* name, const char* chain, std::vector<Shot> shots, float seconds,
                  const char* expected, Collapses collapses, Check check = {}) {
    Scenario s;
    s.name = name;
    s.road = Road();
    s.trains = {{chain, 10}};
    s.shots = std::move(shots);
    s.seconds = seconds;
    s.expected = expected;
    s.collapses = std::move(collapses);
    s.check = std::move(check);
    return s;
}

// The same train running at normal speed.
Scenario Running(const char* name, const char* chain, std::vector<Shot> shots, float seconds,
                 const char* expected, Collapses collapses) {
    Scenario s = Standing(name, chain, std::move(shots), seconds, expected, std::move(collapses));
    s.normalSpeed = 1.5f;
    return s;
}

// A road whose spawner starts the train, at normal speed 1.5.
Scenario Spawned(const char* name, TrainRoadSetup road, const char* spawner, std::vector<Shot> shots,
                 float seconds, const char* expected, Collapses collapses, Check check) {
    Scenario s;
    s.name = name;
    s.road = std::move(road);
    s.spawner = spawner;
    s.spawnCount = static_cast<int>(std::string_view(spawner).size());
    s.normalSpeed = 1.5f;
    s.shots = std::move(shots);
    s.seconds = seconds;
    s.expected = expected;
    s.collapses = std::move(collapses);
    s.check = std::move(check);
    return s;
}

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> all = {
        // Where the new wagon goes: behind (rear side) or in front of the touched ball.
        Standing("RearSideOfTheTouchedBall", "BRGY", {{0, 0, 1, 'Y', true}}, 1, "BYRGY", {}),
        Standing("FrontSideOfTheTouchedBall", "BRGY", {{0, 0, 1, 'Y', false}}, 1, "BRYGY", {}),
        Standing("BackOfTheTouchedBallCompletesARun", "BRRG", {{0, 0, 2, 'R', true}}, 1, "B_G", {"RRR"}),
        Standing("FrontOfTheTouchedBallCompletesARun", "BRRG", {{0, 0, 1, 'R', false}}, 1, "B_G", {"RRR"}),
        // At a train's ends.
        Standing("AtTheTrainsRear", "GGRB", {{0, 0, 0, 'G', true}}, 2, "RB", {"GGG"}),
        Standing("AtTheTrainsHead", "BRGG", {{0, 0, -1, 'G', false}}, 1, "BR", {"GGG"}),
        // The inserted red grows into the gap's front part; the blues left on both sides of
        // the collapse then close up by match gravity and collapse too.
        Standing("IntoAGap", "BB RRB", {{0, 0, 2, 'R', true}}, 3, "", {"RRR+", "BBB"}),
        // Runs of three, four and five.
        Standing("RunOfFour", "BRRRG", {{0, 0, 1, 'R', true}}, 1, "B_G", {"RRRR"}),
        Standing("RunOfFive", "BRRRRG", {{0, 0, 4, 'R', false}}, 1, "B_G", {"RRRRR"}),
        // The any-colour ball joins red and blue into one run; the greens then meet.
        Standing("AnyColourJoinsTwoColours", "GR*BG", {{0, 0, 1, 'R', true}}, 3, "GG", {"RR*B"}),
        Standing("AnyColourStopsAtTheUniqueBall", "BR*U", {{0, 0, 1, 'R', true}}, 1, "B_U", {"RR*"}),
        // The unique ball ends a run and matches nothing, not even itself.
        Standing("UniqueBallBreaksARun", "GRRUR", {{0, 0, 2, 'R', false}}, 1, "G_UR", {"RRR"}),
        Standing("UniqueBallsNeverCollapse", "BUUB", {{0, 0, 1, 'U', false}}, 1, "BUUUB", {}),
        Standing("TwoOfAColourDoNotCollapse", "BRG", {{0, 0, 1, 'R', true}}, 1, "BRRG", {}),
        // Chain reactions through match gravity.
        Standing("ChainReaction", "GBBRRBG", {{0, 0, 3, 'R', true}}, 3, "GG", {"RRR+", "BBB"}),
        Standing("DoubleChainReaction", "YGGBBRRBBGGY", {{0, 0, 5, 'R', false}}, 5, "YY",
                 {"RRR+", "BBBB+", "GGGG"}),
        // A gap whose ends differ stays open while the train stands.
        Standing("DifferentEndsKeepTheirGap", "GBRRYG", {{0, 0, 2, 'R', true}}, 3, "GB_YG", {"RRR"}),
        // A run at the rear rolls the train back by the run's length plus 2.
        Standing("RollbackAfterATailCollapse", "GGRB", {{0, 0, 1, 'G', false}}, 2, "RB", {"GGG"},
                 [](TrainFixture& f) {
                     const float d = Ball::DIAMETER();
                     // The pair left started where the run ended, then rolled back 3d + 2.
                     EXPECT_NEAR(OnlyTrain(f).GetTailPosition(), 10 + 3 * d - (3 * d + 2), 0.6f);
                 }),
        // A train with less than a unit free both ways refuses the ball, which is destroyed.
        [] {
            Scenario s = Standing("StuckTrainRefusesTheBall", "GG", {{0, 1, 0, 'B', true}}, 0,
                                  "RR | BB | GG", {},
                                  [](TrainFixture& f) { EXPECT_EQ(f.destroyedBalls, 1); });
            s.trains = {{"GG", 8.0f}, {"BB", 6.5f}, {"RR", 5.0f}};
            return s;
        }(),
        // On the X crossing's turning route the chain lies across the joint of two road pieces.
        [] {
            Scenario s = Running("AcrossTwoRoadPieces", "GBBRRBG", {{0.2f, 0, 3, 'R', true}}, 3, "GG",
                                 {"RRR+", "BBB"});
            s.road.layout = RoadLayouts::Crossing();
            s.road.route = 1; // Road1 to Road4, turning at (0, 0) about 70.7 along
            s.road.nearHole = 130;
            s.trains = {{"GBBRRBG", 69}};
            return s;
        }(),
        // Running trains: the rear part pushes on into the front part and the gap closes.
        Running("RunningTrainClosesTheGapByPushing", "BRRGY", {{0.5f, 0, 2, 'R', true}}, 3, "BGY", {"RRR"}),
        Running("RunningTrainChainReaction", "GBBRRBG", {{0.5f, 0, 3, 'R', true}}, 4, "GG", {"RRR+", "BBB"}),

        // Each road mode's driver with its spawner.
        // Classic: rolls out fast, then runs at normal speed; a shot collapses the greens and
        // the rear part closes the gap by pushing.
        Spawned("ClassicDriver", Road(Mode::KobKob, 100, 5), "RRGGBBYYRR", {{3, 0, 6, 'G', true}}, 5,
                "RRYYBBRR",
                {"GGG"},
                [](TrainFixture& f) {
                    Train& t = OnlyTrain(f);
                    EXPECT_EQ(f.rolloutMarkers, 1);
                    auto* driver = static_cast<TrainDriverZ*>(t.GetDriver());
                    EXPECT_TRUE(driver->roll_out_complete);
                    EXPECT_EQ(driver->state, TrainDriverZ::State::NORMAL_MOVE);
                    EXPECT_NEAR(t.engine.cur_speed, 1.5f, 1e-4f);
                }),
        // Single train: when every ball has collapsed the spawner makes a new batch and a new
        // train.
        Spawned("SingleTrainDriver", Road(Mode::SingleTrain, 100, 5), "BBRRB", {{1.5f, 0, 1, 'R', true}}, 4,
                "BRRBB", {"RRR+", "BBB"},
                [](TrainFixture& f) {
                    EXPECT_EQ(f.spawnedTrains, 2);
                    EXPECT_EQ(f.diedTrains, 1);
                }),
        // Centred: the chain settles around the centre; a collapse is topped up from the road
        // start at once and the chain closes up and returns to the centre.
        Spawned("CentredDriver", CentreRoad(), "GGBYRBYRBY", {{3, 0, -1, 'G', false}}, 6, "GGYBRYBRYB",
                {"GGG"},
                [](TrainFixture& f) {
                    Train& t = OnlyTrain(f);
                    EXPECT_EQ(t.GetWagonsCount(), 10);
                    EXPECT_NEAR(t.GetTailPosition() + Ball::RADIUS() * 10, 15, Ball::RADIUS());
                    EXPECT_FALSE(t.GetDriver()->IsBusy());
                }),
        // Moving: the chain runs to the hole and loses balls there.
        Spawned("MovingDriver", Road(Mode::Moving, 20), "RRGBYV", {{0.5f, 0, -1, 'R', false}}, 4, nullptr,
                {"RRR"},
                [](TrainFixture& f) {
                    Train& t = OnlyTrain(f);
                    EXPECT_EQ(static_cast<TrainDriverMoving*>(t.GetDriver())->state,
                              TrainDriverMoving::State::NORMAL_MOVE);
                    EXPECT_EQ(f.rolloutMarkers, 1);
                    EXPECT_GT(f.reachedEnd, 0);
                    EXPECT_GT(f.destroyedBalls, 3);
                }),
        // Cycled: balls that pass the hole enter again at the rear; none is lost.
        Spawned("CycledDriver", Road(Mode::MovingCycled, 20), "RRGBYV", {{0.5f, 0, -1, 'R', false}}, 4,
                nullptr,
                {"RRR"},
                [](TrainFixture& f) {
                    OnlyTrain(f);
                    EXPECT_EQ(f.reachedEnd, 0);
                    EXPECT_EQ(f.destroyedBalls, 3);
                }),
    };
    return all;
}

struct Case {
    Scenario scenario;
    float dt;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.scenario.name << " at " << c.dt;
}

class InsertionScenario : public ::testing::TestWithParam<Case> {};

int IndexOf(Train& train, const Wagon* wagon) {
    int i = 0;
    for (const Wagon* w = train.GetFirstWagon(); w; w = w->Next(), ++i)
        if (w == wagon) return i;
    return -1;
}

TEST_P(InsertionScenario, EndsAsExpected) {
    const Scenario& s = GetParam().scenario;
    const float dt = GetParam().dt;
    TrainFixture f(s.road);
    f.manager.CURRENT_TRAIN_NORMAL_SPEED = s.normalSpeed;
    for (const auto& [letters, tail] : s.trains) {
        Train& t = f.AddTrain(letters, tail);
        if (s.normalSpeed > 0) t.engine.cur_speed = t.engine.to_speed = s.normalSpeed;
    }
    if (s.spawner) f.AttachSpawner(s.spawner, s.spawnCount);

    size_t nextShot = 0;
    const int frames = static_cast<int>(std::lround(s.seconds / dt));
    for (int frame = 0; frame <= frames; ++frame) {
        const float now = static_cast<float>(frame) * dt;
        while (nextShot < s.shots.size() && s.shots[nextShot].at <= now + dt * 0.5f) {
            const Shot& shot = s.shots[nextShot++];
            Train* train = f.TrainAt(shot.train);
            ASSERT_NE(train, nullptr) << "no train " << shot.train;
            Wagon* target = WagonAt(*train, shot.index);
            ASSERT_NE(target, nullptr) << "no wagon " << shot.index;
            const bool in = f.Shoot(*train, IndexOf(*train, target), shot.letter, shot.back);
            EXPECT_EQ(in, train->GetWagonsCount() > 0 && !train->IsStuck()) << "shot " << nextShot;
        }
        if (frame < frames) f.Step(dt);
    }

    if (s.expected) {
        EXPECT_EQ(f.Text(), s.expected);
    }
    std::vector<std::string> got;
    for (const auto& c : f.collapses)
        got.push_back(c.letters + (c.final ? "" : "+"));
    EXPECT_EQ(got, s.collapses);
    // Every ball sits on the road at its wagon's centre, and knows its train.
    for (const Train* t : f.railroad->GetTrains())
        for (const Wagon* w = t->GetFirstWagon(); w; w = w->Next()) {
            ASSERT_NE(w->GetBall(), nullptr);
            EXPECT_EQ(w->GetBall()->parent_id, t->train_id);
            if (w->is_insertion) continue;
            const Vec3 onRoad = f.railroad->GetPositionOnRoad(w->center());
            EXPECT_LT(Vec3::Distance(w->GetBall()->transform().position(), onRoad), 1e-3f);
        }
    if (s.check) s.check(f);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (float dt : {1.0f / 60, 0.1f})
        for (const Scenario& s : Scenarios())
            cases.push_back({s, dt});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, InsertionScenario, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.scenario.name) +
                                    (info.param.dt > 0.05f ? "_Step100ms" : "_Step60Hz");
                         });

} // namespace
} // namespace bd
