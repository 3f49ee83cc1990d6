/*
 * Converts numbers and booleans to and from text that does not depend on the locale. The parsers
 * trim blanks, demand that the whole text is used and write their output only on success; the
 * formatters produce text that the parsers take back.
 */
#include "engine/serial/XmlText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace bd {

namespace {

template <class F> bool ParseReal(std::string_view s, F& out) {
    s = XmlText::Trim(s);
    if (s == "INF" || s == "+INF") {
        out = HUGE_VALF;
        return true;
    }
    if (s == "-INF") {
        out = -HUGE_VALF;
        return true;
    }
    if (s == "NaN") {
        out = NAN;
        return true;
    }
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // Keeps out words that from_chars would accept by itself, such as "inf" or "nan"; "-inf" gets
    // past this test and is stopped by isfinite below.
    if (s.empty() ||
        !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '-' || s.front() == '.'))
        return false;
    F v{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // "1.5x" stops short of the end and "1e40" overflows a float, so both fail and out keeps its
    // value.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

template <class F> std::string FormatReal(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back exactly: 0.1f becomes
    // "0.1".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

template <class I> bool ParseInteger(std::string_view s, I& out) {
    s = XmlText::Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    I v{};
    // For an unsigned type from_chars takes no minus, so "-1" fails rather than wrapping round.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

} // namespace

std::string_view XmlText::Trim(std::string_view s) {
    const char* ws = " \t\r\n";
    // The result is a view into the caller's text: " ab " has b = 1 and e = 2, giving two
    // characters.
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

bool XmlText::ParseInt64(std::string_view s, int64_t& out) {
    return ParseInteger(s, out);
}

bool XmlText::ParseUInt64(std::string_view s, uint64_t& out) {
    return ParseInteger(s, out);
}

bool XmlText::ParseFloat(std::string_view s, float& out) {
    return ParseReal(s, out);
}

bool XmlText::ParseDouble(std::string_view s, double& out) {
    return ParseReal(s, out);
}

bool XmlText::ParseBool(std::string_view s, bool& out) {
    // Case matters, and "1" or "0" is refused.
    s = Trim(s);
    if (s == "true")
        out = true;
    else if (s == "false")
        out = false;
    else
        return false;
    return true;
}

std::string XmlText::FormatFloat(float v) {
    return FormatReal(v);
}

std::string XmlText::FormatDouble(double v) {
    return FormatReal(v);
}

} // namespace bd
