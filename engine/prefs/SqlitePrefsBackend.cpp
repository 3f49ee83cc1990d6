#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace bd {

namespace fs = std::filesystem;

namespace {

bool IsDamage(int code) {
    code &= 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* db, int code) {
    return std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + " (" + std::to_string(code) + ")";
}

bool Exec(sqlite3* db, const char* sql, int& code) {
    code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK;
}

PrefValue ReadValue(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(st, col);
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return PrefUnreadable{"integer " + std::to_string(v) + " is out of range"};
        return static_cast<int32_t>(v);
    }
    case SQLITE_FLOAT: {
        double v = sqlite3_column_double(st, col);
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
            return PrefUnreadable{"number " + std::to_string(v) + " is out of range"};
        return static_cast<float>(v);
    }
    case SQLITE_TEXT: {
        const unsigned char* t = sqlite3_column_text(st, col);
        int n = sqlite3_column_bytes(st, col);
        return std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n));
    }
    case SQLITE_BLOB:
        return PrefUnreadable{"binary data"};
    default:
        return PrefUnreadable{"no value"};
    }
}

} // namespace

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& path) {
    std::unique_ptr<SqlitePrefsBackend> b(new SqlitePrefsBackend(path));
    Outcome o = b->OpenFile();
    if (o == Outcome::Ok) o = b->ReadRows(b->loaded_);
    if (o == Outcome::Ok) o = b->Prepare();
    if (o == Outcome::Failed) {
        b->CloseFile();
        return nullptr;
    }
    if (o == Outcome::Damaged) {
        // Keep the damaged file for inspection; carry over what could be read.
        b->CloseFile();
        if (!b->MoveAside()) return nullptr;
        Log::Error("Prefs: " + path + " was damaged; moved to " + b->movedAside_ + ", kept " +
                   std::to_string(b->loaded_.size()) + " readable entries");
        if (b->OpenFile() != Outcome::Ok || b->Prepare() != Outcome::Ok || !b->Rebuild(b->loaded_)) {
            b->CloseFile();
            return nullptr;
        }
    }
    return b;
}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    CloseFile();
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::OpenFile() {
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        Log::Error("Prefs: cannot open " + path_ + ": " + ErrorText(db_, code));
        return IsDamage(code) ? Outcome::Damaged : Outcome::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    return Outcome::Ok;
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::ReadRows(PrefMap& into) {
    sqlite3_stmt* st = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr);
    if (code != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        if ((code & 0xFF) == SQLITE_ERROR && msg.rfind("no such table", 0) == 0)
            return Outcome::Ok; // new file
        Log::Error("Prefs: cannot read " + path_ + ": " + msg + " (" + std::to_string(code) + ")");
        // A file of some other shape is as good as damaged.
        return IsDamage(code) || (code & 0xFF) == SQLITE_ERROR ? Outcome::Damaged : Outcome::Failed;
    }
    while ((code = sqlite3_step(st)) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
            Log::Warning("Prefs: " + path_ + " holds an entry without a text key; skipped");
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        into.insert_or_assign(std::move(key), ReadValue(st, 1));
    }
    sqlite3_finalize(st);
    if (code != SQLITE_DONE) {
        Log::Error("Prefs: reading " + path_ + " stopped: " + ErrorText(db_, code));
        return IsDamage(code) ? Outcome::Damaged : Outcome::Failed;
    }
    // The rows read fine; the pages behind them may still be broken.
    st = nullptr;
    code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    std::string verdict;
    if (code == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        verdict = t ? reinterpret_cast<const char*>(t) : "";
    } else {
        verdict = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(st);
    if (verdict != "ok") {
        Log::Error("Prefs: " + path_ + " failed its check: " + verdict);
        return Outcome::Damaged;
    }
    return Outcome::Ok;
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::Prepare() {
    int code = SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    code = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(st);
    if (code == SQLITE_ROW) {
        const unsigned char* mode = sqlite3_column_text(st, 0);
        if (!mode || std::string_view(reinterpret_cast<const char*>(mode)) != "wal")
            Log::Info("Prefs: " + path_ + " keeps journal mode " +
                      (mode ? reinterpret_cast<const char*>(mode) : "?"));
        code = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (code == SQLITE_OK) Exec(db_, "PRAGMA synchronous=FULL", code);
    if (code == SQLITE_OK)
        Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)", code);
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(db_,
                                  "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                  -1, &upsert_, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr);
    if (code != SQLITE_OK) {
        Log::Error("Prefs: cannot set up " + path_ + ": " + ErrorText(db_, code));
        return IsDamage(code) ? Outcome::Damaged : Outcome::Failed;
    }
    return Outcome::Ok;
}

bool SqlitePrefsBackend::WriteInTransaction(const PrefsChanges& changes, bool& damaged) {
    int code = SQLITE_OK;
    auto fail = [&](int c) {
        code = c;
        damaged = IsDamage(c);
        return false;
    };
    auto run = [&]() -> bool {
        if (!Exec(db_, "BEGIN IMMEDIATE", code)) return fail(code);
        if (changes.clearAll && !Exec(db_, "DELETE FROM prefs", code)) return fail(code);
        for (const auto& [key, value] : changes.entries) {
            sqlite3_stmt* st = value ? upsert_ : remove_;
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (value) {
                if (auto* i = std::get_if<int32_t>(&*value))
                    sqlite3_bind_int64(st, 2, *i);
                else if (auto* f = std::get_if<float>(&*value))
                    sqlite3_bind_double(st, 2, *f);
                else if (auto* s = std::get_if<std::string>(&*value))
                    sqlite3_bind_text(st, 2, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
                else
                    continue; // nothing readable to write
            }
            int c = sqlite3_step(st);
            sqlite3_reset(st);
            if (c != SQLITE_DONE) return fail(c);
        }
        if (!Exec(db_, "COMMIT", code)) return fail(code);
        return true;
    };
    if (run()) return true;
    std::string why = ErrorText(db_, code);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error("Prefs: saving to " + path_ + " failed: " + why);
    return false;
}

bool SqlitePrefsBackend::Commit(const PrefsChanges& changes, const PrefMap& all) {
    if (!db_) return false;
    bool damaged = false;
    if (WriteInTransaction(changes, damaged)) return true;
    if (!damaged) return false;
    CloseFile();
    if (!MoveAside()) return false;
    Log::Error("Prefs: " + path_ + " was damaged; moved to " + movedAside_ + " and written anew");
    if (OpenFile() != Outcome::Ok || Prepare() != Outcome::Ok) {
        CloseFile();
        return false;
    }
    return Rebuild(all);
}

bool SqlitePrefsBackend::Rebuild(const PrefMap& all) {
    PrefsChanges full;
    full.clearAll = true;
    for (const auto& [key, value] : all)
        if (!std::holds_alternative<PrefUnreadable>(value)) full.entries.emplace(key, value);
    bool damaged = false;
    return WriteInTransaction(full, damaged);
}

bool SqlitePrefsBackend::MoveAside() {
    std::error_code ec;
    std::string target = path_ + ".broken";
    for (int i = 2; fs::exists(target, ec) && i < 1000; ++i)
        target = path_ + ".broken-" + std::to_string(i);
    fs::rename(path_, target, ec);
    if (ec) {
        Log::Error("Prefs: cannot move the damaged " + path_ + " aside: " + ec.message());
        return false;
    }
    // The log belongs to the damaged file; the shared-memory index is rebuilt on open.
    if (fs::exists(path_ + "-wal", ec)) fs::rename(path_ + "-wal", target + "-wal", ec);
    fs::remove(path_ + "-shm", ec);
    movedAside_ = target;
    return true;
}

void SqlitePrefsBackend::CloseFile() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

} // namespace bd
