#pragma once

#include "engine/gui/FontBackend.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class GUIStyle;

// One laid-out line of text.
struct TextLine {
    std::string text;
    float width = 0;
};

// Text broken into lines: explicit line breaks, and word wrap at a width when asked.
struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float width = 0; // widest line
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Text measurement, wrapping and the cache of rasterised lines, shared by every GUI call.
class GUIText final {
public:
    static constexpr int kDefaultFontSize = 14;
    static constexpr const char* kDefaultFamily = "DejaVuSans";

    // The font backend in use; the SDL2_ttf one unless another was installed.
    static FontBackend& Backend();
    // Installs a backend (tests); null goes back to SDL2_ttf. Clears the caches.
    static void SetBackend(std::unique_ptr<FontBackend> backend);

    // The face of a style, its size multiplied by `scale` (pixels per GUI unit when rasterising).
    static FontDesc SpecOf(const GUIStyle& style, float scale = 1);
    // Lines of `text`; `wrapWidth` > 0 breaks between words (and inside a word too long for a line).
    static TextLayout Layout(const FontDesc& font, std::string_view text, float wrapWidth);
    static float MeasureWidth(const FontDesc& font, std::string_view text);
    // The rasterised line as a texture (white glyphs, tinted when drawn); cached, null for empty text.
    static TexturePtr LineTexture(const FontDesc& font, const std::string& line);
    static void ClearCache();
    static size_t CachedTextures();
};

} // namespace bd
