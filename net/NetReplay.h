#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Reads of the game server played back from a file, for development: each line holds one read in hex
// (spaces ignored, "#" starts a comment, blank lines skipped); read i is delivered to the receive entry
// at the start of frame i.
class NetReplay final {
public:
    using Reads = std::vector<std::vector<uint8_t>>;

    NetReplay() = delete;

    // The reads of a replay text; false with "line N: <reason>" in `error`.
    static bool Parse(std::string_view text, Reads& reads, std::string& error);
    // The reads of a replay file; false with the reason in `error` (missing, above 1 MB, or a bad line).
    static bool Load(const std::string& path, Reads& reads, std::string& error);

    // Reads to deliver from frame 0 on; replaces any left.
    static void Install(Reads reads);
    // Delivers the read of frame `frame`, if there is one.
    static void DeliverFrame(int frame);
    static bool IsInstalled() { return !reads_.empty(); }
    static void Clear() { reads_.clear(); }

private:
    static inline Reads reads_;
};

} // namespace bd
