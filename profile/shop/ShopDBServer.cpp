/*
 * Takes shop tables from the server path and installs them into ShopDB on the next Update. The
 * setters build a finished table, then park it in one mutex-guarded Pending object; Update moves
 * it into the live members, saves if asked, and refreshes the region. String parameters skip
 * Pending: they go straight into stringParamsArray under its own lock and raise
 * paramsArrayUpdated.
 */
#include "profile/shop/ShopDB.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "profile/shop/ShopDBParts.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bd {

using shopdb_parts::Fit;
using shopdb_parts::MakeBundles;
using shopdb_parts::MakeCrystals;

namespace {

// Tables the server path handed over, installed by the next frame.
struct Pending {
    std::mutex lock;
    // An unset optional means nothing arrived. A set but empty vector is different, as it does
    // replace the live table.
    std::optional<std::vector<int32_t>> intParams;
    std::optional<std::vector<int32_t>> bonusPrices;
    std::optional<std::vector<ShopDB::Bundle>> crystals;
    std::optional<std::vector<ShopDB::Bundle>> bundles;
    std::vector<ShopDB::ProductInfo> productFlags;
    bool push = false;
};

Pending& pending() {
    static Pending p;
    return p;
}

} // namespace

// --- Region and the install of overrides

void ShopDB::InitCurRegionGroup() {
    const std::string language = Platform::SystemLanguage();
    std::string group2, group3;
    {
        const std::lock_guard<std::mutex> hold(stringParamsLock);
        // Returns a copy, so the group strings can be searched after the lock is released. An
        // index past the end gives an empty string, which matches no language.
        const auto at = [](PARAMS_INDEXES i) {
            const auto n = static_cast<size_t>(i);
            return n < stringParamsArray.size() ? stringParamsArray[n] : std::string();
        };
        group2 = at(PARAMS_INDEXES::REGION_GROUP2);
        group3 = at(PARAMS_INDEXES::REGION_GROUP3);
    }
    curRegion = 0;
    // Searching for an empty string succeeds at position 0, so without this return an unknown
    // language would land in region 2.
    if (language.empty()) return;
    // Group 3 is tested first and wins when both lists hold the language. With group2 "en,de" and
    // group3 "fr", "de" gives 1, "fr" gives 2 and "es" stays 0.
    if (group3.find(language) != std::string::npos)
        curRegion = 2;
    else if (group2.find(language) != std::string::npos)
        curRegion = 1;
}

void ShopDB::OnUpdatedServerParam() {
    InitCurRegionGroup();
}

void ShopDB::InstallPending() {
    Pending& p = pending();
    const std::lock_guard<std::mutex> hold(p.lock);
    if (p.intParams) intParamsArray = std::move(*p.intParams);
    if (p.bonusPrices) bonusPrices = std::move(*p.bonusPrices);
    if (p.crystals) crystals = std::move(*p.crystals);
    if (p.bundles) bundles = std::move(*p.bundles);
    // A moved-from optional still counts as set, so without the resets the next frame would
    // install the emptied vectors.
    p.intParams.reset();
    p.bonusPrices.reset();
    p.crystals.reset();
    p.bundles.reset();
    // Flags apply in arrival order, so the last one for a product wins; an id that no gold has is
    // ignored.
    for (const ProductInfo& info : p.productFlags)
        for (Gold& g : golds)
            if (g.index == info.productId) {
                g.enabled = info.enabledOrCount != 0;
                break;
            }
    p.productFlags.clear();
    // Raised once the tables are in place, so the save in the same Update writes the new ones.
    if (p.push) needSaveTables = true;
    p.push = false;
}

void ShopDB::Update() {
    InstallPending();
    // exchange reads and clears in one step, so a request raised during the work is kept for the
    // next frame.
    if (needSaveTables.exchange(false)) SaveTables();
    if (paramsArrayUpdated.exchange(false)) OnUpdatedServerParam();
}

// --- Overrides

void ShopDB::SetIntParams(std::span<const int32_t> paramArray) {
    std::vector<int32_t> v = Fit(paramArray, SERVICE_COUNT);
    Pending& p = pending();
    const std::lock_guard<std::mutex> hold(p.lock);
    p.intParams = std::move(v);
}

void ShopDB::SetBonusPrices(std::span<const int32_t> prices) {
    std::vector<int32_t> v = Fit(prices, BONUS_PRICES_COUNT);
    Pending& p = pending();
    const std::lock_guard<std::mutex> hold(p.lock);
    p.bonusPrices = std::move(v);
}

void ShopDB::SetCrystalls(std::span<const CrystalPrice> crystalPrices) {
    std::vector<Bundle> v = MakeCrystals(crystalPrices);
    Pending& p = pending();
    const std::lock_guard<std::mutex> hold(p.lock);
    p.crystals = std::move(v);
}

void ShopDB::SetBundles(std::span<const BundleInfo> info) {
    std::vector<Bundle> v = MakeBundles(info);
    Pending& p = pending();
    const std::lock_guard<std::mutex> hold(p.lock);
    p.bundles = std::move(v);
}

void ShopDB::SetProductFlags(std::span<const ProductInfo> products) {
    Pending& p = pending();
    const std::lock_guard<std::mutex> hold(p.lock);
    // Appended, unlike the tables above, where a later call replaces an earlier one that was not
    // yet installed.
    p.productFlags.insert(p.productFlags.end(), products.begin(), products.end());
}

void ShopDB::SetParamArrayValue(int index, const std::string& value) {
    if (index < 0 || index >= PARAMS_COUNT) {
        Log::Error("Error server strin param code: " + std::to_string(index) + " value: " + value);
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(stringParamsLock);
        if (static_cast<size_t>(index) < stringParamsArray.size())
            stringParamsArray[static_cast<size_t>(index)] = value;
    }
    paramsArrayUpdated = true;
}

void ShopDB::PushTables() {
    Pending& p = pending();
    const std::lock_guard<std::mutex> hold(p.lock);
    p.push = true;
}

} // namespace bd
