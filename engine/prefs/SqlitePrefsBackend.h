#pragma once

#include "engine/prefs/PrefsBackend.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace bd {

// Settings in an SQLite file: one table of key and value, write-ahead logging, one transaction per commit.
// Each start that reads the file cleanly copies it to path + ".last-good". A damaged file is replaced
// only by a complete copy: every entry that could still be read, the last good copy filling in the rest,
// is written and synced beside it (path + ".salvage"), the damaged file is moved aside (to path +
// ".broken", or ".broken-2" and on), then the copy is renamed into place. A swap cut short by a kill is
// finished at the next open.
class SqlitePrefsBackend final : public PrefsBackend {
public:
    // Opens or creates the store; none (and logged) when the file cannot be used at all.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::string& path);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    PrefMap Load() override { return loaded_; }
    bool Commit(const PrefsChanges& changes, const PrefMap& all) override;
    std::string Describe() const override { return path_; }

    std::string RepairNote() const override { return repairNote_; }

    // Where the damaged file went when opening had to move one aside; empty otherwise.
    const std::string& MovedAsidePath() const { return movedAside_; }

    static constexpr const char* kLastGoodSuffix = ".last-good";
    static constexpr const char* kSalvageSuffix = ".salvage";

    // Called after each step of a repair that changes files ("copy written", "copy ready", "log moved",
    // "moved aside", "swapped"), for tests that stop the process there.
    static inline void (*stepHook)(const char* step) = nullptr;

    // How reading or setting up the file went.
    enum class Outcome { Ok, Damaged, Failed };

private:
    explicit SqlitePrefsBackend(std::string path) : path_(std::move(path)) {}
    Outcome OpenFile();
    Outcome Prepare();
    bool WriteInTransaction(const PrefsChanges& changes, bool& damaged);
    // Replaces the file by a complete store of `rows` and opens it.
    bool ReplaceWith(const PrefMap& rows);
    // Puts a complete salvaged copy in place, when one is waiting.
    bool FinishSwap();
    bool MoveAside();
    void SaveLastGood();
    // Fills what `rows` lacks or cannot read from the last good copy; answers how many entries it gave.
    size_t FillFromLastGood(PrefMap& rows) const;
    void CloseFile();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    PrefMap loaded_;
    std::string movedAside_;
    std::string repairNote_;
};

} // namespace bd
