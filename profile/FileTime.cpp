/*
 * Converts between system clock moments and stored file times by shifting the tick count between
 * the two epochs.
 */
#include "profile/FileTime.h"

#include <charconv>

namespace bd {

Timestamp FileTime::Now() {
    return std::chrono::time_point_cast<FileTicks>(std::chrono::system_clock::now());
}

int64_t FileTime::ToFileTime(Timestamp t) {
    // The Unix epoch has a count of 0 and so becomes kEpochOffset itself.
    return t.time_since_epoch().count() + kEpochOffset;
}

Timestamp FileTime::FromFileTime(int64_t fileTime) {
    return Timestamp(FileTicks(fileTime - kEpochOffset));
}

std::string FileTime::ToText(Timestamp t) {
    return std::to_string(ToFileTime(t));
}

std::optional<Timestamp> FileTime::Parse(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing must use up the whole text: "12a" stops at the letter and is refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    if (value <= 0 || value >= kMaxValue) return std::nullopt;
    return FromFileTime(value);
}

} // namespace bd
