/*
 * Checks the search that picks a shot for either side of a duel, from single shot lines up to the
 * choice between whole trains. Tests on a DuelField go through the scene: trains are added,
 * launchers loaded by Hold, visibility computed from colliders, and FindBestBall asked for a
 * target. Tests on SearchArrays skip the scene and hand rows written as letters straight to the
 * finders, which suits weights, orderings and random choice. Both rely on shared statics such as
 * the train list, the colour weights, the service parameters and the duel's shot counter, so these
 * must be set before the search that reads them. Where several targets are equally good, a test
 * repeats the search or accepts each of them.
 */
#include "duel/ai/BestBallFinder.h"

#include "content/launchers/LauncherTemplates.h"
#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "duel/ai/BallFinder_Simple.h"
#include "duel/ai/BallFinder_VeryHard.h"
#include "duel/ai/DebugBallVisibility.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "level/RocketManager.h"
#include "level/RotateRocket.h"
#include "level/SlideRocket.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "road/Layer.h"
#include "road/Train.h"
#include "tests/duel/SearchFixture.h"
#include "tests/level/LauncherFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace bd {
namespace {

using BallPtrs = BestBallFinder::BallPtrs;
using Result = BestBallFinder::Result;
using LEVEL = BestBallFinder::LEVEL;

// Reads the shared weight table, so the value depends on the last FillBallTypeWeight call. Fill it
// for the side under test before comparing with this.
float W(BALL_TYPE bt) {
    return BallFinder_VeryHard::GetBallTypeWeight(bt);
}

// Sets the service parameter that ends the mercy rule, and puts the table back after.
class MercyLimit {
public:
    // The whole table is copied before it is touched. The resize guarantees that the index written
    // next exists; added entries are 0, and a longer table is cut until the destructor puts the
    // copy back.
    explicit MercyLimit(int lastLevel) : saved_(ShopDB::intParamsArray) {
        ShopDB::intParamsArray.resize(64);
        ShopDB::intParamsArray[static_cast<size_t>(ShopDB::SERVICE_INDEXES::DONT_KILL_LAST_LEVEL)] =
            lastLevel;
    }
    ~MercyLimit() { ShopDB::intParamsArray = saved_; }

private:
    std::vector<int32_t> saved_;
};

// A duel field: a straight road along y = 0 from x = 0, a play zone 60 wide, the player's
// sliding launcher below the road and the opponent's above it, the duel with its shot finder.
class DuelField {
public:
    // The opponent's launcher is created before CollectRockets, so that the manager finds both
    // launchers, and InitSlideRockets then works on the complete list. The duel and its finder
    // come last, onto a field that is already set up.
    DuelField() : f(TrainRoadSetup{}, Rect{0, -6, 60, 12}, Vec2{30, 0}) {
        GameObject* e = Resources::Instantiate(LauncherTemplates::kEnemyRocket,
                                               Vec3{30, LauncherTemplates::kEnemyLauncherY, 0});
        enemy = e->GetComponent<SlideRocket>();
        f.manager->CollectRockets();
        f.manager->InitSlideRockets();
        GameObject* go = GameObject::Create("Duel");
        duel = go->AddComponent<DuelComponent>();
        finder = go->AddComponent<BestBallFinder>();
    }

    // Both launchers' balls; '-' leaves a holder empty.
    void Hold(const char* player, const char* opponent) {
        // Steps a frame before loading, so trains and launchers added just before have been
        // through an update. Both strings need two letters, one for each holder.
        f.Step();
        auto fill = [](Rocket* r, const char* letters) {
            const auto types = SearchArrays::Rocket(letters[0], letters[1]);
            r->UpdateBalls(types[0] == BALL_TYPE::NONE ? nullptr : Ball::Create(types[0]),
                           types[1] == BALL_TYPE::NONE ? nullptr : Ball::Create(types[1]), false);
        };
        fill(f.rocket, player);
        fill(enemy, opponent);
    }
    // The chain ball a result aims at, as "train:index".
    std::string Where(const Result& r) const {
        // Compares pointers, so it finds the very ball and not just one of the same colour. Both
        // numbers count from 0 in the manager's current order: "0:4" is the fifth ball of the
        // first train. A null or foreign target gives "none".
        const TrainManager* tm = TrainManager::instance.get();
        for (size_t t = 0; t < tm->trains.size(); ++t) {
            const std::vector<Ball*> balls = tm->trains[t]->GetWagonBalls();
            for (size_t i = 0; i < balls.size(); ++i)
                if (r.target_ball == balls[i]) return std::to_string(t) + ":" + std::to_string(i);
        }
        return "none";
    }

    // Declared first, so it is constructed before the fixture and destroyed after it; keep this
    // order, as the fixture works with the statics.
    SearchStatics statics;
    LauncherFixture f;
    SlideRocket* enemy = nullptr;
    DuelComponent* duel = nullptr;
    BestBallFinder* finder = nullptr;
};

// Depth is limited equally in both directions: 0.15 off the plane can still be hit, 0.16 cannot,
// from below as from above.
TEST(BestBallFinder, DeepBallsAreOutOfReachFromBothSides) {
    DuelField d;
    struct Case {
        float z;
        bool reachable;
    } cases[] = {{0, true}, {0.15f, true}, {-0.15f, true}, {0.16f, false}, {-0.3f, false}};
    for (const Case& c : cases) {
        Ball* ball = BallWorld::ChainBall(BALL_TYPE::COLOR3_RED, Vec3{10, 0, c.z});
        d.f.Step();
        for (bool player : {true, false}) {
            BestBallFinder::BallPtr bp;
            bp.ball = ball;
            BestBallFinder::CheckBallVisibility(bp, player);
            EXPECT_EQ(bp.is_avaliabale, c.reachable) << c.z << " player " << player;
            EXPECT_EQ(bp.is_visible, c.reachable) << c.z;
        }
        // Each case puts its ball at the same x and y, so the old one is switched off or it could
        // block the next.
        ball->gameObject()->SetActive(false);
    }
}

// Offsets are in ball radii. A blocker at +1.4 is 1.4 from the straight line and 0.4 from the
// right one, which closes both, but 2.4 from the left one, so the shot goes at -1. With blockers
// on both sides no line is left and the offset stays 0. At +2.5 the straight line is already free
// and the side lines do not matter. Left means negative x for both launchers.
TEST(BestBallFinder, ShotLinesAreTriedStraightThenLeftThenRight) {
    DuelField d;
    const float r = Ball::RADIUS();
    struct Case {
        std::vector<float> blockers; // x offsets of blocking balls, in radii
        bool reachable;
        float offset; // in radii
    } cases[] = {
        {{}, true, 0}, {{1.4f}, true, -1}, {{-1.4f}, true, 1}, {{1.4f, -1.4f}, false, 0}, {{2.5f}, true, 0}};
    for (bool player : {true, false}) {
        for (const Case& c : cases) {
            Ball* target = BallWorld::ChainBall(BALL_TYPE::COLOR3_RED, Vec3{10, 0, 0});
            std::vector<Ball*> blockers;
            // Blockers stand between launcher and target: below the road for the player, above it
            // for the opponent.
            for (float dx : c.blockers)
                blockers.push_back(BallWorld::ChainBall(BALL_TYPE::COLOR1_BLUE,
                                                        Vec3{10 + dx * r, player ? -2.0f : 2.0f, 0}));
            d.f.Step();
            BestBallFinder::BallPtr bp;
            bp.ball = target;
            BestBallFinder::CheckBallVisibility(bp, player);
            EXPECT_EQ(bp.is_avaliabale, c.reachable) << c.blockers.size() << " player " << player;
            EXPECT_FLOAT_EQ(bp.x_offset, c.offset * r) << c.blockers.size() << " player " << player;
            target->gameObject()->SetActive(false);
            for (Ball* b : blockers)
                b->gameObject()->SetActive(false);
        }
    }
    // A thin wall straight below or above leaves both side lines free: the left one is taken.
    for (bool player : {true, false}) {
        Ball* target = BallWorld::ChainBall(BALL_TYPE::COLOR3_RED, Vec3{10, 0, 0});
        GameObject* wall = GameObject::Create("Wall");
        // Balls are not the only obstacles: a box on this layer closes a line too. At 0.02 wide it
        // covers the middle line only, with the side lines a full radius away.
        wall->layer = Layer::INDEX_VIRTUALOBSTACLES();
        wall->transform().SetPosition(Vec3{10, player ? -2.0f : 2.0f, 0});
        wall->AddComponent<BoxCollider>()->SetSize(Vec3{0.02f, 0.2f, 2});
        d.f.Step();
        BestBallFinder::BallPtr bp;
        bp.ball = target;
        BestBallFinder::CheckBallVisibility(bp, player);
        EXPECT_TRUE(bp.is_avaliabale);
        EXPECT_FLOAT_EQ(bp.x_offset, -r) << "player " << player;
        target->gameObject()->SetActive(false);
        wall->SetActive(false);
    }
    // A ball outside the launcher's slide range is out of reach.
    BestBallFinder::BallPtr far;
    far.ball = BallWorld::ChainBall(BALL_TYPE::COLOR3_RED, Vec3{80, 0, 0});
    d.f.Step();
    BestBallFinder::CheckBallVisibility(far, false);
    EXPECT_FALSE(far.is_avaliabale);
    EXPECT_FALSE(far.is_visible);
}

TEST(BestBallFinder, ViewsFollowTheTrainsAndTheirWagons) {
    DuelField d;
    d.f.trains.AddTrain("BRRY", 30);
    d.f.trains.AddTrain("GGV", 5);
    d.f.Step();
    // The views must keep the order of the manager's trains and, within a train, of its wagon
    // balls, because callers match a view to its train by index.
    const std::vector<BallPtrs> views = BestBallFinder::CalcBallsVisibility(true);
    ASSERT_EQ(views.size(), TrainManager::instance->trains.size());
    std::vector<std::string> letters;
    for (const BallPtrs& v : views) {
        letters.push_back(SearchArrays::Letters(v));
        for (const BestBallFinder::BallPtr& bp : v) {
            EXPECT_TRUE(bp.is_avaliabale);
            EXPECT_TRUE(bp.is_visible);
        }
    }
    EXPECT_EQ(letters, (std::vector<std::string>{"BRRY", "GGV"}));
    EXPECT_EQ(views[0][1].ToString(), "BallPtr[COLOR3_RED] aval:True");
}

TEST(BestBallFinder, EachSideGetsItsOwnRightShot) {
    DuelField d;
    d.finder->difficultyLevel = static_cast<int32_t>(LEVEL::VERYHARD);
    d.f.trains.AddTrain("BRRYVVB", 8);
    // In this train the reds are balls 1 and 2 and the violets 4 and 5, so each launcher has
    // exactly one matching pair. Mixing up the launchers would show at once in the colour and the
    // place.
    d.Hold("RR", "VV");
    // Either ball of a pair is a right answer, so the search is repeated to cover different picks.
    for (int i = 0; i < 10; ++i) {
        const std::optional<Result> enemy = d.finder->FindBestBall();
        ASSERT_TRUE(enemy && enemy->HasTarget());
        EXPECT_EQ(enemy->ball_type_to_fire, BALL_TYPE::COLOR5_VIOLET);
        EXPECT_TRUE(d.Where(*enemy) == "0:4" || d.Where(*enemy) == "0:5") << d.Where(*enemy);
        // The chosen ball is given by target_ball; a finished search leaves no pointer into its
        // view rows.
        EXPECT_EQ(enemy->target_ball_ptr, nullptr);

        const std::optional<Result> player = d.finder->FindBestBall(true);
        ASSERT_TRUE(player && player->HasTarget());
        EXPECT_EQ(player->ball_type_to_fire, BALL_TYPE::COLOR3_RED);
        EXPECT_TRUE(d.Where(*player) == "0:1" || d.Where(*player) == "0:2") << d.Where(*player);
    }
}

TEST(BestBallFinder, ATurningLauncherSeesNoBall) {
    DuelField d;
    d.finder->difficultyLevel = static_cast<int32_t>(LEVEL::VERYHARD);
    d.f.trains.AddTrain("BRRYVVB", 8);
    d.Hold("RR", "VV");
    RotateRocket* turner = GameObject::Create("Turner")->AddComponent<RotateRocket>();
    // Slot 0 is the player's launcher. Replacing it takes away the player's targets only, and the
    // opponent still finds a shot, so each side is judged by its own launcher.
    d.f.manager->rockets[0] = Ref<Rocket>(turner);
    for (const BallPtrs& v : BestBallFinder::CalcBallsVisibility(true))
        for (const BestBallFinder::BallPtr& bp : v)
            EXPECT_FALSE(bp.is_avaliabale);
    EXPECT_FALSE(d.finder->FindBestBall(true).has_value());
    EXPECT_TRUE(d.finder->FindBestBall(false).has_value());
}

TEST(BestBallFinder, TiesBetweenTrainsKeepTheEarlierTrain) {
    DuelField d;
    d.finder->difficultyLevel = static_cast<int32_t>(LEVEL::VERYHARD);
    // The trains are identical, so their best shots weigh the same and only the order can decide:
    // balls 3 and 4 of train 0. Green occurs in neither, which leaves the player's launcher
    // without a match.
    d.f.trains.AddTrain("BVVRRY", 30);
    d.f.trains.AddTrain("BVVRRY", 5);
    d.Hold("GG", "RR");
    for (int i = 0; i < 10; ++i) {
        const std::optional<Result> r = d.finder->FindBestBall();
        ASSERT_TRUE(r);
        EXPECT_TRUE(d.Where(*r) == "0:3" || d.Where(*r) == "0:4") << d.Where(*r);
    }
}

// Of two trains whose best shots weigh differently, the heavier one's is taken, whichever train
// comes first.
TEST(BestBallFinder, TheHeavierTrainsShotWinsInEitherOrder) {
    for (const LEVEL level : {LEVEL::SIMPLE, LEVEL::VERYHARD, LEVEL::VERYHARD_2}) {
        for (const bool heavyFirst : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(level)) +
                         (heavyFirst ? " heavy first" : " heavy second"));
            DuelField d;
            d.finder->difficultyLevel = static_cast<int32_t>(level);
            // A lone red ball and a red pair: the pair's shot collapses a run.
            d.f.trains.AddTrain(heavyFirst ? "BVRRVB" : "BVRVB", 30);
            d.f.trains.AddTrain(heavyFirst ? "BVRVB" : "BVRRVB", 5);
            d.Hold("GG", "RR");
            // FindIn takes the other side's views, here the player's, since the opponent is
            // searching.
            std::vector<BallPtrs> views = BestBallFinder::CalcBallsVisibility(true);
            const TrainManager* tm = TrainManager::instance.get();
            ASSERT_EQ(tm->trains.size(), 2u);
            float weights[2];
            for (size_t t = 0; t < 2; ++t) {
                const std::optional<Result> own = d.finder->FindIn(*tm->trains[t], views);
                ASSERT_TRUE(own && own->HasTarget());
                weights[t] = own->GetRealWeight();
            }
            const size_t heavy = heavyFirst ? 0 : 1;
            // Guards the premise: were both weights equal, the earlier train would win the tie and
            // the order with the heavy train first would prove nothing.
            ASSERT_GT(weights[heavy], weights[1 - heavy]);
            const std::optional<Result> best = d.finder->FindBestBall();
            ASSERT_TRUE(best && best->HasTarget());
            EXPECT_EQ(d.Where(*best).substr(0, 2), std::to_string(heavy) + ":") << d.Where(*best);
            EXPECT_FLOAT_EQ(best->GetRealWeight(), weights[heavy]);
        }
    }
}

TEST(BestBallFinder, ReservedLevelsGiveNoResult) {
    DuelField d;
    d.f.trains.AddTrain("BRRYVVB", 8);
    d.Hold("RR", "VV");
    for (int level : {9, 10, 11, 12, -1}) {
        d.finder->difficultyLevel = level;
        EXPECT_FALSE(d.finder->FindBestBall().has_value()) << level;
    }
    // The same field gives a shot at a working level, so the empty answers above come from the
    // level and not from the trains or launchers.
    d.finder->difficultyLevel = static_cast<int32_t>(LEVEL::SIMPLE);
    EXPECT_TRUE(d.finder->FindBestBall().has_value());
}

TEST(BestBallFinder, ATargetlessResultNeverReplacesATargetedOne) {
    DuelField d;
    d.finder->difficultyLevel = static_cast<int32_t>(LEVEL::VERYHARD_2);
    // Beyond the launchers' reach, the second train gives an empty result.
    d.f.trains.AddTrain("BRRB", 70);
    d.f.trains.AddTrain("BRRB", 5);
    std::vector<Train*>& trains = TrainManager::instance->trains;
    // Puts the near train first, so a targeted result is already held when the unreachable train
    // delivers its empty one. In the order of adding, the empty result would come first and the
    // replacement would not be tested.
    std::sort(trains.begin(), trains.end(),
              [](const Train* a, const Train* b) { return a->GetTailPosition() < b->GetTailPosition(); });
    d.Hold("RR", "YY");
    d.duel->SetShootCounter(2);
    // The opponent has nothing to play but spoiling the player's red pair.
    const std::optional<Result> r = d.finder->FindBestBall();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->HasTarget());
    EXPECT_TRUE(r->isBadResult);
    EXPECT_EQ(r->ball_type_to_fire, BALL_TYPE::COLOR4_YELLOW);
    EXPECT_EQ(d.Where(*r).substr(0, 2), "0:");
    // As the comparison alone stands, the empty result would have won.
    Result spoil = *r;
    // With two shots left a bad result loses to one that is not bad, and an empty Result is not
    // marked bad. The choice between trains must therefore check HasTarget as well as this
    // ordering.
    EXPECT_TRUE(Result::ResultFirstBestThanSecond(Result(), spoil));
}

TEST(BestBallFinder, TheOtherSidesChainIsSpoiledOnlyOnTheLastShot) {
    DuelField d;
    d.finder->difficultyLevel = static_cast<int32_t>(LEVEL::VERYHARD);
    // The player's red pair sets off a violet chain step; the opponent's own best is a white ball
    // worth nothing.
    d.f.trains.AddTrain("BVVRRVBW", 8);
    d.Hold("RR", "WW");
    for (int i = 0; i < 10; ++i) {
        d.duel->SetShootCounter(1);
        const std::optional<Result> last = d.finder->FindBestBall();
        ASSERT_TRUE(last && last->HasTarget());
        EXPECT_TRUE(last->isBadResult);
        EXPECT_EQ(last->ball_type_to_fire, BALL_TYPE::COLOR6_WHITE);
        EXPECT_TRUE(d.Where(*last) == "0:4" || d.Where(*last) == "0:5") << d.Where(*last);

        d.duel->SetShootCounter(2);
        const std::optional<Result> more = d.finder->FindBestBall();
        ASSERT_TRUE(more && more->HasTarget());
        EXPECT_FALSE(more->isBadResult);
        EXPECT_EQ(d.Where(*more), "0:7");
    }
}

TEST(BestBallFinder, DebugMarksShowBothSidesViews) {
    DuelField d;
    Train& train = d.f.trains.AddTrain("BRRY", 8);
    d.f.Step();
    Ball* blocked = train.GetWagonBalls()[1];
    // Three balls above the target close the straight, right and left lines from the opponent's
    // side. Nothing stands below, so only the downward mark may be drawn.
    BallWorld::ChainBall(BALL_TYPE::COLOR1_BLUE, blocked->transform().position() + Vec3{0, 2, 0});
    BallWorld::ChainBall(BALL_TYPE::COLOR1_BLUE,
                         blocked->transform().position() + Vec3{Ball::RADIUS(), 2.5f, 0});
    BallWorld::ChainBall(BALL_TYPE::COLOR1_BLUE,
                         blocked->transform().position() + Vec3{-Ball::RADIUS(), 3, 0});
    d.f.Step();
    d.finder->ShowDebugBallsVisibility();
    const DebugBallVisibility* vis = blocked->gameObject()->GetComponent<DebugBallVisibility>();
    ASSERT_NE(vis, nullptr);
    EXPECT_TRUE(vis->drawDown);
    EXPECT_FALSE(vis->drawUp);
    EXPECT_FALSE(vis->drawDist);
    EXPECT_FLOAT_EQ(BestBallFinder::GetDistToNext(train.GetWagonBalls()[3]), 0);
}

// --- Result orderings ----------------------------------------------------------------------------

TEST(BestBallFinder, ResultOrderingsFollowTheShotsLeft) {
    // The ordering reads the shots left from the running duel, so the comparisons need this
    // fixture even though the results are made by hand.
    SearchArrays a;
    BallPtrs row = SearchArrays::Row("RG");
    struct R {
        bool bad, dream;
        int steps;
        float weight;
        char type;
    };
    auto make = [&](const R& d) {
        // The results point at the first entry of the row, which gives them a target; the row must
        // outlive them.
        Result r(ColorOfLetter(d.type), d.weight, &row[0], 0, d.steps);
        r.isBadResult = d.bad;
        r.isDream = d.dream;
        return r;
    };
    // With shots to spare, a bad result loses whatever its weight, and chain steps count from 2
    // upward: 2 steps beat 1 in spite of weights 1 and 9, while 1 against 0 goes by weight. A
    // dream wins only with another colour and a real chain against a short shot. On the last shot
    // a bad result may win, but only through a chain of 2 or more. Equal results return false, so
    // the order is strict.
    struct Case {
        const char* what;
        int shots;
        R first, second;
        bool firstWins;
    } cases[] = {
        {"heavier wins", 3, {false, false, 0, 5, 'R'}, {false, false, 0, 4, 'R'}, true},
        {"ties lose", 3, {false, false, 0, 4, 'R'}, {false, false, 0, 4, 'R'}, false},
        {"a bad result loses with shots to spare",
         2,
         {true, false, 3, 9, 'R'},
         {false, false, 0, 1, 'R'},
         false},
        {"the other's bad result loses", 2, {false, false, 0, 1, 'R'}, {true, false, 3, 9, 'R'}, true},
        {"more chain steps win", 3, {false, false, 2, 1, 'R'}, {false, false, 1, 9, 'R'}, true},
        {"a single step is no chain", 3, {false, false, 1, 1, 'R'}, {false, false, 0, 9, 'R'}, false},
        {"the other's longer chain wins", 3, {false, false, 1, 9, 'R'}, {false, false, 2, 1, 'R'}, false},
        {"a dream of the same colour loses", 2, {false, true, 3, 9, 'R'}, {false, false, 0, 1, 'R'}, false},
        {"a dream chain beats a short one", 2, {false, true, 3, 1, 'R'}, {false, false, 1, 9, 'G'}, true},
        {"a dream without more steps goes by weight",
         2,
         {false, true, 1, 1, 'R'},
         {false, false, 1, 9, 'G'},
         false},
        {"a short shot loses to a dream chain",
         2,
         {false, false, 1, 9, 'G'},
         {false, true, 3, 1, 'R'},
         false},
        {"a long shot goes by weight against a dream",
         2,
         {false, false, 2, 9, 'G'},
         {false, true, 3, 1, 'R'},
         true},
        {"last shot: a bad chain beats a plain shot",
         1,
         {true, false, 2, 1, 'R'},
         {false, false, 0, 9, 'R'},
         true},
        {"last shot: a bad shot without a chain loses",
         1,
         {true, false, 1, 9, 'R'},
         {false, false, 0, 1, 'R'},
         false},
        {"last shot: the other's bad chain wins",
         1,
         {false, false, 0, 9, 'R'},
         {true, false, 2, 1, 'R'},
         false},
        {"last shot: against the other's bad shot",
         1,
         {false, false, 0, 1, 'R'},
         {true, false, 1, 9, 'R'},
         true},
        {"last shot: both bad go by steps", 1, {true, false, 2, 1, 'R'}, {true, false, 0, 9, 'R'}, true},
    };
    for (const Case& c : cases) {
        // Set before the comparison, since the same pair of results can be ordered differently
        // with 1 shot left and with 2.
        a.SetShots(c.shots);
        EXPECT_EQ(Result::ResultFirstBestThanSecond(make(c.first), make(c.second)), c.firstWins) << c.what;
    }

    // Real weights: a result without a target is below everything.
    const Result empty;
    EXPECT_FLOAT_EQ(empty.weight, -1000);
    EXPECT_FLOAT_EQ(empty.GetRealWeight(), -100000);
    // By plain weight -5000 would lie below the empty result's -1000. The operators use the real
    // weight, where a missing target counts as -100000, so a bad target still beats none.
    const Result low(BALL_TYPE::COLOR3_RED, -5000, &row[0]);
    EXPECT_TRUE(low > empty);
    EXPECT_TRUE(empty < low);
    EXPECT_FALSE(Result(BALL_TYPE::COLOR3_RED, 5, nullptr).HasTarget());
    // The weight given along with a null target is dropped for the -1000 of an empty result.
    EXPECT_FLOAT_EQ(Result(BALL_TYPE::COLOR3_RED, 5, nullptr).weight, -1000);
}

// --- Simple search -------------------------------------------------------------------------------

TEST(BallFinder_Simple, NeverFiresBlack) {
    SearchArrays a;
    // Fills the weight table first, because the expected weight is read from it: two reds in the
    // run, so twice the weight of red.
    BallFinder_VeryHard::FillBallTypeWeight(false);
    // The three blacks form the longest run and the launcher holds black, so a search by length
    // alone would fire it. With black in both holders, or a colour absent from the row, there is
    // no target at all.
    BallPtrs row = SearchArrays::Row("KKKRRB");
    const Result r = BallFinder_Simple::Find(row, SearchArrays::Rocket('K', 'R'));
    ASSERT_TRUE(r.HasTarget());
    EXPECT_EQ(r.ball_type_to_fire, BALL_TYPE::COLOR3_RED);
    EXPECT_TRUE(r.index == 3 || r.index == 4);
    EXPECT_FLOAT_EQ(r.weight, 2 * BallFinder_VeryHard::GetBallTypeWeight(BALL_TYPE::COLOR3_RED));
    EXPECT_FALSE(BallFinder_Simple::Find(row, SearchArrays::Rocket('K', 'K')).HasTarget());
    EXPECT_FALSE(BallFinder_Simple::Find(row, SearchArrays::Rocket('Y', '-')).HasTarget());
}

TEST(BallFinder_Simple, EqualRunsAreChosenWithEqualChance) {
    SearchArrays a;
    // The reds form runs of 2 (balls 0 and 1), 2 (balls 3 and 4) and 1 (ball 6). The single one
    // must not be drawn, and the other four balls share the draws at a quarter each.
    BallPtrs row = SearchArrays::Row("RRGRRBR", "  .   ");
    std::map<int, int> picks;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        ++picks[BallFinder_Simple::Find(row, SearchArrays::Rocket('R', '-')).index];
    // Checked before the loop below, whose operator[] would add an entry for an index that was not
    // drawn. With 4000 draws the standard deviation of a share is about 0.007, so a tolerance of
    // 0.03 leaves ample room.
    EXPECT_EQ(picks.size(), 4u) << "only the balls of the two longest runs";
    for (int index : {0, 1, 3, 4})
        EXPECT_NEAR(static_cast<double>(picks[index]) / draws, 0.25, 0.03) << index;
    // A run nobody can reach does not count.
    BallPtrs hidden = SearchArrays::Row("RRGRRRB", "   ...");
    EXPECT_LT(BallFinder_Simple::Find(hidden, SearchArrays::Rocket('R', '-')).index, 2);
    EXPECT_EQ((BallFinder_Simple::Sequnce{3, 2}.ToString()), "Seq [3]=>2");
}

TEST(BestBallFinder, OnlyTheOpponentsHardestSearchPlaysARunCarryingATimeBomb) {
    SearchArrays a;
    BestBallFinder* finder = a.duel->gameObject()->AddComponent<BestBallFinder>();
    // Stays empty, so there is no opposing chain to spoil and the results depend on the row alone.
    std::vector<BallPtrs> players;
    const struct Case {
        LEVEL level;
        bool is_player;
        bool playsRun;
    } cases[] = {{LEVEL::VERYHARD, false, true},
                 {LEVEL::VERYHARD, true, false},
                 {LEVEL::VERYHARD_BAD, false, false},
                 {LEVEL::VERYHARD_WITHOUT_BAD, false, false}};
    for (const Case& c : cases) {
        finder->difficultyLevel = static_cast<int32_t>(c.level);
        // The only red run carries a time bomb; else the launcher's red has no place.
        BallPtrs row = SearchArrays::Row("GRRB", " b");
        const std::optional<Result> r =
            finder->FindBestResult(row, SearchArrays::Rocket('R', 'R'), players, c.is_player);
        ASSERT_TRUE(r && r->HasTarget()) << static_cast<int>(c.level) << c.is_player;
        // The index is not enough to tell the cases apart, as a fallback shot may also land beside
        // these balls. Only a weight above 1 shows that the run itself was valued.
        const bool onRun = (r->index == 1 || r->index == 2) && r->weight > 1;
        EXPECT_EQ(onRun, c.playsRun) << static_cast<int>(c.level) << c.is_player << " at " << r->index;
    }
}

TEST(BestBallFinder, TheOpponentsHardestSearchValuesTheDamageOfItsPlaces) {
    SearchArrays a;
    BestBallFinder* finder = a.duel->gameObject()->AddComponent<BestBallFinder>();
    finder->difficultyLevel = static_cast<int32_t>(LEVEL::VERYHARD);
    std::vector<BallPtrs> players;
    // Both sides hold a stored power-up for their next attack.
    DuelComponent::GetEnemyInfo()->rpg_params.powerup = 5;
    DuelComponent::GetPlayerInfo()->rpg_params.powerup = 5;
    const struct Case {
        bool is_player;
        BALL_TYPE fired;
        // The estimated damage of the red pair: factor 1 + 2 balls, with the opponent's power-up.
        float redDamage;
    } cases[] = {{false, BALL_TYPE::COLOR3_RED, 8}, {true, BALL_TYPE::COLOR1_BLUE, 3}};
    // The opponent's damage figure is 1 + 2 balls + power-up 5 = 8, enough to lift the red pair
    // over four blues. The player's search has an attack weight of 0, so damage adds nothing there
    // and blue stays ahead.
    for (const Case& c : cases) {
        // Four blues outweigh a red pair by colour alone.
        BallPtrs row = SearchArrays::Row("BBBBGRRG");
        const std::optional<Result> r =
            finder->FindBestResult(row, SearchArrays::Rocket('B', 'R'), players, c.is_player);
        ASSERT_TRUE(r && r->HasTarget()) << c.is_player;
        EXPECT_EQ(r->ball_type_to_fire, c.fired) << c.is_player;
        // The red pair's place alone, with the side's weights.
        BallFinder_VeryHard f(c.is_player);
        f.attackWeight = c.is_player ? 0.0f : 1.0f;
        // The table differs by side and is shared, so it is filled again here before both
        // FindGoodPlace and the expected value read it.
        BallFinder_VeryHard::FillBallTypeWeight(c.is_player);
        // Only red is offered below, so the four blues cannot be chosen and the weight is that of
        // the pair's place.
        BallPtrs red = SearchArrays::Row("BBBBGRRG");
        EXPECT_FLOAT_EQ(f.FindGoodPlace({BALL_TYPE::COLOR3_RED}, red).weight,
                        W(BALL_TYPE::COLOR3_RED) * 3 + f.attackWeight * c.redDamage)
            << c.is_player;
    }
}

// --- Mercy rule ----------------------------------------------------------------------------------

TEST(BestBallFinder, MercyRuleSparesAKillingShotWhileTheBudgetLasts) {
    SearchArrays a;
    MercyLimit limit(10);
    BestBallFinder* finder = a.duel->gameObject()->AddComponent<BestBallFinder>();
    finder->difficultyLevel = static_cast<int32_t>(LEVEL::VERYHARD);
    EXPECT_EQ(finder->poddavki, 100);
    // With a life of 1 every hit kills, so each red shot falls under the mercy rule.
    DuelComponent::GetPlayerInfo()->rpg_params.life = 1;
    std::vector<BallPtrs> players;

    // Every red shot kills the player; the fallback shot is red too, so a spared train gives nothing.
    const int draws = 1000;
    int spared = 0;
    for (int i = 0; i < draws; ++i) {
        // Reset for every draw because sparing costs 10 of the budget: 45 becomes 35 on a spared
        // draw and stays 45 on a played one. The chance is the budget out of 50, here 0.9.
        finder->poddavki = 45;
        BallPtrs row = SearchArrays::Row("RRRRR");
        const std::optional<Result> r = finder->FindBestResult(row, SearchArrays::Rocket('R', 'R'), players);
        if (!r) {
            ++spared;
            EXPECT_EQ(finder->poddavki, 35);
        } else {
            EXPECT_TRUE(r->HasTarget());
            EXPECT_EQ(finder->poddavki, 45);
        }
    }
    EXPECT_NEAR(static_cast<double>(spared) / draws, 45.0 / 50, 0.03);

    // The budget never goes below 0, and at 0 the rule is over.
    finder->poddavki = 5;
    // At a budget of 5 sparing is rare, about one draw in ten, so many draws are made to be
    // practically sure it happens once. The cost of 10 must then stop at 0 instead of reaching -5.
    for (int i = 0; i < 300; ++i) {
        BallPtrs row = SearchArrays::Row("RRRRR");
        finder->FindBestResult(row, SearchArrays::Rocket('R', 'R'), players);
    }
    EXPECT_EQ(finder->poddavki, 0);

    // A shot that does not kill is played.
    finder->poddavki = 100;
    DuelComponent::GetPlayerInfo()->rpg_params.life = 25;
    BallPtrs row = SearchArrays::Row("RRRRR");
    EXPECT_TRUE(finder->FindBestResult(row, SearchArrays::Rocket('R', 'R'), players).has_value());
    EXPECT_EQ(finder->poddavki, 100);
}

TEST(BestBallFinder, MercyRuleEndsAtTheLastSparedLevel) {
    SearchArrays a;
    MercyLimit limit(10);
    TestLevel* level = TestLevel::Make(Rect{0, -6, 30, 12});
    BestBallFinder* finder = a.duel->gameObject()->AddComponent<BestBallFinder>();
    finder->difficultyLevel = static_cast<int32_t>(LEVEL::VERYHARD);
    DuelComponent::GetPlayerInfo()->rpg_params.life = 1;
    std::vector<BallPtrs> players;
    // The limit is the first level without mercy: at 10 the killing shot is played and the budget
    // kept, at 9 it is spared and the budget drops from 100 to 90. A budget of 100 rules out
    // chance in both.
    for (int levelNum : {10, 9}) {
        level->level_state.level_num = levelNum;
        finder->poddavki = 100;
        BallPtrs row = SearchArrays::Row("RRRRR");
        const bool played = finder->FindBestResult(row, SearchArrays::Rocket('R', 'R'), players).has_value();
        EXPECT_EQ(played, levelNum >= 10) << levelNum;
        EXPECT_EQ(finder->poddavki, levelNum >= 10 ? 100 : 90) << levelNum;
    }
    // The profile is static and would otherwise stay in place for the tests that run after this
    // one.
    Profile::current.reset();
}

} // namespace
} // namespace bd
