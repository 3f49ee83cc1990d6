/*
 * Checks the choice of a language, the look-up of texts by key and the order in which languages
 * are offered. Most tests register a small database built in memory, switch its language and read
 * texts through the static calls, which go to the registered instance. The chosen identifier is
 * kept in the preferences and the offered order comes from an optional file, so both are replaced
 * by private ones for a test. The last test loads the shipped database instead and compares its
 * two tables.
 */
#include "foundation/LocDB.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bd {
namespace {

struct Lang {
    std::string id;
    std::string systemName;
    std::vector<PairStr> strings;
};

// Russian lacks DLG_2 and EXIT on purpose: a missing text must show its key and not the English
// text.
const std::vector<Lang> kTwo = {
    {"EN", "English", {{"PLAY", "Play"}, {"DLG_1", "Hello"}, {"DLG_2", "Bye"}, {"EXIT", "Exit"}}},
    {"RU", "Russian", {{"PLAY", "Играть"}, {"DLG_1", "Привет"}}},
};

class LocDBTest : public ::testing::Test {
protected:
    // Preferences in memory and an empty data folder keep stored choices and files from outside
    // away. German is the device language because kTwo does not offer it, so a choice that falls
    // through to the device ends at the first language.
    void SetUp() override {
        Prefs::OpenMemory();
        data.UseAsDataRoot();
        Resources::ClearCaches();
        Platform::SetSystemLanguage("German");
    }
    void TearDown() override {
        Resources::ClearCaches();
        Platform::SetSystemLanguage(std::nullopt);
    }

    // A registered LocDB with these languages, each table a data asset of its own.
    static LocDB* Make(const std::vector<Lang>& langs) {
        // RegisterAsset takes over the objects, and the raw pointers kept here are good until
        // ClearCaches. Registering chooses no language: currentLangIndex stays -1 until
        // SetCurrentLanguage or SwitchLang.
        auto db = std::make_unique<LocDB>();
        for (const Lang& l : langs) {
            auto table = std::make_unique<LangTable>();
            table->strings = l.strings;
            LangData d;
            d.langID = l.id;
            d.systemName = l.systemName;
            d.table = static_cast<LangTable*>(Resources::RegisterAsset("Test/" + l.id, std::move(table)));
            db->langs.push_back(std::move(d));
        }
        return static_cast<LocDB*>(Resources::RegisterAsset("LocDB", std::move(db)));
    }
    // Answers the message of a runtime_error; an exception of another kind passes through and
    // fails the test.
    static std::string ErrorOf(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }

    test::TempDir data;
};

TEST_F(LocDBTest, FirstStartTakesTheDeviceLanguage) {
    Platform::SetSystemLanguage("Russian");
    LocDB* db = Make(kTwo);
    EXPECT_EQ(LocDB::Instance(), db);
    db->SetCurrentLanguage();
    EXPECT_EQ(db->currentLangIndex, 1);
    EXPECT_EQ(LocDB::curLangID(), "RU");
    EXPECT_EQ(Prefs::GetString("CurLangId"), "RU");
    EXPECT_EQ(LocDB::Get("PLAY"), "Играть");
}

TEST_F(LocDBTest, StoredChoiceWinsAndUnknownNamesFallBackToTheFirst) {
    struct Case {
        const char* stored; // nullptr: nothing stored
        const char* device;
        const char* chosen;
    };
    // The stored identifier is tried first, then the device's language name, then the first
    // language. So DE, which is not offered, gives way to a Russian device but ends at EN on a
    // German one. The match is exact in case: "ru" is not RU.
    const Case cases[] = {
        {"RU", "English", "RU"}, {"EN", "Russian", "EN"},    {"DE", "German", "EN"},
        {"DE", "Russian", "RU"}, {nullptr, "Unknown", "EN"}, {"ru", "Chinese", "EN"},
    };
    for (const Case& c : cases) {
        Prefs::OpenMemory();
        if (c.stored) Prefs::SetString("CurLangId", c.stored);
        Platform::SetSystemLanguage(c.device);
        LocDB* db = Make(kTwo);
        db->SetCurrentLanguage();
        EXPECT_EQ(db->langID, c.chosen) << (c.stored ? c.stored : "-") << " " << c.device;
        // The outcome is stored as well, so a fallback replaces the unknown identifier: DE becomes
        // EN.
        EXPECT_EQ(Prefs::GetString("CurLangId"), c.chosen);
        Resources::ClearCaches();
    }
}

TEST_F(LocDBTest, MissingKeyShowsTheKey) {
    LocDB* db = Make(kTwo);
    db->SwitchLang("RU");
    struct Case {
        const char* key;
        const char* text;
    };
    // EXIT exists in English only and still shows its key, so the look-up stays within the current
    // table. Keys are exact in case, and an empty key gives an empty text.
    for (Case c : {Case{"PLAY", "Играть"}, Case{"DLG_1", "Привет"}, Case{"EXIT", "EXIT"},
                   Case{"play", "play"}, Case{"", ""}, Case{"NO_SUCH_KEY", "NO_SUCH_KEY"}}) {
        EXPECT_EQ(LocDB::Get(c.key), c.text) << c.key;
        EXPECT_EQ(LocDB::GetSafe(c.key), c.text) << c.key;
        EXPECT_EQ(db->GetString(c.key, true), c.text) << c.key;
    }
}

TEST_F(LocDBTest, WithoutAnInstanceEveryKeyShowsItself) {
    EXPECT_EQ(LocDB::Instance(), nullptr);
    EXPECT_EQ(LocDB::Get("PLAY"), "PLAY");
    EXPECT_EQ(LocDB::curLangID(), "");
}

TEST_F(LocDBTest, AddedEntriesShowAfterTheCacheIsRefreshed) {
    LocDB* db = Make(kTwo);
    db->SwitchLang("EN");
    // AddEntry changes the table, while Get reads a cache, so the old text shows until
    // RefreshCache. PLAY is replaced in place and LEVEL_TITLE is appended, 4 + 1 = 5 entries; an
    // entry for the unknown DE is dropped and creates no language.
    db->AddEntry("EN", "PLAY", "Start");
    db->AddEntry("EN", "LEVEL_TITLE", "The cave");
    db->AddEntry("DE", "PLAY", "Spielen");
    EXPECT_EQ(LocDB::Get("PLAY"), "Play");
    db->RefreshCache();
    EXPECT_EQ(LocDB::Get("PLAY"), "Start");
    EXPECT_EQ(LocDB::Get("LEVEL_TITLE"), "The cave");
    EXPECT_EQ(db->langs[0].table->strings.size(), 5u);
    EXPECT_EQ(db->FindLang("DE"), -1);
    db->SwitchLang("RU");
    EXPECT_EQ(LocDB::Get("LEVEL_TITLE"), "LEVEL_TITLE");
}

TEST_F(LocDBTest, BrokenChoicesRaiseTheirErrors) {
    LocDB* db = Make(kTwo);
    EXPECT_EQ(ErrorOf([&] { db->SwitchLang("DE"); }), "[Localization] Invalid language name switch to: DE");
    EXPECT_EQ(ErrorOf([&] { db->SwitchLang(2); }), "[Localization] Invalid language index switch to: 2");
    EXPECT_EQ(ErrorOf([&] { db->SwitchLang(-1); }), "[Localization] Invalid language index switch to: -1");
    // A refused switch leaves no trace: still no current language, and nothing stored.
    EXPECT_EQ(db->currentLangIndex, -1);
    EXPECT_FALSE(Prefs::HasKey("CurLangId"));
}

TEST_F(LocDBTest, EmptyLanguageListSaysSo) {
    LocDB* db = Make({});
    const std::string none = "[Localization] Not languges presented. Use LocManger to import";
    EXPECT_EQ(ErrorOf([&] { db->SetCurrentLanguage(); }), none);
    EXPECT_EQ(ErrorOf([&] { db->RefreshCache(); }), none);
    EXPECT_EQ(db->langsFilter->GetLangsCount(), 0);
    // With nothing to offer, NextLang must return quietly instead of raising the error above.
    db->langsFilter->NextLang();
    EXPECT_EQ(LocDB::Get("PLAY"), "PLAY");
}

TEST_F(LocDBTest, IdentifiersAndLookUps) {
    LocDB* db = Make(kTwo);
    EXPECT_EQ(db->GetLangsString(), "EN,RU");
    EXPECT_TRUE(db->IsPressentedLang("RU"));
    EXPECT_FALSE(db->IsPressentedLang("ru"));
    EXPECT_EQ(db->FindLang("RU"), 1);
    ASSERT_NE(db->langs[1].table->GetValue("PLAY"), nullptr);
    EXPECT_EQ(*db->langs[1].table->GetValue("PLAY"), "Играть");
    // The table itself answers null for a missing key; showing the key instead is left to the
    // database.
    EXPECT_EQ(db->langs[1].table->GetValue("EXIT"), nullptr);
}

TEST_F(LocDBTest, CollectsNumberedKeysInTableOrder) {
    LocDB* db = Make(kTwo);
    db->SwitchLang("EN");
    // Capturing starts after the switch, so the three entries come from CollectIDs alone; the 4 in
    // the last one is the size of the English table.
    LogCapture log;
    EXPECT_EQ(db->CollectIDs("DLG_"), (std::vector<std::string>{"DLG_1", "DLG_2"}));
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].message, "CollectIDs(DLG_)...");
    EXPECT_EQ(log.Entries()[1].message, "curTable?True");
    EXPECT_EQ(log.Entries()[2].message, " lenght4");
    EXPECT_EQ(db->CollectIDs("").size(), 4u);
    // EXIT contains an X but does not start with it: the argument is a prefix. An empty one takes
    // every key.
    EXPECT_TRUE(db->CollectIDs("X").empty());
}

TEST_F(LocDBTest, ListenersHearTheNewLanguage) {
    LocDB* db = Make(kTwo);
    std::vector<std::string> heard;
    int id = db->AddLangChangedListener([&](const std::string& lang) { heard.push_back(lang); });
    db->SwitchLang("RU");
    // A switch by index also reports the identifier. The last switch comes after the removal and
    // is not heard.
    db->SwitchLang(0);
    db->RemoveLangChangedListener(id);
    db->SwitchLang("RU");
    EXPECT_EQ(heard, (std::vector<std::string>{"RU", "EN"}));
}

TEST_F(LocDBTest, TableWithAKeyTwiceKeepsTheFirst) {
    LogCapture log;
    LocDB* db = Make({{"EN", "English", {{"PLAY", "Play"}, {"PLAY", "Again"}}}});
    db->SwitchLang("EN");
    // The warning is expected once the language is in use, and the later text is ignored.
    EXPECT_EQ(LocDB::Get("PLAY"), "Play");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PLAY twice"));
}

TEST_F(LocDBTest, ChoiceIsStoredForTheNextStart) {
    LocDB* db = Make(kTwo);
    db->SwitchLang("RU");
    Resources::ClearCaches();
    db = Make(kTwo);
    // The caches are gone but the preferences are not. The device is German, so without the stored
    // choice this would end at EN.
    db->SetCurrentLanguage();
    EXPECT_EQ(db->langID, "RU");
}

// The language button's order from "langs.txt": names split at commas and any white space.
TEST_F(LocDBTest, FilterFileOrdersTheOfferedLanguages) {
    const std::vector<Lang> three = {{"EN", "English", {}}, {"RU", "Russian", {}}, {"DE", "German", {}}};
    struct Case {
        const char* file; // nullptr: no file
        std::vector<int> remap;
    };
    // remap holds indices into the language list, EN 0, RU 1, DE 2. Unknown names are dropped and
    // repeats are kept, so "RU,XX,RU" gives 1, 1. When no name is known, also when only the case
    // differs, all the languages are offered in table order.
    const Case cases[] = {
        {nullptr, {0, 1, 2}},     {"RU,EN", {1, 0}},  {"RU, EN", {1, 0}},   {"RU\nEN\n", {1, 0}},
        {"RU\r\nEN\r\n", {1, 0}}, {"DE\tRU", {2, 1}}, {"EN\n", {0}},        {"XX YY", {0, 1, 2}},
        {" , ,\n\t", {0, 1, 2}},  {"", {0, 1, 2}},    {"RU,XX,RU", {1, 1}}, {"ru,En", {0, 1, 2}},
    };
    for (const Case& c : cases) {
        // The folder lasts for the whole test, so the previous case's file has to go; the new one
        // is written before Make, which sets up the filter.
        std::filesystem::remove(data.path / "langs.txt");
        if (c.file) data.Write("langs.txt", c.file);
        LocDB* db = Make(three);
        EXPECT_EQ(db->langsFilter->remap, c.remap) << (c.file ? c.file : "(no file)");
        EXPECT_EQ(db->langsFilter->GetLangsCount(), static_cast<int>(c.remap.size()));
        Resources::ClearCaches();
    }
}

TEST_F(LocDBTest, LanguageButtonCyclesThroughTheFilter) {
    data.Write("langs.txt", "RU,EN");
    LocDB* db = Make({{"EN", "English", {}}, {"RU", "Russian", {}}, {"DE", "German", {}}});
    LangsFilter& filter = *db->langsFilter;
    // Filter positions are not database indices: here RU is 0 and EN is 1, while DE is not offered
    // at all.
    EXPECT_EQ(filter.GetLangName(0), "RU");
    EXPECT_EQ(filter.GetLangName(1), "EN");
    EXPECT_EQ(filter.GetLangName(2), "");
    EXPECT_EQ(filter.GetCurLangIndex(), -1);
    db->SwitchLang("EN");
    EXPECT_EQ(filter.GetCurLangIndex(), 1);
    // From the last position the button wraps round to 0. A language outside the filter counts as
    // position -1, so the next one is again position 0.
    filter.NextLang();
    EXPECT_EQ(db->langID, "RU");
    filter.NextLang();
    EXPECT_EQ(db->langID, "EN");
    db->SwitchLang("DE");
    EXPECT_EQ(filter.GetCurLangIndex(), -1);
    filter.NextLang();
    EXPECT_EQ(db->langID, "RU");
    // Position 1 is EN, although index 1 of the database is RU. Position 2 is refused, although
    // the database has a third language.
    filter.SwitchLang(1);
    EXPECT_EQ(db->langID, "EN");
    EXPECT_EQ(ErrorOf([&] { filter.SwitchLang(2); }), "[Localization] Invalid language index switch to: 2");
}

// The shipped languages: both tables hold the same keys, every text is there and translated.
TEST(ShippedLanguages, EveryKeyInEnglishAndRussian) {
    Prefs::OpenMemory();
    // The device language is set before the database is loaded, because loading this one already
    // chooses the language.
    Platform::SetSystemLanguage("Russian");
    test::TempDir data;
    data.UseAsDataRoot();
    Resources::ClearCaches();
    LocDB* db = Resources::LoadAsset<LocDB>("LocDB");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(LocDB::Instance(), db);
    EXPECT_EQ(db->GetLangsString(), "EN,RU");
    EXPECT_EQ(LocDB::curLangID(), "RU") << "chosen when loaded";
    ASSERT_TRUE(db->langs[0].table && db->langs[1].table);
    ASSERT_TRUE(db->langs[0].locData && db->langs[1].locData);
    const LangTable& en = *db->langs[0].table;
    const LangTable& ru = *db->langs[1].table;
    std::set<std::string> enKeys, ruKeys;
    for (const PairStr& p : en.strings)
        enKeys.insert(p.key);
    for (const PairStr& p : ru.strings)
        ruKeys.insert(p.key);
    // A set drops repeats, so equal sizes prove that no key occurs twice.
    EXPECT_EQ(enKeys.size(), en.strings.size()) << "a key twice";
    EXPECT_EQ(enKeys, ruKeys);
    for (const char* key :
         {"LEGEND_SELECT", "LEGEND_BACK", "LEGEND_UPGRADES", "LEGEND_ZOOM_IN", "LEGEND_ZOOM_OUT",
          "LEGEND_MOVE_MAP", "LEGEND_SELECT_LEVEL", "LEGEND_OPTIONS", "NET_ERROR", "CHRISTMAS_BLOCK_MSG"})
        EXPECT_TRUE(enKeys.count(key)) << key;
    for (const std::string& key : enKeys) {
        ASSERT_TRUE(en.GetValue(key) && ru.GetValue(key));
        EXPECT_FALSE(en.GetValue(key)->empty()) << key;
        // The chat's smiles read the same in every language.
        const std::string& text = *en.GetValue(key);
        if (text == ":)" || text == ":(" || text == ":P" || text == ":0") continue;
        EXPECT_NE(text, *ru.GetValue(key)) << key;
    }
    // The holiday message has one "0", which the level number replaces.
    for (const LangTable* t : {&en, &ru})
        EXPECT_EQ(std::count(t->GetValue("CHRISTMAS_BLOCK_MSG")->begin(),
                             t->GetValue("CHRISTMAS_BLOCK_MSG")->end(), '0'),
                  1);
    EXPECT_EQ(LocDB::Get("LEGEND_BACK"), "Назад");
    db->SwitchLang("EN");
    EXPECT_EQ(LocDB::Get("LEGEND_BACK"), "Back");
    // The static locData follows the switch and now belongs to English.
    EXPECT_EQ(LocDB::locData.get(), db->langs[0].locData.get());
    // This test has no fixture, so it drops the loaded assets and the forced device language
    // itself.
    Resources::ClearCaches();
    Platform::SetSystemLanguage(std::nullopt);
}

} // namespace
} // namespace bd
