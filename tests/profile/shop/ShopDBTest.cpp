/*
 * Checks the shop's rules on small hand-made tables: prices and discounts, lives, level gates,
 * sale records, upgrades and the discount timer. Tests write service values straight into the live
 * table, while prices and bundles go through the server queue and need an Update before they
 * count. Pricing calls share an in-out percent d: where a discount applies, -1 asks for a floating
 * one computed from the player's gold, and a value of 0 or more is used as given. Since the state
 * is static, the fixture clears it both before and after a test.
 */
#include "profile/shop/ShopDB.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/StarsDB.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "tests/foundation/GameManagerFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

using I = ShopDB::SERVICE_INDEXES;

// Takes effect at once, without the queue or an Update. The resize lets it work on an emptied
// table: new entries start at 0 and existing ones keep their values. A later ApplyDefaults
// discards what was set.
void SetService(I i, int v) {
    ShopDB::intParamsArray.resize(ShopDB::SERVICE_COUNT);
    ShopDB::intParamsArray[static_cast<size_t>(i)] = v;
}

// Empty live tables and editor-set lists, no profile, an empty store.
class ShopDBTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override {
        Clear();
        // Clear does not touch GamePrefs, so the steps and periods that tests change are put back
        // here.
        GamePrefs::instance()->FLOAT_DROP_STEP = 5;
        GamePrefs::instance()->LIKE_LEVELS_PERIOD = 5;
    }
    static void Clear() {
        Prefs::OpenMemory();
        Profile::current.reset();
        GameManager::netGame = false;
        // Must run before the defaults are applied, otherwise the old overrides would replace them
        // at the first Update of the next test.
        ShopDB::Update(); // drops what an earlier test left pending
        ShopDB::needSaveTables = false;
        ShopDB::paramsArrayUpdated = false;
        ShopDB::defTables = DefaultTables{};
        ShopDB::ApplyDefaults();
        ShopDB::bonusFrom.clear();
        ShopDB::bonusIconNames.clear();
        ShopDB::bonusDescLocIDs.clear();
        ShopDB::adwancedRockets.clear();
        ShopDB::curRegion = 0;
        ShopDB::BONUS_ATTACK = 25;
        ShopDB::BONUS_LIFE = 25;
        ShopDB::BONUSATTACK_UPGLEVELFACTOR = 4;
        ShopDB::BONUSLIFE_UPGLEVELFACTOR = 4;
    }
    // Installs a new profile, so settings made on the previous one are gone. The returned
    // reference stays good only while Profile::current holds this profile.
    static Profile& WithGold(int gold) {
        Profile::current = std::make_shared<Profile>();
        Profile::current->goldMoney = gold;
        return *Profile::current;
    }
};

TEST_F(ShopDBTest, ClearPrefsDeletesOnlyTheShopsKeys) {
    for (const char* key : {"PRCNT", "SRVC", "BONPRSC", "CRSTPRSC", "BNDLPRCS"})
        Prefs::SetString(key, "x");
    for (int i = 0; i < 4; ++i)
        Prefs::SetString("PRMSARRAY" + std::to_string(i), "p");
    // The profile's progress lives in the same store, so clearing the shop must go key by key and
    // not wipe the store.
    Prefs::SetString("Rockets", "Cannon,");
    Prefs::SetInt("CurLevel", 12);

    ShopDB::ClearPrefs();

    for (const char* key : {"PRCNT", "SRVC", "BONPRSC", "CRSTPRSC", "BNDLPRCS", "PRMSARRAY0", "PRMSARRAY3"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetString("Rockets"), "Cannon,");
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 12);
}

TEST_F(ShopDBTest, BonusesWithoutEntryAreAlwaysValid) {
    // The list of unlock levels is still empty at this point, and a bonus without an entry is open
    // from level 1.
    for (BONUS bonus : {BONUS::ADD_STEP, BONUS::BOMB_BALL, BONUS::PLUS_ONE_TO_ALL})
        EXPECT_TRUE(ShopDB::IsBonusValidForLevel(bonus, 1));
    ShopDB::bonusFrom = {{BONUS::ATTACK, 12}, {BONUS::SHIELD, 20}, {BONUS::ATTACK, 1}};
    EXPECT_FALSE(ShopDB::IsBonusValidForLevel(BONUS::ATTACK, 11)); // the first entry decides
    EXPECT_TRUE(ShopDB::IsBonusValidForLevel(BONUS::ATTACK, 12));
    // The result follows the entries and does not merge repeats: ATTACK is listed twice and comes
    // back twice, while SHIELD waits for level 20.
    EXPECT_EQ(ShopDB::GetValidBonuses(12), (std::vector<BONUS>{BONUS::ATTACK, BONUS::ATTACK}));
    EXPECT_EQ(ShopDB::GetBonusUnblockLevel(BONUS::SHIELD), 20);
    EXPECT_EQ(ShopDB::GetBonusUnblockLevel(BONUS::LIFE), 0);
}

TEST_F(ShopDBTest, CoinWorthsAndBombRadiusDefaults) {
    EXPECT_EQ(ShopDB::coinCost, 1);
    EXPECT_EQ(ShopDB::coinSapphireCost, 2);
    EXPECT_EQ(ShopDB::coinDiamondCost, 3);
    EXPECT_FLOAT_EQ(ShopDB::BONUS_BOMB_RADIUS, 1);
    // These numbers are positions in the stored and server-sent table. Inserting a value in the
    // middle of the enum would make existing data be read under the wrong names; 53 is the last
    // slot of 54.
    EXPECT_EQ(static_cast<int>(I::UNBLOCK7_AND_NEXT), 47);
    EXPECT_EQ(static_cast<int>(I::NET_EXT_LIFES_COUNT), 53);
}

TEST_F(ShopDBTest, LifeCountsFollowTheProfileAndTheGame) {
    // An empty table reads as 0 instead of being indexed out of bounds.
    ShopDB::intParamsArray.clear();
    EXPECT_EQ(ShopDB::GetServiceParam(I::LIFES_COUNT), 0);
    SetService(I::LIFES_COUNT, 5);
    SetService(I::EXT_LIFES_COUNT, 8);
    SetService(I::NET_LIFES_COUNT, 3);
    SetService(I::NET_EXT_LIFES_COUNT, 6);
    SetService(I::RESTORE_ONE_LIFE_TIME, 30);
    SetService(I::RESTORE_ONE_NETLIFE_TIME, 20);
    EXPECT_EQ(ShopDB::LIFE_RESTORE_TIME(), 30);
    EXPECT_EQ(ShopDB::NET_LIFE_RESTORE_TIME(), 20);

    // With no profile the plain counts apply, as if nothing had been extended.
    EXPECT_EQ(ShopDB::MAX_LIFES(), 5);
    EXPECT_EQ(ShopDB::NET_MAX_LIFES(), 3);
    Profile::current = std::make_shared<Profile>();
    Profile::current->extendedLife = true;
    EXPECT_EQ(ShopDB::MAX_LIFES(), 8);
    // MAX_LIFES switches to the network counts during a network game but still looks at
    // extendedLife, giving 6 and, with the flag off, 3.
    GameManager::netGame = true;
    EXPECT_EQ(ShopDB::MAX_LIFES(), 6);
    Profile::current->extendedLife = false;
    EXPECT_EQ(ShopDB::MAX_LIFES(), 3);
    GameManager::netGame = false;
    // NET_MAX_LIFES goes by extendedNetLife instead, and gives network counts even outside a
    // network game.
    Profile::current->extendedNetLife = true;
    EXPECT_EQ(ShopDB::NET_MAX_LIFES(), 6);
}

TEST_F(ShopDBTest, DropPriceByProcentRoundsDownAndClampsThePercent) {
    struct Case {
        int price, d, want;
    } cases[] = {{30, 33, 20}, {100, 0, 100}, {100, -5, 100}, {100, 100, 0}, {100, 150, 0}, {99, 50, 49}};
    for (const Case& c : cases)
        EXPECT_EQ(ShopDB::DropPriceByProcent(c.price, c.d), c.want) << c.price << " at " << c.d;
}

TEST_F(ShopDBTest, FloatingDiscountIsTheDeepestStepStillOutOfReach) {
    SetService(I::PRDROP_COMMON, 30);
    SetService(I::MIN_FLOAT_DROP, 10);
    WithGold(1000);
    // 1000 gold already covers a price of 800, so there is no discount to tempt with.
    EXPECT_EQ(ShopDB::CalcCurrentDropProcentForPrice(800, I::PRDROP_COMMON), 0);
    int d = -1;
    EXPECT_EQ(ShopDB::ApplyOrCalcDropProcentToPrice(800, I::PRDROP_COMMON, d), 800);
    EXPECT_EQ(d, 0);

    WithGold(75);
    // Steps of 5 run from 10 up to 30 percent. At 20 % the price is 80, still above 75 gold; at 25
    // % it would be 75 and affordable, so 20 is the answer.
    EXPECT_EQ(ShopDB::CalcCurrentDropProcentForPrice(100, I::PRDROP_COMMON), 20);
    WithGold(60);
    // Even the full 30 % leaves a price of 70 against 60 gold, so the limit from the table
    // decides.
    EXPECT_EQ(ShopDB::CalcCurrentDropProcentForPrice(100, I::PRDROP_COMMON), 30);
    d = -1;
    EXPECT_EQ(ShopDB::ApplyOrCalcDropProcentToPrice(100, I::PRDROP_COMMON, d), 70);
    EXPECT_EQ(d, 30);
    d = 10; // a given percent is applied as it is
    EXPECT_EQ(ShopDB::ApplyOrCalcDropProcentToPrice(100, I::PRDROP_COMMON, d), 90);
    EXPECT_EQ(d, 10);

    WithGold(75);
    // A step of zero or less would make no progress towards the limit, and is answered with no
    // discount.
    for (int step : {0, -5}) {
        GamePrefs::instance()->FLOAT_DROP_STEP = step;
        EXPECT_EQ(ShopDB::CalcCurrentDropProcentForPrice(100, I::PRDROP_COMMON), 0) << step;
    }
}

TEST_F(ShopDBTest, NegativeTableValuesPriceAsZero) {
    SetService(I::RESCUE_LIFE, -50);
    SetService(I::PRDROP_COMMON, -10);
    // The two prices are padded with zeros to six. ATTACK takes the first and SHIELD the second.
    ShopDB::SetBonusPrices(std::vector<int32_t>{-7, 10});
    ShopDB::Update();
    WithGold(0);
    int d = -1;
    EXPECT_EQ(ShopDB::GetCostRescueLife(d), 0);
    // The computed percent is written back, so d must be set to -1 again before the next call that
    // should compute one.
    d = -1;
    EXPECT_EQ(ShopDB::GetBonusPrice(BONUS::ATTACK, d), 0);
    EXPECT_EQ(d, 0);
    d = 0;
    EXPECT_EQ(ShopDB::GetBonusPrice(BONUS::SHIELD, d), 10);
}

TEST_F(ShopDBTest, BundlesArePricedByTheirKind) {
    ShopDB::SetBonusPrices(std::vector<int32_t>{10, 20, 30, 40, 50, 60});
    ShopDB::Update();
    SetService(I::PRDROP_COMMON, 30);
    // Gold well above the prices keeps the floating discount at zero, so the results below come
    // from the bundle rules alone.
    WithGold(1000);
    ShopDB::Bundle two;
    two.bonuses = {{BONUS::ATTACK, 2}};
    two.crystalPriceOrBundleDiscount = 25;
    int d = -1;
    EXPECT_EQ(ShopDB::GetBundlePrice(two, d), 15); // 2 x 10, less the bundle's 25 %
    EXPECT_EQ(d, 25);

    ShopDB::Bundle one;
    one.bonuses = {{BONUS::ATTACK, 1}};
    // For a single bonus with a count of 1 the bundle's own 50 % is ignored: 10 less the caller's
    // 10 % is 9.
    one.crystalPriceOrBundleDiscount = 50;
    d = 10;
    EXPECT_EQ(ShopDB::GetBundlePrice(one, d), 9); // the bonus price under the caller's rule
    EXPECT_EQ(d, 10);

    ShopDB::Bundle pack;
    pack.crystals = 30;
    pack.crystalPriceOrBundleDiscount = 45;
    d = -1;
    // In a crystal pack the shared field is the price itself, not a percent, and d is left
    // untouched.
    EXPECT_EQ(ShopDB::GetBundlePrice(pack, d), 45);
    EXPECT_EQ(d, -1);
    EXPECT_TRUE(pack.IsCrystal());

    ShopDB::Bundle mixed;
    mixed.bonuses = {{BONUS::SHIELD, 1}, {BONUS::ADD_STEP, 2}};
    d = -1;
    // One SHIELD at 20 plus two ADD_STEP at 60 each make 140.
    EXPECT_EQ(ShopDB::GetBundlePrice(mixed, d), 140);
    EXPECT_TRUE(mixed.IsMutlyBonus());

    d = -1;
    EXPECT_EQ(ShopDB::GetBundlePrice(ShopDB::Bundle{}, d), 0);
    // These kinds have no entry among the six prices, and cost 0 whatever percent is passed in.
    for (BONUS b : {BONUS::POWERUP, BONUS::BOMB_BALL, BONUS::NONE, BONUS::HP_REGENERATION}) {
        for (int drop : {-1, 0, 50}) {
            d = drop;
            EXPECT_EQ(ShopDB::GetBonusPrice(b, d), 0) << static_cast<int>(b);
        }
    }
}

TEST_F(ShopDBTest, NetworkLivesAreNeverDiscounted) {
    SetService(I::COST_RESTORE_LIFES, 100);
    SetService(I::COST_RESTORE_NET_LIFES, 80);
    SetService(I::EXTENDED_LIFES, 300);
    SetService(I::EXTENDED_NET_LIFES, 200);
    SetService(I::PRDROP_COMMON, 30);
    SetService(I::PRDROP_EXTLIFES, 20);
    WithGold(10);
    int d = -1;
    // The price of 100 is far above 10 gold, so the full PRDROP_COMMON applies: 70. Extending
    // lives is limited by its own PRDROP_EXTLIFES instead, and 300 less 20 % is 240.
    EXPECT_EQ(ShopDB::GetCostFullLifes(d), 70);
    EXPECT_EQ(d, 30);
    d = -1;
    EXPECT_EQ(ShopDB::GetCostExtendLifes(d), 240);
    GameManager::netGame = true;
    d = -1;
    // In a network game the price comes straight from the table. The percent is neither read nor
    // written, so a given 50 leaves both 200 and d as they were.
    EXPECT_EQ(ShopDB::GetCostFullLifes(d), 80);
    EXPECT_EQ(d, -1);
    d = 50;
    EXPECT_EQ(ShopDB::GetCostExtendLifes(d), 200);
    EXPECT_EQ(d, 50);
}

TEST_F(ShopDBTest, SaleRecordsShowOnlyWhileTheSaleRuns) {
    auto make = [](int code, int from, int to) {
        ShopDB::Bundle b;
        b.bonuses = {{BONUS::ATTACK, 2}};
        b.serverCode = code;
        b.fromLevel = from;
        b.toLevel = to;
        return b;
    };
    const std::vector<ShopDB::Bundle> list = {make(-1, 0, 100), make(50, 0, 100), make(500, 0, 100),
                                              make(1000, 0, 100), make(-1, 20, 30)};
    // The server code decides: 50 and 1000 mark sale records, while -1 and 500 are ordinary ones.
    EXPECT_FALSE(list[0].isSale());
    EXPECT_TRUE(list[1].isSale());
    EXPECT_FALSE(list[2].isSale());
    EXPECT_TRUE(list[3].isSale());
    auto codes = [](const std::vector<ShopDB::Bundle>& got) {
        std::vector<int> out;
        for (const ShopDB::Bundle& b : got)
            out.push_back(b.serverCode);
        return out;
    };
    Profile& p = WithGold(0);
    p.saleEndTime = FileTime::Now() + std::chrono::hours(1);
    // At level 10 the last record, for levels 20 to 30, is filtered out even though the sale is
    // running.
    EXPECT_EQ(codes(ShopDB::FilterBundlesByLevel(list, 10)), (std::vector<int>{-1, 50, 500, 1000}));
    p.saleEndTime = FileTime::Now() - std::chrono::minutes(1);
    // Once the end time has passed, 50 and 1000 disappear and the order of the rest is kept.
    EXPECT_EQ(codes(ShopDB::FilterBundlesByLevel(list, 10)), (std::vector<int>{-1, 500}));
    EXPECT_EQ(codes(ShopDB::FilterBundlesByLevel(list, 25)), (std::vector<int>{-1, 500, -1}));

    // An ordinary bundle of one ATTACK at 10 % for levels 5 to 9, so level 5 is the first at which
    // it can be offered.
    ShopDB::SetBundles(std::vector<ShopDB::BundleInfo>{{-1, 1, 0, 0, 0, 0, 0, 10, 5, 9}});
    ShopDB::Update();
    p.cur_level = 5;
    p.cur_level_played = true;
    EXPECT_TRUE(ShopDB::IsNewBundles());
    EXPECT_EQ(ShopDB::GetBundlesSet().size(), 1u);
    // Being on level 5 is not enough: until it has been played, the bundle counts as out of range
    // and the set is empty.
    p.cur_level_played = false;
    EXPECT_FALSE(ShopDB::IsNewBundles());
    EXPECT_TRUE(ShopDB::GetBundlesSet().empty());
}

TEST_F(ShopDBTest, IconAndTextKeysOfBonuses) {
    ShopDB::bonusIconNames = {"AddStep", "Attack"};
    ShopDB::bonusDescLocIDs = {"B0", "B1", "B2"};
    EXPECT_EQ(ShopDB::GetIconFrameName(BONUS::NONE), "");
    EXPECT_EQ(ShopDB::GetIconFrameName(BONUS::ADD_STEP), "AddStep");
    EXPECT_EQ(ShopDB::GetIconFrameName(BONUS::ATTACK), "Attack");
    // A bonus beyond the end of the short list gives empty text instead of a read past it.
    EXPECT_EQ(ShopDB::GetIconFrameName(BONUS::SHIELD), "");
    EXPECT_EQ(ShopDB::GetBonusDescLocID(BONUS::ATTACK), "B2");
    EXPECT_EQ(ShopDB::GetShortBonusDescLocID(BONUS::ADD_STEP), "B1_SHORT");
}

TEST_F(ShopDBTest, AttackAndLifeBonusesGrowWithUpgradesFromLevel92) {
    Profile& p = WithGold(0);
    p.cur_level = 91;
    // Up to level 91 the fixed value of 25 holds and the upgrade level has no influence.
    p.currentShopUpgrades.attackLevel = 3;
    EXPECT_EQ(ShopDB::GetCurrentBonusAttack(), 25);
    EXPECT_EQ(ShopDB::GetCurrentBonusLife(), 25);
    p.cur_level = 92;
    p.currentShopUpgrades.attackLevel = 0;
    // From level 92 the bonus is the factor times the upgrade level plus one, so with no upgrades
    // it is 4 x 1 and drops below the earlier 25.
    EXPECT_EQ(ShopDB::GetCurrentBonusAttack(), 4);
    p.currentShopUpgrades.lifeLevel = 1;
    ShopDB::BONUSLIFE_UPGLEVELFACTOR = 2.5f;
    // 2.5 x 2 is exactly 5, while 2.6 x 2 is 5.2 and becomes 6.
    EXPECT_EQ(ShopDB::GetCurrentBonusLife(), 5);
    ShopDB::BONUSLIFE_UPGLEVELFACTOR = 2.6f;
    EXPECT_EQ(ShopDB::GetCurrentBonusLife(), 6); // rounded up
}

TEST_F(ShopDBTest, RateThePromptEveryPeriodFromItsLevel) {
    EXPECT_FALSE(ShopDB::IsLikeLevel(9, 10, 5));
    EXPECT_TRUE(ShopDB::IsLikeLevel(10, 10, 5));
    EXPECT_FALSE(ShopDB::IsLikeLevel(12, 10, 5));
    EXPECT_TRUE(ShopDB::IsLikeLevel(15, 10, 5));
    // A period of 0 means a single prompt at the starting level, and must not be used as a
    // divisor.
    EXPECT_TRUE(ShopDB::IsLikeLevel(10, 10, 0));
    EXPECT_FALSE(ShopDB::IsLikeLevel(15, 10, 0));
    // This edition is the premium one: it never asks.
    SetService(I::LIKE_FROM_LEVEL, 10);
    WithGold(0);
    EXPECT_FALSE(ShopDB::IsNeedLike(10));
}

TEST_F(ShopDBTest, DiscountActionEndsAtItsMomentAndForBadText) {
    // Five strings are needed so that index 4, the end of the action, exists and can be set.
    ShopDB::defTables.table7 = {"", "", "", "", ""};
    ShopDB::ApplyDefaults();
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The end is sent as decimal text in milliseconds since the epoch. It counts at once here,
    // without an Update.
    ShopDB::SetParamArrayValue(4, std::to_string((now + std::chrono::hours(2)).count()));
    EXPECT_TRUE(ShopDB::IsDiscountActionNotEnd());
    // Slightly less than two hours remain by the time of the call, hence the bound of 119 minutes.
    EXPECT_GT(ShopDB::GetDiscountTime(), std::chrono::minutes(119));
    ShopDB::SetParamArrayValue(4, std::to_string((now - std::chrono::hours(2)).count()));
    EXPECT_FALSE(ShopDB::IsDiscountActionNotEnd());
    // Text that is not a whole number is refused completely, so 12x is not read as 12. The
    // remaining time is then negative, as for an action that is over.
    for (const char* bad : {"", "soon", "12x", "0"}) {
        ShopDB::SetParamArrayValue(4, bad);
        EXPECT_FALSE(ShopDB::IsDiscountActionNotEnd()) << bad;
        EXPECT_LT(ShopDB::GetDiscountTime().count(), 0) << bad;
    }
}

TEST_F(ShopDBTest, GoldProductsComeFromTheDefaultTable) {
    DefaultTables& t = ShopDB::defTables;
    // The key goes into the live default tables through the reference t, and must be there before
    // enc is first used.
    t.iCount = 0x2A2A2A2Au;
    auto enc = [&t](int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) ^ t.iCount); };
    // Twelve products, two more than the ten that some calls look at. Those with index 1, 4, 7 and
    // 10 are disabled; counts are 100 to 1200, numeric ids 40 to 51, and the discount equals the
    // index.
    for (int i = 0; i < 12; ++i)
        t.table1.push_back(
            {enc(i % 3 != 1), enc(100 * (i + 1)), "g." + std::to_string(i), enc(i + 40), enc(i)});
    ShopDB::ApplyDefaults();
    ASSERT_EQ(ShopDB::golds.size(), 12u);
    EXPECT_EQ(ShopDB::GetEnabledGolds().size(), 7u); // of the first ten: 0 2 3 5 6 8 9
    EXPECT_EQ(ShopDB::GetProductsIDs().size(), 12u);
    EXPECT_EQ(ShopDB::GetProductsVeltaroIDs().size(), 10u);
    EXPECT_EQ(ShopDB::GetProductsVeltaroIDs()[3], 43);
    EXPECT_EQ(ShopDB::GetGoldDiscount("g.5"), 5);
    EXPECT_EQ(ShopDB::GetGoldDiscount("none"), 0);
    EXPECT_EQ(ShopDB::GetGold("none"), nullptr);
    ShopDB::SetPrice("g.2", "$1.99");
    ShopDB::SetPrice("none", "$9");
    EXPECT_EQ(ShopDB::golds[2].price, "$1.99");
    // Prices are assigned by position, and a list shorter than the products leaves the remaining
    // ones as they were.
    ShopDB::SetPrices({"a", "b"});
    EXPECT_EQ(ShopDB::golds[1].price, "b");
    EXPECT_EQ(ShopDB::golds[2].price, "$1.99");
    EXPECT_EQ(t.GetCount(4), 500);
    EXPECT_EQ(t.GetCount(12), 0);
    EXPECT_EQ(t.GetShopID(-1), "");
    EXPECT_EQ(t.FindGoldIndex("g.7"), 7);
    EXPECT_EQ(t.GetShopIDFromVTID(47), "g.7");
    // 7 is an index and not one of the ids 40 to 51, so nothing is found. The reverse lookup
    // reports failure as -1.
    EXPECT_EQ(t.GetShopIDFromVTID(7), "");
    EXPECT_EQ(t.GetVTIDFromShopID("g.1"), 41);
    EXPECT_EQ(t.GetVTIDFromShopID("x"), -1);
    // The limit is inclusive: 1000 passes, while 1001 and -1 give 0.
    EXPECT_EQ(t.GetSafe(enc(1001), 1000), 0);
    EXPECT_EQ(t.GetSafe(enc(-1), 1000), 0);
    EXPECT_EQ(t.GetSafe(enc(1000), 1000), 1000);
}

// --- Gates, with the game manager's stars table.

class ShopDBGates : public test::GameManagerTest {};

TEST_F(ShopDBGates, GatePriceByBlockIndex) {
    int d = -1;
    EXPECT_EQ(ShopDB::GetBlockLevelCost(30, d), 0); // no game manager: every level opens
    EXPECT_EQ(d, -1);
    GameManager* gm = Spawn();
    ASSERT_NE(gm, nullptr);
    auto db = std::make_unique<StarsDB>();
    // Gates stand at levels 10, 20 and so on up to 80, two more than there are separate prices in
    // the first six services.
    for (int i = 0; i < 8; ++i)
        db->passData.push_back({10 * (i + 1), 5});
    // The resource registry takes over ownership, and the manager holds a plain pointer to the
    // table.
    gm->starsDB = static_cast<StarsDB*>(Resources::RegisterAsset("Test/ShopStarsDB", std::move(db)));
    ShopDB::intParamsArray.assign(ShopDB::SERVICE_COUNT, 0);
    // Services 0 to 5 are the prices of the first six gates. The seventh and later share
    // UNBLOCK7_AND_NEXT, which sits at index 47 and does not follow them directly.
    for (int b = 0; b < 6; ++b)
        SetService(static_cast<I>(b), 100 + b);
    SetService(I::UNBLOCK7_AND_NEXT, 900);
    SetService(I::PRDROP_UNBLOCK, 0);
    d = 0;
    // Level 30 is the third gate, index 2, so the price is 102. With d at 0 no floating discount
    // enters.
    EXPECT_EQ(ShopDB::GetBlockLevelCost(30, d), 102);
    EXPECT_EQ(ShopDB::GetBlockLevelCost(60, d), 105);
    EXPECT_EQ(ShopDB::GetBlockLevelCost(70, d), 900); // the seventh gate
    EXPECT_EQ(ShopDB::GetBlockLevelCost(80, d), 900);
    EXPECT_EQ(ShopDB::GetBlockLevelCost(35, d), 0); // no gate
    Profile::current->levelPasses.push_back(30);
    EXPECT_EQ(ShopDB::GetBlockLevelCost(30, d), 0); // a bought pass
    d = 10;
    // A given percent applies to gates as well: 900 less 10 % is 810.
    EXPECT_EQ(ShopDB::GetBlockLevelCost(70, d), 810);
    // Unhooks the test's table, so the manager does not go on using it after the test.
    gm->starsDB = nullptr;
}

} // namespace
} // namespace bd
