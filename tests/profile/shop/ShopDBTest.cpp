#include "profile/shop/ShopDB.h"

#include "engine/prefs/Prefs.h"
#include "foundation/GameManager.h"
#include "profile/Profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

TEST(ShopDB, ClearPrefsDeletesOnlyTheShopsKeys) {
    Prefs::OpenMemory();
    for (const char* key : {"PRCNT", "SRVC", "BONPRSC", "CRSTPRSC", "BNDLPRCS"})
        Prefs::SetString(key, "x");
    for (int i = 0; i < 4; ++i)
        Prefs::SetString("PRMSARRAY" + std::to_string(i), "p");
    Prefs::SetString("Rockets", "Cannon,");
    Prefs::SetInt("CurLevel", 12);

    ShopDB::ClearPrefs();

    for (const char* key : {"PRCNT", "SRVC", "BONPRSC", "CRSTPRSC", "BNDLPRCS", "PRMSARRAY0", "PRMSARRAY3"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetString("Rockets"), "Cannon,");
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 12);
    Prefs::OpenMemory();
}

TEST(ShopDB, EmptyTablesLetEveryBonusAndLevelThrough) {
    int drop = -1;
    EXPECT_EQ(ShopDB::GetBlockLevelCost(30, drop), 0);
    EXPECT_EQ(drop, -1);
    for (BONUS bonus : {BONUS::ADD_STEP, BONUS::BOMB_BALL, BONUS::PLUS_ONE_TO_ALL})
        EXPECT_TRUE(ShopDB::IsBonusValidForLevel(bonus, 1));
}

TEST(ShopDB, CoinWorthsAndBombRadiusDefaults) {
    EXPECT_EQ(ShopDB::coinCost, 1);
    EXPECT_EQ(ShopDB::coinSapphireCost, 2);
    EXPECT_EQ(ShopDB::coinDiamondCost, 3);
    EXPECT_FLOAT_EQ(ShopDB::BONUS_BOMB_RADIUS, 1);
    EXPECT_EQ(static_cast<int>(ShopDB::SERVICE_INDEXES::UNBLOCK7_AND_NEXT), 47);
    EXPECT_EQ(static_cast<int>(ShopDB::SERVICE_INDEXES::NET_EXT_LIFES_COUNT), 53);
}

TEST(ShopDB, LifeCountsFollowTheProfileAndTheGame) {
    using I = ShopDB::SERVICE_INDEXES;
    EXPECT_EQ(ShopDB::GetServiceParam(I::LIFES_COUNT), 0);
    ShopDB::intParamsArray.assign(54, 0);
    auto set = [](I i, int v) { ShopDB::intParamsArray[static_cast<size_t>(i)] = v; };
    set(I::LIFES_COUNT, 5);
    set(I::EXT_LIFES_COUNT, 8);
    set(I::NET_LIFES_COUNT, 3);
    set(I::NET_EXT_LIFES_COUNT, 6);
    set(I::RESTORE_ONE_LIFE_TIME, 30);
    set(I::RESTORE_ONE_NETLIFE_TIME, 20);
    EXPECT_EQ(ShopDB::LIFE_RESTORE_TIME(), 30);
    EXPECT_EQ(ShopDB::NET_LIFE_RESTORE_TIME(), 20);

    Profile::current.reset();
    EXPECT_EQ(ShopDB::MAX_LIFES(), 5);
    EXPECT_EQ(ShopDB::NET_MAX_LIFES(), 3);
    Profile::current = std::make_shared<Profile>();
    Profile::current->extendedLife = true;
    EXPECT_EQ(ShopDB::MAX_LIFES(), 8);
    GameManager::netGame = true;
    EXPECT_EQ(ShopDB::MAX_LIFES(), 6);
    Profile::current->extendedLife = false;
    EXPECT_EQ(ShopDB::MAX_LIFES(), 3);
    GameManager::netGame = false;
    Profile::current->extendedNetLife = true;
    EXPECT_EQ(ShopDB::NET_MAX_LIFES(), 6);

    Profile::current.reset();
    ShopDB::intParamsArray.clear();
}

} // namespace
} // namespace bd
