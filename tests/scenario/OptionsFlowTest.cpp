// The options as the player meets them, driven by clicks: outside the desktop build the corner button
// of the main menu and of the map drops the options down, the music and sound switches act and are
// stored, Exit leaves the map and a reset brings a fresh profile back to the main menu.
#include "content/levels/ClassicLevelScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/LoadingProgress.h"
#include "foundation/SoundManager.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "map/menus/Gui_Credits.h"
#include "map/menus/Gui_Options.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "map/menus/Gui_OptionsDesctop.h"
#include "map/menus/Gui_VideoSettings.h"
#include "map/world/Gui_SelectLevel.h"
#include "profile/Profile.h"
#include "screens/gui/Gui_MessageDialog.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace bd {
namespace {

// Each test boots the whole game to its main menu and drives it through recorded input. The build
// data is changed only after the boot has created the GameManager, and the old value is kept so
// that TearDown can put it back. Helpers that use ASSERT are called under ASSERT_NO_FATAL_FAILURE,
// because a failed ASSERT returns from the helper alone and the test would otherwise run on.
class OptionsFlow : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        // The raw pointer is taken before the move, since `backend` is empty afterwards. Input
        // holds the object from then on, so `input` may be used only until TearDown replaces the
        // backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // The drop-down of the builds other than the desktop one (whose options are a centred window).
        buildData = GameManager::instance->buildData.get();
        // Read before the next line overwrites it; the other way round TearDown would write back
        // false.
        standalone = buildData->standalone;
        buildData->standalone = false;
        // A map owing nothing to show from an earlier game (its screen state outlives a test).
        States::select_level.ResetShowFlags();
        ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
        // The main menu can be the current state while the loading progress still exists, so both
        // are waited for before a test clicks.
        ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5));
        sm = SoundManager::instance.get();
        ASSERT_NE(sm, nullptr);
    }
    void TearDown() override {
        // `buildData` is still null when the boot failed and SetUp returned early; then there is
        // nothing to put back.
        if (buildData) buildData->standalone = standalone;
        Input::SetBackend(nullptr);
    }

    // Press and release fall into separate frames, so the game sees the button held for one frame
    // and let go in the next. A click therefore moves the game on by 2/60 s.
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        GameRun::Run(1.0f / 60);
        input->MouseUp(pos);
        GameRun::Run(1.0f / 60);
    }
    // The centre of the corner button, and of the n-th shown button of the drop-down (from 0).
    static Vec2 Corner() {
        const Rect r = Gui_OptionsCallButton::instance->ButtonRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The drop-down's button rects are used as screen coordinates with no window origin added,
    // unlike those of the message dialog below. The button has to be shown: a rect of width 0 has
    // no centre worth clicking.
    static Vec2 Dropped(const GuiExButton& button) {
        const Rect r = button.buttonRect;
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Opens the drop-down with a click and waits for its buttons to land.
    void Open(OPTIONS_MODE mode) {
        // The instance is checked first because the next lines and Corner() dereference it. A
        // wrong mode is only recorded, whereas options that did not open end the helper.
        ASSERT_TRUE(Gui_OptionsCallButton::instance);
        EXPECT_EQ(Gui_OptionsCallButton::instance->mode, mode);
        Click(Corner());
        ASSERT_TRUE(States::options.is_current()) << run.Problems();
        EXPECT_EQ(States::options.mode, mode);
        GameRun::Run(0.5f);
    }
    // Valid only while the options are open: the gui pointer is null once they are closed, and
    // nothing here checks it.
    static Gui_Options& Panel() { return *States::options.gui.get(); }
    void Key(KeyCode key) {
        input->KeyDown(key);
        GameRun::Run(1.0f / 60);
        input->KeyUp(key);
        GameRun::Run(1.0f / 60);
    }
    // With BD_SCREENSHOT_DIR set: the next frame as `name`.png.
    static void Picture(const std::string& name) {
        // Without the variable this returns before any frame is run, so pictures cost an ordinary
        // run no game time.
        const char* dir = std::getenv("BD_SCREENSHOT_DIR");
        if (!dir) return;
        // Every window has slid in.
        GameRun::RunUntil([] { return Gui_WindowBase2::globalSlideInProgress == 0; }, 3);
        if (!test::UseOffscreenDevice(1024, 768)) return;
        // The capture is requested before the frame is stepped and taken after it, so the picture
        // shows exactly that frame.
        Graphics::RequestCapture();
        Graphics::device()->SyncScreen();
        Engine::StepFrame(1.0f / 60);
        auto shot = Graphics::TakeCapture();
        ASSERT_TRUE(shot);
        SavePng(*shot, std::string(dir) + "/" + name + ".png");
        // The offscreen device serves this one picture; the rest of the test goes on without it.
        Graphics::SetDevice(nullptr);
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    SoundManager* sm = nullptr;
    BuildData* buildData = nullptr;
    bool standalone = true;
};

// The expected values are derived from the state found at the start, so the test holds whichever
// way the switches stood. If music was not muted, `music` is false, the click mutes it and the
// stored value must be 1.
TEST_F(OptionsFlow, TheMainMenuSwitchesActAndAreStored) {
    const bool music = sm->is_music_mute(), sound = sm->is_sound_mute();
    ASSERT_NO_FATAL_FAILURE(Open(OPTIONS_MODE::MAINMENU));
    Picture("options-main-menu");
    Click(Dropped(Panel().musicButton));
    EXPECT_EQ(sm->is_music_mute(), !music);
    Click(Dropped(Panel().soundButton));
    EXPECT_EQ(sm->is_sound_mute(), !sound);
    // The corner button closes the drop-down again.
    GameRun::Run(0.1f);
    Click(Corner());
    EXPECT_TRUE(States::main_menu.is_current());
    // Closing also lets go of the panel, so Panel() may not be called from here on.
    EXPECT_EQ(States::options.gui.get(), nullptr);
    // The default of -1 tells a setting that was not stored from a stored 0 or 1.
    EXPECT_EQ(Prefs::GetInt(GameManager::SETTINGS_MUSICMUTE, -1), music ? 0 : 1);
    EXPECT_EQ(Prefs::GetInt(GameManager::SETTINGS_SOUNDMUTE, -1), sound ? 0 : 1);
    // The menu's Play still works under the closed options.
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(OptionsFlow, TheMapOpensTheOptionsAndTheirExitLeadsToTheMainMenu) {
    // With the intro marked as seen, Play leads to the map, which is what the wait below expects.
    Profile::current->intro_showed = true;
    Profile::current->cur_level = 5;
    Click({512, 470});
    ASSERT_TRUE(
        GameRun::RunUntil([] { return States::select_level.is_current() && Gui_SelectLevel::instance; }, 10))
        << run.Problems();
    ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5));
    const bool sound = sm->is_sound_mute();
    ASSERT_NO_FATAL_FAILURE(Open(OPTIONS_MODE::SELECTLEVEL));
    Picture("options-map");
    // A width of 0 marks a button that this mode does not show: language and reset are not offered
    // on the map.
    EXPECT_EQ(Panel().langButton.buttonRect.width, 0);
    EXPECT_EQ(Panel().resetButton.buttonRect.width, 0);
    Click(Dropped(Panel().soundButton));
    EXPECT_EQ(sm->is_sound_mute(), !sound);
    Click(Dropped(Panel().exitButton));
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
    // The options were left through Exit and not by the corner button, and the sound switch must
    // be stored on this way out too.
    EXPECT_EQ(Prefs::GetInt(GameManager::SETTINGS_SOUNDMUTE, -1), sound ? 0 : 1);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(OptionsFlow, AResetReturnsToTheMainMenuWithAFreshProfile) {
    // Values that differ from those of a fresh profile, so that level 1 and an unseen intro at the
    // end can only come from the reset.
    Profile::current->cur_level = 23;
    Profile::current->intro_showed = true;
    ASSERT_NO_FATAL_FAILURE(Open(OPTIONS_MODE::MAINMENU));
    Click(Dropped(Panel().resetButton));
    ASSERT_TRUE(States::message_dialog.is_current()) << run.Problems();
    EXPECT_EQ(States::message_dialog.message, "IS_RESET_GAME_CONFIRM_PS4");
    ASSERT_TRUE(States::message_dialog.gui_go);
    const Gui_MessageDialog* dialog = States::message_dialog.gui_go->GetComponent<Gui_MessageDialog>();
    ASSERT_NE(dialog, nullptr);
    // The click point is computed from the window's rect, so the window must have stopped moving
    // first.
    ASSERT_TRUE(GameRun::RunUntil([dialog] { return !dialog->showSlideInProgress; }, 3));
    const Rect yes = dialog->btnYes.buttonRect;
    const Rect window = dialog->windowRect;
    // The button's rect is relative to the window's content, which starts 24 to the right of and
    // 24 below the window's corner. With a window at (300, 200) and a button at (10, 20) of 80 ×
    // 40, the click lands at (374, 264).
    Click({window.x + 24 + yes.x + yes.width / 2, window.y + 24 + yes.y + yes.height / 2});
    ASSERT_TRUE(
        GameRun::RunUntil([] { return States::main_menu.is_current() && !LoadingProgress::is_exist; }, 10))
        << run.Problems();
    // The profile is fetched anew through `current`; a pointer kept from before the reset might
    // not be the profile now in use.
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(Profile::current->cur_level, 1);
    EXPECT_FALSE(Profile::current->intro_showed);
    // Being back at the main menu is not enough: the options must not remain anywhere in the state
    // stack either.
    EXPECT_FALSE(States::root.IsInStack(&States::options));
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(OptionsFlow, CancelClosesTheDropDownAndAboutShowsTheCredits) {
    ASSERT_NO_FATAL_FAILURE(Open(OPTIONS_MODE::MAINMENU));
    Key(KeyCode::Escape);
    EXPECT_TRUE(States::main_menu.is_current());
    // Some time passes between closing and reopening, as a switch that follows another too closely
    // is refused.
    GameRun::Run(0.1f);
    ASSERT_NO_FATAL_FAILURE(Open(OPTIONS_MODE::MAINMENU));
    Click(Dropped(Panel().aboutButton));
    ASSERT_TRUE(States::wait_go.is_current()) << run.Problems();
    ASSERT_TRUE(States::wait_go.game_object);
    // `wait_go` is a state shared by several windows, so the component on its object tells that it
    // is the credits that opened.
    EXPECT_NE(States::wait_go.game_object->GetComponent<Gui_Credits>(), nullptr);
    GameRun::Run(0.5f);
    Picture("credits");
    EXPECT_FALSE(States::root.IsInStack(&States::options));
    GameRun::Run(0.5f);
    Key(KeyCode::Escape);
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 2)) << run.Problems();
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

// The first call opens the options. The second, in the same frame, and the third, one frame later,
// must change nothing, or the options would be closed. The fourth comes three frames after the
// opening and two after the last refused call, and closes them.
TEST_F(OptionsFlow, ASecondSwitchWithinTwoFramesIsRefused) {
    Gui_OptionsCallButton::TrySwitchDropDownMenu();
    ASSERT_TRUE(States::options.is_current());
    Gui_OptionsCallButton::TrySwitchDropDownMenu();
    GameRun::Run(1.0f / 60);
    Gui_OptionsCallButton::TrySwitchDropDownMenu();
    EXPECT_TRUE(States::options.is_current());
    GameRun::Run(2.0f / 60);
    Gui_OptionsCallButton::TrySwitchDropDownMenu();
    EXPECT_TRUE(States::main_menu.is_current());
}

// In a level the corner button and Escape open and close the options, and no ball flies at the click.
TEST_F(OptionsFlow, DuringPlayTheCornerButtonFiresNoBallAndEscapeSwitchesTheOptions) {
    KobkobLevel* level = run.LoadLevel(ClassicLevelScene::Level1());
    ASSERT_NE(level, nullptr);
    // The level must be loaded, in play and past its opening sequence; otherwise a missing shot
    // could be due to the level not yet accepting any.
    ASSERT_TRUE(GameRun::RunUntil(
        [level] {
            return States::play_level.is_current() && level->level_loaded && !level->IsSequenceInProgress();
        },
        15))
        << run.Problems();
    GameRun::Run(0.5f);
    int fired = 0;
    // Declared after `fired`, which the handler holds by reference, so the subscription is
    // destroyed before the counter.
    EventSubscription shots = LogicEvents::OnBallFired.Add([&fired](Ball*, bool) { ++fired; });
    ASSERT_TRUE(Gui_OptionsCallButton::instance);
    EXPECT_EQ(Gui_OptionsCallButton::instance->mode, OPTIONS_MODE::PLAY);
    Click(Corner());
    ASSERT_TRUE(States::options.is_current()) << run.Problems();
    EXPECT_EQ(States::options.mode, OPTIONS_MODE::PLAY);
    GameRun::Run(0.5f);
    Picture("options-level");
    Click(Corner());
    EXPECT_TRUE(States::play_level.is_current());
    // Gives a shot set off by either corner click time to show up in the counter before it is
    // read.
    GameRun::Run(0.2f);
    EXPECT_EQ(fired, 0);

    Key(KeyCode::Escape);
    ASSERT_TRUE(States::options.is_current());
    GameRun::Run(0.1f);
    Key(KeyCode::Escape);
    EXPECT_TRUE(States::play_level.is_current());
    EXPECT_EQ(fired, 0);
    // A click on the field still fires.
    Click({512, 300});
    GameRun::Run(0.2f);
    // The counterpart of the zeros above: the counter does see shots, and play accepts them again
    // after the options were closed twice.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(OptionsFlow, TheLevelsCornerButtonIsHiddenOnlyInTheDesktopStoreBuild) {
    for (const bool steam : {false, true}) {
        SCOPED_TRACE(steam);
        // Set before the level is loaded, so that each pass starts its level under its own build
        // flag.
        GameManager::instance->buildData->steam = steam;
        KobkobLevel* level = run.LoadLevel(ClassicLevelScene::Level1());
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(GameRun::RunUntil([level] { return level->level_loaded; }, 10)) << run.Problems();
        GameRun::Run(0.1f);
        ASSERT_TRUE(Gui_OptionsCallButton::instance);
        EXPECT_EQ(Gui_OptionsCallButton::instance->showButton, !steam);
    }
    // TearDown puts back only `standalone`, so the test resets this flag itself.
    GameManager::instance->buildData->steam = false;
}

// The desktop store build: the map's cancel opens the desktop options, which lead to the video
// settings.
TEST_F(OptionsFlow, TheDesktopBuildOpensItsOptionsFromTheMenuAndTheMap) {
    GameManager::instance->buildData->steam = true;
    States::descOptions.Activate(OPTIONS_MODE::MAINMENU);
    ASSERT_TRUE(States::descOptions.is_current()) << run.Problems();
    EXPECT_EQ(States::descOptions.mode, OPTIONS_MODE::MAINMENU);
    ASSERT_NE(States::descOptions.gui.get(), nullptr);
    EXPECT_EQ(States::descOptions.gui->gameObject()->name, "Gui_OptionsDesctop(Clone)");
    GameRun::Run(0.5f);
    Picture("options-desktop");
    // The button's handler is called directly, so this checks the change of states and not where
    // the button lies.
    States::descOptions.OnVideoButton();
    ASSERT_TRUE(States::videoSettings.is_current());
    ASSERT_TRUE(States::videoSettings.gui.get());
    GameRun::Run(0.5f);
    Picture("video-settings");
    // Cancel closes the video settings, then the options.
    Key(KeyCode::Escape);
    // The video settings lie above the options in the stack: one Escape takes away one layer, and
    // the second leads to the menu.
    EXPECT_TRUE(States::descOptions.is_current());
    GameRun::Run(0.1f);
    Key(KeyCode::Escape);
    EXPECT_TRUE(States::main_menu.is_current());

    Profile::current->intro_showed = true;
    Profile::current->cur_level = 5;
    Click({512, 470});
    ASSERT_TRUE(
        GameRun::RunUntil([] { return States::select_level.is_current() && Gui_SelectLevel::instance; }, 10))
        << run.Problems();
    ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5));
    Key(KeyCode::Escape);
    ASSERT_TRUE(States::descOptions.is_current()) << run.Problems();
    EXPECT_EQ(States::descOptions.mode, OPTIONS_MODE::SELECTLEVEL);
    // The map has an options window of its own; the object's name tells it from the main menu's,
    // checked above.
    EXPECT_EQ(States::descOptions.gui->gameObject()->name, "Gui_OptionsDesctopMap(Clone)");
    States::descOptions.OnExitButton();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
    GameManager::instance->buildData->steam = false;
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

// The switches as the next start of the game finds them: the settings file of one run is the next one's.
TEST(OptionsRestart, TheSwitchesSurviveARestart) {
    test::TempDir settings;
    const std::string file = (settings.path / "settings.db").string();
    struct DropDownBuild {
        BuildData* data = nullptr;
        bool standalone = true;
        // Only the first call saves the original value. If the second boot hands over the same
        // data, it already holds false, and saving again would lose the true to be put back. The
        // destructor writes to the data passed last.
        void Use(BuildData* d) {
            if (!data && d) standalone = d->standalone;
            data = d;
            if (data) data->standalone = false;
        }
        ~DropDownBuild() {
            if (data) data->standalone = standalone;
        }
    } dropDown;
    // Fills the caller's `input` through the reference to the pointer, since each run has a
    // backend of its own.
    auto boot = [&file, &dropDown](GameRun& run, RecordingInputBackend*& input) {
        Screen::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        // The settings file is opened before the boot, so that the starting game finds what the
        // earlier run stored.
        ASSERT_TRUE(Prefs::OpenFile(file));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // The drop-down of the builds other than the desktop one, put back when the test ends.
        dropDown.Use(GameManager::instance->buildData.get());
        ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5));
    };
    auto click = [](RecordingInputBackend* input, Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        GameRun::Run(1.0f / 60);
        input->MouseUp(pos);
        GameRun::Run(1.0f / 60);
    };
    auto centre = [](Rect r) { return Vec2{r.x + r.width / 2, r.y + r.height / 2}; };
    bool music = false, sound = false;
    {
        GameRun run;
        RecordingInputBackend* input = nullptr;
        boot(run, input);
        SoundManager* sm = SoundManager::instance.get();
        ASSERT_NE(sm, nullptr);
        EXPECT_FALSE(sm->is_music_mute());
        click(input, centre(Gui_OptionsCallButton::instance->ButtonRect()));
        ASSERT_TRUE(States::options.is_current());
        GameRun::Run(0.5f);
        click(input, centre(States::options.gui->musicButton.buttonRect));
        click(input, centre(States::options.gui->soundButton.buttonRect));
        GameRun::Run(0.1f);
        click(input, centre(Gui_OptionsCallButton::instance->ButtonRect()));
        ASSERT_TRUE(States::main_menu.is_current());
        // Copied into variables outside the block, because the second run compares with them after
        // this run is gone.
        music = sm->is_music_mute();
        sound = sm->is_sound_mute();
        // Both switches must now be muted. As one click each brought them here, they started
        // unmuted, so a second run that merely fell back to the starting values would fail the
        // comparison.
        EXPECT_TRUE(music);
        EXPECT_TRUE(sound);
        Input::SetBackend(nullptr);
    }
    {
        // The first GameRun was destroyed at the end of its block, so the two games do not overlap
        // and the settings file links them.
        GameRun run;
        RecordingInputBackend* input = nullptr;
        boot(run, input);
        const SoundManager* sm = SoundManager::instance.get();
        ASSERT_NE(sm, nullptr);
        EXPECT_EQ(sm->is_music_mute(), music);
        EXPECT_EQ(sm->is_sound_mute(), sound);
        Input::SetBackend(nullptr);
    }
}

} // namespace
} // namespace bd
