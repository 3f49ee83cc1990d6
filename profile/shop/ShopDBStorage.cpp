/*
 * Fills the shop tables from the shipped assets, overlays them with the ones stored in Prefs, and
 * writes them back. Init must run before LaodTables, because the stored data is checked against
 * the defaults it sets up: the version, the number of golds and the number of string parameters.
 * If the stored tables are older than the shipped ones, or one of the five numeric tables fails to
 * load, the stored set is dropped and the defaults are saved in its place. CodeCrystals and
 * CodeBundles write the byte layouts that LoadCrystals and LoadBundles read.
 */
#include "profile/shop/ShopDB.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "level/RocketParams.h"
#include "profile/ByteStream.h"
#include "profile/ProfileManager.h"
#include "profile/shop/ShopDBAsset.h"
#include "profile/shop/ShopDBParts.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace bd {

using shopdb_parts::Fit;
using shopdb_parts::MakeBundles;
using shopdb_parts::MakeCrystals;

namespace {

constexpr const char* kEditorSetAsset = "shop/ShopDB";
constexpr const char* kDefaultTablesAsset = "shop/DefaultTables";
constexpr int32_t kMaxServiceValue = 1000000;
constexpr int32_t kMaxBonusPrice = 100000;
constexpr int32_t kMaxLevel = 10000;
constexpr int32_t kMaxBundleCount = 100;
// Applies to levels read back from Prefs. A value outside 0 to this bound rejects the whole stored
// table, whereas Clamp turns a bad default into 0.
constexpr int32_t kMaxStoredFromLevel = 100000;

// Out-of-range values become 0 and not the nearest bound: with max 100, 100 stays 100, but 101 and
// -1 both give 0.
int32_t Clamp(int32_t v, int32_t max) {
    return v >= 0 && v <= max ? v : 0;
}

template <class T> T* LoadShopAsset(const char* name) {
    std::error_code ec;
    // Passing the error_code keeps exists from throwing; a failed check returns false and so
    // counts as not found.
    if (!std::filesystem::exists(Resources::AssetsRoot() + "/" + name + ".xml", ec)) {
        Log::Warning(std::string(name) + " not found: the shop keeps its built-in values");
        return nullptr;
    }
    return Resources::LoadAsset<T>(name);
}

std::string StringKey(size_t i) {
    return ShopDB::PRMSARRAY + std::to_string(i);
}

} // namespace

// --- Defaults and start-up

void ShopDB::LoadEditorSet() {
    if (const ShopDBAsset* a = LoadShopAsset<ShopDBAsset>(kEditorSetAsset)) {
        BONUS_ADD_STEP_COUNT = a->BONUS_ADD_STEP_COUNT;
        BONUS_ATTACK = a->BONUS_ATTACK;
        BONUSATTACK_UPGLEVELFACTOR = a->BONUSATTACK_UPGLEVELFACTOR;
        BONUS_SHIELD = a->BONUS_SHIELD;
        BONUS_REFLECT = a->BONUS_REFLECT;
        BONUS_POWERUP = a->BONUS_POWERUP;
        BONUS_LIFE = a->BONUS_LIFE;
        BONUSLIFE_UPGLEVELFACTOR = a->BONUSLIFE_UPGLEVELFACTOR;
        BONUS_HP_REGEN = a->BONUS_HP_REGEN;
        BONUS_BOMB_RADIUS = a->BONUS_BOMB_RADIUS;
        coinCost = a->coinCost;
        coinSapphireCost = a->coinSapphireCost;
        coinDiamondCost = a->coinDiamondCost;
        duelDieDialogShowSeconds = a->duelDieDialogShowSeconds;
        DUEL_RESSURECTION_PROCENT = a->DUEL_RESSURECTION_PROCENT;
        bonusIconNames = a->bonusIconNames;
        bonusDescLocIDs = a->bonusDescLocIDs;
        // The lists are rebuilt from empty, so a second load does not double them.
        bonusFrom.clear();
        for (const ShopDBAsset::BonusFromItem& f : a->bonusFrom)
            bonusFrom.push_back({f.bonus, f.fromLevel});
        adwancedRockets.clear();
        for (const std::string& name : a->adwancedRockets) {
            // A record that does not load is left out, so the list can be shorter than the
            // asset's, with the rest still in offer order.
            if (RocketParams* r = LoadShopAsset<RocketParams>(name.c_str())) adwancedRockets.emplace_back(r);
        }
    }
    if (const DefaultTablesAsset* t = LoadShopAsset<DefaultTablesAsset>(kDefaultTablesAsset))
        defTables = t->tables;
}

void ShopDB::Init() {
    // Goes first, because ApplyDefaults builds the tables from the defTables loaded here.
    LoadEditorSet();
    ApplyDefaults();
}

void ShopDB::ApplyDefaults() {
    const DefaultTables& t = defTables;
    golds.clear();
    // The row number becomes the gold's index, the id that server product flags are matched
    // against. Reordering the rows of table1 therefore changes which product a flag reaches.
    for (size_t i = 0; i < t.table1.size(); ++i)
        golds.push_back({static_cast<int32_t>(i), "", t.Get(t.table1[i].i2) != 0});

    std::vector<int32_t> services;
    for (int32_t cell : t.table2)
        services.push_back(Clamp(t.Get(cell), kMaxServiceValue));
    intParamsArray = Fit(services, SERVICE_COUNT);

    std::vector<int32_t> prices;
    for (int32_t cell : t.table3)
        prices.push_back(Clamp(t.Get(cell), kMaxBonusPrice));
    bonusPrices = Fit(prices, BONUS_PRICES_COUNT);

    std::vector<CrystalPrice> packs;
    // The first cell is only raised to at least 0 and has no upper limit, while the other three
    // drop to 0 when out of range.
    for (const DefaultTables::Table4Item& row : t.table4)
        packs.push_back({std::max(t.Get(row.i1), 0), Clamp(t.Get(row.i2), kMaxLevel),
                         Clamp(t.Get(row.i3), kMaxLevel), Clamp(t.Get(row.i4), kMaxLevel)});
    crystals = MakeCrystals(packs);

    std::vector<BundleInfo> info;
    for (const DefaultTables::Table5Item& row : t.table5) {
        BundleInfo b;
        b.attack = Clamp(t.Get(row.i1), kMaxBundleCount);
        b.shield = Clamp(t.Get(row.i2), kMaxBundleCount);
        b.reflection = Clamp(t.Get(row.i3), kMaxBundleCount);
        b.life = Clamp(t.Get(row.i4), kMaxBundleCount);
        b.selectColor = Clamp(t.Get(row.i5), kMaxBundleCount);
        b.addBall = Clamp(t.Get(row.i6), kMaxBundleCount);
        b.discount = Clamp(t.Get(row.i7), kMaxBundleCount);
        b.fromLevel = Clamp(t.Get(row.i8), kMaxLevel);
        b.toLevel = Clamp(t.Get(row.i9), kMaxLevel);
        // Taken as it is, with no range applied, unlike the cells before it.
        b.code = t.Get(row.i10);
        info.push_back(b);
    }
    bundles = MakeBundles(info);

    // Guards the one table that SetParamArrayValue writes directly. std::mutex is not recursive,
    // so the lock has to end with this method: LaodTables calls SaveTables next, which takes it
    // again.
    const std::lock_guard<std::mutex> hold(stringParamsLock);
    // Also fixes the array's length, which LoadParamsArray, SaveTables and SetParamArrayValue go
    // by and do not change.
    stringParamsArray = t.table7;
}

// Text that is missing, does not decode or decodes to no bytes gives nullopt, so callers have a
// single failure to test.
std::optional<std::vector<uint8_t>> ShopDB::LoadBuffer(const char* key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = ProfileManager::TryDecodeBytes(text);
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
}

bool ShopDB::LoadGolds() {
    const std::vector<int32_t> flags = ProfileManager::DecodeArray(Prefs::GetString(PRCOUNT));
    // Flags are stored by position without ids, so another count means they belong to another
    // product list. With 12 golds, 11 stored flags are refused before a single gold is changed.
    if (flags.size() != golds.size()) return false;
    for (size_t i = 0; i < golds.size(); ++i)
        golds[i].enabled = flags[i] != 0;
    return true;
}

bool ShopDB::LoadServices() {
    std::vector<int32_t> values = ProfileManager::DecodeArray(Prefs::GetString(SRVC));
    if (values.size() != static_cast<size_t>(SERVICE_COUNT)) return false;
    // Installed before the first entry is tested, so a false result can leave the stored values in
    // place; LaodTables then overwrites them with the defaults.
    intParamsArray = std::move(values);
    return intParamsArray[0] >= 0;
}

bool ShopDB::LoadBonuses() {
    std::vector<int32_t> values = ProfileManager::DecodeArray(Prefs::GetString(BONPRSC));
    if (values.size() != static_cast<size_t>(BONUS_PRICES_COUNT)) return false;
    bonusPrices = std::move(values);
    return bonusPrices[0] >= 0;
}

bool ShopDB::LoadCrystals() {
    const std::optional<std::vector<uint8_t>> bytes = LoadBuffer(CRSTPRSC);
    if (!bytes) return false;
    ByteReader r(*bytes);
    int32_t version = 0, count = 0;
    // Only the current VERSIONDB is accepted, and a stored list with no entries counts as a
    // failure.
    if (!r.ReadInt32(version) || version != VERSIONDB || !r.ReadInt32(count) || count <= 0) return false;
    // Built aside and moved in at the end, so a stream that breaks off halfway leaves the live
    // table as it was.
    std::vector<Bundle> list;
    for (int32_t i = 0; i < count; ++i) {
        Bundle b;
        if (!r.ReadInt32(b.crystals) || !r.ReadInt32(b.crystalPriceOrBundleDiscount) ||
            !r.ReadInt32(b.fromLevel) || !r.ReadInt32(b.toLevel))
            return false;
        if (b.fromLevel < 0 || b.fromLevel > kMaxStoredFromLevel) {
            Log::Error("Invalid fromLevel " + std::to_string(b.fromLevel));
            return false;
        }
        // The crystal stream has no server code, so it is set here; the bundle stream does store
        // one.
        b.serverCode = -1;
        list.push_back(std::move(b));
    }
    crystals = std::move(list);
    return true;
}

bool ShopDB::LoadBundles() {
    const std::optional<std::vector<uint8_t>> bytes = LoadBuffer(BNDLPRCS);
    if (!bytes) return false;
    ByteReader r(*bytes);
    int32_t version = 0, count = 0;
    if (!r.ReadInt32(version) || version != VERSIONDB || !r.ReadInt32(count) || count <= 0) return false;
    std::vector<Bundle> list;
    for (int32_t i = 0; i < count; ++i) {
        Bundle b;
        int32_t k = 0;
        // Each bonus takes two 4-byte integers, so k cannot exceed the remaining bytes divided by
        // 8. With 20 bytes left, 2 passes and 3 is refused, which keeps a damaged count from
        // driving the loop.
        if (!r.ReadInt32(k) || k < 0 || static_cast<size_t>(k) > r.Remaining() / 8) return false;
        for (int32_t j = 0; j < k; ++j) {
            int32_t bonus = 0, n = 0;
            if (!r.ReadInt32(bonus) || !r.ReadInt32(n)) return false;
            // Checked before the cast, so no bundle holds a BONUS value outside the enum's range.
            if (bonus < 0 || bonus >= static_cast<int32_t>(BONUS::COUNT)) return false;
            b.bonuses.push_back({static_cast<BONUS>(bonus), n});
        }
        if (!r.ReadInt32(b.crystalPriceOrBundleDiscount) || !r.ReadInt32(b.fromLevel) ||
            !r.ReadInt32(b.toLevel) || !r.ReadInt32(b.serverCode))
            return false;
        if (b.fromLevel < 0 || b.fromLevel > kMaxStoredFromLevel) {
            Log::Error("Invalid fromLevel " + std::to_string(b.fromLevel));
            return false;
        }
        list.push_back(std::move(b));
    }
    bundles = std::move(list);
    return true;
}

bool ShopDB::LoadParamsArray() {
    const std::lock_guard<std::mutex> hold(stringParamsLock);
    for (size_t i = 0; i < stringParamsArray.size(); ++i)
        stringParamsArray[i] = Prefs::GetString(StringKey(i));
    return true;
}

void ShopDB::LaodTables() {
    // Tables stored from older shipped ones give way to the shipped tables; server overrides come later.
    if (Prefs::GetInt(kTablesVersionKey, 0) < defTables.tablesVersion) {
        // The stored service table shows that there was an earlier save; on a first start the
        // replacement goes unlogged.
        if (Prefs::HasKey(SRVC))
            Log::Info("ShopDB: the shipped tables " + std::to_string(defTables.tablesVersion) +
                      " replace the stored ones");
        ClearPrefs();
        ApplyDefaults();
        // Records the shipped version too. With 2 stored and 3 shipped this branch runs once, and
        // the next start finds 3 and loads normally.
        SaveTables();
        Prefs::Save();
        return;
    }
    // Every load runs, in order, even after one failed.
    bool ok = LoadGolds();
    // The call stands left of && on purpose: written as ok && LoadServices(), it would be skipped
    // after a failure.
    ok = LoadServices() && ok;
    ok = LoadBonuses() && ok;
    ok = LoadCrystals() && ok;
    ok = LoadBundles() && ok;
    LoadParamsArray();
    // One failed table discards them all, so stored and default tables are not mixed.
    if (ok) return;
    ClearPrefs();
    ApplyDefaults();
    SaveTables();
}

// --- Storage

void ShopDB::ClearPrefs() {
    for (const char* key : {PRCOUNT, SRVC, BONPRSC, CRSTPRSC, BNDLPRCS})
        ProfileManager::DeleteKey(key);
    // The defaults' string keys, and any stored beyond them up to the first gap.
    for (size_t i = 0;; ++i) {
        const std::string key = StringKey(i);
        // With 5 default strings and stored keys 0 to 6, keys 0 to 4 are deleted unchecked, 5 and
        // 6 because they exist, and the loop ends at 7.
        if (i >= defTables.table7.size() && !Prefs::HasKey(key)) break;
        ProfileManager::DeleteKey(key);
    }
    Prefs::Save();
}

// Layout: version, count, then four integers per pack, so two packs take 10 integers or 40 bytes.
// A change to the order or number of fields must be made in LoadCrystals too, with a new VERSIONDB
// so that buffers in the former layout are refused.
std::string ShopDB::CodeCrystals(const std::vector<Bundle>& list) {
    ByteWriter w;
    w.WriteInt32(VERSIONDB);
    w.WriteInt32(static_cast<int32_t>(list.size()));
    for (const Bundle& b : list) {
        w.WriteInt32(b.crystals);
        w.WriteInt32(b.crystalPriceOrBundleDiscount);
        w.WriteInt32(b.fromLevel);
        w.WriteInt32(b.toLevel);
    }
    return ProfileManager::CodeArray(std::span<const uint8_t>(w.Bytes()));
}

std::string ShopDB::CodeBundles(const std::vector<Bundle>& list) {
    ByteWriter w;
    w.WriteInt32(VERSIONDB);
    w.WriteInt32(static_cast<int32_t>(list.size()));
    for (const Bundle& b : list) {
        // The bonus count precedes the pairs so the reader knows where they end. A bundle with two
        // bonuses takes 1 + 4 + 4 = 9 integers.
        w.WriteInt32(static_cast<int32_t>(b.bonuses.size()));
        for (const Bundle::Bonus& e : b.bonuses) {
            w.WriteInt32(static_cast<int32_t>(e.bonus));
            w.WriteInt32(e.count);
        }
        w.WriteInt32(b.crystalPriceOrBundleDiscount);
        w.WriteInt32(b.fromLevel);
        w.WriteInt32(b.toLevel);
        w.WriteInt32(b.serverCode);
    }
    return ProfileManager::CodeArray(std::span<const uint8_t>(w.Bytes()));
}

void ShopDB::SaveTables() {
    std::vector<int32_t> flags;
    for (const Gold& g : golds)
        flags.push_back(g.enabled ? 1 : 0);
    Prefs::SetString(PRCOUNT, ProfileManager::CodeArray(std::span<const int32_t>(flags)));
    Prefs::SetString(SRVC, ProfileManager::CodeArray(std::span<const int32_t>(intParamsArray)));
    Prefs::SetString(BONPRSC, ProfileManager::CodeArray(std::span<const int32_t>(bonusPrices)));
    Prefs::SetString(CRSTPRSC, CodeCrystals(crystals));
    Prefs::SetString(BNDLPRCS, CodeBundles(bundles));
    Prefs::SetInt(kTablesVersionKey, defTables.tablesVersion);
    const std::lock_guard<std::mutex> hold(stringParamsLock);
    for (size_t i = 0; i < stringParamsArray.size(); ++i)
        Prefs::SetString(StringKey(i), stringParamsArray[i]);
}
} // namespace bd
