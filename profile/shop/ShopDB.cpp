/*
 * Answers the shop's questions from the class-wide tables, the current profile, the game manager
 * and the tunables. A discounted price starts from a table value and goes through
 * ApplyOrCalcDropProcentToPrice, which may derive the percent from the player's gold, to
 * DropPriceByProcent, which does the arithmetic. Offers are copied out by level and sale state,
 * while a single skin or gold product is handed out as a pointer. The string parameters are read
 * under their lock; the other tables are read without one, so those queries belong on the main
 * thread.
 */
#include "profile/shop/ShopDB.h"

#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/PremiumManager.h"
#include "level/RocketParams.h"
#include "level/StarsDB.h"
#include "net/PriceProcessor.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDBParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace bd {

namespace shopdb_parts {

// The vector of `count` entries, the first ones from `values`, the rest 0.
std::vector<int32_t> Fit(std::span<const int32_t> values, size_t count) {
    std::vector<int32_t> out(count, 0);
    // The smaller of the two sizes bounds the copy: five values fitted to three keep the first
    // three, and two fitted to three leave a 0 at the end.
    std::copy_n(values.begin(), std::min(count, values.size()), out.begin());
    return out;
}

std::vector<ShopDB::Bundle> MakeCrystals(std::span<const ShopDB::CrystalPrice> prices) {
    std::vector<ShopDB::Bundle> out;
    out.reserve(prices.size());
    for (const ShopDB::CrystalPrice& c : prices) {
        ShopDB::Bundle b;
        b.crystals = c.crystals;
        b.crystalPriceOrBundleDiscount = c.price;
        b.fromLevel = c.fromLevel;
        b.toLevel = c.toLevel;
        // A code of -1 lies outside the first sale range, and below the default start of the
        // second, so a pack is then offered whether or not a sale runs.
        b.serverCode = -1;
        out.push_back(std::move(b));
    }
    return out;
}

std::vector<ShopDB::Bundle> MakeBundles(std::span<const ShopDB::BundleInfo> info) {
    std::vector<ShopDB::Bundle> out;
    out.reserve(info.size());
    for (const ShopDB::BundleInfo& i : info) {
        ShopDB::Bundle b;
        // This order becomes the order of the bonuses in the bundle. Counts of 0 or less are left
        // out, so the size of the list tells how many kinds the bundle holds, which GetBundlePrice
        // relies on.
        const std::pair<BONUS, int32_t> entries[] = {
            {BONUS::ATTACK, i.attack}, {BONUS::SHIELD, i.shield},           {BONUS::REFLECT, i.reflection},
            {BONUS::LIFE, i.life},     {BONUS::SELECT_BALL, i.selectColor}, {BONUS::ADD_STEP, i.addBall},
        };
        for (const auto& [bonus, count] : entries)
            if (count > 0) b.bonuses.push_back({bonus, count});
        b.crystalPriceOrBundleDiscount = i.discount;
        b.fromLevel = i.fromLevel;
        b.toLevel = i.toLevel;
        b.serverCode = i.code;
        b.crystals = 0;
        out.push_back(std::move(b));
    }
    return out;
}

} // namespace shopdb_parts

namespace {

// The level from which the attack and life bonuses grow with the upgrades.
constexpr int kUpgradedBonusLevel = 92;
constexpr size_t kShownGolds = 10;

// Turns a failed access to the preferences into null, so that callers can go on with their own
// default numbers instead of passing the exception on.
const GamePrefs* Tunables() {
    try {
        return GamePrefs::instance();
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

// --- Look-ups

std::optional<ShopDB::BONUS_INDEXES> ShopDB::PriceIndexOf(BONUS bonus) {
    switch (bonus) {
    case BONUS::ATTACK:
        return BONUS_INDEXES::ATTACK;
    case BONUS::SHIELD:
        return BONUS_INDEXES::SHIELD;
    case BONUS::REFLECT:
        return BONUS_INDEXES::REFLECT;
    case BONUS::LIFE:
        return BONUS_INDEXES::LIFE;
    case BONUS::SELECT_BALL:
        return BONUS_INDEXES::SELECTBALL;
    case BONUS::ADD_STEP:
        return BONUS_INDEXES::ADDBALL;
    default:
        return std::nullopt;
    }
}

bool ShopDB::Bundle::isSale() const {
    const GamePrefs* prefs = Tunables();
    const int end1 = prefs ? prefs->SALE_RANGE1_END : 100;
    const int start2 = prefs ? prefs->SALE_RANGE2_START : 1000;
    // With the fallback numbers, codes 0 to 100 and 1000 upwards are sales, while -1 and 101 to
    // 999 are not.
    return (serverCode >= 0 && serverCode <= end1) || serverCode >= start2;
}

int32_t ShopDB::GetServiceParam(SERVICE_INDEXES param) {
    // A negative index becomes a huge unsigned value, so the single comparison below rejects both
    // ends.
    const auto i = static_cast<size_t>(param);
    return i < intParamsArray.size() ? intParamsArray[i] : 0;
}

int32_t ShopDB::GetServiceValue(SERVICE_INDEXES param) {
    return std::max(GetServiceParam(param), 0);
}

int32_t ShopDB::MAX_LIFES() {
    const std::shared_ptr<Profile>& p = Profile::current;
    if (!p) return LIFES_COUNT();
    if (GameManager::netGame || GameManager::IsMutliPlayerGame())
        return p->extendedLife ? NET_EXT_LIFES_COUNT() : NET_LIFES_COUNT();
    return p->extendedLife ? EXT_LIFES_COUNT() : LIFES_COUNT();
}

int32_t ShopDB::NET_MAX_LIFES() {
    const std::shared_ptr<Profile>& p = Profile::current;
    return p && p->extendedNetLife ? NET_EXT_LIFES_COUNT() : NET_LIFES_COUNT();
}

// --- Prices

int ShopDB::DropPriceByProcent(int price, int dropProcent) {
    const int d = std::clamp(dropProcent, 0, 100);
    // Zero percent returns the price directly, without the float step below, which can round large
    // products.
    if (d == 0) return std::max(price, 0);
    // The product is formed in 64 bits because a large int price times 100 would overflow. For
    // example, 99 less 15 percent is 85 * 99 = 8415, then 84.15, rounded down to 84.
    const int64_t product = int64_t{100 - d} * price;
    const auto v = static_cast<int64_t>(std::floor(static_cast<float>(product) / 100.0f));
    return static_cast<int>(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max()));
}

// Picks a discount that brings the price close to the player's gold but still above it. With price
// 100, gold 83, ceiling 30, step 5 and minimum 10, the reduced prices run 70, 75, 80, 85; 85 is
// the first above 83, so the result is 15.
int ShopDB::CalcCurrentDropProcentForPrice(int price, SERVICE_INDEXES dropService) {
    const int64_t gold = Profile::current ? Profile::current->goldMoney : 0;
    const int m = std::min(GetServiceValue(dropService), 100);
    const GamePrefs* prefs = Tunables();
    const int s = prefs ? prefs->FLOAT_DROP_STEP : 5;
    const int n = GetServiceParam(SERVICE_INDEXES::MIN_FLOAT_DROP);
    if (gold >= price) return 0;
    // When even the deepest discount is out of reach, the ceiling itself is returned, without
    // rounding to the step: 33 stays 33.
    if (gold < DropPriceByProcent(price, m)) return m;
    // A step of 0 would divide by zero below, and a negative one would not count down.
    if (s <= 0) return 0;
    // Starts at the largest multiple of the step within the ceiling, 30 for a ceiling of 33 and a
    // step of 5, and goes down, so the first hit is the largest fitting percent.
    for (int c = (m / s) * s; c >= n; c -= s)
        if (DropPriceByProcent(price, c) > gold) return c;
    return 0;
}

// The percent is both input and output. Passing the written-back value to a later call keeps the
// same discount even if the player's gold has changed in between.
int ShopDB::ApplyOrCalcDropProcentToPrice(int price, SERVICE_INDEXES dropService, int& dropProcent) {
    if (dropProcent < 0) dropProcent = CalcCurrentDropProcentForPrice(price, dropService);
    return DropPriceByProcent(price, dropProcent);
}

int ShopDB::GetBlockLevelCost(int level, int& dropProcent) {
    const GameManager* gm = GameManager::instance.get();
    if (!gm) return 0;
    int stars = 0, toPass = 0, keys = 0;
    // A level that can be entered costs nothing, and dropProcent is left as the caller passed it.
    if (gm->GetLevelPassData(level, stars, toPass, keys)) return 0;
    const int b = gm->starsDB ? gm->starsDB->GetStarsBlockIndex(level) : StarsDB::kMaxStarsBlockIndex;
    // The cast relies on UNBLOCK1 to UNBLOCK6 having the values 0 to 5: block index 2 reads
    // UNBLOCK3. A negative index or one above 5 shares the last entry.
    const SERVICE_INDEXES entry =
        b >= 0 && b <= 5 ? static_cast<SERVICE_INDEXES>(b) : SERVICE_INDEXES::UNBLOCK7_AND_NEXT;
    return ApplyOrCalcDropProcentToPrice(GetServiceValue(entry), SERVICE_INDEXES::PRDROP_UNBLOCK,
                                         dropProcent);
}

int ShopDB::GetCostFullLifes(int& dropProcent) {
    // Returns before dropProcent is touched, so a negative value passed in is still negative
    // afterwards.
    if (GameManager::netGame) return GetServiceValue(SERVICE_INDEXES::COST_RESTORE_NET_LIFES);
    return ApplyOrCalcDropProcentToPrice(GetServiceValue(SERVICE_INDEXES::COST_RESTORE_LIFES),
                                         SERVICE_INDEXES::PRDROP_COMMON, dropProcent);
}

int ShopDB::GetCostExtendLifes(int& dropProcent) {
    if (GameManager::netGame) return GetServiceValue(SERVICE_INDEXES::EXTENDED_NET_LIFES);
    return ApplyOrCalcDropProcentToPrice(GetServiceValue(SERVICE_INDEXES::EXTENDED_LIFES),
                                         SERVICE_INDEXES::PRDROP_EXTLIFES, dropProcent);
}

int ShopDB::GetCostRescueLife(int& dropProcent) {
    return ApplyOrCalcDropProcentToPrice(GetServiceValue(SERVICE_INDEXES::RESCUE_LIFE),
                                         SERVICE_INDEXES::PRDROP_COMMON, dropProcent);
}

namespace {

// The price before any discount. Bundle sums use it so that the floating discount does not mix
// with the bundle's own one. A price table that is too short, or a negative entry, counts as 0.
int32_t PlainBonusPrice(BONUS bonus) {
    const std::optional<ShopDB::BONUS_INDEXES> i = ShopDB::PriceIndexOf(bonus);
    if (!i) return 0;
    const auto at = static_cast<size_t>(*i);
    return at < ShopDB::bonusPrices.size() ? std::max(ShopDB::bonusPrices[at], 0) : 0;
}

} // namespace

int ShopDB::GetBonusPrice(BONUS bonus, int& dropProcent) {
    // Leaves early so that dropProcent stays as passed; the call below would replace a negative
    // one.
    if (!PriceIndexOf(bonus)) return 0;
    return ApplyOrCalcDropProcentToPrice(PlainBonusPrice(bonus), SERVICE_INDEXES::PRDROP_COMMON, dropProcent);
}

int ShopDB::GetBundlePrice(const Bundle& bundle, int& dropProcent) {
    if (bundle.bonuses.empty() && bundle.crystals > 0)
        return std::max(bundle.crystalPriceOrBundleDiscount, 0);
    // A single piece of one bonus is charged like a separate purchase, with the common floating
    // discount; the discount field of the bundle plays no part.
    if (bundle.bonuses.size() == 1 && bundle.bonuses[0].count == 1)
        return GetBonusPrice(bundle.bonuses[0].bonus, dropProcent);
    // Two bonuses at 10 and three at 20 sum to 80; a bundle discount of 25 makes that 60. The sum
    // is kept in 64 bits so that large counts cannot wrap.
    int64_t sum = 0;
    for (const Bundle::Bonus& b : bundle.bonuses)
        sum += int64_t{PlainBonusPrice(b.bonus)} * std::max(b.count, 0);
    // Overwrites whatever the caller passed, even a percent of 0 or more, so that the caller can
    // show the discount really used.
    dropProcent = bundle.crystalPriceOrBundleDiscount;
    // Limits the sum to 21474836 before the discount, which also makes the narrowing to int
    // lossless.
    const auto capped = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max() / 100));
    return DropPriceByProcent(capped, dropProcent);
}

// --- Packs and bundles

std::vector<ShopDB::Bundle> ShopDB::FilterBundlesByLevel(const std::vector<Bundle>& list, int level) {
    // Asked once before the loop, so the whole list is filtered under the same sale state.
    const bool saleRuns = PriceProcessor::GetSaleMinutes() > FileTicks::zero();
    std::vector<Bundle> out;
    for (const Bundle& b : list)
        if (b.fromLevel <= level && level <= b.toLevel && (saleRuns || !b.isSale())) out.push_back(b);
    return out;
}

namespace {

int LastPlayedLevel() {
    return Profile::current ? Profile::current->GetLastPlayedLevel() : 0;
}

// The 0 for a missing profile matters to the bonus strength methods: it sends them down the early
// return before they use the profile.
int CurrentLevel() {
    return Profile::current ? Profile::current->cur_level : 0;
}

} // namespace

std::vector<ShopDB::Bundle> ShopDB::GetBundlesSet() {
    return FilterBundlesByLevel(bundles, LastPlayedLevel());
}

std::vector<ShopDB::Bundle> ShopDB::GetCrystalsSet() {
    return FilterBundlesByLevel(crystals, LastPlayedLevel());
}

bool ShopDB::IsNewBundles() {
    const int level = LastPlayedLevel();
    return std::any_of(bundles.begin(), bundles.end(),
                       [level](const Bundle& b) { return b.fromLevel == level; });
}

// --- Gold products

std::vector<ShopDB::Gold> ShopDB::GetEnabledGolds() {
    std::vector<Gold> out;
    // The limit counts table rows, not results: if three of the first ten are disabled, seven are
    // returned and row eleven is not drawn in.
    for (size_t i = 0; i < golds.size() && i < kShownGolds; ++i)
        if (golds[i].enabled) out.push_back(golds[i]);
    return out;
}

ShopDB::Gold* ShopDB::GetGold(const std::string& id) {
    // A gold record holds no store id of its own; it is looked up through the row index, so golds
    // and the default tables have to describe the same rows.
    for (Gold& g : golds)
        if (defTables.GetShopID(g.index) == id) return &g;
    return nullptr;
}

int32_t ShopDB::GetGoldDiscount(const std::string& id) {
    const Gold* g = GetGold(id);
    // The row is indexed directly below, so the sign is checked first and then the upper bound. An
    // unknown id or a bad row means no discount.
    if (!g || g->index < 0 || static_cast<size_t>(g->index) >= defTables.table1.size()) return 0;
    return defTables.Get(defTables.table1[static_cast<size_t>(g->index)].d);
}

void ShopDB::SetPrice(const std::string& id, const std::string& price) {
    if (Gold* g = GetGold(id)) g->price = price;
}

void ShopDB::SetPrices(const std::vector<std::string>& prices) {
    // Matches by position, not by id, so the prices must come in the order of golds. With fewer
    // prices than golds, the remaining ones keep their old text.
    for (size_t i = 0; i < golds.size() && i < prices.size(); ++i)
        golds[i].price = prices[i];
}

std::vector<std::string> ShopDB::GetProductsIDs() {
    std::vector<std::string> out;
    // Takes the whole table, unlike the numeric ids below, which stop at the shown products.
    for (const DefaultTables::Table1Item& row : defTables.table1)
        out.push_back(row.as2);
    return out;
}

std::vector<int32_t> ShopDB::GetProductsVeltaroIDs() {
    std::vector<int32_t> out;
    for (size_t i = 0; i < defTables.table1.size() && i < kShownGolds; ++i)
        out.push_back(defTables.Get(defTables.table1[i].vtIndex));
    return out;
}

// --- Bonuses

bool ShopDB::IsBonusValidForLevel(BONUS bonus, int level) {
    // The first entry for the bonus decides; a second one for the same bonus would not be reached.
    for (const BonusFrom& f : bonusFrom)
        if (f.bonus == bonus) return level >= f.fromLevel;
    return true;
}

std::vector<BONUS> ShopDB::GetValidBonuses(int curLevel) {
    std::vector<BONUS> out;
    // Lists only bonuses that have an unlock entry. One without an entry passes
    // IsBonusValidForLevel but does not appear here.
    for (const BonusFrom& f : bonusFrom)
        if (f.fromLevel <= curLevel) out.push_back(f.bonus);
    return out;
}

int ShopDB::GetBonusUnblockLevel(BONUS bonus) {
    for (const BonusFrom& f : bonusFrom)
        if (f.bonus == bonus) return f.fromLevel;
    return 0;
}

std::string ShopDB::GetBonusDescLocID(BONUS bonus) {
    const auto i = static_cast<size_t>(bonus);
    return i < bonusDescLocIDs.size() ? bonusDescLocIDs[i] : "";
}

std::string ShopDB::GetShortBonusDescLocID(BONUS bonus) {
    return GetBonusDescLocID(bonus) + "_SHORT";
}

std::string ShopDB::GetIconFrameName(BONUS bonus) {
    // The icon list starts at the bonus with value 1, so value 3 reads entry 2, and value 0
    // becomes -1 and yields no icon.
    const int i = static_cast<int>(bonus) - 1;
    return i >= 0 && static_cast<size_t>(i) < bonusIconNames.size() ? bonusIconNames[static_cast<size_t>(i)]
                                                                    : "";
}

int ShopDB::GetCurrentBonusAttack() {
    if (CurrentLevel() < kUpgradedBonusLevel) return BONUS_ATTACK;
    const int level = Profile::current->currentShopUpgrades.attackLevel;
    // The added 1 gives upgrade level 0 a strength too. With a factor of 4, level 0 gives 4 and
    // level 6 gives 28; a fractional result is rounded up.
    return static_cast<int>(std::ceil(BONUSATTACK_UPGLEVELFACTOR * static_cast<float>(level + 1)));
}

int ShopDB::GetCurrentBonusLife() {
    if (CurrentLevel() < kUpgradedBonusLevel) return BONUS_LIFE;
    const int level = Profile::current->currentShopUpgrades.lifeLevel;
    return static_cast<int>(std::ceil(BONUSLIFE_UPGLEVELFACTOR * static_cast<float>(level + 1)));
}

// --- Launcher skins

RocketParams* ShopDB::GetRocketParams(const std::string& name) {
    // Entries may be null and are skipped. The returned pointer carries no ownership, so a caller
    // that keeps it depends on the skin staying referenced elsewhere.
    for (const Ref<RocketParams>& r : adwancedRockets)
        if (r && r->rocketName == name) return r.get();
    return nullptr;
}

RocketParams* ShopDB::GetRocketFromLevel(int level) {
    for (const Ref<RocketParams>& r : adwancedRockets)
        if (r && r->rewardForLevel == level) return r.get();
    return nullptr;
}

bool ShopDB::IsAvaliableExtendedRockets() {
    const int level = CurrentLevel();
    // The standard launcher (no name) is neither offered nor bought.
    for (const Ref<RocketParams>& r : adwancedRockets) {
        if (!r || r->rocketName.empty()) continue;
        // Reaching the level is enough, and a skin already bought counts even below its level.
        if (r->avaliableFrom <= level) return true;
        if (Profile::current && Profile::current->IsRocketBuyed(r->rocketName)) return true;
    }
    return false;
}

// Stricter than the check above: a skin has to be within the level and not yet bought. Without a
// profile the level is 0 and nothing counts as bought.
bool ShopDB::IsCanBuyExtendedRockets() {
    const int level = CurrentLevel();
    for (const Ref<RocketParams>& r : adwancedRockets)
        if (r && !r->rocketName.empty() && r->avaliableFrom <= level &&
            !(Profile::current && Profile::current->IsRocketBuyed(r->rocketName)))
            return true;
    return false;
}

// --- Other

std::string ShopDB::GetParamsArrayValue(PARAMS_INDEXES index) {
    // The lock is held until the returned string has been copied, so another thread may change the
    // parameter afterwards without affecting the caller.
    const std::lock_guard<std::mutex> hold(stringParamsLock);
    const auto i = static_cast<size_t>(index);
    return i < stringParamsArray.size() ? stringParamsArray[i] : "";
}

std::vector<std::string> ShopDB::StringParams() {
    const std::lock_guard<std::mutex> hold(stringParamsLock);
    return stringParamsArray;
}

std::chrono::milliseconds ShopDB::GetDiscountTime() {
    const std::string text = GetParamsArrayValue(PARAMS_INDEXES::DISCOUNT_END_TIME);
    int64_t ms = 0;
    const char* end = text.data() + text.size();
    // Comparing ptr with the end rejects trailing characters, so "123abc" is not taken as 123.
    const auto [ptr, ec] = std::from_chars(text.data(), end, ms);
    // Text that is not a whole decimal number ends the action.
    if (text.empty() || ec != std::errc{} || ptr != end) ms = 0;
    // The end is a moment in UTC; the system clock counts in UTC too, so no local shift is needed.
    const auto endMoment = std::chrono::time_point_cast<std::chrono::milliseconds>(startDateTime) +
                           std::chrono::milliseconds(ms);
    // Unusable text puts the end at the epoch, which makes the time left far below zero and the
    // action over.
    return endMoment -
           std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

bool ShopDB::IsDiscountActionNotEnd() {
    // The cast drops part minutes, so the action counts as over during its last minute: 59999 ms
    // gives 0, 60000 ms gives 1.
    return std::chrono::duration_cast<std::chrono::minutes>(GetDiscountTime()).count() > 0;
}

bool ShopDB::IsCanSkipVideoTimer() {
    return curRegion == 2 || (Profile::current && Profile::current->isCowboy);
}

bool ShopDB::IsLikeLevel(int fromWinLevel, int likeFromLevel, int period) {
    if (fromWinLevel < likeFromLevel) return false;
    // Also keeps a period of 0 out of the remainder below. Starting at level 10 with period 5,
    // levels 10, 15 and 20 match and 12 does not.
    if (period <= 0) return fromWinLevel == likeFromLevel;
    return (fromWinLevel - likeFromLevel) % period == 0;
}

bool ShopDB::IsNeedLike(int fromWinLevel) {
    if (PremiumManager::IsPremiumVersion()) return false;
    const GameManager* gm = GameManager::instance.get();
    // Without a game manager or build data the answer is no, so the question is not asked before
    // both exist.
    if (!gm || !gm->buildData || !gm->buildData->allowAskLike) return false;
    if (!Profile::current || Profile::current->disableAskLike) return false;
    const GamePrefs* prefs = Tunables();
    // A service table without this entry reads as 0, which makes the rule start at level 0.
    return IsLikeLevel(fromWinLevel, GetServiceParam(SERVICE_INDEXES::LIKE_FROM_LEVEL),
                       prefs ? prefs->LIKE_LEVELS_PERIOD : 5);
}
} // namespace bd
