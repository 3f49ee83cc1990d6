/*
 * Damages a saved settings store on disk, reopens it through Prefs and checks that the values come
 * back from the rows still readable and from the last good copy. WriteProfile fills the store,
 * Overwrite and ZeroFrom spoil its bytes, and ExpectProfileBack samples the values afterwards.
 * Prefs is shared static state, so the store is closed before its file is damaged, and a memory
 * store takes over before the folder is deleted. One test forks a child that kills itself at named
 * repair steps through SqlitePrefsBackend::stepHook, then lets the parent open what is left.
 */
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsBackend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace bd;
namespace fs = std::filesystem;

namespace {

// A store the size of a player's: sixty-odd keys, a few of them long lists, over several pages.
class PrefsRepair : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "bd_repair_XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the writable buffer of a named string.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        path = (dir / "settings.db").string();
    }
    void TearDown() override {
        // The hook is static and outlives the fixture object.
        SqlitePrefsBackend::stepHook = nullptr;
        Prefs::OpenMemory();
        fs::remove_all(dir);
    }

    // Writes the profile, then opens the store once more, as the next start does: that start makes
    // the last good copy.
    void WriteProfile() {
        ASSERT_TRUE(Prefs::OpenFile(path));
        Prefs::SetInt("CurLevel", 51);
        Prefs::SetInt("Gold", 555);
        // Value i is 40 + 7 * i letters long: Key0 is 40 times 'a', Key59 is 453 times 'h'.
        // Together with LevelSteps that is over 17,000 characters, so the damage at 4096 and 8192
        // falls inside the file.
        for (int i = 0; i < 60; ++i)
            Prefs::SetString("Key" + std::to_string(i),
                             std::string(static_cast<size_t>(40 + i * 7), 'a' + i % 26));
        Prefs::SetString("LevelSteps", std::string(3000, 'Q'));
        ASSERT_TRUE(Prefs::Save());
        Prefs::Close();
        ASSERT_TRUE(Prefs::OpenFile(path));
        ASSERT_EQ(Prefs::RepairNote(), "");
        Prefs::Close();
        ASSERT_TRUE(fs::exists(path + SqlitePrefsBackend::kLastGoodSuffix));
        // Overwrite and ZeroFrom touch the main file only, so the rows must be there and not in
        // the log.
        ASSERT_FALSE(fs::exists(path + "-wal")) << "the log is folded into the file on close";
    }

    void Overwrite(std::streamoff at, size_t bytes, char with) const {
        // Opening with both in and out keeps the existing content; out alone would empty the file
        // first.
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(at);
        f << std::string(bytes, with);
    }
    // Keeps the file size and does nothing when the file ends at or before the offset.
    void ZeroFrom(std::streamoff at) const {
        const auto size = static_cast<std::streamoff>(fs::file_size(path));
        if (size > at) Overwrite(at, static_cast<size_t>(size - at), '\0');
    }

    void ExpectProfileBack() {
        EXPECT_EQ(Prefs::GetInt("CurLevel", -1), 51);
        EXPECT_EQ(Prefs::GetInt("Gold", -1), 555);
        EXPECT_EQ(Prefs::GetString("Key59"), std::string(40 + 59 * 7, 'a' + 59 % 26));
        EXPECT_EQ(Prefs::GetString("LevelSteps").size(), 3000u);
    }

    fs::path dir;
    std::string path;
};

using Damage = std::function<void()>;

} // namespace

TEST_F(PrefsRepair, DamageBeyondTheRowsIsRepairedFromTheLastGoodCopy) {
    const std::pair<const char*, Damage> damages[] = {
        {"zeroed from byte 4096", [this] { ZeroFrom(4096); }},
        {"zeroed from byte 8192", [this] { ZeroFrom(8192); }},
        {"1500 bytes over offset 100", [this] { Overwrite(100, 1500, '\x5a'); }},
        {"1500 bytes over offset 4096", [this] { Overwrite(4096, 1500, '\x5a'); }},
        {"cut to 6000 bytes", [this] { fs::resize_file(path, 6000); }},
        {"not a database at all", [this] { std::ofstream(path, std::ios::binary) << "garbage"; }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // A fresh folder keeps a .broken file or a good copy of one case from reaching the next.
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteProfile();
        damage();
        LogCapture log;
        ASSERT_TRUE(Prefs::OpenFile(path));
        ExpectProfileBack();
        // Nothing may be told when the damage hid no row.
        if (!Prefs::RepairNote().empty()) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "was damaged; moved to " + path + ".broken"));
            EXPECT_TRUE(fs::exists(path + ".broken"));
        }
        Prefs::Close();
        EXPECT_FALSE(fs::exists(path + SqlitePrefsBackend::kSalvageSuffix));
        // The repaired store opens cleanly and keeps the profile.
        ASSERT_TRUE(Prefs::OpenFile(path));
        // An empty note shows that this second open had nothing left to repair.
        EXPECT_EQ(Prefs::RepairNote(), "");
        ExpectProfileBack();
        Prefs::Close();
    }
}

// Three keys tell the sources apart: Gold is 777 in the damaged store and 555 in the copy,
// CurLevel is set in the store, and OnlyInTheCopy is set in the copy alone.
TEST_F(PrefsRepair, RowsReadFromTheDamagedStoreWinOverTheLastGoodCopy) {
    WriteProfile();
    // Newer than the last good copy: its rows stay readable while its index is broken.
    ASSERT_TRUE(Prefs::OpenFile(path));
    Prefs::SetInt("Gold", 777);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    // The copy made by that start holds 777 too; put the older one back.
    {
        ASSERT_TRUE(Prefs::OpenFile(path + ".old"));
        Prefs::SetInt("Gold", 555);
        Prefs::SetInt("OnlyInTheCopy", 3);
        ASSERT_TRUE(Prefs::Save());
        // Closing before the rename folds the log into the file, so the moved file is complete on
        // its own.
        Prefs::Close();
        fs::rename(path + ".old", path + SqlitePrefsBackend::kLastGoodSuffix);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &st, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const int indexPage = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    // SQLite counts pages from 1, so page 3 starts at byte 8192. The 4096 must match the page size
    // of the store, or the bytes would land outside the index.
    Overwrite(static_cast<std::streamoff>(indexPage - 1) * 4096 + 8, 200, '\x7f');

    LogCapture log;
    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_NE(Prefs::RepairNote(), "");
    EXPECT_EQ(Prefs::GetInt("Gold"), 777);
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 51);
    EXPECT_EQ(Prefs::GetInt("OnlyInTheCopy"), 3);
    // The 1 is OnlyInTheCopy; Gold is not counted because its row was still readable.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "restored 1 from the last good copy"));
}

TEST_F(PrefsRepair, AKillAtAnyStepOfTheRepairLosesNothing) {
    const char* steps[] = {"copy written", "copy ready", "log moved", "moved aside", "swapped"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteProfile();
        ZeroFrom(4096);
        // A lambda without captures can read a static variable, while the loop variable would need
        // a capture. The assignment is separate because a static initializer runs only in the
        // first round.
        static const char* killAt = nullptr;
        killAt = step;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set in the child alone, so the parent's own repair further down runs to its end.
            SqlitePrefsBackend::stepHook = [](const char* at) {
                if (std::strcmp(at, killAt) == 0) raise(SIGKILL);
            };
            Prefs::OpenFile(path);
            // Reached only if no step carried the wanted name; the parent then sees a normal exit
            // and the test fails. _exit also keeps the child from running the test program's exit
            // handlers.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the repair never reached this step";
        // Opens whatever mix of files the kill left behind, which must still lead to the full
        // profile.
        ASSERT_TRUE(Prefs::OpenFile(path));
        ExpectProfileBack();
        Prefs::Close();
        EXPECT_FALSE(fs::exists(path + SqlitePrefsBackend::kSalvageSuffix));
        EXPECT_FALSE(fs::exists(path + SqlitePrefsBackend::kSalvageSuffix + std::string("-part")));
    }
}

// With nothing to restore from, opening still succeeds, but the store is empty and the note tells
// of the loss.
TEST_F(PrefsRepair, AStoreDamagedWithNoGoodCopySaysSo) {
    std::ofstream(path, std::ios::binary) << "garbage";
    ASSERT_TRUE(Prefs::OpenFile(path));
    EXPECT_NE(Prefs::RepairNote().find("kept 0 readable entries"), std::string::npos) << Prefs::RepairNote();
    EXPECT_FALSE(Prefs::HasKey("Gold"));
}
