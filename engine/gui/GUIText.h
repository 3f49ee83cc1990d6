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
    // Bytes of rasterised lines kept before the least recently used go.
    static constexpr size_t kDefaultCacheBytes = 16u << 20;

    // The font backend in use: one set by SetBackend, else the installed one, else none (text takes
    // no room and draws nothing).
    static FontBackend& Backend();
    // The executable's backend, installed at start-up like the render and input ones. Clears the caches.
    static void InstallBackend(std::unique_ptr<FontBackend> backend);
    // A backend over the installed one (tests); null goes back to the installed one. Clears the caches.
    static void SetBackend(std::unique_ptr<FontBackend> backend);

    // The face of a style, its size multiplied by `scale` (pixels per GUI unit when rasterising).
    static FontDesc SpecOf(const GUIStyle& style, float scale = 1);
    // Lines of `text`; `wrapWidth` > 0 breaks between words (and inside a word too long for a line).
    static TextLayout Layout(const FontDesc& font, std::string_view text, float wrapWidth);
    static float MeasureWidth(const FontDesc& font, std::string_view text);
    // The rasterised line as a texture (white glyphs, tinted when drawn); cached, null for empty text.
    static TexturePtr LineTexture(const FontDesc& font, const std::string& line);
    // The pixel size a style of `size` is rasterised at under `scale` pixels per unit: the size itself
    // at scale 1, else the step of a size ladder at or above it, so scaling text reuses its lines.
    static int RasterSize(int size, float scale);
    static void ClearCache();
    static size_t CachedTextures();
    static size_t CachedBytes();
    // Bytes of line textures kept; the least recently used lines go past it.
    static void SetCacheLimit(size_t bytes);
    // Lines rasterised by the backend since start-up (cache misses).
    static size_t LinesRasterised();
};

} // namespace bd
