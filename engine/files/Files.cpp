/*
 * Reads, writes, lists and deletes files below one root folder, taking paths relative to it.
 * Public operations turn their path into a full one through Resolve, which refuses whatever would
 * leave the root, and build on each other: text goes through the byte calls, DeleteMatching
 * through List and Delete. Failures come back as an empty optional, false or a shorter list rather
 * than as exceptions from the file system calls, usually with a logged warning. The data root
 * override is the one piece of state shared between instances.
 */
#include "engine/files/Files.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace bd {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so the override can be set even during static
// initialisation. Empty means DefaultDataRoot decides.
std::optional<std::string>& DataRootOverride() {
    static std::optional<std::string> root;
    return root;
}

void Warn(const fs::path& path, std::string_view what) {
    Log::Warning("Files: " + path.string() + ": " + std::string(what));
}

// Must run before another call can overwrite errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Relative paths only; "." and empty segments are dropped, ".." refused.
bool CheckRelative(std::string_view p, fs::path& out) {
    if (!p.empty() && p.front() == '/') return false;
    if (p.find('\0') != std::string_view::npos || p.find('\\') != std::string_view::npos) return false;
    out.clear();
    size_t start = 0;
    // The bound is inclusive so that a trailing slash ends on an empty segment: "a//./b/" yields
    // "a/b". An empty path passes and leaves `out` empty, which stands for the root itself.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        std::string_view seg =
            p.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (seg == "..") return false;
        if (!seg.empty() && seg != ".") out /= fs::path(std::string(seg));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// Compares whole path elements, not text. With root /d, /d/x gives "x" and passes, /e gives "../e"
// and fails, and a file named "..x" is still allowed. The root itself gives "." and passes.
bool Inside(const fs::path& root, const fs::path& p) {
    fs::path rel = p.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked; the loop goes on with the rest.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

Files::Files(fs::path root) : root_(std::move(root)) {}

// The root is read at the time of the call, so a later SetDataRoot does not move a Files that
// already exists.
Files Files::Data() {
    return Files(DataRoot());
}

Files Files::Assets() {
    return Files(Resources::AssetsRoot());
}

void Files::SetDataRoot(const std::string& dir) {
    std::error_code ec;
    fs::path abs = fs::absolute(dir, ec);
    // Made absolute now, so a later change of working directory does not move the data.
    DataRootOverride() = (ec ? fs::path(dir) : abs).lexically_normal().string();
}

std::string Files::DataRoot() {
    if (DataRootOverride()) return *DataRootOverride();
    return DefaultDataRoot();
}

std::string Files::DefaultDataRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over and HOME is tried next, then the current directory.
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "beadline").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return (fs::path(home) / ".local" / "share" / "beadline").string();
    std::error_code ec;
    return (fs::current_path(ec) / "beadline-data").string();
}

std::optional<fs::path> Files::Resolve(std::string_view relative) const {
    fs::path rel;
    if (!CheckRelative(relative, rel)) {
        Warn(root_, "refused path \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    std::error_code ec;
    // weakly_canonical accepts paths whose last parts do not exist yet, which writing a new file
    // depends on.
    fs::path root = fs::weakly_canonical(root_, ec);
    if (ec) root = root_.lexically_normal();
    fs::path full = rel.empty() ? root : root / rel;
    // Symbolic links inside the root must not lead out of it.
    fs::path real = fs::weakly_canonical(full, ec);
    if (ec || !Inside(root, real)) {
        Warn(root_, "refused path \"" + std::string(relative) + "\" (leaves the folder)");
        return std::nullopt;
    }
    // Returns the path with its links unresolved, so Delete can still see that the last part is a
    // link.
    return full;
}

bool Files::Exists(std::string_view relative) const {
    auto p = Resolve(relative);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

// An empty file gives an empty vector, not nullopt. A missing file is reported through `why` but
// never logged, so callers can probe for optional files quietly.
std::optional<std::vector<uint8_t>> Files::ReadBytes(std::string_view relative, size_t maxBytes,
                                                     std::string* why) const {
    auto p = Resolve(relative);
    if (!p) {
        if (why) *why = "the path leaves its folder";
        return std::nullopt;
    }
    // The reason goes to the caller when it asks for it, else to the log.
    auto fail = [&](const std::string& what) {
        if (why)
            *why = what;
        else
            Warn(*p, what);
    };
    // Non-blocking open so that a pipe in place of a file cannot stall the game.
    int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT)
            fail("cannot open: " + ErrnoText());
        else if (why)
            *why = "missing";
        return std::nullopt;
    }
    struct stat st {};
    std::optional<std::vector<uint8_t>> result;
    // Checked on the open descriptor, so the type and size belong to the very file being read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fail("not a regular file");
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        fail("file of " + std::to_string(st.st_size) + " bytes is over the limit of " +
             std::to_string(maxBytes));
    } else {
        std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
        size_t got = 0;
        bool ok = true;
        // read may return less than asked, hence the loop. A file that grows meanwhile is read
        // only up to the size taken above.
        while (got < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0; // shrank while reading: keep what is there
                if (!ok) fail("read failed: " + ErrnoText());
                break;
            }
            got += static_cast<size_t>(n);
        }
        if (ok) {
            bytes.resize(got);
            result = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

std::optional<std::string> Files::ReadText(std::string_view relative, size_t maxBytes) const {
    auto bytes = ReadBytes(relative, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Writes a temporary file, syncs it, then renames it over the target, so readers find either the
// old content or the new, never a half-written file.
bool Files::WriteBytes(std::string_view relative, std::span<const uint8_t> bytes) const {
    auto p = Resolve(relative);
    if (!p) return false;
    if (relative.empty() || !p->has_filename()) {
        Warn(*p, "not a file name");
        return false;
    }
    std::error_code ec;
    fs::create_directories(p->parent_path(), ec);
    if (ec) {
        Warn(*p, "cannot make its folder: " + ec.message());
        return false;
    }
    static std::atomic<unsigned> counter{0};
    // Placed in the target's own folder because rename cannot cross file systems. Process id and
    // counter keep names apart: "a.txt" in process 12 first becomes ".a.txt.tmp12_0".
    fs::path tmp = p->parent_path() / ("." + p->filename().string() + ".tmp" + std::to_string(::getpid()) +
                                       "_" + std::to_string(counter++));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Warn(*p, "cannot create a temporary file: " + ErrnoText());
        return false;
    }
    // Synced before the rename, otherwise a crash could leave the final name on incomplete data.
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Saved before close, which may change errno.
    std::string why = ok ? std::string() : ErrnoText();
    // close can report a late write error; an earlier failure keeps its own reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    if (ok && ::rename(tmp.c_str(), p->c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        Warn(*p, "write failed: " + why);
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(p->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here is ignored, as the new content is already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Files::WriteText(std::string_view relative, std::string_view text) const {
    return WriteBytes(relative, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::vector<std::string> Files::List(std::string_view folder, std::string_view pattern) const {
    std::vector<std::string> names;
    auto p = Resolve(folder);
    if (!p) return names;
    std::error_code ec;
    if (!fs::is_directory(*p, ec)) return names;
    for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so one unreadable entry is skipped without ending the listing.
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        std::string name = it->path().filename().string();
        if (MatchPattern(name, pattern)) names.push_back(std::move(name));
    }
    if (ec) Warn(*p, "cannot list: " + ec.message());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::MakeFolder(std::string_view relative) const {
    auto p = Resolve(relative);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code and the final state.
    if (ec || !fs::is_directory(*p, ec)) {
        Warn(*p, "cannot make folder" + (ec ? ": " + ec.message() : std::string()));
        return false;
    }
    return true;
}

bool Files::Delete(std::string_view relative) const {
    auto p = Resolve(relative);
    if (!p) return false;
    std::error_code ec;
    // symlink_status does not follow links, so links, folders and missing files all return false
    // without a warning.
    if (!fs::is_regular_file(fs::symlink_status(*p, ec))) return false;
    if (!fs::remove(*p, ec)) {
        if (ec) Warn(*p, "cannot delete: " + ec.message());
        return false;
    }
    return true;
}

int Files::DeleteMatching(std::string_view folder, std::string_view pattern) const {
    std::string base(folder);
    // An empty folder stays empty, since a leading slash would make Resolve refuse the path.
    if (!base.empty() && base.back() != '/') base += '/';
    int n = 0;
    for (const std::string& name : List(folder, pattern))
        if (Delete(base + name)) ++n;
    return n;
}

bool Files::MatchPattern(std::string_view name, std::string_view pattern) {
    // Greedy glob with one backtrack point for the last '*'.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first matches nothing; its position and the current name index are
            // remembered for a retry.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star swallows one more character and matching resumes after
            // it. For "aab" against "*ab", the first try fails at the second "a", then the star
            // takes one "a" and "ab" fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which can match nothing, may remain in the pattern.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace bd
