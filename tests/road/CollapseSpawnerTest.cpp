/*
 * Checks what is thrown onto the board when balls collapse. CollapseSpawner turns the size of each
 * collapse into tries and lets one try per cycle trigger the spawner on its own object, which is a
 * recording spy here. The coin spawners sit beside the collapse watcher, wait for the end of a
 * chain and pay for it in coins. The tests raise LogicEvents themselves, but a frame has to be
 * stepped first, since the components find their partners when they start. The shooter's id, the
 * collapse counter, the coin prices and the order generator are static, so tests set them or put
 * them back.
 */
#include "road/CollapseSpawner.h"
#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "net/Connector.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "road/BonusSpawner.h"
#include "road/Bonus_Coin.h"
#include "road/CoinsCollapseSpawner.h"
#include "road/FinalShotCoinSpawner.h"
#include "road/NestedCollapseWatcher.h"
#include "road/SpawnerBase.h"
#include "tests/support/LevelFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace bd {
namespace {

constexpr float kStep = 1.0f / 60;

// A row of n green balls at y = 2, one unit apart from x on: Balls(3, 4) lies at x = 4, 5 and 6.
std::vector<Ball*> Balls(int n, float x = 0) {
    return BallWorld::Row('G', n, {x, 2, 0});
}

// Counts what it is asked to throw.
class SpySpawner final : public SpawnerBase {
    BD_TYPE(SpySpawner, SpawnerBase)

public:
    // The test sets this answer itself, to show that CollapseSpawner asks before it spawns.
    bool IsEmpty() override { return empty; }
    void Spawn(const std::vector<Ball*>&, Vec3 pos) override { at.push_back(pos); }
    bool empty = false;
    std::vector<Vec3> at;
};

// Coins of each kind on the board.
struct CoinCount {
    int coins = 0, sapphires = 0, diamonds = 0;
    int total() const { return coins + sapphires + diamonds; }
};

CoinCount CoinsOnBoard() {
    CoinCount n;
    for (const Ball* b : World::FindObjectsOfType<Ball>()) {
        // Balls already on their way out are skipped, so a caught or freed coin is not counted.
        // The type check also makes the cast below valid, because sapphires and diamonds report
        // COIN too.
        if (!b->IsLive() || b->GetBonusType() != BONUS_TYPE::COIN) continue;
        switch (std::static_pointer_cast<Bonus_Coin>(b->bonus)->type) {
        case COINT_TYPE::COIN:
            ++n.coins;
            break;
        case COINT_TYPE::SAPPHIRE:
            ++n.sapphires;
            break;
        case COINT_TYPE::DIAMOND:
            ++n.diamonds;
            break;
        }
    }
    return n;
}

// Counts every draw of the order generator (shuffles).
class CountingSource final : public RandomSource {
public:
    // Passes on real numbers from a seeded generator, so shuffles behave as usual while their
    // draws are counted.
    uint32_t Next() override {
        ++draws;
        return inner.Next();
    }
    SeededRandom inner;
    int draws = 0;
};

class CollapseSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ball::last_fire_player_id = 0;
        GameObject* object = GameObject::Create("Spawner");
        // The spy goes on the same object as the CollapseSpawner, which is where that looks for
        // the spawner to use.
        spy = object->AddComponent<SpySpawner>();
        spawner = object->AddComponent<CollapseSpawner>();
    }
    void Start(int cycle) {
        // The cycle has to be set before the step, because the component starts within it. Events
        // raised earlier would find it not yet set up.
        spawner->spawnTryCycle = cycle;
        f.Step(kStep); // started
    }
    LevelFixture f;
    SpySpawner* spy = nullptr;
    CollapseSpawner* spawner = nullptr;
};

TEST_F(CollapseSpawnerTest, CollapsesBigEnoughTryAndEveryHitSpawnsOnce) {
    Start(1);
    ASSERT_EQ(spawner->spawner.get(), spy);
    LogicEvents::OnCollapseBalls(Balls(2), true);
    EXPECT_TRUE(spy->at.empty());
    LogicEvents::OnCollapseBalls(Balls(3), true); // exactly the minimum: one try
    // A collapse gives size - 2 tries: 2 balls give none, 3 give one, 6 give four. With a cycle of
    // 1 every try hits, yet a collapse spawns at most once, so the total is 2 and not 5.
    LogicEvents::OnCollapseBalls(Balls(6), true); // four tries, one spawn
    EXPECT_EQ(spy->at.size(), 2u);
}

TEST_F(CollapseSpawnerTest, OneSpawnInEveryCycleOfTries) {
    Start(4);
    // Twelve collapses of three balls are twelve tries, or three full cycles of 4. The count is 3
    // whichever try of a cycle is the one that hits.
    for (int i = 0; i < 12; ++i)
        LogicEvents::OnCollapseBalls(Balls(3), true);
    EXPECT_EQ(spy->at.size(), 3u);
}

TEST_F(CollapseSpawnerTest, AZeroCycleNeverSpawns) {
    Start(0);
    for (int i = 0; i < 5; ++i)
        LogicEvents::OnCollapseBalls(Balls(5), true);
    EXPECT_TRUE(spy->at.empty());
}

TEST_F(CollapseSpawnerTest, OnlyThePlayersShotsAndOnlyWithSomethingToThrow) {
    Start(1);
    Ball::last_fire_player_id = 1;
    LogicEvents::OnCollapseBalls(Balls(3), true);
    EXPECT_TRUE(spy->at.empty());
    // The shooter is the player again, so the empty spawner is now the sole reason for nothing
    // being thrown.
    Ball::last_fire_player_id = 0;
    spy->empty = true;
    LogicEvents::OnCollapseBalls(Balls(3), true);
    EXPECT_TRUE(spy->at.empty());
}

TEST_F(CollapseSpawnerTest, ThrowsFromNearTheCentreOfTheCollapse) {
    Start(1);
    // The X offset spreads the position along x, but the Y offset spreads it along z, as the
    // bounds below show. In y the position rises by no more than 0.01 above the centre.
    spawner->randomSpawnOffsetX = 0.5f;
    spawner->randomSpawnOffsetY = 0.25f;
    for (int i = 0; i < 50; ++i)
        LogicEvents::OnCollapseBalls(Balls(3, 4), true); // centre (5, 2, 0)
    ASSERT_EQ(spy->at.size(), 50u);
    for (const Vec3& p : spy->at) {
        EXPECT_LE(std::abs(p.x - 5), 0.5f);
        EXPECT_GE(p.y - 2, 0);
        EXPECT_LE(p.y - 2, 0.01f);
        EXPECT_LE(std::abs(p.z), 0.25f);
    }
}

TEST_F(CollapseSpawnerTest, ReleasedItHearsNoMore) {
    Start(1);
    spawner->Release();
    // Three balls with a cycle of 1 would spawn if the component were still listening.
    LogicEvents::OnCollapseBalls(Balls(3), true);
    EXPECT_TRUE(spy->at.empty());
}

TEST(SpawnerBase, OnlyItsKindsSpawn) {
    BallWorld world{{.ballManager = false}};
    SpawnerBase* base = GameObject::Create("Base")->AddComponent<SpawnerBase>();
    // The base class has no behaviour of its own: a spawner that fails to override one of these
    // methods throws logic_error as soon as it is called.
    EXPECT_THROW(base->IsEmpty(), std::logic_error);
    EXPECT_THROW(base->Spawn({}, Vec3()), std::logic_error);
}

TEST(BonusSpawner, ThrowsABonusBallOfAListedKind) {
    LevelFixture f;
    BonusSpawner* spawner = GameObject::Create("Bonuses")->AddComponent<BonusSpawner>();
    EXPECT_TRUE(spawner->IsEmpty());
    // With no kinds listed, Spawn is harmless and makes no ball, even if the caller did not ask
    // IsEmpty first.
    spawner->Spawn({}, {1, 1, 0});
    EXPECT_TRUE(World::FindObjectsOfType<Ball>().empty());
    // A single kind in the list makes the choice of bonus certain.
    spawner->collapseBonuses = {BONUS_TYPE::COIN};
    EXPECT_FALSE(spawner->IsEmpty());
    spawner->Spawn({}, {3, 4, 0});
    const std::vector<Ball*> balls = World::FindObjectsOfType<Ball>();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0]->GetBonusType(), BONUS_TYPE::COIN);
    EXPECT_EQ(balls[0]->GetState(), Ball::State::THROWED);
    EXPECT_FLOAT_EQ(balls[0]->transform().position().x, 3);
    EXPECT_FLOAT_EQ(balls[0]->transform().position().y, 4);
}

// --- Coins for chains ------------------------------------------------------------------------

// A classic level with a duel on "DUEL", the watcher and its coin reactions.
class CoinSpawners : public ::testing::Test {
protected:
    void SetUp() override {
        Ball::last_fire_player_id = 0;
        NestedCollapseWatcher::_collapseCounter = 0;
        // Fixed prices make the split of a reward into coins, sapphires and diamonds independent
        // of the shop's current values.
        ShopDB::coinSapphireCost = 10;
        ShopDB::coinDiamondCost = 100;
        GameObject::Create("Level")->AddComponent<KobkobLevel>();
        duel = GameObject::Create("DUEL")->AddComponent<DuelComponent>();
    }
    void TearDown() override {
        // The old prices were saved by the member initialisers, which run before SetUp changes
        // them. Clearing gameId ends the network game that one of the tests starts.
        ShopDB::coinSapphireCost = sapphireCost;
        ShopDB::coinDiamondCost = diamondCost;
        Connector::instance()->gameId = 0;
    }
    // A shot of that side, then collapses of these sizes, the last one final.
    static void Chain(bool player, const std::vector<int>& sizes) {
        LogicEvents::OnBallFired.Raise(BallWorld::MakeBall('G'), player);
        // The rows lie 10 apart in x, so a coin's position tells which collapse threw it. For
        // sizes {3, 4} they cover x = 0 to 2 and 10 to 13, and the second one is flagged final.
        for (size_t i = 0; i < sizes.size(); ++i)
            LogicEvents::OnCollapseBalls(Balls(sizes[i], 10.0f * static_cast<float>(i)),
                                         i + 1 == sizes.size());
    }
    LevelFixture f;
    DuelComponent* duel = nullptr;
    const int sapphireCost = ShopDB::coinSapphireCost;
    const int diamondCost = ShopDB::coinDiamondCost;
};

TEST_F(CoinSpawners, RewardComesFromTheRowOfTheChainsCount) {
    auto* coins = f.watcher->gameObject()->AddComponent<CoinsCollapseSpawner>();
    EXPECT_EQ(coins->CalcReward(2, 10), 0); // no table
    coins->collapsePrices = {{10, 0.5f}, {20, 1}, {30, 2}};
    struct Row {
        int count, balls, reward;
    };
    // The reward is the row's price plus balls times its factor, cut to a whole number: 10 + 3 *
    // 0.5 = 11.5 gives 11, and 20 + 6 * 1 = 26. Counts past the table use the last row, so 5 gives
    // 30 + 9 * 2 = 48, and a count of 0 pays nothing.
    for (const Row& r : {Row{1, 3, 11}, Row{2, 6, 26}, Row{5, 9, 48}, Row{0, 9, 0}})
        EXPECT_EQ(coins->CalcReward(r.count, r.balls), r.reward) << "count " << r.count;
}

TEST_F(CoinSpawners, ThePlayersChainEndThrowsItsRewardFromTheLastCollapse) {
    auto* coins = f.watcher->gameObject()->AddComponent<CoinsCollapseSpawner>();
    coins->collapsePrices = {{100, 0}, {125, 1}};
    f.Step(kStep);
    ASSERT_EQ(coins->dc.get(), duel);
    Chain(true, {3, 4}); // two collapses: row 2, 125 + 7
    int c = 132, s = 0, d = 0;
    // ChangeCoins rewrites its arguments, splitting 132 among the three kinds at the prices from
    // SetUp. The test expects the same split on the board.
    GameManager::ChangeCoins(c, s, d);
    const CoinCount thrown = CoinsOnBoard();
    EXPECT_GT(thrown.total(), 0);
    EXPECT_EQ(thrown.coins, c);
    EXPECT_EQ(thrown.sapphires, s);
    EXPECT_EQ(thrown.diamonds, d);
    // Each kind from one ball of the last collapse (x 10 … 13).
    for (const Ball* b : World::FindObjectsOfType<Ball>())
        if (b->IsLive() && b->GetBonusType() == BONUS_TYPE::COIN) {
            // The last row spans x = 10 to 13, and half a unit is allowed on either side. A coin
            // from the first collapse would lie near 0 to 2.
            EXPECT_GE(b->transform().position().x, 9.5f);
            EXPECT_LE(b->transform().position().x, 13.5f);
        }
    // The opponent's chains and network games throw nothing.
    Chain(false, {3, 4});
    EXPECT_EQ(CoinsOnBoard().total(), thrown.total());
    StartNetGame(true);
    Chain(true, {3, 4});
    EXPECT_EQ(CoinsOnBoard().total(), thrown.total());
}

TEST_F(CoinSpawners, ANoughtRewardStillShufflesThePositionsForEachKind) {
    auto* coins = f.watcher->gameObject()->AddComponent<CoinsCollapseSpawner>();
    coins->collapsePrices = {{0, 0}};
    f.Step(kStep);
    auto counter = std::make_shared<CountingSource>();
    Utils::OrderRandom().SetSource(counter);
    std::vector<Vec3> sample(4);
    // Measures what one shuffle of four positions draws, matching the four balls of the collapse
    // below, and then clears the counter.
    ExtensionMethods::Shuffle(sample);
    const int perShuffle = counter->draws;
    counter->draws = 0;
    Chain(true, {4});
    // The order generator is shared, so it gets a seeded source again before other tests draw from
    // it.
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(20240601u));
    EXPECT_EQ(CoinsOnBoard().total(), 0);
    EXPECT_GT(perShuffle, 0);
    // One shuffle for each of the three kinds, even when there is nothing to throw. Skipping them
    // would shift the later draws of the shared generator and so change the order of whatever is
    // shuffled next.
    EXPECT_EQ(counter->draws, 3 * perShuffle);
}

TEST_F(CoinSpawners, TheLastShotOfATurnPaysACoinPerBall) {
    auto* final = f.watcher->gameObject()->AddComponent<FinalShotCoinSpawner>();
    f.Step(kStep);
    // Shots are still left in this turn, so the chain's end pays nothing.
    duel->SetShootCounter(2);
    Chain(true, {3});
    EXPECT_EQ(CoinsOnBoard().total(), 0);
    duel->SetShootCounter(0);
    // With the counter at 0 this is the last shot, and the balls of the whole chain are paid for:
    // 3 + 4 = 7, not just the 4 of the final collapse.
    Chain(true, {3, 4});
    EXPECT_EQ(CoinsOnBoard().coins, 7);
    Chain(false, {3});
    EXPECT_EQ(CoinsOnBoard().coins, 7);
    EXPECT_EQ(final->dc.get(), duel);
}

TEST(CoinSpawnersWithoutADuel, SayTheyNeedOne) {
    LevelFixture f;
    // The capture has to exist before the step, since the components look for the duel and
    // complain when they start. Each of the two logs one error.
    LogCapture log;
    f.watcher->gameObject()->AddComponent<CoinsCollapseSpawner>();
    f.watcher->gameObject()->AddComponent<FinalShotCoinSpawner>();
    f.Step(kStep);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Need DuelComponent."));
}

} // namespace
} // namespace bd
