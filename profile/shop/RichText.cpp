/*
 * Splits tagged text into runs and draws them side by side. Parse cuts the text at line breaks and
 * hands each line to ParseLine, which uses ParseColor to tell a valid tag from plain text; Plain
 * and Draw both work on that result. Lines are parsed one at a time, so a tag has to close on the
 * line where it opens. No state is kept between calls, so Draw parses and measures its text anew
 * each time.
 */
#include "profile/shop/RichText.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUIStyle.h"

#include <cstdlib>
#include <string_view>

namespace bd {

namespace {

// "#rrggbbaa" or "#rrggbb"; false for any other text.
bool ParseColor(std::string_view hex, Color& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    // Alpha starts at 1, so the short form is opaque: "#ff8000" gives 1, about 0.5, 0 and alpha 1.
    // The length check above keeps k below 4.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < hex.size(); i += 2, ++k) {
        int v = 0;
        for (size_t j = i; j < i + 2; ++j) {
            const char ch = hex[j];
            int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        c[k] = static_cast<float>(v) / 255.0f;
    }
    out = Color{c[0], c[1], c[2], c[3]};
    return true;
}

std::vector<RichText::Run> ParseLine(std::string_view line) {
    std::vector<RichText::Run> runs;
    // Joins neighbouring plain pieces into one run, so a rejected tag that was cut in two comes
    // out whole. Empty pieces add no run.
    auto plain = [&runs](std::string_view s) {
        if (s.empty()) return;
        if (!runs.empty() && !runs.back().coloured)
            runs.back().text += s;
        else
            runs.push_back(RichText::Run{std::string(s), false, {}});
    };
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    size_t at = 0;
    while (at < line.size()) {
        const size_t open = line.find(kOpen, at);
        if (open == std::string_view::npos) break;
        const size_t end = line.find('>', open);
        // A missing '>' is carried into close, so one test below covers both cases and end is not
        // used unless it was found.
        const size_t close = end == std::string_view::npos ? end : line.find(kClose, end);
        Color color;
        if (close == std::string_view::npos ||
            !ParseColor(line.substr(open + kOpen.size(), end - open - kOpen.size()), color)) {
            // Gives out the text up to and including the '<' and resumes just after it, so the
            // loop moves on and a valid tag later in the line is still found.
            plain(line.substr(at, open + 1 - at));
            at = open + 1;
            continue;
        }
        plain(line.substr(at, open - at));
        runs.push_back(RichText::Run{std::string(line.substr(end + 1, close - end - 1)), true, color});
        at = close + kClose.size();
    }
    plain(line.substr(std::min(at, line.size())));
    return runs;
}

} // namespace

std::vector<std::vector<RichText::Run>> RichText::Parse(const std::string& text) {
    std::vector<std::vector<Run>> lines;
    size_t start = 0;
    while (true) {
        // There is one line more than there are '\n': "a\n" gives two lines, the second without
        // runs, and empty text gives one.
        const size_t nl = text.find('\n', start);
        std::string_view line(text.data() + start, (nl == std::string::npos ? text.size() : nl) - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(ParseLine(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

std::string RichText::Plain(const std::string& text) {
    std::string out;
    bool first = true;
    for (const auto& line : Parse(text)) {
        if (!first) out += "\n";
        first = false;
        for (const Run& run : line)
            out += run.text;
    }
    return out;
}

void RichText::Draw(const Rect& rect, const std::string& text, const GUIStyle& style) {
    const auto lines = Parse(text);
    // The pieces are placed by their own rectangles, so wrapping, alignment and padding are
    // neutralised on a copy and the caller's style stays unchanged.
    GUIStyle piece = style;
    piece.wordWrap = false;
    piece.alignment = TextAnchor::UpperLeft;
    piece.padding = RectOffset();
    const float lineHeight = style.lineHeight();
    const float total = lineHeight * static_cast<float>(lines.size());
    const int anchor = static_cast<int>(style.alignment);
    // An anchor of 5 gives column 2 and row 1: right-aligned, vertically centred.
    const int column = anchor % 3, row = anchor / 3;
    float y = rect.y + (row == 0 ? 0 : row == 1 ? (rect.height - total) * 0.5f : rect.height - total);
    for (const auto& line : lines) {
        // Centred and right-aligned lines need the full width before the first run can be placed.
        float width = 0;
        std::vector<float> widths;
        for (const Run& run : line) {
            widths.push_back(piece.CalcSize(GUIContent(run.text)).x);
            width += widths.back();
        }
        float x = rect.x + (column == 0 ? 0 : column == 1 ? (rect.width - width) * 0.5f : rect.width - width);
        for (size_t i = 0; i < line.size(); ++i) {
            piece.normal.textColor = line[i].coloured ? line[i].color : style.normal.textColor;
            GUI::Label(Rect(x, y, widths[i], lineHeight), GUIContent(line[i].text), piece);
            x += widths[i];
        }
        y += lineHeight;
    }
}

} // namespace bd
