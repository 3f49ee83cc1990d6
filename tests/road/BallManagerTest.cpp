/*
 * Checks how the ball manager builds a level's chain system and reacts to the events of play.
 * Tests describe a level, add scripted spawners and call Start, after which stepping the world
 * brings balls onto the roads. Collapse and insertion reach the manager through the static
 * LogicEvents, so tests raise those events directly instead of shooting balls. Chains are compared
 * as text, one letter per ball, with an underscore where a chain is broken. Settings that the
 * manager reads while initialising have to be in place before Start.
 */
#include "road/BallManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "road/Graph.h"
#include "road/SpawnManager.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/support/LevelFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace bd {
namespace {

using Mode = Railroad::ROADMODE;
constexpr float kStep = 1.0f / 60;

// A bonus that only counts what it is told.
class SpyBonus final : public Bonus {
public:
    BONUS_TYPE GetBonusType() const override { return BONUS_TYPE::RADIUS_EXPLODE; }
    void OnMatchedInSiquence() override { ++matched; }
    void OnInserted() override { ++inserted; }
    int matched = 0;
    int inserted = 0;
};

// Attaches a counting bonus to the ball. The returned pointer keeps the counters readable whatever
// the ball does with its bonus.
std::shared_ptr<SpyBonus> GiveSpy(Ball* ball) {
    auto spy = std::make_shared<SpyBonus>();
    spy->SetBall(ball);
    return spy;
}

TEST(BallManager, ColourRule) {
    struct Row {
        BALL_TYPE a, b;
        bool match;
    };
    const BALL_TYPE red = BALL_TYPE::COLOR3_RED, blue = BALL_TYPE::COLOR1_BLUE, any = BALL_TYPE::COLOR_ANY,
                    unique = BALL_TYPE::COLOR_UNIQUE;
    // Pairs with a special type are listed in both orders, because the rule must not depend on
    // which ball comes first. COLOR_ANY matches colours and itself, while COLOR_UNIQUE matches
    // nothing, not even itself or COLOR_ANY.
    for (const Row& r :
         {Row{red, red, true}, Row{red, blue, false}, Row{red, any, true}, Row{red, unique, false},
          Row{any, red, true}, Row{any, any, true}, Row{any, unique, false}, Row{unique, any, false},
          Row{unique, unique, false}, Row{unique, red, false}})
        EXPECT_EQ(BallManager::IsColorMatch(r.a, r.b), r.match)
            << BallTypeName(r.a) << " with " << BallTypeName(r.b);
    BallWorld world{{.ballManager = false}};
    Ball* ball = BallWorld::MakeBall('R');
    EXPECT_FALSE(BallManager::IsBallMatch(ball, nullptr));
    EXPECT_FALSE(BallManager::IsBallMatch(nullptr, ball));
    EXPECT_TRUE(BallManager::IsBallMatch(ball, ball));
}

TEST(BallManager, RoadModeByIndex) {
    EXPECT_EQ(BallManager::GetRoadMode(0), Mode::KobKob); // no ball manager
    LevelSetup setup;
    setup.modes = {Mode::KeepCenter, Mode::Moving};
    // The fixture is not started: the modes can be read without initialising the level. Indices
    // outside the list, 2 and -1, give KobKob.
    LevelFixture f(setup);
    EXPECT_EQ(BallManager::GetRoadMode(0), Mode::KeepCenter);
    EXPECT_EQ(BallManager::GetRoadMode(1), Mode::Moving);
    EXPECT_EQ(BallManager::GetRoadMode(2), Mode::KobKob);
    EXPECT_EQ(BallManager::GetRoadMode(-1), Mode::KobKob);
}

TEST(BallManager, OneSequenceBallInEveryCycleCarriesABonus) {
    for (int chance : {10, 1, 0}) {
        LevelFixture f;
        // The chance is the length of a cycle, not a percentage: 10 gives one bonus in ten balls,
        // so 3 in 30, while 1 makes each ball a bonus and 0 turns bonuses off.
        f.ballManager->bonusSequenceChance = chance;
        f.ballManager->avaliableSequenceBonuses = {BONUS_TYPE::COIN};
        f.Start();
        int bonuses = 0;
        for (int i = 0; i < 30; ++i) {
            Ball* ball = f.ballManager->CreateBallForSequence(BALL_TYPE::COLOR2_GREEN, true);
            ASSERT_NE(ball, nullptr);
            if (ball->IsBonus()) {
                EXPECT_EQ(ball->GetBonusType(), BONUS_TYPE::COIN);
                ++bonuses;
            } else {
                EXPECT_EQ(ball->type, BALL_TYPE::COLOR2_GREEN);
            }
        }
        EXPECT_EQ(bonuses, chance == 10 ? 3 : chance == 1 ? 30 : 0) << "chance " << chance;
        // Without leave, or without kinds, no sequence ball carries a bonus.
        EXPECT_FALSE(f.ballManager->CreateBallForSequence(BALL_TYPE::COLOR2_GREEN, false)->IsBonus());
        // With chance 1 the next ball is due a bonus, so there the empty list is what prevents it.
        f.ballManager->avaliableSequenceBonuses.clear();
        EXPECT_FALSE(f.ballManager->CreateBallForSequence(BALL_TYPE::COLOR2_GREEN, true)->IsBonus());
    }
}

TEST(BallManager, ACollapseDestroysPlainBallsAndHandsBonusBallsToTheirBonus) {
    LevelFixture f;
    f.Start();
    Ball* a = BallWorld::MakeBall('R');
    Ball* b = BallWorld::MakeBall('R');
    Ball* c = BallWorld::MakeBall('R');
    // The spy does nothing when matched, so the ball stays live: ending a bonus ball is left to
    // its bonus.
    const auto spy = GiveSpy(c);
    LogicEvents::OnCollapseBalls({a, b, c}, true);
    EXPECT_FALSE(a->IsLive());
    EXPECT_FALSE(b->IsLive());
    EXPECT_TRUE(c->IsLive());
    EXPECT_EQ(spy->matched, 1);
}

TEST(BallManager, InsertedBallComesHomeAndTellsItsBonus) {
    LevelFixture f;
    f.Start();
    Ball* ball = BallWorld::MakeBall('G');
    // Detached first, so that the parent checked below must come from the handler.
    ball->transform().SetParent(nullptr);
    const auto spy = GiveSpy(ball);
    LogicEvents::OnBallInserted.Raise(ball);
    EXPECT_EQ(ball->transform().parent(), &f.ballManager->transform());
    EXPECT_EQ(spy->inserted, 1);
}

TEST(BallManager, DestroyedChainBallLeavesItsTrain) {
    LevelFixture f;
    f.AddScriptedSpawner(0, "RGBY");
    f.Start();
    f.Run(1, kStep);
    Train* train = f.TrainOn(0);
    ASSERT_EQ(f.Text(), "RGBY");
    // Hits G in the second wagon. The step afterwards lets the train drop the emptied wagon.
    train->GetWagonBalls()[1]->DestroyBall(true);
    f.Step(kStep);
    EXPECT_EQ(train->GetWagonsCount(), 3);
    EXPECT_EQ(f.Text(), "R_BY");
}

TEST(BallManager, DestroysEveryChainBallOfAColour) {
    LevelSetup setup;
    setup.layout = RoadLayouts::Parallel(2);
    LevelFixture f(setup);
    f.AddScriptedSpawner(0, "RGRB");
    f.AddScriptedSpawner(1, "GRRG");
    f.Start();
    f.Run(1, kStep);
    // On road 0 the leading R leaves no gap mark, but the R between G and B does. On road 1 two
    // neighbouring reds leave a single mark, so the mark stands for a break and not for one
    // missing ball.
    f.ballManager->DestroyBallsColor(BALL_TYPE::COLOR3_RED);
    f.Step(kStep);
    EXPECT_EQ(f.Text(0), "G_B");
    EXPECT_EQ(f.Text(1), "G_G");
}

TEST(BallManager, InitBuildsTheChainSystem) {
    LevelSetup setup;
    setup.layout = RoadLayouts::Parallel(3);
    setup.pathMask = 0b101; // road 1 is not played
    setup.levelSpeedFactor = 2;
    // KeepCenter is entry 1 and lands on level road 2, because that is the second enabled road.
    setup.modes = {Mode::KobKob, Mode::KeepCenter};
    LevelFixture f(setup);
    f.AddScriptedSpawner(0, "RGB");
    f.AddScriptedSpawner(1, "RGBY");
    f.AddScriptedSpawner(2, "RG", 2);
    f.ballManager->debugTestCollapse = true;
    // Has to exist before Start, because the warning is logged during initialisation.
    LogCapture log;
    f.Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Enabled stress test for Collapse bug"));
    EXPECT_EQ(f.ballManager->graph.get(), f.graph);
    EXPECT_EQ(Ball::parent_transform.get(), f.ballManager->gameObject());
    // Enabled roads only, with the modes of their enabled indices.
    TrainManager& tm = f.trains();
    EXPECT_EQ(TrainManager::instance.get(), &tm);
    ASSERT_EQ(tm.roads.size(), 2u);
    EXPECT_EQ(tm.roads[1]->mode, Mode::KeepCenter);
    EXPECT_FLOAT_EQ(tm.BASE_TRAIN_SPEED, 3);
    // The link to the disabled road is skipped; the other one goes to enabled road 1.
    const SpawnManager& sm = *f.ballManager->GetSpawnManager();
    ASSERT_EQ(sm.registry.size(), 2u);
    EXPECT_EQ(sm.registry[1].road_index, 1);
    // Three balls from road 0 and two from road 2; the four meant for the disabled road do not
    // count.
    EXPECT_EQ(f.ballManager->CalcBallsFromSpawners(), 5);
}

TEST(BallManager, InitNeedsARoadGraph) {
    BallWorld world{{.ballManager = false}};
    BallManager* bm = GameObject::Create("BallManager")->AddComponent<BallManager>();
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared as well.
    try {
        bm->Init();
        ADD_FAILURE() << "initialised without a road graph";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Not found Graph component in scene");
    }
}

TEST(BallManager, WithoutASpawnersListTheLevelSpawnsNothing) {
    BallWorld world{{.ballManager = false}};
    BuildRoadScene(RoadLayouts::Straight(30));
    BallManager* bm = GameObject::Create("BallManager")->AddComponent<BallManager>();
    LogCapture log;
    // A missing list does not stop initialisation: it ends with an empty spawn manager that can
    // still be asked.
    bm->Init();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SpawnersList not found! (in BallManager)"));
    EXPECT_TRUE(bm->GetSpawnManager()->IsEmpty());
    EXPECT_EQ(bm->CalcBallsFromSpawners(), 0);
}

TEST(BallManager, CentreOfBalls) {
    BallWorld world{{.ballManager = false}};
    Ball* a = BallWorld::MakeBall('R');
    Ball* b = BallWorld::MakeBall('G');
    a->transform().SetPosition({1, 2, 0});
    b->transform().SetPosition({3, -2, 1});
    // The plain average per axis: x is (1 + 3) / 2 = 2 and z is (0 + 1) / 2 = 0.5.
    const Vec3 c = BallManager::CalcCenter({a, b});
    EXPECT_FLOAT_EQ(c.x, 2);
    EXPECT_FLOAT_EQ(c.y, 0);
    EXPECT_FLOAT_EQ(c.z, 0.5f);
}

TEST(BallManager, DestroyingItReleasesTheChainSystem) {
    LevelFixture f;
    f.AddScriptedSpawner(0, "RGB");
    f.Start();
    f.Run(0.5f, kStep);
    World::Destroy(f.ballManager->gameObject());
    // Lets the requested destruction finish before the statics are read.
    f.Step(kStep);
    EXPECT_EQ(TrainManager::instance.get(), nullptr);
    EXPECT_EQ(BallManager::instance.get(), nullptr);
    EXPECT_EQ(Ball::parent_transform.get(), nullptr);
    // Nobody routes fired balls any more.
    bool matched = false;
    EXPECT_FALSE(
        LogicEvents::RaiseBallTryInsert(BallWorld::MakeBall('R'), BallWorld::MakeBall('G'), 0, matched));
}

} // namespace
} // namespace bd
