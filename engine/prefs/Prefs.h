#pragma once

#include "engine/prefs/PrefsBackend.h"

#include <memory>
#include <string>
#include <string_view>

namespace bd {

// The game's key-value settings store. Sets are seen at once by later gets; Save makes them stick, as one
// transaction. A value of another kind than asked, or a damaged one, reads as the default and is logged
// (once per key until it is set again). Main thread only.
//
// Start-up picks the backend: OpenDataRoot() for the player's file, OpenMemory() for tests. Using the
// store before either opens an in-memory one, with a warning.
class Prefs final {
public:
    // The store's file name under the data root.
    static constexpr const char* kFileName = "settings.db";

    // The lock file beside the store, held while the store is open so that one game at a time uses
    // a data folder.
    static constexpr const char* kLockName = "settings.db.lock";

    // How opening the data folder went: false with the reason when the folder or its store cannot be
    // read and written (inUse: another game holds its lock).
    struct RootResult {
        bool ok = false;
        bool inUse = false;
        std::string why;
        explicit operator bool() const { return ok; }
    };
    // Opens kFileName under Files::DataRoot(), making the folder, after taking its lock and checking
    // that the folder takes a write and the store is a file that can be read and written. A kFileName
    // that is a link leading out of the folder is left alone. On failure memory is used (logged).
    static RootResult OpenDataRoot();
    // Opens the SQLite store at `path`, with the same fallback.
    static bool OpenFile(const std::string& path);
    // Starts an empty in-memory store.
    static void OpenMemory();
    // Uses `backend`, loading what it holds; the store open before is saved and closed first.
    static void Open(std::unique_ptr<PrefsBackend> backend);
    // Saves and closes the store (at exit).
    static void Close();
    static bool IsOpen();
    // The open backend, or null.
    static PrefsBackend* Backend();
    // What opening the store had to repair (a log line); empty when it opened cleanly.
    static std::string RepairNote();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    // A NaN is refused (logged) and the old value kept.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    // The stored value as it is, whatever its kind, without a warning; null when the key is missing.
    static const PrefValue* Peek(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the changes since the last save in one transaction; false (logged) when that failed, and the
    // changes stay pending for the next save.
    static bool Save();
};

} // namespace bd
