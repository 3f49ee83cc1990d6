/*
 * Looks up the styles that the game's windows ask for by name and checks their pictures, fonts and
 * colours. Both tests capture the log around their lookups, so a lookup that logs an error fails
 * the test even if it hands back a style.
 */
#include "content/GameSkin.h"

#include "engine/gui/GUISkin.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

TEST(GameSkin, WindowsFindTheirStylesWithPicturesForEveryButtonState) {
    LogCapture log;
    GUISkin& skin = *GameSkin::Get();
    for (const char* name : {"Window", "box", "Button", "Label", "Header", "ButtonClose", "FoneWhite", "none",
                             GameSkin::kHeaderFone, GameSkin::kHeaderProgressFill})
        EXPECT_NE(skin.FindStyle(name), nullptr) << name;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    for (const char* name : {"Button", "ButtonClose"}) {
        const GUIStyle& s = skin.GetStyle(name);
        EXPECT_TRUE(s.normal.background) << name;
        EXPECT_TRUE(s.hover.background) << name;
        EXPECT_TRUE(s.active.background) << name;
        // A picture being set is not enough: if it were the normal one again, the button would
        // look the same under the pointer or while pressed.
        EXPECT_NE(s.hover.background, s.normal.background) << name;
        EXPECT_NE(s.active.background, s.normal.background) << name;
    }
    EXPECT_EQ(skin.GetStyle("header").font, "DejaVuSans") << "names match in any case";
    EXPECT_EQ(skin.GetStyle("Header").fontStyle, FontStyle::Bold);
    EXPECT_EQ(skin.GetStyle("Label").font, "DejaVuSans");
    EXPECT_EQ(skin.GetStyle("Button").font, "DejaVuSans");
    // The empty style draws nothing.
    EXPECT_FALSE(skin.GetStyle("none").normal.background);
    EXPECT_TRUE(skin.GetStyle("FoneWhite").normal.background);
}

TEST(GameSkin, AchievementWindowsFindTheirArrowsTextAndScrollBar) {
    LogCapture log;
    GUISkin& skin = *GameSkin::Get();
    for (const char* name : {"ButtonTriangleLeft", "ButtonTriangleRight"}) {
        const GUIStyle& s = skin.GetStyle(name);
        EXPECT_TRUE(s.normal.background) << name;
        EXPECT_TRUE(s.hover.background) << name;
    }
    // The arrows must differ from each other, or the two directions could not be told apart.
    EXPECT_NE(skin.GetStyle("ButtonTriangleLeft").normal.background,
              skin.GetStyle("ButtonTriangleRight").normal.background);
    EXPECT_EQ(skin.GetStyle("WhiteText").normal.textColor, Color::White());
    // The list's scroll bar has a thickness, so the scroll view draws it, and its own thumb.
    EXPECT_GT(skin.GetStyle("VerticalScrollbar").fixedWidth, 0);
    EXPECT_TRUE(skin.GetStyle("VerticalScrollbarthumb").normal.background);
    // Counted last, so the style lookups above are all covered.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

} // namespace
} // namespace bd
