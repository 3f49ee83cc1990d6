#pragma once

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

#include <string>

namespace bd {

enum class TextAlignment { Left, Center, Right };

// Text drawn in the scene from a bitmap font: each glyph shades from the top colour to the bottom colour,
// with an optional outline behind it. Lines split at '\n'.
class SpriteText final : public Renderer {
    BD_TYPE(SpriteText, Renderer)
public:
    std::string text;  // UTF-8
    FontPtr font;      // none: Font::Default()
    float size = 0.5f; // world height of one line
    Color topColor = Color::White();
    Color bottomColor = Color::White();
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.04f; // world units
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;

    // Sets both shading colours.
    void SetColor(const Color& c) { topColor = bottomColor = c; }

    // The text's rectangle in local units (x, y minimum corner); empty for no text.
    Rect GetBounds() const;
    Rect bounds() const override;
    void Draw(RenderContext& ctx) override;

private:
    const Font* UsedFont() const;
};

} // namespace bd
