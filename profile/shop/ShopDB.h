#pragma once

#include "profile/BONUS.h"
#include "profile/shop/DefaultTables.h"

#include <cstdint>
#include <vector>

namespace bd {

// The economy database: prices, service parameters and the worth of coins. Class-wide. The tables come
// from the shop's default and stored tables; every look-up answers as for empty tables while they are.
class ShopDB final {
public:
    ShopDB() = delete;

    // Integer service parameters, by their index in the service vector.
    enum class SERVICE_INDEXES : int32_t {
        UNBLOCK1 = 0,
        UNBLOCK2 = 1,
        UNBLOCK3 = 2,
        UNBLOCK4 = 3,
        UNBLOCK5 = 4,
        UNBLOCK6 = 5,
        COST_RESTORE_LIFES = 6,
        RESCUE_LIFE = 7,
        GIFT_COINS = 8,
        GIFT_CRYSTALS = 9,
        COST_RESTORE_NET_LIFES = 10,
        EXTENDED_LIFES = 11,
        EXTENDED_NET_LIFES = 12,
        RESTORE_ONE_LIFE_TIME = 13,
        RESTORE_ONE_NETLIFE_TIME = 14,
        LIFES_COUNT = 15,
        EXT_LIFES_COUNT = 16,
        UNBLOCK_AWARD = 17,
        UNBLOCK_FAIL_COUNTER = 18,
        REPLAY_LOOSE_LIFE = 19,
        DISABLE_CHRISTMAS = 20,
        TUTOR_UPGRADES_COUNT = 21,
        COST_RESET_UPGRADES = 22,
        ROCKET_ATTACK = 23,
        ROCKET_SHIELD = 24,
        ROCKET_LIFE = 25,
        ROCKET_REFLECT = 26,
        PRDROP_UNBLOCK = 27,
        PRDROP_COMMON = 28,
        DISABLE_BUY_CRYSTALLS = 29,
        ENABLE_BONUS_IN_ROCKETSLV = 30,
        ENABLE_HEART_IN_ROCKETSLV = 31,
        VIDEO_BANNER_TIME = 32,
        SHOW_AD_COLONY = 33,
        VIDEO_BANNER_NO_LIFE_TIME = 34,
        SALE_ID = 35,
        SALE_END_TIME = 36,
        BANNER_ENABLE_TIME = 37,
        DISABLE_ROCKET_LEVELS = 38,
        BOT_WAITING_TIME = 39,
        LIKE_FROM_LEVEL = 40,
        AD_FROM_LEVEL = 41,
        UNLOCK_LEVEL_DAYS = 42,
        PASS_LEVEL_DAYS_FOR_FAIL = 43,
        GOLDS_FOR_SOCAIL = 44,
        GOLDS_FOR_VIDEO = 45,
        SHOW_ANDROID_LINK = 46,
        UNBLOCK7_AND_NEXT = 47,
        MIN_FLOAT_DROP = 48,
        PRDROP_EXTLIFES = 49,
        VIDEO_TRY_COUNT = 50,
        DONT_KILL_LAST_LEVEL = 51,
        NET_LIFES_COUNT = 52,
        NET_EXT_LIFES_COUNT = 53,
    };

    // Stored keys of the shop's tables; the string parameters are PRMSARRAY followed by their index.
    static constexpr const char* PRCOUNT = "PRCNT";
    static constexpr const char* SRVC = "SRVC";
    static constexpr const char* BONPRSC = "BONPRSC";
    static constexpr const char* CRSTPRSC = "CRSTPRSC";
    static constexpr const char* BNDLPRCS = "BNDLPRCS";
    static constexpr const char* PRMSARRAY = "PRMSARRAY";

    // Radius of the radius-bomb bonus in world units (0 to 20).
    static inline float BONUS_BOMB_RADIUS = 1;
    // Worth of a plain, a sapphire and a diamond coin caught in a level.
    static inline int coinCost = 1;
    static inline int coinSapphireCost = 2;
    static inline int coinDiamondCost = 3;

    // The editor-set default tables.
    static inline DefaultTables defTables;
    // The live service parameters, by SERVICE_INDEXES.
    static inline std::vector<int32_t> intParamsArray;

    // A service parameter; 0 for an index outside the table.
    static int32_t GetServiceParam(SERVICE_INDEXES param);
    static int32_t LIFES_COUNT() { return GetServiceParam(SERVICE_INDEXES::LIFES_COUNT); }
    static int32_t EXT_LIFES_COUNT() { return GetServiceParam(SERVICE_INDEXES::EXT_LIFES_COUNT); }
    static int32_t NET_LIFES_COUNT() { return GetServiceParam(SERVICE_INDEXES::NET_LIFES_COUNT); }
    static int32_t NET_EXT_LIFES_COUNT() { return GetServiceParam(SERVICE_INDEXES::NET_EXT_LIFES_COUNT); }
    // Minutes to restore one life, and one network-game life.
    static int32_t LIFE_RESTORE_TIME() { return GetServiceParam(SERVICE_INDEXES::RESTORE_ONE_LIFE_TIME); }
    static int32_t NET_LIFE_RESTORE_TIME() {
        return GetServiceParam(SERVICE_INDEXES::RESTORE_ONE_NETLIFE_TIME);
    }
    // The lives the player can hold now: the network counts in a network or two-player game, the
    // extended ones once bought.
    static int32_t MAX_LIFES();
    static int32_t NET_MAX_LIFES();

    // Fills the tables from the default tables.
    static void Init();
    // Reads the stored tables; when one is missing, clears them, fills the defaults and stores them.
    static void LaodTables();
    // Picks the price region group from the device language.
    static void InitCurRegionGroup();
    // Once per frame: stores the tables when marked and applies updated server parameters.
    static void Update();
    // Deletes every stored key of the shop and saves the settings.
    static void ClearPrefs();
    // Whether `bonus` may be used at `level`; a bonus without an unlock entry always may.
    static bool IsBonusValidForLevel(BONUS bonus, int level);
    // Gold price of passing the gate at `level`, discounted by `dropProcent`; 0 for a passable level.
    static int GetBlockLevelCost(int level, int& dropProcent);
};

} // namespace bd
