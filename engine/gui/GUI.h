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
#include <vector>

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
    static Color color; // tints everything drawn; channels above 1 brighten
    // Tint, with `color`, of the controls' backgrounds and of their texts and pictures.
    static Color backgroundColor;
    static Color contentColor;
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
    // The same upright: `topValue` at the top.
    static float VerticalSlider(const Rect& rect, float value, float topValue, float bottomValue);
    static float VerticalSlider(const Rect& rect, float value, float topValue, float bottomValue,
                                const GUIStyle& slider, const GUIStyle& thumb);
    // The whole texture stretched over `rect`, tinted by GUI::color; a negative width or height mirrors it.
    static void DrawTexture(const Rect& rect, const TexturePtr& texture);
    // Part of the texture; `texCoords` are fractions with the origin at the texture's bottom-left.
    static void DrawTextureWithTexCoords(const Rect& rect, const TexturePtr& texture, const Rect& texCoords);
    // Through a material: its tint and mask (drawn in the Repaint event only).
    static void DrawTexture(const Rect& rect, const TexturePtr& texture, const GUIMaterial& material);

    // A one-line text field: a click in it takes keyboard focus, a click elsewhere, Escape or Enter
    // drops it. Answers the text as edited; never more than `maxLength` characters (0: no limit) are
    // typed into it, though a longer text handed in is shown whole.
    static std::string TextField(const Rect& rect, const std::string& text, int maxLength = 0);
    static std::string TextField(const Rect& rect, const std::string& text, int maxLength,
                                 const GUIStyle& style);
    // Several lines, wrapped at the field's width; Enter starts a new line.
    static std::string TextArea(const Rect& rect, const std::string& text, int maxLength = 0);
    static std::string TextArea(const Rect& rect, const std::string& text, int maxLength,
                                const GUIStyle& style);
    // A text area that can be focused and read (the caret moves) but takes no edits.
    static void ReadOnlyTextArea(const Rect& rect, const std::string& text);
    static void ReadOnlyTextArea(const Rect& rect, const std::string& text, const GUIStyle& style);
    // A row of exclusive buttons of equal width, the `selected` one drawn pressed (its "on" state);
    // answers the index clicked, else `selected`.
    static int Toolbar(const Rect& rect, int selected, const std::vector<std::string>& texts);
    static int Toolbar(const Rect& rect, int selected, const std::vector<std::string>& texts,
                       const GUIStyle& style);
    // Names the next control that can take keyboard focus.
    static void SetNextControlName(const std::string& name);
    // Gives keyboard focus to the named control when it is next called.
    static void FocusControl(const std::string& name);
    // The name of the focused control; empty for none or an unnamed one.
    static std::string GetNameOfFocusedControl();

    // A scroll bar: `size` is the visible span, `leftValue`..`rightValue` the whole range; answers the
    // new value (the thumb's start), kept inside leftValue..rightValue - size.
    static float HorizontalScrollbar(const Rect& rect, float value, float size, float leftValue,
                                     float rightValue);
    static float HorizontalScrollbar(const Rect& rect, float value, float size, float leftValue,
                                     float rightValue, const GUIStyle& style);
    static float VerticalScrollbar(const Rect& rect, float value, float size, float topValue,
                                   float bottomValue);
    static float VerticalScrollbar(const Rect& rect, float value, float size, float topValue,
                                   float bottomValue, const GUIStyle& style);
    // A view of `viewRect` seen through `rect`, moved by `scroll`: bars appear where the view is larger
    // than the rectangle (or always, when asked), the wheel scrolls the innermost view under the
    // mouse. Contents are clipped to the visible part, which alone takes input. Answers the scroll.
    static Vec2 BeginScrollView(const Rect& rect, Vec2 scroll, const Rect& viewRect,
                                bool alwaysShowHorizontal = false, bool alwaysShowVertical = false);
    // With bar styles of its own; a style without a fixed thickness (fixedHeight of the horizontal,
    // fixedWidth of the vertical) gives no bar in that direction.
    static Vec2 BeginScrollView(const Rect& rect, Vec2 scroll, const Rect& viewRect,
                                bool alwaysShowHorizontal, bool alwaysShowVertical,
                                const GUIStyle& horizontalScrollbar, const GUIStyle& verticalScrollbar);
    static void EndScrollView();

    // A window drawn above the component's other controls, in focus order with its other windows; a
    // press in it brings it to the front and goes to nothing behind it. `function` draws its contents
    // inside a group at the window. Answers the window's rectangle, moved by DragWindow.
    using WindowFunction = std::function<void(int id)>;
    static Rect Window(int id, const Rect& rect, const WindowFunction& function, const GUIContent& title);
    static Rect Window(int id, const Rect& rect, const WindowFunction& function, const GUIContent& title,
                       const GUIStyle& style);
    // Inside a window function: a press in `rect` (window coordinates) drags the window; no rectangle:
    // the whole window.
    static void DragWindow(const Rect& rect);
    static void DragWindow();
    static void BringWindowToFront(int id);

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
    // Clips to `rect` with the origin at `origin` (both in the current coordinates).
    static void PushGroup(const Rect& rect, Vec2 origin);
    static bool ButtonBehaviour(const Rect& rect, int id);
    // True when the mouse of this event is over `rect` and the rectangle is visible there.
    static bool MouseOver(const Rect& rect);
    static std::string TextControl(const Rect& rect, const std::string& text, int maxLength,
                                   const GUIStyle& style, bool multiline, bool readOnly = false);
    static float Scrollbar(const Rect& rect, float value, float size, float lo, float hi,
                           const GUIStyle& style, bool horizontal);
    static float Scrollbar(int id, const Rect& rect, float value, float size, float lo, float hi,
                           const GUIStyle& style, bool horizontal);
};

} // namespace bd
