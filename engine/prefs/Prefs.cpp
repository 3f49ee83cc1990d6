#include "engine/prefs/Prefs.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/SqlitePrefsBackend.h"

#include <cassert>
#include <cmath>
#include <set>

namespace bd {

namespace {

struct State {
    std::unique_ptr<PrefsBackend> backend;
    PrefMap values;
    PrefsChanges pending;
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static State s;
    return s;
}

State& Ready() {
    State& s = S();
    if (!s.backend) {
        Log::Warning("Prefs: no settings store was opened; settings are kept in memory only");
        Prefs::Open(std::make_unique<MemoryPrefsBackend>());
    }
    return s;
}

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

template <class T> T Get(std::string_view key, T defaultValue, const char* wanted) {
    State& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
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
    s.pending.entries.insert_or_assign(k, value);
    s.values.insert_or_assign(std::move(k), std::move(value));
}

} // namespace

bool Prefs::OpenDataRoot() {
    Files data = Files::Data();
    if (!data.MakeFolder("")) {
        Log::Error("Prefs: cannot make the data folder " + data.Root().string() +
                   "; settings are kept in memory only");
        Open(std::make_unique<MemoryPrefsBackend>());
        return false;
    }
    // A store that is a link leading out of the data folder is refused as every data file is; the
    // link stays as it is.
    if (!data.Resolve(kFileName)) {
        Log::Warning("Prefs: " + (data.Root() / kFileName).string() +
                     " leads out of the data folder; settings are kept in memory only");
        Open(std::make_unique<MemoryPrefsBackend>());
        return false;
    }
    return OpenFile((data.Root() / kFileName).string());
}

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
    if (!backend) backend = std::make_unique<MemoryPrefsBackend>();
    Close();
    State& s = S();
    s.backend = std::move(backend);
    s.values = s.backend->Load();
}

void Prefs::Close() {
    State& s = S();
    if (!s.backend) return;
    Save();
    s.backend.reset();
    s.values.clear();
    s.pending = {};
    s.warned.clear();
}

bool Prefs::IsOpen() {
    return S().backend != nullptr;
}

PrefsBackend* Prefs::Backend() {
    return S().backend.get();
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
    if (std::isnan(value)) {
        Log::Warning("Prefs: refused to store NaN under \"" + std::string(key) + "\"");
        return;
    }
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    State& s = Ready();
    return s.values.find(key) != s.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    State& s = Ready();
    auto it = s.values.find(key);
    if (it != s.values.end()) s.values.erase(it);
    s.pending.entries.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::DeleteAll() {
    State& s = Ready();
    s.values.clear();
    s.warned.clear();
    s.pending = {};
    s.pending.clearAll = true;
}

bool Prefs::Save() {
    State& s = Ready();
    if (s.pending.empty()) return true;
    if (!s.backend->Commit(s.pending, s.values)) return false;
    s.pending = {};
    return true;
}

} // namespace bd
