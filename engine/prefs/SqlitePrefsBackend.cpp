/*
 * Stores the settings in one SQLite table and repairs the file when it turns out damaged. Opening
 * first completes a repair that was cut short, then reads the rows, sets up the statements for
 * saving, and copies the healthy store as the last good one. If damage shows up on the way, the
 * rows that could be read, topped up from that copy, go into a new file that is swapped in while
 * the damaged one is moved aside. A save that hits damage does the same swap with the full map its
 * caller passes. Other errors end in failure without a repair.
 */
#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace bd {

namespace fs = std::filesystem;

namespace {

using Outcome = SqlitePrefsBackend::Outcome;

// Extended codes keep the primary code in the low byte: 779 (a corrupt index) & 0xFF gives 11,
// SQLITE_CORRUPT.
bool IsDamage(int code) {
    code &= 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// The connection's message describes its latest call, so this must run before another call on the
// same connection.
std::string ErrorText(sqlite3* db, int code) {
    return std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)) + " (" + std::to_string(code) + ")";
}

bool Exec(sqlite3* db, const char* sql, int& code) {
    code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK;
}

// SQLite columns take a value of whatever type was written, so the kind is picked per row. Values
// that would not fit the game's types become unreadable instead of being cut: 3000000000 is beyond
// int32_t and is reported as out of range.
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
        // Infinity passes this test and is kept as a float; just finite numbers too large for one
        // are turned away.
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
            return PrefUnreadable{"number " + std::to_string(v) + " is out of range"};
        return static_cast<float>(v);
    }
    case SQLITE_TEXT: {
        // The text is fetched before its length, the order SQLite asks for, and the length keeps
        // zero bytes inside the text.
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

// Opens the folder holding `file` and syncs it, so that renames in it stick.
void Step(const char* name) {
    if (SqlitePrefsBackend::stepHook) SqlitePrefsBackend::stepHook(name);
}

void SyncFolder(const std::string& file) {
    // A bare file name has an empty parent path, which stands for the current folder.
    fs::path dir = fs::path(file).parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The side files go too, because SQLite would apply a leftover journal or log to a new database of
// the same name. A file that is not there is no error.
void RemoveStoreFiles(const std::string& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(file + suffix, ec);
}

// Reads every row of `db` that can be reached into `into`. A scan that stops at a broken page goes on
// past it from later row ids, so rows behind the damage are kept.
Outcome ReadAllRows(sqlite3* db, const std::string& path, PrefMap& into) {
    sqlite3_stmt* st = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT rowid, key, value FROM prefs WHERE rowid > ?1 ORDER BY rowid",
                                  -1, &st, nullptr);
    if (code != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        // SQLITE_ERROR is a general code, so the message has to tell an empty new file, which
        // Prepare will give its table, from a table of another shape.
        if ((code & 0xFF) == SQLITE_ERROR && msg.rfind("no such table", 0) == 0)
            return Outcome::Ok; // new file
        Log::Error("Prefs: cannot read " + path + ": " + msg + " (" + std::to_string(code) + ")");
        // A file of some other shape is as good as damaged.
        return IsDamage(code) || (code & 0xFF) == SQLITE_ERROR ? Outcome::Damaged : Outcome::Failed;
    }
    Outcome outcome = Outcome::Ok;
    // Holds the last row id passed. Each round of the loop runs the query again for the ids above
    // it.
    sqlite3_int64 after = std::numeric_limits<sqlite3_int64>::min();
    sqlite3_int64 skip = 0;
    for (;;) {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, after);
        // Tells whether this round read a row, which decides if the next jump starts small again.
        bool progressed = false;
        while ((code = sqlite3_step(st)) == SQLITE_ROW) {
            progressed = true;
            after = sqlite3_column_int64(st, 0);
            if (sqlite3_column_type(st, 1) != SQLITE_TEXT) {
                Log::Warning("Prefs: " + path + " holds an entry without a text key; skipped");
                continue;
            }
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                            static_cast<size_t>(sqlite3_column_bytes(st, 1)));
            into.insert_or_assign(std::move(key), ReadValue(st, 2));
        }
        if (code == SQLITE_DONE) break;
        if (outcome == Outcome::Ok) Log::Error("Prefs: reading " + path + " stopped: " + ErrorText(db, code));
        // A busy or failing disk is no reason to replace the file, so the scan gives up; damage
        // found in an earlier round still counts.
        if (!IsDamage(code)) {
            outcome = outcome == Outcome::Ok ? Outcome::Failed : outcome;
            break;
        }
        outcome = Outcome::Damaged;
        // Try ever further row ids past the broken page.
        skip = progressed || skip == 0 ? 1 : skip * 2;
        // The jumps double while nothing is read. With row 40 read last and a broken page next,
        // after becomes 41, 43, 47, 55; if row 60 then reads, the next jump is 1 again. The scan
        // ends once a jump would exceed 2^24 ids or run past the largest id.
        if (skip > (sqlite3_int64{1} << 24) || after > std::numeric_limits<sqlite3_int64>::max() - skip)
            break;
        // When no row was read at all, the jumps start from 0, as they would never get from the
        // smallest 64-bit id to the ids SQLite hands out.
        if (after == std::numeric_limits<sqlite3_int64>::min()) after = 0;
        after += skip;
    }
    sqlite3_finalize(st);
    // On damage the caller still gets the rows gathered so far in the map.
    if (outcome != Outcome::Ok) return outcome;
    // The rows read fine; the pages behind them may still be broken.
    st = nullptr;
    // quick_check answers a single "ok" for a sound file. Another text, or a check that cannot
    // run, counts as damage.
    code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    std::string verdict;
    if (code == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        verdict = t ? reinterpret_cast<const char*>(t) : "";
    } else {
        verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    if (verdict != "ok") {
        Log::Error("Prefs: " + path + " failed its check: " + verdict);
        return Outcome::Damaged;
    }
    return Outcome::Ok;
}

// Writes a whole store of `rows` to `file` in one synced transaction, with a rollback journal so that
// the file stands alone once closed.
bool WriteStoreFile(const std::string& file, const PrefMap& rows) {
    // Remains of an earlier attempt would make CREATE TABLE fail.
    RemoveStoreFiles(file);
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Once code holds an error the later statements are skipped, so the first error is the one
    // logged.
    auto run = [&](const char* sql) { return code == SQLITE_OK && Exec(db, sql, code); };
    run("PRAGMA journal_mode=DELETE");
    run("PRAGMA synchronous=FULL");
    run("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)");
    run("BEGIN IMMEDIATE");
    sqlite3_stmt* st = nullptr;
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(db, "INSERT INTO prefs (key, value) VALUES (?1, ?2)", -1, &st, nullptr);
    for (auto it = rows.begin(); code == SQLITE_OK && it != rows.end(); ++it) {
        const PrefValue& value = it->second;
        // A damaged entry has nothing to write, so its key is missing from the new file.
        if (std::holds_alternative<PrefUnreadable>(value)) continue;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int32_t>(&value))
            sqlite3_bind_int64(st, 2, *i);
        else if (auto* f = std::get_if<float>(&value))
            sqlite3_bind_double(st, 2, *f);
        else if (auto* s = std::get_if<std::string>(&value))
            sqlite3_bind_text(st, 2, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        code = sqlite3_step(st);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    sqlite3_finalize(st);
    // After an error this is skipped, and closing the connection drops the open transaction.
    run("COMMIT");
    if (code != SQLITE_OK) Log::Error("Prefs: cannot write " + file + ": " + ErrorText(db, code));
    if (sqlite3_close(db) != SQLITE_OK && code == SQLITE_OK) code = SQLITE_ERROR;
    if (code != SQLITE_OK) RemoveStoreFiles(file);
    return code == SQLITE_OK;
}

} // namespace

// Answers null when the store cannot be used. Damage met while opening, reading or preparing leads
// to the same repair further down, while Outcome::Failed gives up and leaves the file where it is.
std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& path) {
    std::unique_ptr<SqlitePrefsBackend> b(new SqlitePrefsBackend(path));
    // Comes before the file is opened, since it may put another file at this path.
    if (!b->FinishSwap()) return nullptr;
    Outcome o = b->OpenFile();
    // Rows are read before Prepare, so a damaged file is salvaged before the journal mode or the
    // table is written to it.
    if (o == Outcome::Ok) o = ReadAllRows(b->db_, path, b->loaded_);
    if (o == Outcome::Ok) o = b->Prepare();
    if (o == Outcome::Failed) {
        b->CloseFile();
        return nullptr;
    }
    if (o == Outcome::Ok) {
        // Reached just for a store that read and checked fine, so a damaged one cannot replace the
        // last good copy.
        b->SaveLastGood();
        return b;
    }
    // Keep the damaged file for inspection; carry over what could be read, and what the last good
    // copy holds beyond it.
    b->CloseFile();
    // Counted before the next call adds entries to the same map.
    const size_t kept = b->loaded_.size();
    const size_t restored = b->FillFromLastGood(b->loaded_);
    if (!b->ReplaceWith(b->loaded_)) return nullptr;
    b->repairNote_ =
        path + " was damaged; moved to " + b->movedAside_ + ", kept " + std::to_string(kept) +
        " readable entries" +
        (restored ? ", restored " + std::to_string(restored) + " from the last good copy" : std::string());
    Log::Error("Prefs: " + b->repairNote_);
    return b;
}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    CloseFile();
}

// SQLite can hand out a handle even when opening fails, so db_ may be set after a failure and is
// left to CloseFile.
SqlitePrefsBackend::Outcome SqlitePrefsBackend::OpenFile() {
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        Log::Error("Prefs: cannot open " + path_ + ": " + ErrorText(db_, code));
        return IsDamage(code) ? Outcome::Damaged : Outcome::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    // A lock held elsewhere is waited for up to 2000 ms before a call answers busy.
    sqlite3_busy_timeout(db_, 2000);
    // A file SQLite could open only for reading keeps nothing.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        Log::Error("Prefs: " + path_ + " can only be read");
        return Outcome::Failed;
    }
    return Outcome::Ok;
}

// Leaves the two statements that saving needs in upsert_ and remove_; they live until CloseFile.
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
        // A row is success here, and the steps below run just on SQLITE_OK.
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

// Either the whole set of changes is stored or none of it. `damaged` tells Commit whether the
// failure calls for a new file.
bool SqlitePrefsBackend::WriteInTransaction(const PrefsChanges& changes, bool& damaged) {
    int code = SQLITE_OK;
    auto fail = [&](int c) {
        code = c;
        damaged = IsDamage(c);
        return false;
    };
    auto run = [&]() -> bool {
        // IMMEDIATE takes the write lock at the start, so a busy database is met before a row is
        // changed.
        if (!Exec(db_, "BEGIN IMMEDIATE", code)) return fail(code);
        if (changes.clearAll && !Exec(db_, "DELETE FROM prefs", code)) return fail(code);
        for (const auto& [key, value] : changes.entries) {
            // Both statements take the key as their first parameter; a change without a value is a
            // deletion.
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
    // Taken before the rollback, which would replace the connection's message.
    std::string why = ErrorText(db_, code);
    // SQLite ends the transaction by itself on some errors; autocommit is back on then and there
    // is nothing to roll back.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error("Prefs: saving to " + path_ + " failed: " + why);
    return false;
}

bool SqlitePrefsBackend::Commit(const PrefsChanges& changes, const PrefMap& all) {
    // A rebuild that failed leaves no open file, so later saves fail too while Prefs goes on with
    // the values in memory.
    if (!db_) return false;
    bool damaged = false;
    if (WriteInTransaction(changes, damaged)) return true;
    if (!damaged) return false;
    CloseFile();
    // `all` already includes the changes, so a rebuilt file counts as a successful save.
    if (!ReplaceWith(all)) return false;
    Log::Error("Prefs: " + path_ + " was damaged; moved to " + movedAside_ + " and written anew");
    return true;
}

// Works in stages so that a stop at one of them leaves a state FinishSwap can pick up: the copy is
// written under a "-part" name, renamed once complete, and then swapped in. The connection must be
// closed before, as the file it reads is moved away.
bool SqlitePrefsBackend::ReplaceWith(const PrefMap& rows) {
    const std::string salvage = path_ + kSalvageSuffix;
    const std::string part = salvage + "-part";
    if (!WriteStoreFile(part, rows)) return false;
    Step("copy written");
    std::error_code ec;
    // A rename within a folder happens as a whole, so a file with the salvage name is a complete
    // copy.
    fs::rename(part, salvage, ec);
    if (ec) {
        Log::Error("Prefs: cannot put " + salvage + " in place: " + ec.message());
        RemoveStoreFiles(part);
        return false;
    }
    // The copy's name has to reach the disk before the damaged file is touched, or a power cut
    // could leave neither in place.
    SyncFolder(path_);
    Step("copy ready");
    if (!FinishSwap()) return false;
    if (OpenFile() != Outcome::Ok || Prepare() != Outcome::Ok) {
        CloseFile();
        return false;
    }
    return true;
}

// Runs at each open and inside ReplaceWith, going by which files exist. No salvage copy: nothing
// to do. Copy and store both there: the store is moved aside, then the copy takes its name. Copy
// alone, after a stop between those two renames: just the last rename is left.
bool SqlitePrefsBackend::FinishSwap() {
    const std::string salvage = path_ + kSalvageSuffix;
    std::error_code ec;
    // A copy cut short was never complete; the file it was made from is still in place.
    RemoveStoreFiles(salvage + "-part");
    if (!fs::exists(salvage, ec)) return true;
    if (fs::exists(fs::symlink_status(path_, ec)) && !MoveAside()) return false;
    // A log left by the old file must not be applied to the copy that takes its name.
    fs::remove(path_ + "-wal", ec);
    fs::remove(path_ + "-shm", ec);
    fs::rename(salvage, path_, ec);
    if (ec) {
        Log::Error("Prefs: cannot put " + salvage + " in place of " + path_ + ": " + ec.message());
        return false;
    }
    SyncFolder(path_);
    // This wording stays for a swap left over from an earlier run; a repair done by Open replaces
    // it with fuller figures.
    if (repairNote_.empty()) repairNote_ = path_ + " was replaced by its repaired copy";
    Step("swapped");
    return true;
}

bool SqlitePrefsBackend::MoveAside() {
    std::error_code ec;
    std::string target = path_ + ".broken";
    // Looks for a free name: with ".broken" and ".broken-2" taken, the file becomes ".broken-3". A
    // dangling link counts as taken too.
    for (int i = 2; fs::exists(fs::symlink_status(target, ec)) && i < 1000; ++i)
        target = path_ + ".broken-" + std::to_string(i);
    // The log belongs to the damaged file and goes first, so that it never meets the new one.
    if (fs::exists(path_ + "-wal", ec)) fs::rename(path_ + "-wal", target + "-wal", ec);
    // The -shm file is an index SQLite rebuilds from the log, so it is not worth keeping.
    fs::remove(path_ + "-shm", ec);
    ec.clear();
    Step("log moved");
    fs::rename(path_, target, ec);
    if (ec) {
        Log::Error("Prefs: cannot move the damaged " + path_ + " aside: " + ec.message());
        return false;
    }
    SyncFolder(path_);
    // Named in the messages that Open and Commit write after the repair.
    movedAside_ = target;
    Step("moved aside");
    return true;
}

// A failure here costs a warning, not the open: the copy is built under a "-part" name, so the
// previous one stays until the rename.
void SqlitePrefsBackend::SaveLastGood() {
    const std::string copy = path_ + kLastGoodSuffix;
    const std::string part = copy + "-part";
    RemoveStoreFiles(part);
    sqlite3* dest = nullptr;
    int code = sqlite3_open_v2(part.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        // The backup interface copies the database as the connection sees it, including pages
        // still in the log, which a plain file copy would miss.
        if (sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db_, "main")) {
            sqlite3_backup_step(backup, -1);
            code = sqlite3_backup_finish(backup);
        } else {
            code = sqlite3_errcode(dest);
        }
    }
    // The copy stands alone: no log beside it.
    if (code == SQLITE_OK) Exec(dest, "PRAGMA journal_mode=DELETE", code);
    if (code != SQLITE_OK)
        Log::Warning("Prefs: cannot copy " + path_ + " to " + copy + ": " + ErrorText(dest, code));
    // Closed after the message is taken from it and before the file is renamed.
    sqlite3_close(dest);
    std::error_code ec;
    if (code == SQLITE_OK) fs::rename(part, copy, ec);
    if (code != SQLITE_OK || ec) {
        RemoveStoreFiles(part);
        return;
    }
    SyncFolder(path_);
}

// Adds what `rows` lacks or holds as unreadable and answers how many entries that was. With a=1
// and b unreadable in `rows`, and a=5, b=2, c=3 in the copy, a stays 1, b and c are filled in, and
// the answer is 2. The copy dates from the last clean open, so its values may be older.
size_t SqlitePrefsBackend::FillFromLastGood(PrefMap& rows) const {
    const std::string copy = path_ + kLastGoodSuffix;
    std::error_code ec;
    if (!fs::is_regular_file(copy, ec)) return 0;
    sqlite3* db = nullptr;
    PrefMap good;
    Outcome o = Outcome::Failed;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        o = ReadAllRows(db, copy, good);
    sqlite3_close(db);
    // A damaged copy is still used for the rows it gave up.
    if (o == Outcome::Failed) return 0;
    size_t filled = 0;
    for (auto& [key, value] : good) {
        if (std::holds_alternative<PrefUnreadable>(value)) continue;
        auto it = rows.find(key);
        if (it != rows.end() && !std::holds_alternative<PrefUnreadable>(it->second)) continue;
        rows.insert_or_assign(key, std::move(value));
        ++filled;
    }
    return filled;
}

// Statements go before their connection. The fields are set to null, so a second call, such as the
// destructor's after a failed open, does nothing.
void SqlitePrefsBackend::CloseFile() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

} // namespace bd
