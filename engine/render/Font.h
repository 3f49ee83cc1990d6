#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bd {

// One character of a font: its cell on the font texture and how far the pen moves after it.
struct Glyph {
    Rect rect;         // pixels on the texture (origin top-left); the cell's top is the line's top
    float advance = 0; // pixels
};

// A bitmap font: glyph cells on one texture, all of one line height. Shared by every text using it.
class Font final {
public:
    Font(std::string name, TexturePtr texture, float lineHeight)
        : name_(std::move(name)), texture_(std::move(texture)), lineHeight_(lineHeight) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    float lineHeight() const { return lineHeight_; }

    void AddGlyph(char32_t c, const Glyph& g) { glyphs_[c] = g; }
    // The glyph of `c`, else of '?', else null.
    const Glyph* Find(char32_t c) const;
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }
    // Width in pixels of one line of text.
    float MeasureWidth(std::u32string_view line) const;

    // The game's font (DejaVu Sans Bold), made once; null (with an error logged) when it cannot be read.
    static std::shared_ptr<Font> Default();
    // Code points of UTF-8 text; bad bytes are skipped.
    static std::u32string DecodeUtf8(std::string_view text);

private:
    std::string name_;
    TexturePtr texture_;
    float lineHeight_;
    std::map<char32_t, Glyph> glyphs_;
};

using FontPtr = std::shared_ptr<Font>;

// Rasterises a TrueType font at `pixelSize` for the characters of `charset` (implemented over SDL_ttf).
// Null, with `error` set, when the file cannot be read.
FontPtr LoadTtfFont(const std::string& path, int pixelSize, std::u32string_view charset,
                    std::string* error = nullptr);

} // namespace bd
