#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIContent.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Texture.h"

#include <string>

namespace bd {

// Style states a control is drawn in.
struct GUIDrawFlags {
    bool hover = false;
    bool active = false;
    bool on = false;
};

// Puts GUI drawing into the frame's draw list: rectangles in the current GUI coordinates go through
// the group offsets, the group clip and GUI::matrix, tinted by GUI::color (half alpha while disabled).
// Only the Repaint event draws; calls in other events do nothing. Internal to engine/gui.
class GUIDraw final {
public:
    // Tint of the current GUI state applied to `c`.
    static Color Tint(const Color& c);
    // `uv0` is the top-left, `uv1` the bottom-right texture coordinate; a negative width or height mirrors.
    static void Quad(const Rect& rect, const TexturePtr& texture, Vec2 uv0, Vec2 uv1, const Color& color);
    // Nine-slice: `border` texels of the texture stay unstretched at the edges.
    static void Sliced(const Rect& rect, const TexturePtr& texture, const RectOffset& border,
                       const Color& color);
    // Background and content of `style` in the state picked by `flags`.
    static void Style(const Rect& rect, const GUIContent& content, const GUIStyle& style,
                      GUIDrawFlags flags = {});
    // Text of `style` inside `rect` (padding already removed), aligned and wrapped by the style.
    static void Text(const Rect& rect, const std::string& text, const GUIStyle& style, const Color& color);
    static void Label(const std::string& tag);
    // Keeps where `text` shows (`r`, in GUI units of the current group) in the frame's text boxes.
    static void RecordTextBox(const std::string& text, Rect r);
    static bool Repainting();
    // True when `rect` lies wholly outside the innermost clip: nothing of it would show.
    static bool Clipped(const Rect& rect);
};

} // namespace bd
