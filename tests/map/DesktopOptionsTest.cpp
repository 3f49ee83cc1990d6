// The desktop store build's options window, stacking the buttons its template holds, and the video
// settings: the list of screen sizes, the chosen row, Apply only for a change and a chosen row.
#include "engine/core/GameObject.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Screen.h"
#include "map/menus/Gui_OptionsDesctop.h"
#include "map/menus/Gui_VideoSettings.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace bd {
namespace {

// Boots the game with a recorded input backend and opens the windows over a plain state of its
// own. That state being current again is how a test sees that a window has closed.
class DesktopOptions : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        Screen::Reset();
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        savedModes = Screen::resolutions;
        // Catches the request instead of changing the real screen. The full-screen flag is stored
        // in the refresh rate field, so applied->refreshRate is 1 for full screen and 0 for a
        // window.
        Screen::resolutionRequest = [this](int w, int h, bool full) {
            applied = Resolution{w, h, full ? 1 : 0};
        };
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture, so it must be gone before the fixture is.
        // The list of modes is static and is put back for the same reason of not reaching into
        // later tests.
        Screen::resolutionRequest = nullptr;
        Screen::resolutions = savedModes;
        Input::SetBackend(nullptr);
    }

    GameRun run;
    GameState screen{"Screen"};
    std::vector<Resolution> savedModes;
    std::optional<Resolution> applied;
};

// Eight buttons are possible: the main menu shows 7, level selection 4 and play 5. The window
// loses one button step of height for each missing one.
TEST_F(DesktopOptions, TheWindowShrinksByOneStepPerAbsentButtonWithoutGaps) {
    struct Case {
        OPTIONS_MODE mode;
        int absent;
    };
    for (const Case c :
         {Case{OPTIONS_MODE::MAINMENU, 1}, Case{OPTIONS_MODE::SELECTLEVEL, 4}, Case{OPTIONS_MODE::PLAY, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        States::descOptions.Activate(c.mode);
        Gui_OptionsDesctop* w = States::descOptions.gui.get();
        ASSERT_NE(w, nullptr);
        // The template's sizes are read before the first frame, because that frame stacks the
        // buttons and shrinks the window.
        const float fullHeight = w->windowRect.height;
        const Rect music = w->musicButton.buttonRect;
        const float step = w->soundButton.buttonRect.y - music.y;
        GameRun::Run(1.0f / 60);
        EXPECT_FLOAT_EQ(w->windowRect.height, fullHeight - step * c.absent);
        int row = 0;
        for (const GuiExButton* b : {&w->musicButton, &w->soundButton, &w->helpButton, &w->langButton,
                                     &w->videoButton, &w->aboutButton, &w->resetButton, &w->exitButton}) {
            // An absent button does not advance row, so a gap left in its place would put the next
            // button one step too low.
            if (!Gui_OptionsDesctop::IsPresent(*b)) continue;
            EXPECT_FLOAT_EQ(b->buttonRect.y, music.y + step * row);
            EXPECT_FLOAT_EQ(b->buttonRect.x, music.x);
            ++row;
        }
        EXPECT_EQ(row, 8 - c.absent);
        EXPECT_EQ(Gui_OptionsDesctop::IsPresent(w->helpButton), c.mode == OPTIONS_MODE::PLAY);
        // Closes the window before the next mode opens, so that each case starts from the same
        // state.
        States::descOptions.OnReturn();
        EXPECT_TRUE(screen.is_current());
    }
}

// Sizes are told apart by width and height alone: 1920 x 1080 at 60 and at 50 becomes one row. No
// modes, or a mode of size zero, give an empty list.
TEST_F(DesktopOptions, TheScreenSizesAreListedLargestFirstOncePerSize) {
    // As the platform lists them: largest first, several refresh rates per size.
    const std::vector<Resolution> modes = {{1920, 1080, 60}, {1920, 1080, 50}, {1280, 720, 60},
                                           {1024, 768, 75},  {1024, 768, 60},  {800, 600, 60}};
    const std::vector<std::pair<int, int>> expected = {{1920, 1080}, {1280, 720}, {1024, 768}, {800, 600}};
    std::vector<std::pair<int, int>> sizes;
    for (const Resolution& r : Gui_VideoSettings::BuildResolutionList(modes))
        sizes.emplace_back(r.width, r.height);
    EXPECT_EQ(sizes, expected);
    EXPECT_TRUE(Gui_VideoSettings::BuildResolutionList({}).empty());
    EXPECT_TRUE(Gui_VideoSettings::BuildResolutionList({{0, 0, 0}}).empty());
}

TEST_F(DesktopOptions, ApplySetsTheChosenRowAndDoesNothingWithoutOne) {
    Screen::resolutions = {{1920, 1080, 60}, {1280, 720, 60}, {800, 600, 60}};
    // The present size (1024 x 768) is not among the display's modes.
    ASSERT_EQ(Screen::width, 1024);
    States::videoSettings.Activate(OPTIONS_MODE::MAINMENU);
    Gui_VideoSettings* w = States::videoSettings.gui.get();
    ASSERT_NE(w, nullptr);
    GameRun::Run(1.0f / 60);
    ASSERT_EQ(w->resStrings, (std::vector<std::string>{"1920 x 1080", "1280 x 720", "800 x 600"}));
    EXPECT_EQ(w->curResolutionIndex, -1);
    EXPECT_FALSE(w->changed());
    // The full-screen switch alone counts as a change, but with no row chosen Apply sends no
    // request and the change stays pending.
    w->curFullscreen = !w->curFullscreen;
    EXPECT_TRUE(w->changed());
    w->ApplyCurrentResolution();
    EXPECT_FALSE(applied);
    EXPECT_TRUE(w->changed());

    // Row 1 is 1280 x 720. Now the request goes out with the switched full-screen flag, and the
    // applied values become the new basis, so nothing counts as changed.
    w->ChooseRow(1);
    w->ApplyCurrentResolution();
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->width, 1280);
    EXPECT_EQ(applied->height, 720);
    EXPECT_EQ(applied->refreshRate, w->curFullscreen ? 1 : 0);
    EXPECT_FALSE(w->changed());
    // Re-centred at once and a second later, with the window still open.
    GameRun::Run(1.1f);
    EXPECT_TRUE(States::videoSettings.is_current());
    States::videoSettings.OnReturn();
    EXPECT_TRUE(screen.is_current());
}

TEST_F(DesktopOptions, ARowsBoxIsSwitchedOffOnlyByChoosingAnotherRow) {
    Screen::resolutions = {{1280, 720, 60}, {1024, 768, 60}};
    States::videoSettings.Activate(OPTIONS_MODE::MAINMENU);
    Gui_VideoSettings* w = States::videoSettings.gui.get();
    ASSERT_NE(w, nullptr);
    // The click positions are worked out from the window's rectangle, so the window must have
    // stopped sliding in.
    ASSERT_TRUE(GameRun::RunUntil([w] { return !w->showSlideInProgress; }, 3));
    // The present size, 1024 x 768, is row 1 here and is chosen from the start.
    EXPECT_EQ(w->curResolutionIndex, 1);
    // The cast holds because SetUp installed a backend of this type.
    auto* input = static_cast<RecordingInputBackend*>(Input::backend());
    auto clickRow = [w, input](int row) {
        const Rect area = w->scroller.scrollRect, box = w->scrollCheckRect;
        // The centre of the row's box in window coordinates: the scroll area and the box are
        // offsets inside the window, and GetScrolledValue adds the row's place in the list.
        const Vec2 at{w->windowRect.x + 24 + area.x + box.x + box.width / 2,
                      w->windowRect.y + 24 + area.y + box.y + w->scroller.GetScrolledValue(row) +
                          box.height / 2};
        input->MouseMove(at);
        // Press and release fall in separate frames, so the window sees both.
        input->MouseDown(at);
        GameRun::Run(1.0f / 60);
        input->MouseUp(at);
        GameRun::Run(1.0f / 60);
    };
    // Clicking the box that is already on must not switch it off, or no row would be chosen.
    // Choosing row 0 moves the mark and counts as a change.
    clickRow(1);
    EXPECT_EQ(w->curResolutionIndex, 1);
    EXPECT_FALSE(w->changed());
    clickRow(0);
    EXPECT_EQ(w->curResolutionIndex, 0);
    EXPECT_TRUE(w->changed());
    States::videoSettings.OnReturn();
}

} // namespace
} // namespace bd
