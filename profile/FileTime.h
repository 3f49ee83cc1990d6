#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bd {

// A moment in 100-nanosecond ticks, the resolution of a stored file time. Wide enough for the years
// 1601 to 9999.
using FileTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using Timestamp = std::chrono::time_point<std::chrono::system_clock, FileTicks>;

// Stored times: 100-nanosecond ticks since 1601-01-01 00:00 UTC, as decimal text.
class FileTime final {
public:
    FileTime() = delete;

    // Ticks from 1601-01-01 to 1970-01-01.
    static constexpr int64_t kEpochOffset = 116'444'736'000'000'000;
    // The file time of 9999-12-31 23:59:59.9999999, the last moment a stored time may name.
    static constexpr int64_t kMaxValue = 2'650'467'743'999'999'999;

    static Timestamp Now();
    static int64_t ToFileTime(Timestamp t);
    static Timestamp FromFileTime(int64_t fileTime);
    // The decimal text of the file time.
    static std::string ToText(Timestamp t);
    // The moment of a stored text; none when the text is not a decimal integer above 0 and below kMaxValue.
    static std::optional<Timestamp> Parse(std::string_view text);
};

} // namespace bd
