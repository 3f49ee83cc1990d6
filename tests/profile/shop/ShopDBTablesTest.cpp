// The authored shop tables in assets/shop/ and their texts in assets/Lang/.
#include "profile/shop/ShopDB.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/LangTable.h"
#include "level/RocketParams.h"
#include "profile/Profile.h"
#include "profile/shop/UpgradesDB.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace bd {
namespace {

// Checks the real assets, so a failure here usually means that data was edited into an unsound
// state, not that code broke.
class ShopDBTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture must exist before Init, so that a warning or error raised while loading
        // fails the test.
        LogCapture log;
        ShopDB::Init();
        EXPECT_EQ(log.Problems(), "");
        Profile::current = std::make_shared<Profile>();
    }
    void TearDown() override {
        Profile::current.reset();
        // Live tables are rebuilt from emptied defaults. The bonus and launcher lists are not
        // rebuilt by ApplyDefaults and are cleared by hand.
        ShopDB::defTables = DefaultTables{};
        ShopDB::ApplyDefaults();
        ShopDB::bonusFrom.clear();
        ShopDB::bonusIconNames.clear();
        ShopDB::bonusDescLocIDs.clear();
        ShopDB::adwancedRockets.clear();
    }
    using I = ShopDB::SERVICE_INDEXES;
};

TEST_F(ShopDBTables, ServiceParametersAreSound) {
    ASSERT_EQ(ShopDB::intParamsArray.size(), 54u);
    EXPECT_EQ(ShopDB::LIFES_COUNT(), 5);
    EXPECT_EQ(ShopDB::EXT_LIFES_COUNT(), 10);
    EXPECT_EQ(ShopDB::LIFE_RESTORE_TIME(), 30);
    for (int32_t v : ShopDB::intParamsArray)
        EXPECT_GE(v, 0);
    // For these durations and counts a zero would also reveal a cell that was out of range,
    // because decoding turns such a cell into 0.
    for (I i : {I::RESTORE_ONE_LIFE_TIME, I::RESTORE_ONE_NETLIFE_TIME, I::LIFES_COUNT, I::EXT_LIFES_COUNT,
                I::NET_LIFES_COUNT, I::NET_EXT_LIFES_COUNT, I::VIDEO_BANNER_TIME,
                I::VIDEO_BANNER_NO_LIFE_TIME, I::SALE_END_TIME, I::BOT_WAITING_TIME})
        EXPECT_GT(ShopDB::GetServiceParam(i), 0) << static_cast<int>(i);
    // These are percentages, and the earlier loop has already excluded negatives.
    for (I i : {I::PRDROP_UNBLOCK, I::PRDROP_COMMON, I::PRDROP_EXTLIFES, I::MIN_FLOAT_DROP})
        EXPECT_LE(ShopDB::GetServiceParam(i), 100) << static_cast<int>(i);
    EXPECT_GE(ShopDB::EXT_LIFES_COUNT(), ShopDB::LIFES_COUNT());
    EXPECT_GE(ShopDB::NET_EXT_LIFES_COUNT(), ShopDB::NET_LIFES_COUNT());
    // Both cells are stored encoded. GetSafe returns 0 for a value above the given limit, so the
    // check for more than 0 covers the upper bound too.
    EXPECT_EQ(ShopDB::defTables.GetSafe(ShopDB::defTables.startCount, 1000), 100);
    EXPECT_GT(ShopDB::defTables.GetSafe(ShopDB::defTables.endCount, 1000), 0);
}

TEST_F(ShopDBTables, EveryProductPackAndBundleIsPriced) {
    ASSERT_GE(ShopDB::golds.size(), 10u);
    // Just the first ten products are considered, so a result of ten means that none of them is
    // disabled.
    EXPECT_EQ(ShopDB::GetEnabledGolds().size(), 10u);
    std::set<std::string> ids;
    int lastCount = 0;
    for (size_t i = 0; i < ShopDB::golds.size(); ++i) {
        const std::string id = ShopDB::defTables.GetShopID(static_cast<int>(i));
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_EQ(id.rfind("beadline.gold.", 0), 0u) << id;
        // Gold counts must rise strictly with the product index; two products of equal size fail.
        EXPECT_GT(ShopDB::defTables.GetCount(static_cast<int>(i)), lastCount) << id;
        lastCount = ShopDB::defTables.GetCount(static_cast<int>(i));
        const int d = ShopDB::GetGoldDiscount(id);
        EXPECT_TRUE(d >= 0 && d <= 100) << id;
        // Going from id to number and back must end at the same id. If two products shared a
        // number, the way back would give the wrong id for one of them.
        EXPECT_EQ(ShopDB::defTables.GetShopIDFromVTID(ShopDB::defTables.GetVTIDFromShopID(id)), id);
    }
    ASSERT_EQ(ShopDB::bonusPrices.size(), 6u);
    for (int32_t p : ShopDB::bonusPrices)
        EXPECT_GT(p, 0);
    ASSERT_FALSE(ShopDB::crystals.empty());
    for (const ShopDB::Bundle& pack : ShopDB::crystals) {
        EXPECT_TRUE(pack.IsCrystal());
        // Reset for each pack because pricing takes d as input and may write to it: -1 asks for a
        // computed discount, while a leftover percent would be applied as given.
        int d = -1;
        EXPECT_GT(ShopDB::GetBundlePrice(pack, d), 0);
    }
    ASSERT_FALSE(ShopDB::bundles.empty());
    for (const ShopDB::Bundle& b : ShopDB::bundles) {
        EXPECT_FALSE(b.isSale());
        EXPECT_EQ(b.serverCode, -1);
        EXPECT_FALSE(b.bonuses.empty());
        EXPECT_LE(b.fromLevel, b.toLevel);
        int d = -1;
        EXPECT_GT(ShopDB::GetBundlePrice(b, d), 0);
    }
    // Everything is on offer somewhere while no sale runs.
    Profile::current->saleEndTime = FileTime::Now() - std::chrono::hours(1);
    EXPECT_EQ(ShopDB::FilterBundlesByLevel(ShopDB::bundles, 100).size(), ShopDB::bundles.size());
    EXPECT_FALSE(ShopDB::IsDiscountActionNotEnd());
    EXPECT_EQ(ShopDB::defTables.table7.size(), 5u);
    // Table 6 runs parallel to bonusFrom, so a bonus added to one needs a cell in the other.
    EXPECT_EQ(ShopDB::defTables.table6.size(), ShopDB::bonusFrom.size());
    for (int32_t cell : ShopDB::defTables.table6)
        EXPECT_GT(ShopDB::defTables.GetSafe(cell, 100), 0);
}

TEST_F(ShopDBTables, EveryBonusKeyHasBothLanguages) {
    const LangTable* en = Resources::LoadAsset<LangTable>("Lang/EN");
    const LangTable* ru = Resources::LoadAsset<LangTable>("Lang/RU");
    ASSERT_NE(en, nullptr);
    ASSERT_NE(ru, nullptr);
    // The description list is indexed by the bonus value itself, including NONE, so it needs one
    // entry per value.
    ASSERT_EQ(ShopDB::bonusDescLocIDs.size(), static_cast<size_t>(BONUS::COUNT));
    std::vector<std::string> keys;
    for (int b = 0; b < static_cast<int>(BONUS::COUNT); ++b) {
        keys.push_back(ShopDB::GetBonusDescLocID(static_cast<BONUS>(b)));
        // The short key is the long one with _SHORT appended, so each bonus needs two texts in
        // both languages.
        keys.push_back(ShopDB::GetShortBonusDescLocID(static_cast<BONUS>(b)));
    }
    for (const Ref<RocketParams>& r : ShopDB::adwancedRockets)
        keys.push_back(r->nameLocID);
    for (const std::string& key : keys) {
        EXPECT_NE(en->GetValue(key), nullptr) << key;
        EXPECT_NE(ru->GetValue(key), nullptr) << key;
    }
    ASSERT_EQ(ShopDB::bonusIconNames.size(), 10u);
    // Icon names start at ADD_STEP, one place earlier than the description keys, because NONE has
    // no icon.
    EXPECT_EQ(ShopDB::GetIconFrameName(BONUS::NONE), "");
    EXPECT_EQ(ShopDB::GetIconFrameName(BONUS::ADD_STEP), "BonusAddStep");
}

TEST_F(ShopDBTables, FourLauncherSkinsOnePerPriceEntry) {
    ASSERT_EQ(ShopDB::adwancedRockets.size(), 4u);
    std::set<int> services;
    for (const Ref<RocketParams>& r : ShopDB::adwancedRockets) {
        ASSERT_TRUE(r);
        services.insert(static_cast<int>(r->service));
        EXPECT_GT(ShopDB::GetServiceParam(r->service), 0) << r->rocketName;
        EXPECT_EQ(ShopDB::GetRocketParams(r->rocketName), r.get());
        // Looking up by reward level must find this same launcher, so two launchers can't share a
        // level.
        EXPECT_EQ(ShopDB::GetRocketFromLevel(r->rewardForLevel), r.get());
        EXPECT_FALSE(r->iconTexturePath.empty());
        // The profile keeps owned launchers as names joined in one text. A name contained in
        // another could not be told apart there by plain text search.
        for (const Ref<RocketParams>& other : ShopDB::adwancedRockets) {
            if (other == r) continue;
            EXPECT_EQ(r->rocketName.find(other->rocketName), std::string::npos) << r->rocketName;
        }
    }
    // Four distinct indexes for four launchers show that no two share a price.
    EXPECT_EQ(services, (std::set<int>{23, 24, 25, 26}));
    Profile::current->cur_level = 1;
    EXPECT_FALSE(ShopDB::IsAvaliableExtendedRockets());
    EXPECT_FALSE(ShopDB::IsCanBuyExtendedRockets());
    // Owned names each end with a comma, the last one included. Owning a launcher makes the
    // section available even at level 1.
    Profile::current->rockets = ShopDB::adwancedRockets[0]->rocketName + ",";
    EXPECT_TRUE(ShopDB::IsAvaliableExtendedRockets());
    Profile::current->cur_level = 100;
    EXPECT_TRUE(ShopDB::IsCanBuyExtendedRockets());
    std::string all;
    for (const Ref<RocketParams>& r : ShopDB::adwancedRockets)
        all += r->rocketName + ",";
    // With all four owned there is nothing left to buy, although level 100 is high enough.
    Profile::current->rockets = all;
    EXPECT_FALSE(ShopDB::IsCanBuyExtendedRockets());
}

TEST_F(ShopDBTables, UpgradeTablesAreOrderedAndPriced) {
    const UpgradesDB* db = Resources::LoadAsset<UpgradesDB>("shop/UpgradesDB");
    ASSERT_NE(db, nullptr);
    ASSERT_GE(db->upgradeGroups.size(), 3u);
    // Groups are bounded by toLevel, and an equal or lower bound would leave a group that covers
    // no level.
    for (size_t i = 1; i < db->upgradeGroups.size(); ++i)
        EXPECT_GT(db->upgradeGroups[i].toLevel, db->upgradeGroups[i - 1].toLevel);
    for (SpellType s : {SpellType::ATTACK, SpellType::LIFE, SpellType::SHIELD, SpellType::REFLECTION,
                        SpellType::POWERUP, SpellType::ULMAHEALTH}) {
        ASSERT_NE(db->Costs(s), nullptr);
        EXPECT_FALSE(db->Costs(s)->empty()) << static_cast<int>(s);
        EXPECT_GT(db->GetLevelUpCost(s, 0), 0);
    }
}

// Stands outside the fixture, whose SetUp demands a load without log problems.
TEST(ShopDBAssets, MissingAssetsAreLoggedAndLeaveTheirPart) {
    test::TempDir dir;
    dir.UseAsAssets();
    ShopDB::defTables = DefaultTables{};
    // Marker values that Init must leave alone when the assets are absent. The empty temporary
    // directory has to be in use before Init runs.
    ShopDB::defTables.table7 = {"kept"};
    ShopDB::coinCost = 4;
    LogCapture log;
    ShopDB::Init();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "shop/ShopDB not found")) << log.Problems();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "shop/DefaultTables not found")) << log.Problems();
    // The earlier default tables are still applied after the failed load, which is how the marker
    // reaches the live strings.
    EXPECT_EQ(ShopDB::StringParams(), std::vector<std::string>{"kept"});
    EXPECT_EQ(ShopDB::coinCost, 4);
    EXPECT_EQ(ShopDB::intParamsArray.size(), 54u);
    // Static values outlast this test, so coinCost and the tables are put back for whatever runs
    // next.
    ShopDB::coinCost = 1;
    ShopDB::defTables = DefaultTables{};
    ShopDB::ApplyDefaults();
}

} // namespace
} // namespace bd
