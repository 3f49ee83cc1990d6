#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIContent.h"
#include "engine/gui/GUIMaterial.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>

namespace bd {

class DrawList;

// The immediate-mode GUI, called from Component::OnGUI. Each frame every component with an OnGUI
// gets one pass per GUI event: a Layout pass before each of the others, the input events (front
// components first), then Repaint (back components first). Rectangles are in GUI units inside the
// open groups; GUI::matrix maps GUI units to screen pixels (origin top-left, y down).
class GUI final {
public:
    // State of the current pass; reset before each component's pass (skin to the default one).
    static Mat4 matrix;
    static Color color;  // tints everything drawn; channels above 1 brighten
    static bool enabled; // false: controls take no input and draw at half alpha
    // Depth of the component whose pass runs; takes effect from the next frame. Lower is in front.
    static int depth;
    static std::shared_ptr<GUISkin> skin;
    // The control holding the mouse (a pressed button, a dragged slider); 0 for none.
    static int hotControl;
    // The control holding keyboard focus (a text field being edited); 0 for none. One in the whole GUI.
    static int keyboardControl;
    // Set by a control whose value the pass changed (typing, a toggle, a slider, a scroll); cleared
    // before each component's pass.
    static bool changed;
    // Size in GUI units of the area taken by layout calls made outside any BeginArea.
    static Vec2 screenSize;

    // A text or picture; an empty label still draws the style's background.
    static void Label(const Rect& rect, const GUIContent& content);
    static void Label(const Rect& rect, const GUIContent& content, const GUIStyle& style);
    // True in the pass of the mouse-up inside that ends a press that began inside.
    static bool Button(const Rect& rect, const GUIContent& content);
    static bool Button(const Rect& rect, const GUIContent& content, const GUIStyle& style);
    static void Box(const Rect& rect, const GUIContent& content);
    static void Box(const Rect& rect, const GUIContent& content, const GUIStyle& style);
    // Answers the new value: flipped by a click as a button would fire.
    static bool Toggle(const Rect& rect, bool value, const GUIContent& content);
    static bool Toggle(const Rect& rect, bool value, const GUIContent& content, const GUIStyle& style);
    static float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
    static float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue,
                                  const GUIStyle& slider, const GUIStyle& thumb);
    // The whole texture stretched over `rect`, tinted by GUI::color; a negative width or height mirrors it.
    static void DrawTexture(const Rect& rect, const TexturePtr& texture);
    // Part of the texture; `texCoords` are fractions with the origin at the texture's bottom-left.
    static void DrawTextureWithTexCoords(const Rect& rect, const TexturePtr& texture, const Rect& texCoords);
    // Through a material: its tint and mask (drawn in the Repaint event only).
    static void DrawTexture(const Rect& rect, const TexturePtr& texture, const GUIMaterial& material);

    // Opens a group: draws the style's frame at `rect`, then clips to it and moves the origin to its corner.
    static void BeginGroup(const Rect& rect, const GUIContent& content = {},
                           const GUIStyle& style = GUIStyle::none());
    static void EndGroup();

    // Turns everything drawn after this by `degrees` about `pivot` (current GUI coordinates, before
    // the matrix), in screen space: GUI::matrix becomes the rotation times the old matrix.
    static void RotateAroundPivot(float degrees, Vec2 pivot);
    static void ScaleAroundPivot(Vec2 scale, Vec2 pivot);

    // A fresh id for a control that takes input; stable while the pass makes the same calls.
    static int GetControlID();
    // Conversions between screen pixels and the current GUI coordinates.
    static Vec2 ScreenToGUIPoint(Vec2 screen);
    static Vec2 GUIToScreenPoint(Vec2 gui);
    // The GUI drawing of the last frame, for the renderer to draw after the scene.
    static const DrawList& FrameDrawList();

private:
    friend class GUISystem;
    friend class GUILayout;
    // Opens a group without drawing (layout areas).
    static void PushGroup(const Rect& rect);
    static bool ButtonBehaviour(const Rect& rect, int id);
    // True when the mouse of this event is over `rect` and the rectangle is visible there.
    static bool MouseOver(const Rect& rect);
};

} // namespace bd
