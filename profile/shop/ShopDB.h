#pragma once

#include "engine/core/Ref.h"
#include "profile/BONUS.h"
#include "profile/shop/DefaultTables.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bd {

class RocketParams;

// The economy database: prices, service parameters, packs, bundles, gold products, bonus strengths and
// the worth of coins. Class-wide. The live tables come from the default tables, then the stored copy,
// then the server's overrides. Main thread, except the override operations (any thread): the numeric
// ones hand their tables to the main thread, which installs them at the start of the next Update; the
// string parameters are read and written under their lock.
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

    // String parameters, by their index in the string vector.
    enum class PARAMS_INDEXES : int32_t {
        REGION_GROUP2 = 0,
        REGION_GROUP3 = 1,
        URL_FOR_FB_WALL = 2,
        URL_FOR_VK_WALL = 3,
        DISCOUNT_END_TIME = 4,
    };
    static constexpr int32_t PARAMS_COUNT = 5;
    static constexpr int32_t SERVICE_COUNT = 54;

    // Bonus prices, by their index in the price vector.
    enum class BONUS_INDEXES : int32_t {
        ATTACK = 0,
        SHIELD = 1,
        REFLECT = 2,
        LIFE = 3,
        SELECTBALL = 4,
        ADDBALL = 5,
    };
    static constexpr int32_t BONUS_PRICES_COUNT = 6;
    // The price index of a bonus; none for a bonus without price.
    static std::optional<BONUS_INDEXES> PriceIndexOf(BONUS bonus);

    // A shop offer: a crystal pack or a bonus bundle.
    struct Bundle {
        struct Bonus {
            BONUS bonus = BONUS::NONE;
            int32_t count = 0;
            bool operator==(const Bonus&) const = default;
        };
        // Inclusive range of the last played level in which it is offered.
        int32_t fromLevel = 0;
        int32_t toLevel = 0;
        // The server's code of the offer; -1 for a default offer and for a crystal pack.
        int32_t serverCode = -1;
        std::vector<Bonus> bonuses;
        // Crystals of a pack; 0 for a bonus bundle.
        int32_t crystals = 0;
        // The gold price of a crystal pack, or the discount percent of a bonus bundle.
        int32_t crystalPriceOrBundleDiscount = 0;

        // A sale record: its code in 0 to SALE_RANGE1_END, or SALE_RANGE2_START and above.
        bool isSale() const;
        bool IsOneBonus() const { return bonuses.size() == 1 && crystals == 0; }
        bool IsMutlyBonus() const { return bonuses.size() > 1 && crystals == 0; }
        bool IsCrystal() const { return bonuses.empty() && crystals > 0; }
        bool operator==(const Bundle&) const = default;
    };

    // A store product that sells gold: its row in the default gold table.
    struct Gold {
        int32_t index = 0;
        // The store's price text; empty until the store tells it.
        std::string price;
        bool enabled = false;
    };

    // The first level at which a bonus may be used or sold.
    struct BonusFrom {
        BONUS bonus = BONUS::NONE;
        int32_t fromLevel = 0;
    };

    // Records of the server's price reply.
    struct ProductInfo {
        int32_t productId = 0;
        int32_t enabledOrCount = 0;
    };
    struct CrystalPrice {
        int32_t crystals = 0, price = 0, fromLevel = 0, toLevel = 0;
    };
    struct BundleInfo {
        int32_t code = 0, attack = 0, shield = 0, reflection = 0, life = 0, selectColor = 0, addBall = 0,
                discount = 0, fromLevel = 0, toLevel = 0;
    };

    // Format version of the stored pack records.
    static constexpr int32_t VERSIONDB = 2;
    // The edition of the shipped tables the stored ones came from.
    static constexpr const char* kTablesVersionKey = "ShopTablesVersion";

    // Stored keys of the shop's tables; the string parameters are PRMSARRAY followed by their index.
    static constexpr const char* PRCOUNT = "PRCNT";
    static constexpr const char* SRVC = "SRVC";
    static constexpr const char* BONPRSC = "BONPRSC";
    static constexpr const char* CRSTPRSC = "CRSTPRSC";
    static constexpr const char* BNDLPRCS = "BNDLPRCS";
    static constexpr const char* PRMSARRAY = "PRMSARRAY";

    // --- Editor-set tunables (assets/shop/ShopDB.xml); the game-parameter editor may change the bonus
    // strengths.
    static inline int BONUS_ADD_STEP_COUNT = 1;
    static inline int BONUS_ATTACK = 25;
    static inline float BONUSATTACK_UPGLEVELFACTOR = 4.0f;
    static inline int BONUS_SHIELD = 100;
    static inline int BONUS_REFLECT = 100;
    static inline int BONUS_POWERUP = 25;
    static inline int BONUS_LIFE = 25;
    static inline float BONUSLIFE_UPGLEVELFACTOR = 4.0f;
    static inline int BONUS_HP_REGEN = 3;
    // Radius of the radius-bomb bonus in world units (0 to 20).
    static inline float BONUS_BOMB_RADIUS = 1;
    // Worth of a plain, a sapphire and a diamond coin caught in a level.
    static inline int coinCost = 1;
    static inline int coinSapphireCost = 2;
    static inline int coinDiamondCost = 3;

    // Seconds the duel's die dialog shows, and the health percent a resurrection gives back.
    static inline float duelDieDialogShowSeconds = 5;
    static inline int DUEL_RESSURECTION_PROCENT = 33;
    // Sprite frames of the bonus icons, one per bonus from ADD_STEP on.
    static inline std::vector<std::string> bonusIconNames;
    // Text keys of the bonuses, one per BONUS value.
    static inline std::vector<std::string> bonusDescLocIDs;
    // The editor-set default tables.
    static inline DefaultTables defTables;
    // The launcher skins on offer.
    static inline std::vector<Ref<RocketParams>> adwancedRockets;
    static inline std::vector<BonusFrom> bonusFrom;

    // --- Live tables (main thread)
    static inline std::vector<Gold> golds;
    // The service parameters, by SERVICE_INDEXES.
    static inline std::vector<int32_t> intParamsArray;
    // The bonus prices, by BONUS_INDEXES.
    static inline std::vector<int32_t> bonusPrices;
    static inline std::vector<Bundle> crystals;
    static inline std::vector<Bundle> bundles;
    // The price region group: 0, 1 or 2.
    static inline int curRegion = 0;
    // Save the tables, and recompute the region group, in the next Update.
    static inline std::atomic<bool> needSaveTables{false};
    static inline std::atomic<bool> paramsArrayUpdated{false};
    // The epoch of DISCOUNT_END_TIME.
    static constexpr std::chrono::sys_seconds startDateTime{};

    // A service parameter; 0 for an index outside the table.
    static int32_t GetServiceParam(SERVICE_INDEXES param);
    // A service parameter used as a price or a percent: a negative value counts as 0.
    static int32_t GetServiceValue(SERVICE_INDEXES param);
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
    static bool UNBLOCK_AWARD() { return GetServiceParam(SERVICE_INDEXES::UNBLOCK_AWARD) != 0; }
    static int32_t COUNT_FAIL_FOR_UNBLOCK() { return GetServiceParam(SERVICE_INDEXES::UNBLOCK_FAIL_COUNTER); }
    static int32_t GetGiftCoins() { return GetServiceParam(SERVICE_INDEXES::GIFT_COINS); }
    static int32_t GetGiftCrystals() { return GetServiceParam(SERVICE_INDEXES::GIFT_CRYSTALS); }

    // --- Prices. `dropProcent` 0 or more is applied as it is; a negative one asks for the floating
    // discount of the player's gold, which is written back. No price is below 0.
    // Gold price of passing the gate at `level`; 0 for a level that can be entered.
    static int GetBlockLevelCost(int level, int& dropProcent);
    // Refilling the lives; in a network game the network price, never discounted.
    static int GetCostFullLifes(int& dropProcent);
    // The extended lives; in a network game the network price, never discounted.
    static int GetCostExtendLifes(int& dropProcent);
    // A resurrection in a duel.
    static int GetCostRescueLife(int& dropProcent);
    // 0 for a bonus without price.
    static int GetBonusPrice(BONUS bonus, int& dropProcent);
    // A crystal pack at its price; one bonus at its bonus price; any other bundle at the sum of its
    // bonuses less the bundle's own discount (written back).
    static int GetBundlePrice(const Bundle& bundle, int& dropProcent);
    static int ApplyOrCalcDropProcentToPrice(int price, SERVICE_INDEXES dropService, int& dropProcent);
    // The largest multiple of the step, from MIN_FLOAT_DROP up to the ceiling `dropService`, at which
    // the price still exceeds the player's gold; 0 when the player can pay it.
    static int CalcCurrentDropProcentForPrice(int price, SERVICE_INDEXES dropService);
    // The price less `dropProcent` percent (taken in 0 to 100), rounded down.
    static int DropPriceByProcent(int price, int dropProcent);

    // --- Packs and bundles
    // The bundles, or packs, offered at the current profile's last played level.
    static std::vector<Bundle> GetBundlesSet();
    static std::vector<Bundle> GetCrystalsSet();
    // The records offered at `level`, in order; sale records only while the sale runs.
    static std::vector<Bundle> FilterBundlesByLevel(const std::vector<Bundle>& list, int level);
    // Some bundle is first offered at the last played level.
    static bool IsNewBundles();

    // --- Gold products
    // The enabled ones among the first ten.
    static std::vector<Gold> GetEnabledGolds();
    // The gold with store id `id`, or null (valid until the table changes).
    static Gold* GetGold(const std::string& id);
    static int32_t GetGoldDiscount(const std::string& id);
    static void SetPrice(const std::string& id, const std::string& price);
    static void SetPrices(const std::vector<std::string>& prices);
    static std::vector<std::string> GetProductsIDs();
    // The maker-side numbers of the first ten products.
    static std::vector<int32_t> GetProductsVeltaroIDs();

    // --- Bonuses
    static std::vector<BONUS> GetValidBonuses(int curLevel);
    // The first level of the bonus; 0 when it has no entry.
    static int GetBonusUnblockLevel(BONUS bonus);
    static const std::vector<BonusFrom>& GetBonusFrom() { return bonusFrom; }
    // "" for a bonus without text key.
    static std::string GetBonusDescLocID(BONUS bonus);
    static std::string GetShortBonusDescLocID(BONUS bonus);
    // "" for a bonus without icon.
    static std::string GetIconFrameName(BONUS bonus);
    // The duel strengths of the attack and life bonuses at the current profile's level.
    static int GetCurrentBonusAttack();
    static int GetCurrentBonusLife();

    // --- Launcher skins
    static RocketParams* GetRocketParams(const std::string& name);
    static RocketParams* GetRocketFromLevel(int level);
    static bool IsAvaliableExtendedRockets();
    static bool IsCanBuyExtendedRockets();

    // --- Other
    // The string parameter; "" outside the vector.
    static std::string GetParamsArrayValue(PARAMS_INDEXES index);
    // The gold discount action runs; the time left (negative once over).
    static bool IsDiscountActionNotEnd();
    static std::chrono::milliseconds GetDiscountTime();
    static int GetRegion() { return curRegion; }
    static bool IsCanSkipVideoTimer();
    // Whether the game asks for a rating after winning `fromWinLevel`.
    static bool IsNeedLike(int fromWinLevel);
    // The level rule of IsNeedLike: from `likeFromLevel` on, every `period` levels (0: only the first).
    static bool IsLikeLevel(int fromWinLevel, int likeFromLevel, int period);

    // --- Start-up and frame
    // Reads the editor-set assets (a missing one is logged and leaves its part as it was), then fills
    // the live tables from the default tables.
    static void Init();
    // Reads the editor-set assets in assets/shop/.
    static void LoadEditorSet();
    // Fills the live tables from the default tables.
    static void ApplyDefaults();
    // Reads the stored tables; when one of the numeric ones is missing or bad, clears the store's shop
    // keys, applies the defaults and stores them.
    static void LaodTables();
    // Picks the price region group from the device language.
    static void InitCurRegionGroup();
    // Once per frame: installs the server's tables, stores the tables when asked, recomputes the
    // region group after a string parameter changed.
    static void Update();
    // Deletes every stored key of the shop and saves the settings.
    static void ClearPrefs();
    // Writes every table to the store (no flush).
    static void SaveTables();
    // Whether `bonus` may be used at `level`; a bonus without an unlock entry always may.
    static bool IsBonusValidForLevel(BONUS bonus, int level);

    // --- Overrides of the server path (any thread)
    // The vector is cut or padded with 0 to its length.
    static void SetIntParams(std::span<const int32_t> paramArray);
    static void SetBonusPrices(std::span<const int32_t> prices);
    static void SetCrystalls(std::span<const CrystalPrice> crystalPrices);
    static void SetBundles(std::span<const BundleInfo> info);
    static void SetProductFlags(std::span<const ProductInfo> products);
    // An index outside PARAMS_INDEXES is logged and ignored.
    static void SetParamArrayValue(int index, const std::string& value);
    // Stores the tables in the next frame.
    static void PushTables();

    // Record texts of the packs and bundles.
    static std::string CodeCrystals(const std::vector<Bundle>& list);
    static std::string CodeBundles(const std::vector<Bundle>& list);
    // The stored string parameters (copy, read under their lock).
    static std::vector<std::string> StringParams();

private:
    static bool LoadGolds();
    static bool LoadServices();
    static bool LoadBonuses();
    static bool LoadCrystals();
    static bool LoadBundles();
    static bool LoadParamsArray();
    static std::optional<std::vector<uint8_t>> LoadBuffer(const char* key);
    static void OnUpdatedServerParam();
    static void InstallPending();

    static inline std::mutex stringParamsLock;
    static inline std::vector<std::string> stringParamsArray;
};

} // namespace bd
