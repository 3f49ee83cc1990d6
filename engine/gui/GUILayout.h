#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIContent.h"
#include "engine/gui/GUIStyle.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace bd {

class Component;

// Automatic layout on top of GUI: areas stack their controls vertically, horizontal rows put them
// side by side, flexible spaces take the spare room. The Layout pass gathers sizes; the later passes
// of the frame place the same calls in the same order. Rectangles are relative to the open area.
class GUILayout final {
public:
    struct Option {
        enum class Kind { Width, Height, ExpandWidth, ExpandHeight, MinWidth, MaxWidth };
        Kind kind;
        float value;
    };
    using Options = std::initializer_list<Option>;
    static Option Width(float w) { return {Option::Kind::Width, w}; }
    static Option Height(float h) { return {Option::Kind::Height, h}; }
    static Option ExpandWidth(bool on) { return {Option::Kind::ExpandWidth, on ? 1.0f : 0.0f}; }
    static Option ExpandHeight(bool on) { return {Option::Kind::ExpandHeight, on ? 1.0f : 0.0f}; }
    // Bounds of the width the control may be given; a group takes them over its contents' widths.
    static Option MinWidth(float w) { return {Option::Kind::MinWidth, w}; }
    static Option MaxWidth(float w) { return {Option::Kind::MaxWidth, w}; }

    // A fixed area that lays out its contents vertically; clips and moves the origin like a group.
    static void BeginArea(const Rect& rect, const GUIContent& content = {},
                          const GUIStyle& style = GUIStyle::none());
    static void EndArea();
    static void BeginHorizontal(const GUIStyle& style = GUIStyle::none(), Options options = {});
    static void EndHorizontal();
    static void BeginVertical(const GUIStyle& style = GUIStyle::none(), Options options = {});
    static void EndVertical();
    // Room that grows to fill what the row (or column) leaves over.
    static void FlexibleSpace();
    static void Space(float units);

    static void Label(const GUIContent& content, Options options = {});
    static void Label(const GUIContent& content, const GUIStyle& style, Options options = {});
    static void Box(const GUIContent& content, Options options = {});
    static void Box(const GUIContent& content, const GUIStyle& style, Options options = {});
    static bool Button(const GUIContent& content, Options options = {});
    static bool Button(const GUIContent& content, const GUIStyle& style, Options options = {});
    static bool Toggle(bool value, const GUIContent& content, Options options = {});
    static bool Toggle(bool value, const GUIContent& content, const GUIStyle& style, Options options = {});
    static float HorizontalSlider(float value, float leftValue, float rightValue, Options options = {});
    // Upright, `topValue` at the top; as tall as the Height option says (else the thumb).
    static float VerticalSlider(float value, float topValue, float bottomValue, Options options = {});
    // A row of exclusive buttons of equal width (GUI::Toolbar); answers the selected index.
    static int Toolbar(int selected, const std::vector<std::string>& texts, Options options = {});
    static int Toolbar(int selected, const std::vector<std::string>& texts, const GUIStyle& style,
                       Options options = {});
    // A text area `height` units tall that shows `text` and takes no edits.
    static void ReadOnlyTextArea(const std::string& text, float height, Options options = {});
    static std::string TextField(const std::string& text, int maxLength = 0, Options options = {});
    static std::string TextArea(const std::string& text, int maxLength = 0, Options options = {});
    // A scroll view taking the room it is given (it stretches both ways); its contents are laid out
    // vertically at the view's width and scroll when taller or wider. Answers the scroll.
    static Vec2 BeginScrollView(Vec2 scroll, bool alwaysShowHorizontal = false,
                                bool alwaysShowVertical = false, Options options = {});
    static void EndScrollView();

    // Reserves room for a control of this content and style and answers its rectangle.
    static Rect GetRect(const GUIContent& content, const GUIStyle& style, Options options = {});
    // The rectangle of the last control placed; a dummy (0, 0, 1, 1) in the Layout pass.
    static Rect GetLastRect();

private:
    friend class GUISystem;
    static void BeginFrame();
    static void BeginPass(Component* c, bool layoutPass);
    static void EndPass();
};

} // namespace bd
