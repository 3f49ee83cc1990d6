/*
 * Exercises SdlFontBackend with real font files: measuring and rendering, choosing a file for a
 * face and style, and the results when no font can be found. The first two tests need the DejaVu
 * fonts installed.
 */
#include "engine/gui/sdl/SdlFontBackend.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace bd {
namespace {

TEST(SdlFontBackend, RendersDejaVuText) {
    SdlFontBackend fonts;
    FontDesc desc{"DejaVuSans", 20, false, false};
    ASSERT_FALSE(fonts.FontFile(desc).empty()) << "the DejaVu fonts are needed (fonts-dejavu-core)";
    float w = fonts.MeasureWidth(desc, "Beadline");
    EXPECT_GT(w, 40);
    EXPECT_GE(fonts.LineHeight(desc), 20);
    Image img = fonts.Render(desc, "Beadline");
    ASSERT_FALSE(img.empty());
    // The image is as wide as the measured width with its fraction dropped, so layout and drawing
    // agree.
    EXPECT_EQ(img.width, static_cast<int>(w));
    int inked = 0;
    for (uint32_t p : img.pixels)
        inked += (p >> 24) > 128;
    EXPECT_GT(inked, 50);
    // Glyphs are white so the vertex colour tints them.
    for (uint32_t p : img.pixels) {
        // Alpha is the top byte; partly covered edge pixels are not checked for colour.
        if ((p >> 24) == 255) {
            EXPECT_EQ(p & 0xffffffu, 0xffffffu);
        }
    }
    // The factor stays below 2 because rounding and hinting keep widths from scaling exactly.
    EXPECT_GT(fonts.MeasureWidth({"DejaVuSans", 40, false, false}, "Beadline"), w * 1.8f);
}

TEST(SdlFontBackend, FacesResolveToTheirFiles) {
    SdlFontBackend fonts;
    // Comparing the file name alone keeps the result independent of the folder where the fonts are
    // installed.
    auto file = [&](FontDesc s) { return std::filesystem::path(fonts.FontFile(s)).filename().string(); };
    EXPECT_EQ(file({"DejaVuSans", 12, true, false}), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(file({"DejaVuSans", 12, false, true}), "DejaVuSans-Oblique.ttf");
    EXPECT_EQ(file({"DejaVuSerif", 12, true, true}), "DejaVuSerif-BoldItalic.ttf");
    // A family name never leaves the fonts folder.
    EXPECT_EQ(file({"../../etc/passwd", 12, false, false}), "DejaVuSans.ttf");
    EXPECT_EQ(file({"NoSuchFace", 12, false, false}), "DejaVuSans.ttf");
}

TEST(SdlFontBackend, EmptyTextAndMissingFolder) {
    SdlFontBackend fonts("/nonexistent/fonts");
    FontDesc desc{"DejaVuSans", 14, false, false};
    EXPECT_TRUE(fonts.FontFile(desc).empty());
    EXPECT_EQ(fonts.MeasureWidth(desc, "x"), 0);
    EXPECT_TRUE(fonts.Render(desc, "x").empty());
    // Without a font the line height falls back to the requested size, so layout still gets a
    // usable value.
    EXPECT_EQ(fonts.LineHeight(desc), 14);
}

} // namespace
} // namespace bd
