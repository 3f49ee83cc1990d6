#pragma once

#include "engine/prefs/PrefsBackend.h"

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace bd {

// Settings in an SQLite file: one table of key and value, write-ahead logging, one transaction per commit.
// A damaged file is moved aside (to path + ".broken", or ".broken-2" and on) and replaced by a fresh
// store holding every entry that could still be read.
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

    // Where the damaged file went when opening had to move one aside; empty otherwise.
    const std::string& MovedAsidePath() const { return movedAside_; }

private:
    explicit SqlitePrefsBackend(std::string path) : path_(std::move(path)) {}
    enum class Outcome { Ok, Damaged, Failed };
    Outcome OpenFile();
    Outcome ReadRows(PrefMap& into);
    Outcome Prepare();
    bool Rebuild(const PrefMap& all);
    bool WriteInTransaction(const PrefsChanges& changes, bool& damaged);
    bool MoveAside();
    void CloseFile();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    PrefMap loaded_;
    std::string movedAside_;
};

} // namespace bd
