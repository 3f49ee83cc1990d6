/*
 * Holds the language list and answers text look-ups from a map built out of the current table.
 * Read fills langs and loads the tables, then OnLoaded registers the instance, makes the filter
 * and may choose a language. A choice ends in SwitchLang by index, which sets the identifier,
 * table, data and index together, rebuilds the map, stores the choice and tells the listeners.
 * GetString reads only the map, so an edited table shows up after RefreshCache.
 */
#include "foundation/LocDB.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Bounds.h"
#include "engine/serial/Serial.h"

#include <algorithm>
#include <stdexcept>

namespace bd {

Ref<LocData> LocDB::locData;

const RecordType<LocDB>& LocDB::Fields() {
    // Only these three come from the asset; the current language, the cache and the listeners are
    // run-time state.
    static const RecordType<LocDB> type("LocDB", {
                                                     BD_FIELD(LocDB, langs),
                                                     BD_FIELD(LocDB, autoSetCurLang),
                                                     BD_FIELD(LocDB, strictMode),
                                                 });
    return type;
}

void LocDB::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
    CheckNotEmpty(langs.size(), "langs");
    for (LangData& lang : langs) {
        // A missing table is logged by the loader; that language then shows its keys.
        if (!lang.tableName.empty()) lang.table = Resources::LoadAsset<LangTable>(lang.tableName);
        if (!lang.locDataName.empty()) lang.locData = Resources::LoadAsset<LocData>(lang.locDataName);
    }
}

void LocDB::OnLoaded() {
    langID.clear();
    // locData is static, so a value set through another LocDB would otherwise remain until the
    // first choice here.
    locData.reset();
    InstanceAsset<LocDB>::OnLoaded();
    // The filter refers back to this object, which owns it, so the reference stays valid for the
    // filter's whole life.
    langsFilter = std::make_unique<LangsFilter>(*this);
    if (autoSetCurLang) SetCurrentLanguage();
}

std::string LocDB::GetString(std::string_view key, bool) const {
    // The map is keyed by std::string with the default hash, so the view has to be copied for the
    // look-up.
    auto it = stringsCache.find(std::string(key));
    return it == stringsCache.end() ? std::string(key) : it->second;
}

std::string LocDB::Get(std::string_view key) {
    LocDB* db = Instance();
    return db ? db->GetString(key) : std::string(key);
}

std::string LocDB::GetSafe(std::string_view key) {
    return Get(key);
}

std::string LocDB::curLangID() {
    LocDB* db = Instance();
    if (!db || db->currentLangIndex < 0 || db->currentLangIndex >= static_cast<int>(db->langs.size()))
        return {};
    return db->langs[db->currentLangIndex].langID;
}

void LocDB::SetCurrentLanguage() {
    // An empty list has no first language to fall back on.
    if (langs.empty()) RefreshCache();
    // RefreshCache throws for an empty list, so from here on langs has at least one element.
    std::string stored = Prefs::GetString(kPrefsKey);
    int index = FindLang(stored);
    // A stored identifier that is not in the list counts as no choice. The first language whose
    // systemName equals the device's is then taken, and failing that, index 0.
    if (index < 0) {
        std::string system = Platform::SystemLanguage();
        for (size_t i = 0; i < langs.size(); ++i)
            if (langs[i].systemName == system) {
                index = static_cast<int>(i);
                break;
            }
    }
    if (index < 0 || index >= static_cast<int>(langs.size())) index = 0;
    currentLangIndex = index;
    // Goes through the identifier, so if entries 1 and 3 shared one, index 3 would end up as 1.
    // The switch also stores the result, so a language picked from the device becomes the stored
    // choice for the next start.
    SwitchLang(std::string_view(langs[index].langID));
}

void LocDB::SwitchLang(std::string_view langName) {
    int index = FindLang(langName);
    if (index < 0)
        throw std::runtime_error("[Localization] Invalid language name switch to: " + std::string(langName));
    SwitchLang(index);
}

void LocDB::SwitchLang(int langIndex) {
    // Checked before anything is changed, so a throw leaves the current language as it was.
    if (langIndex < 0 || langIndex >= static_cast<int>(langs.size()))
        throw std::runtime_error("[Localization] Invalid language index switch to: " +
                                 std::to_string(langIndex));
    const LangData& lang = langs[langIndex];
    langID = lang.langID;
    curTable = lang.table;
    locData = lang.locData;
    currentLangIndex = langIndex;
    // Reads curTable, so it must follow the assignments above. Listeners come last, when look-ups
    // already give the new texts.
    RefreshCache();
    SaveCurLangIndex();
    // Listeners may come and go while being told: each one still registered is told once.
    std::vector<std::pair<int, LangChanged>> listeners = listeners_;
    // A listener added during this loop is not in the copy and first hears of the next change.
    for (auto& [id, fn] : listeners) {
        bool registered = std::any_of(listeners_.begin(), listeners_.end(),
                                      [id = id](const auto& l) { return l.first == id; });
        if (registered && fn) fn(langID);
    }
}

int LocDB::FindLang(std::string_view langName) const {
    for (size_t i = 0; i < langs.size(); ++i)
        if (langs[i].langID == langName) return static_cast<int>(i);
    return -1;
}

void LocDB::AddEntry(std::string_view id, std::string_view key, std::string_view text) {
    int index = FindLang(id);
    if (index < 0) return;
    if (LangTable* table = langs[index].table.get())
        table->SetValue(key, text);
    else
        Log::Warning("LocDB: language " + std::string(id) + " has no table for " + std::string(key));
}

void LocDB::RefreshCache() {
    if (langs.empty())
        throw std::runtime_error("[Localization] Not languges presented. Use LocManger to import");
    // Cleared before the table is tested: a language without a table gets an empty cache, and
    // look-ups then return their keys rather than the previous language's texts.
    stringsCache.clear();
    const LangTable* table = curTable.get();
    if (!table) return;
    for (const PairStr& p : table->strings)
        // The first of two pairs with one key wins, as a table look-up finds it.
        if (!stringsCache.emplace(p.key, p.value).second)
            Log::Warning("Language table " + table->name + " holds the key " + p.key + " twice");
}

std::vector<std::string> LocDB::CollectIDs(std::string_view prefix) const {
    const LangTable* table = curTable.get();
    Log::Info("CollectIDs(" + std::string(prefix) + ")...");
    Log::Info(std::string("curTable?") + (table ? "True" : "False"));
    Log::Info(" lenght" + std::to_string(table ? table->strings.size() : 0));
    std::vector<std::string> ids;
    if (!table) return ids;
    // A key shorter than the prefix compares unequal, so "AB" is not found for "ABC".
    for (const PairStr& p : table->strings)
        if (p.key.compare(0, prefix.size(), prefix) == 0) ids.push_back(p.key);
    return ids;
}

void LocDB::SaveCurLangIndex() {
    Prefs::SetString(kPrefsKey, langID);
    Prefs::Save();
}

std::string LocDB::GetLangsString() const {
    std::string out;
    for (size_t i = 0; i < langs.size(); ++i) {
        if (i) out += ",";
        out += langs[i].langID;
    }
    return out;
}

bool LocDB::IsPressentedLang(std::string_view id) const {
    return FindLang(id) >= 0;
}

int LocDB::AddLangChangedListener(LangChanged listener) {
    // Numbers are handed out upward and not reused, so a stale id cannot remove a newer listener.
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void LocDB::RemoveLangChangedListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

} // namespace bd
