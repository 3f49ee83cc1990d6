#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// A folder whose files are reached only by relative paths that stay inside it: no "..", no absolute
// paths, no symbolic link that leads out. Failures other than a missing file are logged. Main thread.
class Files final {
public:
    // Reads are refused above this size unless the caller names its own limit.
    static constexpr size_t kDefaultMaxRead = size_t(64) << 20;

    explicit Files(std::filesystem::path root);

    // The game's persistent data folder: the one set by SetDataRoot, else the default below.
    static Files Data();
    // The read-only assets folder (Resources::AssetsRoot()).
    static Files Assets();

    // Sets the data root (the --data-dir option); a relative path is taken from the current folder.
    static void SetDataRoot(const std::string& dir);
    static std::string DataRoot();
    // $XDG_DATA_HOME/beadline when that is an absolute path, else ~/.local/share/beadline.
    static std::string DefaultDataRoot();

    const std::filesystem::path& Root() const { return root_; }

    // The full path of `relative` (empty means the root itself); none when it would leave the root.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;

    // Whether a file or folder exists there.
    bool Exists(std::string_view relative) const;
    // The whole file; none when missing, not a regular file, larger than `maxBytes` or unreadable.
    // With `why`, the reason goes there ("missing" for a missing file) instead of the log.
    std::optional<std::vector<uint8_t>>
    ReadBytes(std::string_view relative, size_t maxBytes = kDefaultMaxRead, std::string* why = nullptr) const;
    std::optional<std::string> ReadText(std::string_view relative, size_t maxBytes = kDefaultMaxRead) const;

    // Replaces the file atomically (a temporary file beside it, flushed, then renamed over it), making
    // missing folders on the way; on failure the old file stays as it was.
    bool WriteBytes(std::string_view relative, std::span<const uint8_t> bytes) const;
    bool WriteText(std::string_view relative, std::string_view text) const;

    // Names of the regular files directly in `folder` that match `pattern` ('*' any run, '?' one
    // character), sorted; empty when the folder is missing.
    std::vector<std::string> List(std::string_view folder, std::string_view pattern) const;
    // Makes the folder and its parents; true when it exists afterwards.
    bool MakeFolder(std::string_view relative) const;
    // Deletes one file; false when it was not there or could not be deleted.
    bool Delete(std::string_view relative) const;
    // Deletes the files of List(folder, pattern); answers how many were deleted.
    int DeleteMatching(std::string_view folder, std::string_view pattern) const;

    // Glob match of a file name as List uses it.
    static bool MatchPattern(std::string_view name, std::string_view pattern);

private:
    std::filesystem::path root_;
};

} // namespace bd
