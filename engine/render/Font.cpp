/*
 * Looks up and measures glyphs, decodes UTF-8 into the code points they are keyed by, and loads
 * the shared default font on first use.
 */
#include "engine/render/Font.h"

#include "engine/log/Log.h"

#include <fstream>

namespace bd {

const Glyph* Font::Find(char32_t c) const {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find(U'?');
    return it != glyphs_.end() ? &it->second : nullptr;
}

// Characters without a glyph take the width of '?', or none if that is missing too.
float Font::MeasureWidth(std::u32string_view line) const {
    float w = 0;
    for (char32_t c : line)
        if (const Glyph* g = Find(c)) w += g->advance;
    return w;
}

std::u32string Font::DecodeUtf8(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation or
        // invalid byte.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra == 0) {
            out.push_back(b);
            ++i;
            continue;
        }
        if (extra < 0 || i + extra >= s.size()) { // bad lead byte, or the text ends inside the character
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: D0 96 gives 0x10, then 0x10 << 6 | 0x16 = 0x416.
        char32_t c = b & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + k]);
            if ((n >> 6) != 2) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3f);
        }
        if (ok) out.push_back(c);
        // After a broken sequence only the lead byte is skipped, so a valid character right behind
        // it is still read.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

FontPtr Font::Default() {
    static FontPtr font;
    static bool tried = false;
    // A failed attempt is remembered too, so later calls return null without searching or logging
    // again.
    if (font || tried) return font;
    tried = true;
    std::u32string charset;
    for (char32_t c = 32; c < 127; ++c)
        charset.push_back(c);
    for (char32_t c = 0x400; c < 0x460; ++c)
        charset.push_back(c);
    charset += U"\u00a9\u00ab\u00bb\u00b0\u2013\u2014\u2026\u2116\u00d7";
    const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                                "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};
    std::string error = "no DejaVu font found";
    for (const char* path : candidates) {
        // Absent files are passed over here, so the error keeps its first text unless an existing
        // file fails to load.
        if (!std::ifstream(path)) continue;
        font = LoadTtfFont(path, 48, charset, &error);
        if (font) return font;
    }
    Log::Error("Cannot load the game font: " + error);
    return nullptr;
}

} // namespace bd
