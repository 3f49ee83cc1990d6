#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace bd {

// A stored value that could not be read (a damaged row); reading it answers the default.
struct PrefUnreadable {
    std::string why;
    bool operator==(const PrefUnreadable&) const = default;
};

// One settings value: an integer, a float or a text.
using PrefValue = std::variant<PrefUnreadable, int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// What a save writes: an optional wipe first, then each key set (a value) or deleted (none).
struct PrefsChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefValue>, std::less<>> entries;
    bool empty() const { return !clearAll && entries.empty(); }
};

// Where the settings live between runs. The Prefs facade keeps the values; a backend only loads and commits.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    // Every stored entry, damaged ones as PrefUnreadable.
    virtual PrefMap Load() = 0;
    // Writes `changes` as one transaction, all or nothing; `all` is the whole store after them, for a
    // backend that has to rebuild itself. False (and logged) when nothing was written.
    virtual bool Commit(const PrefsChanges& changes, const PrefMap& all) = 0;
    // Names the store in log lines.
    virtual std::string Describe() const = 0;
    // What opening had to repair, as a log line; empty when the store opened cleanly.
    virtual std::string RepairNote() const { return {}; }
};

} // namespace bd
