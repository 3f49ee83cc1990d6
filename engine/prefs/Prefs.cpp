/*
 * Keeps the settings in one process-wide state: a map that reads are answered from, and a set of
 * changes that a save hands to the backend in one commit. Sets and deletions touch both, so later
 * reads see them before they are stored. Opening a store first saves and closes the one before. A
 * store in the data folder is also covered by a lock file, taken before it is opened and released
 * after it is closed; when that store cannot be used, memory takes its place.
 */
#include "engine/prefs/Prefs.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/SqlitePrefsBackend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>

namespace bd {

namespace {

struct State {
    std::unique_ptr<PrefsBackend> backend;
    PrefMap values;
    // Holds the latest change per key, so a key set twice between saves is written once.
    PrefsChanges pending;
    std::set<std::string, std::less<>> warned;
    // The data folder's lock while its store is open; -1 otherwise.
    int lockFd = -1;
};

State& S() {
    static State s;
    return s;
}

// Open calls Close, which returns early while there is no backend, so this does not call itself
// again through Save.
State& Ready() {
    State& s = S();
    if (!s.backend) {
        Log::Warning("Prefs: no settings store was opened; settings are kept in memory only");
        Prefs::Open(std::make_unique<MemoryPrefsBackend>());
    }
    return s;
}

// The case numbers follow the order of the alternatives in PrefValue; index 0 is PrefUnreadable
// and lands in the default.
const char* KindName(const PrefValue& v) {
    switch (v.index()) {
    case 1:
        return "an integer";
    case 2:
        return "a float";
    case 3:
        return "a string";
    default:
        return "an unreadable value";
    }
}

// Kinds are matched exactly, with no conversion: after SetInt("x", 1), GetFloat("x", 0.5f) answers
// 0.5 and logs that the key holds an integer.
template <class T> T Get(std::string_view key, T defaultValue, const char* wanted) {
    State& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    // insert reports true just the first time, which limits the warning to one per key.
    if (s.warned.insert(std::string(key)).second) {
        std::string why;
        if (auto* bad = std::get_if<PrefUnreadable>(&it->second)) why = " (" + bad->why + ")";
        Log::Warning("Prefs: \"" + std::string(key) + "\" holds " + KindName(it->second) + why + ", not " +
                     wanted + "; the default is used");
    }
    return defaultValue;
}

void Set(std::string_view key, PrefValue value) {
    State& s = Ready();
    std::string k(key);
    s.warned.erase(k);
    // The key is copied here because the next line moves it away.
    s.pending.entries.insert_or_assign(k, value);
    s.values.insert_or_assign(std::move(k), std::move(value));
}

} // namespace

namespace {

void ReleaseLock(State& s) {
    if (s.lockFd < 0) return;
    ::close(s.lockFd); // drops the lock
    s.lockFd = -1;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Takes the folder's lock and writes this process's id into it: the folder takes a write or the
// reason is answered.
Prefs::RootResult TakeLock(State& s, const std::filesystem::path& file) {
    Prefs::RootResult r;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        r.why = "cannot write in the folder: " + ErrnoText();
        return r;
    }
    // LOCK_NB makes a held lock answer at once with EWOULDBLOCK instead of waiting for the other
    // game to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        r.inUse = errno == EWOULDBLOCK;
        r.why = r.inUse ? "another game is using this data folder"
                        : "cannot lock " + file.string() + ": " + ErrnoText();
        ::close(fd);
        return r;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // The file is emptied first so that a shorter id leaves no rest of a longer one: "99" written
    // over "12345" would leave a second line "45". The sync brings out a write error now, before
    // the store is touched.
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()) || ::fdatasync(fd) != 0) {
        r.why = "cannot write in the folder: " + ErrnoText();
        ::close(fd);
        return r;
    }
    s.lockFd = fd;
    r.ok = true;
    return r;
}

// Why the store file at `file` cannot be used; empty when it is missing (made on open) or a file that
// can be read and written.
std::string StoreProblem(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // This looks at the link itself and the later status call follows it, which tells a missing
    // file (fine, it gets made) from a link whose target is gone.
    const fs::file_status link = fs::symlink_status(file, ec);
    if (!fs::exists(link)) return ec && ec != std::errc::no_such_file_or_directory ? ec.message() : "";
    const fs::file_status target = fs::status(file, ec);
    if (!fs::exists(target)) return "it is a link to nothing";
    if (!fs::is_regular_file(target)) return "it is not a file";
    if (::access(file.c_str(), R_OK | W_OK) != 0) return ErrnoText();
    return "";
}

} // namespace

Prefs::RootResult Prefs::OpenDataRoot() {
    Files data = Files::Data();
    const std::string where = data.Root().string();
    // After Close and TakeLock there is a lock but no backend, so the Close inside Open returns
    // before it reaches the lock. It is released here by hand, as a memory store must not keep
    // other games out of the folder.
    auto fallBack = [&](RootResult r) {
        Log::Error("Prefs: cannot use the data folder " + where + ": " + r.why +
                   "; settings are kept in memory only");
        Open(std::make_unique<MemoryPrefsBackend>());
        ReleaseLock(S());
        return r;
    };
    if (!data.MakeFolder("")) return fallBack({false, false, "cannot make the folder"});
    // The old store goes before the lock is taken: flock treats a second open of the same file as
    // a rival even within one process, so reopening the same folder would report it as in use.
    Close();
    RootResult r = TakeLock(S(), data.Root() / kLockName);
    if (!r) return fallBack(r);
    // A store that is a link leading out of the data folder is refused as every data file is; the
    // link stays as it is.
    if (!data.Resolve(kFileName))
        return fallBack({false, false, std::string(kFileName) + " leads out of the folder"});
    const std::filesystem::path store = data.Root() / kFileName;
    if (std::string why = StoreProblem(store); !why.empty())
        return fallBack({false, false, std::string(kFileName) + ": " + why});
    std::unique_ptr<PrefsBackend> b = SqlitePrefsBackend::Open(store.string());
    if (!b) return fallBack({false, false, std::string(kFileName) + " cannot be opened"});
    const int fd = S().lockFd;
    S().lockFd = -1; // Open closes the store before, and with it the lock
    Open(std::move(b));
    S().lockFd = fd;
    r.ok = true;
    return r;
}

// Takes no folder lock, unlike OpenDataRoot.
bool Prefs::OpenFile(const std::string& path) {
    std::unique_ptr<PrefsBackend> b = SqlitePrefsBackend::Open(path);
    if (!b) {
        Log::Error("Prefs: cannot use " + path + "; settings are kept in memory only");
        Open(std::make_unique<MemoryPrefsBackend>());
        return false;
    }
    Open(std::move(b));
    return true;
}

void Prefs::OpenMemory() {
    Open(std::make_unique<MemoryPrefsBackend>());
}

void Prefs::Open(std::unique_ptr<PrefsBackend> backend) {
    assert(backend && "Prefs::Open needs a backend; use OpenMemory() for none");
    // Where asserts are compiled out, a null backend turns into a memory store.
    if (!backend) backend = std::make_unique<MemoryPrefsBackend>();
    Close();
    State& s = S();
    s.backend = std::move(backend);
    s.values = s.backend->Load();
}

// The store closes even when the save fails, and changes still pending then are dropped. The lock
// goes last, once the backend is destroyed, so that another game cannot enter while the file is
// still open.
void Prefs::Close() {
    State& s = S();
    if (!s.backend) return;
    Save();
    s.backend.reset();
    s.values.clear();
    s.pending = {};
    s.warned.clear();
    ReleaseLock(s);
}

bool Prefs::IsOpen() {
    return S().backend != nullptr;
}

PrefsBackend* Prefs::Backend() {
    return S().backend.get();
}

std::string Prefs::RepairNote() {
    return S().backend ? S().backend->RepairNote() : std::string();
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int32_t>(key, defaultValue, "an integer");
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue, "a float");
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue), "a string");
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, static_cast<int32_t>(value));
}

void Prefs::SetFloat(std::string_view key, float value) {
    // SQLite stores a bound NaN as NULL, which would come back as an unreadable value on the next
    // load.
    if (std::isnan(value)) {
        Log::Warning("Prefs: refused to store NaN under \"" + std::string(key) + "\"");
        return;
    }
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// A damaged entry counts as present, although the getters answer their default for it.
bool Prefs::HasKey(std::string_view key) {
    State& s = Ready();
    return s.values.find(key) != s.values.end();
}

// The pointer leads into the live map: a later set of the same key changes what it shows, and
// deleting the key or closing the store ends its life.
const PrefValue* Prefs::Peek(std::string_view key) {
    State& s = Ready();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &it->second;
}

void Prefs::DeleteKey(std::string_view key) {
    State& s = Ready();
    auto it = s.values.find(key);
    if (it != s.values.end()) s.values.erase(it);
    // The deletion is noted even when the map has no such key, and it replaces a set of that key
    // still waiting to be saved.
    s.pending.entries.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::DeleteAll() {
    State& s = Ready();
    s.values.clear();
    s.warned.clear();
    // Earlier changes are dropped since the wipe would undo them; sets made from here on collect
    // in entries and are applied after it.
    s.pending = {};
    s.pending.clearAll = true;
}

bool Prefs::Save() {
    State& s = Ready();
    if (s.pending.empty()) return true;
    if (!s.backend->Commit(s.pending, s.values)) return false;
    // Cleared just after a successful commit, so a failed one is tried again in full by the next
    // save.
    s.pending = {};
    return true;
}

} // namespace bd
