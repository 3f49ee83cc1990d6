#include "foundation/TextGizmo.h"

#include "engine/render/DebugDraw.h"
#include "engine/render/Font.h"

#include <cctype>
#include <string>

namespace bd {

namespace {

constexpr Vec2 kIconSize{6, 10};

// The icons are the game font's glyphs; plain squares without a font.
const FontPtr& IconFont() {
    static FontPtr font = Font::Default();
    return font;
}

} // namespace

void TextGizmo::Draw(Vec3 position, std::string_view text) {
    if (!DebugDraw::enabled) return;
    const FontPtr& font = IconFont();
    float x = kFirstOffset;
    for (char raw : text) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(raw)));
        if (kCharacters.find(c) == std::string_view::npos) continue;
        TexturePtr texture;
        Rect cell;
        if (font) {
            if (const Glyph* g = font->Find(static_cast<char32_t>(c))) {
                texture = font->texture();
                cell = g->rect;
            }
        }
        // Without a font a blank stands for the space.
        const Color color = texture ? Color::White() : c == ' ' ? Color::Clear() : Color{1, 1, 1, 0.6f};
        DebugDraw::Icon(position, {x, 0}, std::string(1, c), texture, cell, kIconSize, color);
        x += kAdvance;
    }
}

} // namespace bd
