#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/serial/RecordType.h"
#include "foundation/InstanceAsset.h"
#include "foundation/LangData.h"
#include "foundation/LangsFilter.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bd {

// The languages of the game and the texts of the current one: the data asset "LocDB"
// (assets/LocDB.xml), which loads the language tables it names and registers itself as the
// instance when loaded. Every text the player sees is looked up here by key; a missing key shows
// the key itself. Main thread.
class LocDB final : public InstanceAsset<LocDB> {
    BD_TYPE(LocDB, InstanceAsset<LocDB>)

public:
    using LangChanged = std::function<void(const std::string& langID)>;

    // The settings key of the chosen language's identifier.
    static constexpr const char* kPrefsKey = "CurLangId";

    // The text of `key` in the current language; the key itself when there is none (or no instance).
    static std::string Get(std::string_view key);
    static std::string GetSafe(std::string_view key);
    // The instance form; `allowStrictMode` has no effect.
    std::string GetString(std::string_view key, bool allowStrictMode = false) const;
    // Identifier of the current language; empty before the first choice.
    static std::string curLangID();

    // Chooses the language at start: the stored choice, else the device's language, else the first.
    // Throws std::runtime_error for an empty language list.
    void SetCurrentLanguage();
    // Make a language current, store the choice and tell the listeners; throw std::runtime_error for
    // an index outside the list or a name not in it.
    void SwitchLang(int langIndex);
    void SwitchLang(std::string_view langName);
    // Index of the language with that identifier; -1 when none.
    int FindLang(std::string_view langName) const;
    // Sets `key` to `text` in the table of language `langID` (ignored for an unknown language); the
    // caller calls RefreshCache() afterwards.
    void AddEntry(std::string_view langID, std::string_view key, std::string_view text);
    // Rebuilds the key cache from the current table; throws std::runtime_error when there are no languages.
    void RefreshCache();
    // The keys of the current table that begin with `prefix`, in table order.
    std::vector<std::string> CollectIDs(std::string_view prefix) const;
    // Stores the current identifier under kPrefsKey and saves the settings store; also at quit.
    void SaveCurLangIndex();
    void OnApplicationQuit() { SaveCurLangIndex(); }
    // All identifiers joined with ",".
    std::string GetLangsString() const;
    bool IsPressentedLang(std::string_view id) const;

    // Listeners of a change of language (windows redraw their texts); answers an id for removal.
    int AddLangChangedListener(LangChanged listener);
    void RemoveLangChangedListener(int id);

    // The languages in asset order; position is the language index.
    std::vector<LangData> langs;
    int32_t currentLangIndex = -1;
    std::string langID;
    Ref<LangTable> curTable;
    // Data of the current language; empty until the first choice.
    static Ref<LocData> locData;
    // Key to text of the current language (exact, case-sensitive keys).
    std::unordered_map<std::string, std::string> stringsCache;
    bool autoSetCurLang = false;
    bool strictMode = false;
    std::unique_ptr<LangsFilter> langsFilter;

    static const RecordType<LocDB>& Fields();
    // Reads the record and loads the tables and language data it names.
    void Read(const pugi::xml_node& root) override;
    // Registers the instance, makes the filter and, with autoSetCurLang, chooses the language.
    void OnLoaded() override;

private:
    std::vector<std::pair<int, LangChanged>> listeners_;
    int nextListenerId_ = 1;
};

} // namespace bd
