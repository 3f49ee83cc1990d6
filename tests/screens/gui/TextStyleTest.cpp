/*
 * Checks how a TextStyle lays its own text settings over a base style and hands out the result
 * through its conversion to a GUIStyle reference. The base is either given to Init or looked up in
 * the skin by name when the style is first needed. A forced update discards the given base in
 * favour of the skin's, and a failed lookup logs an error but still leaves a usable style.
 */
#include "screens/gui/TextStyle.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

TEST(TextStyle, UpdateAppliesTheTextSettingsToTheBaseStyle) {
    GUIStyle base("Header");
    base.padding = {3, 3, 3, 3};
    TextStyle style;
    style.fontSize = 32;
    style.fontStyle = FontStyle::Bold;
    style.textAnchor = TextAnchor::UpperCenter;
    style.textColor = Color{1, 0, 0, 1};
    style.wordWrap = false;
    style.Init(base);
    style.UpdateStyle();
    const GUIStyle& built = style;
    EXPECT_EQ(built.name, "Header");
    EXPECT_EQ(built.padding, (RectOffset{3, 3, 3, 3}));
    EXPECT_EQ(built.fontSize, 32);
    EXPECT_EQ(built.fontStyle, FontStyle::Bold);
    EXPECT_EQ(built.alignment, TextAnchor::UpperCenter);
    EXPECT_EQ(built.normal.textColor, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(built.wordWrap);
}

TEST(TextStyle, DrawingWithoutABuiltStyleTakesTheSkinsBaseStyle) {
    TextStyle style;
    EXPECT_FALSE(style.IsInited());
    // The conversion itself builds the style, so IsInited changes from false to true across this
    // line.
    const GUIStyle& built = style;
    EXPECT_TRUE(style.IsInited());
    EXPECT_EQ(built.name, "label");
    EXPECT_EQ(built.fontSize, 20);
    EXPECT_TRUE(built.wordWrap);
}

TEST(TextStyle, MissingBaseStyleIsLoggedAndStillUsable) {
    LogCapture log;
    TextStyle style;
    style.baseStyle = "NoSuchStyle";
    const GUIStyle& built = style;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Style not found: NoSuchStyle"));
    EXPECT_EQ(built.fontSize, 20);
}

TEST(TextStyle, ForcedUpdateRebuildsFromTheSkin) {
    TextStyle style;
    style.Init(GUIStyle("Other"));
    style.foceUpdateBaseStyle = true;
    style.UpdateStyle();
    EXPECT_FALSE(style.foceUpdateBaseStyle);
    const GUIStyle& built = style;
    EXPECT_EQ(built.name, "label");
}

} // namespace
} // namespace bd
