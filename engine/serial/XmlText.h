#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bd {

// The invariant text forms of XML record values.
class XmlText final {
public:
    // Without leading and trailing blanks, tabs and line breaks.
    static std::string_view Trim(std::string_view s);
    // Decimal integers with an optional sign; false on anything else or out of range.
    static bool ParseInt64(std::string_view s, int64_t& out);
    static bool ParseUInt64(std::string_view s, uint64_t& out);
    // Decimal numbers with an optional exponent, plus "INF", "-INF" and "NaN"; false when out of range.
    static bool ParseFloat(std::string_view s, float& out);
    static bool ParseDouble(std::string_view s, double& out);
    // "true" or "false" only.
    static bool ParseBool(std::string_view s, bool& out);
    // The shortest text that reads back to the same value.
    static std::string FormatFloat(float v);
    static std::string FormatDouble(double v);
};

} // namespace bd
