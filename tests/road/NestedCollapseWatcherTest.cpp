/*
 * Checks how the watcher joins a shot and the collapses after it into one chain: its running
 * totals, the moment it ends, the side it belongs to and the reactions it sets off. Most tests
 * raise the logic events directly through Chain instead of playing real matches, and read the
 * outcome from the event lines recorded by LevelFixture. Tests of the chain's end by time also
 * step frames. The collapse counter, the last shooter and the build flags are static state that
 * outlives a test, so the fixture resets them.
 */
#include "road/NestedCollapseWatcher.h"
#include "duel/DuelComponent.h"
#include "duel/SpellInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "road/NCAddShotSpawner.h"
#include "road/NCCoinSpawner.h"
#include "road/NestedCollapseSpawner.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "screens/states/States.h"
#include "tests/support/LevelFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

constexpr float kStep = 1.0f / 60;

// `n` loose balls of one colour in a row along x from `x`.
std::vector<Ball*> Balls(int n, float x = 0) {
    return BallWorld::Row('R', n, {x, 1, 0});
}

// A shot of that side, then collapses of these sizes, the last one final.
void Chain(bool player, const std::vector<int>& sizes) {
    // The shot has to come before the collapses, since it tells the watcher whose chain follows.
    LogicEvents::OnBallFired.Raise(BallWorld::MakeBall('R'), player);
    // Only the last size is sent as final: {3, 4, 3} raises false, false, true, and the final one
    // closes the chain without a frame being stepped.
    for (size_t i = 0; i < sizes.size(); ++i)
        LogicEvents::OnCollapseBalls(Balls(sizes[i]), i + 1 == sizes.size());
}

// Records what it is asked to spawn.
class SpyReaction final : public NestedCollapseSpawner {
    BD_TYPE(SpyReaction, NestedCollapseSpawner)

public:
    // Called for each collapse of a chain, while Spawn below is called once the chain is long
    // enough; the two lists keep these apart.
    void OnNextCollapse(int count, bool, int) override { next.push_back(count); }
    void Spawn(int count, bool, int) override { spawned.push_back(count); }
    std::vector<int> next;
    std::vector<int> spawned;
};

// Coins are balls with a bonus type, so they are found among the balls; those that are no longer
// live are left out.
int CoinsOnBoard() {
    int n = 0;
    for (const Ball* b : World::FindObjectsOfType<Ball>())
        if (b->IsLive() && b->GetBonusType() == BONUS_TYPE::COIN) ++n;
    return n;
}

class Watcher : public ::testing::Test {
protected:
    void SetUp() override {
        NestedCollapseWatcher::_collapseCounter = 0;
        Ball::last_fire_player_id = 0;
    }
    // Some tests switch on the debug build; the default flags are put back so that later tests do
    // not inherit it.
    void TearDown() override { Platform::SetBuild(BuildFlags{}); }
    LevelFixture f;
};

TEST_F(Watcher, CountsTheCollapsesAndBallsOfOneChain) {
    Chain(true, {3, 4, 3});
    // The two numbers are the collapses and the balls so far: 3, then 3 + 4 = 7, then 7 + 3 = 10.
    // The end repeats the last totals, and afterwards the watcher's own ball count is back at 0.
    EXPECT_TRUE(f.InOrder({"chain-next:1,3", "chain-next:2,7", "chain-next:3,10", "chain-end:3,10"}));
    EXPECT_EQ(f.Count("chain-next"), 3);
    EXPECT_EQ(f.Count("chain-end"), 1);
    EXPECT_FALSE(f.watcher->IsCollapsingActive());
    EXPECT_EQ(f.watcher->balls_collapsed, 0);
}

TEST_F(Watcher, TellsWhoseChainItIs) {
    Chain(false, {3});
    // Comparing with the last index also proves that nothing is recorded after the end of the
    // chain.
    EXPECT_EQ(f.Find("chain-end:1,3:enemy"), static_cast<int>(f.events.size()) - 1);
}

TEST_F(Watcher, AChainEndsAtTheFirstFrameWithoutAMatchingGap) {
    f.Start();
    LogicEvents::OnBallFired.Raise(BallWorld::MakeBall('R'), true);
    // Not final, so the chain stays open until a frame finds no gap that could still collapse.
    LogicEvents::OnCollapseBalls(Balls(3), false);
    EXPECT_TRUE(f.watcher->IsCollapsingActive());
    EXPECT_EQ(f.Count("chain-end"), 0);
    f.Step(kStep);
    EXPECT_EQ(f.Count("chain-end"), 1);
    EXPECT_GE(f.Find("chain-end:1,3"), 0);
}

TEST_F(Watcher, AMatchingGapKeepsTheChainOpen) {
    f.AddScriptedSpawner(0, "RGBR");
    f.Start();
    ASSERT_TRUE(f.RunUntil([&] { return f.TrainOn(0) && f.AllRolledOut(); }, 10, kStep));
    // The list is taken before either ball is excluded, so indices 1 and 2 still mean the G and B
    // in the middle. Without them an R faces an R across a gap, which can collapse once it closes.
    const std::vector<Ball*> balls = f.TrainOn(0)->GetWagonBalls();
    f.trains().ExcludeBallFromTrain(balls[1]);
    f.trains().ExcludeBallFromTrain(balls[2]);
    f.Step(kStep);
    ASSERT_TRUE(f.trains().IsCanMatchCollapse());
    LogicEvents::OnCollapseBalls(Balls(3), false);
    f.Step(kStep);
    EXPECT_EQ(f.Count("chain-end"), 0);
    EXPECT_TRUE(f.watcher->IsCollapsingActive());
}

TEST_F(Watcher, TakesThePositionsBeforeAnyBallIsPooled) {
    // A listener of the collapse's end that runs before the watcher's and ends the balls
    // elsewhere, as the ball manager does.
    GameObject* other = GameObject::Create("Other");
    World::Destroy(f.watcher);
    f.Step(kStep);
    // Has to be added before the new watcher, so that it is the first to hear the end and moves
    // the balls to x 50. The watcher must still hold 10, 11 and 12.
    auto early = LogicEvents::OnCollapseBallsEnd.Add([](const LogicEvents::BallList& balls, bool) {
        for (Ball* b : balls) {
            b->transform().SetPosition({50, 50, 0});
            b->DestroyBall(false);
        }
    });
    auto* watcher = other->AddComponent<NestedCollapseWatcher>();
    const std::vector<Ball*> balls = Balls(3, 10);
    LogicEvents::OnCollapseBalls(balls, true);
    ASSERT_EQ(watcher->lastCollapsePositions.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(watcher->lastCollapsePositions[static_cast<size_t>(i)].x,
                        10.0f + static_cast<float>(i));
}

TEST_F(Watcher, ReactionCountsGrowWithTheChain) {
    auto* spy = f.watcher->gameObject()->AddComponent<SpyReaction>();
    spy->minTriggerCollapses = 2;
    spy->countsStepMultiplier = 2;
    for (int n = 1; n <= 5; ++n)
        Chain(true, std::vector<int>(static_cast<size_t>(n), 3));
    // Chains of 1 to 5 collapses: the first is below the minimum of 2, lengths 2 and 3 spawn 1,
    // lengths 4 and 5 spawn 2. `next` hears 1 + 2 + 3 + 4 + 5 = 15 collapses, including those
    // below the minimum.
    EXPECT_EQ(spy->spawned, (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(spy->next.size(), 15u);

    struct Row {
        int fixed, multiplier, collapses, count;
    };
    // A fixed count of 4 wins over growth; -1 turns to growth. Multiplier 0 stays at 1, and
    // multiplier 3 adds one for each three collapses past the first: 7 gives 1 + 6 / 3 = 3.
    for (const Row& r : {Row{4, 1, 3, 4}, Row{-1, 0, 6, 1}, Row{-1, 3, 7, 3}}) {
        spy->minTriggerCollapses = 1;
        spy->spawnCountsForCollapses = r.fixed;
        spy->countsStepMultiplier = r.multiplier;
        EXPECT_EQ(spy->CountForCollapses(r.collapses), r.count);
    }
    // Disabled, it hears nothing.
    spy->SetEnabled(false);
    spy->spawned.clear();
    Chain(true, {3, 3});
    EXPECT_TRUE(spy->spawned.empty());
}

// A duel level: the duel component on "DUEL" and the panel's spell caster, made before the
// watcher looks for them.
class DuelWatcher : public Watcher {
protected:
    void SetUp() override {
        Watcher::SetUp();
        // The fixture's own watcher was made before the duel objects, so it is replaced by one
        // added after them.
        World::Destroy(f.watcher);
        f.Step(kStep);
        duel = GameObject::Create("DUEL")->AddComponent<DuelComponent>();
        GameObject::Create("Panel")->AddComponent<SpellInstance>();
        watcher = GameObject::Create("Watcher")->AddComponent<NestedCollapseWatcher>();
        BuildFlags debug;
        debug.debugBuild = true;
        Platform::SetBuild(debug);
        States::local_mp_Statistic.CountComboP1 = 0;
    }
    // The icon is recognised by the separator line it leaves in the log, so the count depends on
    // that exact text.
    static int Icons(const LogCapture& log) {
        int n = 0;
        for (const LogEntry& e : log.Entries())
            if (e.message == "--------------------------") ++n;
        return n;
    }
    DuelComponent* duel = nullptr;
    NestedCollapseWatcher* watcher = nullptr;
};

TEST_F(DuelWatcher, ThePlayersLongChainShowsAnIconFromTheThirdCollapseOn) {
    ASSERT_EQ(watcher->DC.get(), duel);
    ASSERT_TRUE(watcher->SI.alive());
    LogCapture log;
    Chain(true, {3, 3});
    EXPECT_EQ(Icons(log), 0);
    f.Step(kStep);                // a frame without a chain starts the icon count again
    Chain(true, {3, 3, 3, 3, 3}); // icons at the third, fourth and fifth collapse
    EXPECT_EQ(Icons(log), 3);
    // The counter goes up once for the long chain, not once per icon, and the chain of two leaves
    // it alone.
    EXPECT_EQ(States::local_mp_Statistic.CountComboP1, 1);
}

TEST_F(DuelWatcher, TheOpponentsChainsShowNoIcon) {
    duel->is_current_player = false;
    LogCapture log;
    Chain(false, {3, 3, 3, 3, 3});
    EXPECT_EQ(Icons(log), 0);
}

// The same spell caster, debug flag and chain as in the duel test, but this test adds no
// DuelComponent.
TEST_F(Watcher, OutsideDuelsNoIconIsShown) {
    GameObject::Create("Panel")->AddComponent<SpellInstance>();
    BuildFlags debug;
    debug.debugBuild = true;
    Platform::SetBuild(debug);
    LogCapture log;
    Chain(true, {3, 3, 3, 3, 3});
    for (const LogEntry& e : log.Entries())
        EXPECT_NE(e.message, "--------------------------");
}

TEST(NCAddShotSpawner, RewardsTheSidesItTargets) {
    BallWorld world{{.ballManager = false}};
    LogCapture log;
    GameObject* object = GameObject::Create("Watcher");
    object->AddComponent<NestedCollapseWatcher>();
    auto* shots = object->AddComponent<NCAddShotSpawner>();
    // The missing duel is only logged; the component stays usable, and the choice of sides below
    // does not depend on it.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "For NCAddShotSpawner need DuelComponent"));
    using Side = NCAddShotSpawner::TARGET_SIDE;
    struct Row {
        Side side;
        bool player, enemy;
    };
    for (const Row& r :
         {Row{Side::BOTH, true, true}, Row{Side::PLAYER, true, false}, Row{Side::ENEMY, false, true}}) {
        shots->targetSide = r.side;
        EXPECT_EQ(shots->AddsShotsFor(true), r.player);
        EXPECT_EQ(shots->AddsShotsFor(false), r.enemy);
    }
}

TEST_F(Watcher, CoinReactionThrowsFromEveryCollapseOfThePlayersChain) {
    GameObject::Create("Level")->AddComponent<KobkobLevel>();
    auto* coins = f.watcher->gameObject()->AddComponent<NCCoinSpawner>();
    coins->minCollapseForSpawn = 2;
    Chain(true, {3, 4});
    // One coin for each ball of a collapse that reaches the minimum: the 3 balls of the first give
    // none, the 4 of the second give 4. The opponent's equal chain then adds nothing.
    EXPECT_EQ(CoinsOnBoard(), 4); // the second collapse only
    Chain(false, {3, 4});
    EXPECT_EQ(CoinsOnBoard(), 4);
}

} // namespace
} // namespace bd
