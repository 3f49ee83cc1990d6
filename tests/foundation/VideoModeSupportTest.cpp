/*
 * Checks how VideoModeSupport sorts screens into wide or narrow and mobile or large, how it
 * derives the density factor, and how it draws the side bars. The first fixture sets Screen's
 * size, resolution and density, runs Init on a new component and reads back the mode, the factor
 * and the log. The second draws through the GUI test support and compares the resulting quads in
 * pixels. Screen, GamePrefs, AspectKeeper and dpiFactor are shared state, so whatever is changed
 * has to be put back for later tests.
 */
#include "foundation/VideoModeSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "foundation/GamePrefs.h"
#include "screens/gui/AspectKeeper.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

class VideoModeSupportTest : public ::testing::Test {
protected:
    void TearDown() override {
        Screen::Reset();
        VideoModeSupport::dpiFactor = 1;
    }
    VideoModeSupport* Make() { return GameObject::Create("GameManager")->AddComponent<VideoModeSupport>(); }
};

// Inches are the display's diagonal divided by the density: 192 x 256 has a diagonal of 320, and
// at 64 dpi that is 5. Below the limit a screen is mobile, at the limit already large. The aspect
// comes from the window instead: the two cases with limit 5 share a display, yet 1024 x 768 is
// narrow and 1500 x 1000, exactly 1.5, is wide.
TEST_F(VideoModeSupportTest, ScreensAreClassifiedBySizeAndAspect) {
    struct Case {
        const char* what;
        int windowW, windowH;
        Resolution display;
        float dpi;
        float maxInch;
        SCREEN_ASPECT_MODE mode;
        float inches;
        float dpiFactor;
    };
    const Case cases[] = {
        {"phone",
         1920,
         1080,
         {1080, 1920, 60},
         480,
         7,
         SCREEN_ASPECT_MODE::MOBILE_WIDE,
         4.589f,
         480.0f / 260},
        {"tablet", 2048, 1536, {2048, 1536, 60}, 264, 7, SCREEN_ASPECT_MODE::HD_QUAD, 9.697f, 264.0f / 260},
        {"desktop, unknown density",
         1280,
         720,
         {1920, 1080, 60},
         0,
         7,
         SCREEN_ASPECT_MODE::HD_WIDE,
         24.48f,
         90.0f / 260},
        {"small and narrow",
         1024,
         768,
         {192, 256, 60},
         64,
         7,
         SCREEN_ASPECT_MODE::MOBILE_QUAD,
         5,
         64.0f / 260},
        {"exactly the size limit is large",
         1024,
         768,
         {192, 256, 60},
         64,
         5,
         SCREEN_ASPECT_MODE::HD_QUAD,
         5,
         64.0f / 260},
        {"exactly the aspect limit is wide",
         1500,
         1000,
         {192, 256, 60},
         64,
         5,
         SCREEN_ASPECT_MODE::HD_WIDE,
         5,
         64.0f / 260},
        {"no display: the window stands in",
         1024,
         768,
         {0, 0, 0},
         0,
         7,
         SCREEN_ASPECT_MODE::HD_QUAD,
         14.22f,
         90.0f / 260},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.windowW, c.windowH);
        Screen::currentResolution = c.display;
        Screen::dpi = c.dpi;
        VideoModeSupport* v = Make();
        v->maxInchSizeToMobile = c.maxInch;
        LogCapture log;
        v->Init();
        EXPECT_EQ(v->screenAspectMode, c.mode) << c.what;
        EXPECT_NEAR(VideoModeSupport::dpiFactor, c.dpiFactor, 1e-4f) << c.what;
        // Follows the same fallback as Init: without a display the window's 1024 x 768 is
        // measured, 1280 / 90 = 14.22 inches.
        Resolution used = c.display.width > 0 ? c.display : Resolution{c.windowW, c.windowH, 0};
        EXPECT_NEAR(VideoModeSupport::CalcPhysSize(static_cast<float>(VideoModeSupport::GetDPI()), used),
                    c.inches, 0.01f)
            << c.what;
        bool wide = c.mode == SCREEN_ASPECT_MODE::HD_WIDE || c.mode == SCREEN_ASPECT_MODE::MOBILE_WIDE;
        bool hd = c.mode == SCREEN_ASPECT_MODE::HD_WIDE || c.mode == SCREEN_ASPECT_MODE::HD_QUAD;
        EXPECT_EQ(v->IsWide(), wide) << c.what;
        EXPECT_EQ(v->IsHD(), hd) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Info), 1) << c.what; // the window's size; the rest is debug detail
    }
}

TEST_F(VideoModeSupportTest, InitLogsWhatItFound) {
    Screen::SetSize(1920, 1080);
    Screen::currentResolution = {1080, 1920, 60};
    // The fraction is dropped before the size is worked out: 2202.9 / 480 gives 4.589, while 480.7
    // would give 4.583.
    Screen::dpi = 480.7f;
    GamePrefs::instance()->DEBUG_ADDITIONAL_LOGS = true;
    LogCapture log;
    Make()->Init();
    GamePrefs::instance()->DEBUG_ADDITIONAL_LOGS = false;
    // The resolution is the window's; the display's comes with the debug details.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Resolution: 1920x1080"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Device DPI: 480"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Aspect: 1.777778"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Display: 1080x1920"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Physical inch size: 4.589"));
}

// The factor is density over reference, 480 / 160 = 3. A reference of zero or less can't be used,
// so 260 takes its place and one error is logged.
TEST_F(VideoModeSupportTest, DensityFactorIsAgainstTheTunablesReference) {
    GamePrefs* prefs = GamePrefs::instance();
    const int saved = prefs->REFERENCE_DPI;
    Screen::dpi = 480;
    struct Case {
        int reference;
        float factor;
        int errors;
    };
    for (Case c :
         {Case{160, 3, 0}, Case{260, 480.0f / 260, 0}, Case{0, 480.0f / 260, 1}, Case{-1, 480.0f / 260, 1}}) {
        prefs->REFERENCE_DPI = c.reference;
        LogCapture log;
        Make()->Init();
        EXPECT_NEAR(VideoModeSupport::dpiFactor, c.factor, 1e-5f) << c.reference;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.reference;
    }
    prefs->REFERENCE_DPI = saved;
}

// The check for an unknown density comes after the cut to a whole number: 0.5 becomes 0 and so
// counts as unknown.
TEST_F(VideoModeSupportTest, DensityIsTruncatedAndUnknownMeans90) {
    struct Case {
        float reported;
        int dpi;
    };
    for (Case c : {Case{0, 90}, Case{0.5f, 90}, Case{-3, 90}, Case{96, 96}, Case{326.9f, 326}}) {
        Screen::dpi = c.reported;
        EXPECT_EQ(VideoModeSupport::GetDPI(), c.dpi) << c.reported;
    }
}

// Both questions answer false before Init, so a false alone doesn't mean a narrow or small screen;
// NOT_INIT tells the difference.
TEST_F(VideoModeSupportTest, NothingIsClassifiedBeforeInit) {
    VideoModeSupport* v = Make();
    EXPECT_EQ(v->screenAspectMode, SCREEN_ASPECT_MODE::NOT_INIT);
    EXPECT_FALSE(v->IsWide());
    EXPECT_FALSE(v->IsHD());
}

// Sets up the GUI scale that the bar tests rely on. AdjustCameraAspect works from the screen size,
// so SetSize has to come first, and the AspectKeeper values it changes are put back by hand in
// TearDown.
class ShtorkiTest : public guitest::GUITest {
protected:
    void SetUp() override {
        GUITest::SetUp();
        // A 2048 x 1536 screen: the reference canvas 1024 x 768 at scale 2, 1024 GUI units wide.
        Screen::SetSize(2048, 1536);
        AspectKeeper::AdjustCameraAspect();
    }
    void TearDown() override {
        AspectKeeper::nativeSize = {0, 0};
        AspectKeeper::guiScale = {1, 1, 1};
        Screen::Reset();
        GUITest::TearDown();
    }
    // Draws the bars for one frame and returns the quads. The matrix is set inside the probe, next
    // to the call it scales; it turns GUI units into pixels, hence the "* 2" in the expected
    // rectangles.
    std::vector<guitest::Quad> Draw(float left, float right, TexturePtr picture) {
        guitest::Probe("Level", [=] {
            GUI::matrix = AspectKeeper::guiMatrix;
            VideoModeSupport::DrawShtorki(left, right, picture);
        });
        Frame({0, 0});
        return guitest::Quads(Drawn());
    }
};

TEST_F(ShtorkiTest, BarsMeetThePlayAreaAndOverflowOutward) {
    // Natural width: 100 / 400 x 768 = 192 GUI units.
    auto quads = Draw(100, 300, guitest::SolidTexture("bar", 100, 400));
    // Stops the test here if the count is wrong, since the checks below index the quads directly.
    ASSERT_EQ(quads.size(), 3u);
    // Left: narrower than the picture, so it is drawn 192 wide ending at 100 (twice, in place).
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(guitest::Near(quads[i].rect, Rect(-92 * 2, 0, 192 * 2, 768 * 2))) << i;
        EXPECT_LT(quads[i].uv0.x, quads[i].uv1.x);
    }
    // Right: wider than the picture, from 1024 - 300 to the screen edge, mirrored.
    EXPECT_TRUE(guitest::Near(quads[2].rect, Rect(724 * 2, 0, 300 * 2, 768 * 2)));
    EXPECT_GT(quads[2].uv0.x, quads[2].uv1.x);
}

// The bar begins at 1024 - 50 = 974 and keeps its natural width of 192, so it runs to 1166, beyond
// the edge at 1024. The left width of 0 adds no quad.
TEST_F(ShtorkiTest, ANarrowRightBarStartsAtThePlayAreaAndLeavesTheScreen) {
    auto quads = Draw(0, 50, guitest::SolidTexture("bar", 100, 400));
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(guitest::Near(quads[0].rect, Rect(974 * 2, 0, 192 * 2, 768 * 2)));
}

// Negative widths count as no bar, just like zero, and a null picture is accepted even when the
// widths are valid.
TEST_F(ShtorkiTest, NoWidthsOrNoPictureDrawNothing) {
    EXPECT_TRUE(Draw(0, 0, guitest::SolidTexture("bar", 100, 400)).empty());
    EXPECT_TRUE(Draw(-5, -1, guitest::SolidTexture("bar", 100, 400)).empty());
    EXPECT_TRUE(Draw(100, 100, nullptr).empty());
}

} // namespace
} // namespace bd
