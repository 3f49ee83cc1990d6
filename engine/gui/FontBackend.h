#pragma once

#include "engine/render/Image.h"

#include <string>
#include <string_view>

namespace bd {

// A font face at a pixel size.
struct FontDesc {
    std::string family; // e.g. "DejaVuSans"
    int size = 14;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontDesc&) const = default;
};

// Measures and rasterises single lines of UTF-8 text. The GUI owns one; tests may install their own.
class FontBackend {
public:
    virtual ~FontBackend() = default;
    // Distance between the tops of two lines, in pixels.
    virtual float LineHeight(const FontDesc& font) = 0;
    virtual float MeasureWidth(const FontDesc& font, std::string_view text) = 0;
    // White glyphs on transparent, as tall as the line; empty when the text or font is missing.
    virtual Image Render(const FontDesc& font, std::string_view text) = 0;
};

} // namespace bd
