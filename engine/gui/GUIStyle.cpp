/*
 * Sizes content for a style: GUIText measures the text, the image and padding are added, and a
 * fixed size above 0 replaces the result.
 */
#include "engine/gui/GUIStyle.h"

#include "engine/gui/GUIText.h"

namespace bd {

const GUIStyle& GUIStyle::none() {
    static const GUIStyle s = [] {
        GUIStyle n("none");
        n.stretchWidth = false;
        return n;
    }();
    return s;
}

float GUIStyle::lineHeight() const {
    return GUIText::Backend().LineHeight(GUIText::SpecOf(*this));
}

Vec2 GUIStyle::CalcSize(const GUIContent& content) const {
    Vec2 size{};
    if (!content.text.empty()) {
        TextLayout t = GUIText::Layout(GUIText::SpecOf(*this), content.text, 0);
        size = {t.width, t.height()};
    }
    if (content.image) {
        // The image sits beside the text, so widths add and the taller one sets the height. Text
        // of 40 by 14 with a 16 by 16 image makes 56 by 16 before padding.
        size.x += static_cast<float>(content.image->width());
        size.y = std::max(size.y, static_cast<float>(content.image->height()));
    }
    size.x += static_cast<float>(padding.horizontal());
    size.y += static_cast<float>(padding.vertical());
    if (fixedWidth > 0) size.x = fixedWidth;
    if (fixedHeight > 0) size.y = fixedHeight;
    return size;
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
    if (fixedHeight > 0) return fixedHeight;
    float h = 0;
    if (!content.text.empty()) {
        float inner = width - static_cast<float>(padding.horizontal());
        if (content.image) inner -= static_cast<float>(content.image->width());
        // Layout reads a wrap width of 0 or less as no wrapping, so a rectangle narrower than its
        // padding and image is held at 1.
        TextLayout t =
            GUIText::Layout(GUIText::SpecOf(*this), content.text, wordWrap ? std::max(1.0f, inner) : 0.0f);
        h = t.height();
    }
    if (content.image) h = std::max(h, static_cast<float>(content.image->height()));
    return h + static_cast<float>(padding.vertical());
}

} // namespace bd
