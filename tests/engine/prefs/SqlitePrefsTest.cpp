/*
 * Runs Prefs on real SQLite files in a temporary folder and checks what reaches the file, what is
 * read back, and how bad rows, damaged files and unusable paths are handled. Tests change the
 * store through Prefs, then look at it from outside: Raw and RawText use their own SQLite
 * connection and Slurp reads the plain bytes. Prefs and the data root are shared static state, so
 * the fixture ends on a memory store and the tests that move the root put it back.
 */
#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using namespace bd;
namespace fs = std::filesystem;

namespace {

class SqlitePrefs : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "bd_prefs_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        path = (dir / "settings.db").string();
    }
    void TearDown() override {
        // Lets go of the file before its folder is removed.
        Prefs::OpenMemory();
        fs::remove_all(dir);
    }

    // Runs SQL on the file directly, as another program would.
    void Raw(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        // The message is copied because sqlite3_free releases it; err stays null when the SQL
        // succeeded.
        std::string msg = err ? err : "";
        sqlite3_free(err);
        sqlite3_close(db);
        // Checked last, so the connection is closed on failure too.
        ASSERT_EQ(rc, SQLITE_OK) << msg;
    }

    // Joins the first column of the rows with commas, such as "CurLangId,ResCount", and writes an
    // SQL NULL as "null". SQL that cannot be prepared gives an empty string, which then fails the
    // caller's comparison.
    std::string RawText(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (!out.empty()) out += ",";
                const unsigned char* t = sqlite3_column_text(st, 0);
                out += t ? reinterpret_cast<const char*>(t) : "null";
            }
        }
        // Must come before the close: sqlite3_close refuses while a statement is still open. A
        // null statement is harmless here.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }

    // A file that cannot be opened reads as an empty string.
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Writes one value of each kind and closes, so the file can then be read or damaged directly.
    void WriteSample() {
        ASSERT_TRUE(Prefs::OpenFile(path));
        Prefs::SetInt("SoundMute", 1);
        Prefs::SetString("CurLangId", "RU");
        Prefs::SetFloat("ResCount", 3.25f);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Close();
    }

    fs::path dir;
    std::string path;
};

} // namespace

TEST_F(SqlitePrefs, EveryKindSurvivesReopening) {
    ASSERT_TRUE(Prefs::OpenFile(path));
    Prefs::SetInt("Max", std::numeric_limits<int>::max());
    Prefs::SetInt("Min", std::numeric_limits<int>::min());
    Prefs::SetFloat("ResCount", 0.1f);
    Prefs::SetFloat("Tiny", -1e-30f);
    Prefs::SetFloat("Whole", 2.0f);
    Prefs::SetString("Name", "Игрок\n\"1\"");
    Prefs::SetString("Empty", "");
    Prefs::SetString("LevelScores", "AQAAAP////8sAQAA");
    // All digits and far too large for an int, so it has to stay text.
    Prefs::SetString("LastTime", "133497321600000000");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();

    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_EQ(Prefs::GetInt("Max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("Min"), std::numeric_limits<int>::min());
    // Exact comparison is right: a float widened to SQLite's 8-byte real and narrowed again is the
    // same float.
    EXPECT_EQ(Prefs::GetFloat("ResCount"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("Tiny"), -1e-30f);
    // A whole float must come back as a float; if it were stored as an integer, the read would
    // answer -1.
    EXPECT_EQ(Prefs::GetFloat("Whole", -1), 2.0f);
    EXPECT_EQ(Prefs::GetString("Name"), "Игрок\n\"1\"");
    EXPECT_TRUE(Prefs::HasKey("Empty"));
    // The default "x" tells a stored empty string from a missing key.
    EXPECT_EQ(Prefs::GetString("Empty", "x"), "");
    EXPECT_EQ(Prefs::GetString("LevelScores"), "AQAAAP////8sAQAA");
    EXPECT_EQ(Prefs::GetString("LastTime"), "133497321600000000");
}

TEST_F(SqlitePrefs, OneTableInWriteAheadLogMode) {
    WriteSample();
    EXPECT_EQ(RawText("SELECT name FROM sqlite_master WHERE type = 'table'"), "prefs");
    // Write-ahead mode is recorded in the file itself, so this separate connection sees it too.
    EXPECT_EQ(RawText("PRAGMA journal_mode"), "wal");
    // In key order these are CurLangId, ResCount and SoundMute, hence text, real, integer.
    EXPECT_EQ(RawText("SELECT typeof(value) FROM prefs ORDER BY key"), "text,real,integer");
}

TEST_F(SqlitePrefs, DeletesReachTheFile) {
    WriteSample();
    ASSERT_TRUE(Prefs::OpenFile(path));
    Prefs::DeleteKey("SoundMute");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    EXPECT_EQ(RawText("SELECT key FROM prefs ORDER BY key"), "CurLangId,ResCount");
    ASSERT_TRUE(Prefs::OpenFile(path));
    // The wipe and the key set after it go out in the same save, and only the new key may be left.
    Prefs::DeleteAll();
    Prefs::SetInt("After", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    EXPECT_EQ(RawText("SELECT key FROM prefs"), "After");
}

TEST_F(SqlitePrefs, UnsavedChangesAreNotInTheFile) {
    WriteSample();
    ASSERT_TRUE(Prefs::OpenFile(path));
    Prefs::SetInt("SoundMute", 0);
    // A second backend on the same file sees only what was committed: 1 before the save, although
    // Prefs already holds 0.
    auto other = SqlitePrefsBackend::Open(path);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Load().at("SoundMute"), PrefValue(int32_t(1)));
    Prefs::Save();
    EXPECT_EQ(SqlitePrefsBackend::Open(path)->Load().at("SoundMute"), PrefValue(int32_t(0)));
}

TEST_F(SqlitePrefs, BadRowsReadAsDefaultsAndTheRestStaysReadable) {
    WriteSample();
    // One row for each way a value can be unusable: 9999999999 is above the int limit of
    // 2147483647, and 1e300 is beyond the float limit of about 3.4e38. The last row has a blob as
    // its key, so no key name can reach it.
    Raw("INSERT INTO prefs VALUES ('Blob', x'0102'), ('Null', NULL), ('Big', 9999999999), ('Huge', 1e300),"
        " ('Word', 'abc'), (x'4b', 5)");
    // Starts before the open, so warnings given while the rows are loaded are caught as well.
    LogCapture log;
    ASSERT_TRUE(Prefs::OpenFile(path));
    struct Case {
        const char* key;
        const char* logged;
    } cases[] = {
        {"Blob", "binary data"},
        {"Null", "no value"},
        {"Big", "integer 9999999999 is out of range"},
        {"Huge", "is out of range"},
        {"Word", "holds a string, not an integer"},
    };
    for (const Case& c : cases) {
        // The default -7 is none of the stored values, so getting it shows that the row was not
        // used.
        EXPECT_EQ(Prefs::GetInt(c.key, -7), -7) << c.key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.key;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a text key"));
    EXPECT_EQ(Prefs::GetInt("SoundMute"), 1);
    EXPECT_EQ(Prefs::GetString("CurLangId"), "RU");
    // Only the kind was wrong for this row; read as a string it still answers.
    EXPECT_EQ(Prefs::GetString("Word"), "abc");
    // Saving other keys leaves the bad rows as they were.
    Prefs::SetInt("Gold", 3);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    // A save that rewrote the whole table from the readable values would have lost these two
    // bytes.
    EXPECT_EQ(RawText("SELECT hex(value) FROM prefs WHERE key = 'Blob'"), "0102");
}

// Each case leaves a file that cannot serve as a store. Opening must still succeed, with the old
// file set aside and a new store that takes values and keeps them over a reopen.
TEST_F(SqlitePrefs, DamagedFilesAreMovedAsideAndAFreshStoreWorks) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"not a database", [this] { std::ofstream(path, std::ios::binary) << "this is not a database"; }},
        {"truncated to its first page",
         [this] {
             // The checkpoint after this moves the rows into the main file and empties the log, so
             // SQLite cannot bring the lost pages back from it.
             WriteSample();
             Raw("PRAGMA wal_checkpoint(TRUNCATE)");
             fs::resize_file(path, 4096);
         }},
        {"garbage over the table pages",
         [this] {
             // As above, the log is emptied first. The garbage then covers bytes 4096 to 12287 and
             // leaves the first 4096 bytes alone.
             WriteSample();
             Raw("PRAGMA wal_checkpoint(TRUNCATE)");
             std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(4096);
             f << std::string(8192, '\x5a');
         }},
        {"some other program's table",
         [this] { Raw("CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2)"); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // A .broken file left by an earlier case would push the next one to another name, such as
        // .broken-2.
        fs::remove_all(dir);
        fs::create_directories(dir);
        damage();
        // Taken after the damage and before the open, to compare with the file set aside.
        std::string before = Slurp(path);
        LogCapture log;
        ASSERT_TRUE(Prefs::OpenFile(path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "was damaged; moved to " + path + ".broken"));
        // The damaged bytes are kept as they were.
        EXPECT_EQ(Slurp(path + ".broken"), before);
        EXPECT_EQ(Prefs::GetInt("Missing", 4), 4);
        Prefs::SetInt("SoundMute", 0);
        Prefs::SetString("Name", "fresh");
        ASSERT_TRUE(Prefs::Save());
        Prefs::Close();
        ASSERT_TRUE(Prefs::OpenFile(path));
        EXPECT_EQ(Prefs::GetInt("SoundMute", 9), 0);
        EXPECT_EQ(Prefs::GetString("Name"), "fresh");
        Prefs::Close();
    }
}

TEST_F(SqlitePrefs, ASecondDamagedFileDoesNotReplaceTheFirst) {
    std::ofstream(path, std::ios::binary) << "first damage";
    ASSERT_TRUE(Prefs::OpenFile(path));
    Prefs::Close();
    // Clears away the new store that the first repair put here.
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << "second damage";
    ASSERT_TRUE(Prefs::OpenFile(path));
    Prefs::Close();
    EXPECT_EQ(Slurp(path + ".broken"), "first damage");
    // The name already taken gets a number added, so the first file keeps its bytes.
    EXPECT_EQ(Slurp(path + ".broken-2"), "second damage");
}

TEST_F(SqlitePrefs, UnusablePathFallsBackToMemory) {
    fs::create_directories(path); // a folder where the file should be
    LogCapture log;
    // False means nothing will be kept on disk, yet Prefs stays usable: the set, the read and even
    // Save work in memory.
    EXPECT_FALSE(Prefs::OpenFile(path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "settings are kept in memory only"));
    Prefs::SetInt("SoundMute", 1);
    EXPECT_EQ(Prefs::GetInt("SoundMute"), 1);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(SqlitePrefs, OpenDataRootMakesTheFolderAndTheStore) {
    std::string before = Files::DataRoot();
    // Neither of the two folders exists yet, so opening has to make both.
    Files::SetDataRoot((dir / "data" / "beadline").string());
    ASSERT_TRUE(Prefs::OpenDataRoot());
    Prefs::SetInt("MusicMute", 1);
    // Stores MusicMute without a call to Save.
    Prefs::Close();
    Files::SetDataRoot(before);
    EXPECT_TRUE(fs::exists(dir / "data" / "beadline" / Prefs::kFileName));
    // RawText reads from path, so it is pointed at the store under the data root.
    path = (dir / "data" / "beadline" / Prefs::kFileName).string();
    EXPECT_EQ(RawText("SELECT value FROM prefs WHERE key = 'MusicMute'"), "1");
}

// The store's name is a link to a file outside the data root. Opening must refuse it without
// following, replacing or repairing it: the link stays a link and the file keeps its bytes.
TEST_F(SqlitePrefs, AStoreLinkedOutOfTheDataFolderIsLeftAlone) {
    const std::string before = Files::DataRoot();
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere" / "victim.db") << "not a store";
    fs::create_symlink(dir / "elsewhere" / "victim.db", dir / "data" / Prefs::kFileName);
    Files::SetDataRoot((dir / "data").string());
    LogCapture log;
    EXPECT_FALSE(Prefs::OpenDataRoot());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.db leads out of the folder"));
    Prefs::SetInt("SoundMute", 1);
    // Succeeds in memory; the last check shows that nothing was written through the link.
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
    Files::SetDataRoot(before);
    EXPECT_TRUE(fs::is_symlink(dir / "data" / Prefs::kFileName));
    EXPECT_EQ(Slurp(dir / "elsewhere" / "victim.db"), "not a store");
}
