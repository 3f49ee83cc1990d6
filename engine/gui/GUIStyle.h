#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIContent.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/Texture.h"

#include <string>

namespace bd {

// Insets of a rectangle, in GUI units (or texels for a background border).
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr RectOffset() = default;
    constexpr RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    constexpr bool operator==(const RectOffset&) const = default;
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    // The rectangle shrunk by the insets.
    constexpr Rect Remove(const Rect& r) const {
        return {r.x + left, r.y + top, r.width - horizontal(), r.height - vertical()};
    }
    // The rectangle grown by the insets.
    constexpr Rect Add(const Rect& r) const {
        return {r.x - left, r.y - top, r.width + horizontal(), r.height + vertical()};
    }
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// Background picture and text colour of one state of a style.
struct GUIStyleState {
    TexturePtr background;
    Color textColor = Color::Black();
};

// How a control looks: font, alignment, colours, padding, a nine-slice background per state.
// Plain data: copies are independent.
class GUIStyle {
public:
    GUIStyle() = default;
    explicit GUIStyle(std::string n) : name(std::move(n)) {}

    // The style that draws nothing and has no padding.
    static const GUIStyle& none();

    // Size the content needs without wrapping, padding included.
    Vec2 CalcSize(const GUIContent& content) const;
    // Height the content needs at `width` (padding included), wrapping when `wordWrap` is set.
    float CalcHeight(const GUIContent& content, float width) const;
    // Line height of the style's font.
    float lineHeight() const;

    std::string name;
    GUIStyleState normal, hover, active, onNormal, onHover, onActive;
    // Texels of the background kept unstretched at each edge.
    RectOffset border;
    RectOffset padding;
    RectOffset margin;
    // Font family (a DejaVu face such as "DejaVuSans", "DejaVuSerif"); empty takes the default one.
    std::string font;
    int fontSize = 0; // 0 takes the default size
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    Vec2 contentOffset{};
    float fixedWidth = 0; // 0: sized by content or layout
    float fixedHeight = 0;
    bool stretchWidth = true; // in layouts, takes spare width
    bool stretchHeight = false;
};

} // namespace bd
