// The options screens: the drop-down's buttons by where it opened, the bot game's time-out, Exit by
// mode, the saving on close and the desktop options' twice-asked reset.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "map/menus/Gui_Options.h"
#include "map/menus/Gui_OptionsDesctop.h"
#include "map/menus/Gui_VideoSettings.h"
#include "net/Connector.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// An empty BaseLevel, so that PlayLevel can put a level of any number into the play state without
// loading a scene.
class OptionsLevel final : public BaseLevel {
    BD_TYPE(OptionsLevel, BaseLevel)
};

class OptionsStates : public ::testing::Test {
protected:
    // The recording input backend goes in before the boot, so the game runs without real input.
    // The plain screen is then pushed over the root state, which gives the options something to
    // open on and to return to.
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        gm = GameManager::instance.get();
        sm = SoundManager::instance.get();
        loc = LocDB::Instance();
        ASSERT_TRUE(gm && sm && loc && loc->langsFilter);
        savedRemap = loc->langsFilter->remap;
    }
    // The connector, time scale, quit request and input backend are reached through globals and
    // outlive the fixture, so they are put back here. One test leaves the time scale at 0, for
    // example.
    void TearDown() override {
        loc->langsFilter->remap = savedRemap;
        Connector* c = Connector::instance();
        c->gameId = 0;
        c->botGame = false;
        c->dlgMessage.clear();
        Time::timeScale = 1;
        Application::ClearQuitRequest();
        Input::SetBackend(nullptr);
    }
    static void Frame() { Engine::StepFrame(1.0f / 60); }
    static Gui_Options* Panel() { return States::options.gui.get(); }
    // Names come out in the order of placement, so comparing the result checks the order of the
    // buttons as well as their presence.
    static std::vector<std::string> Shown(const Gui_Options& w) {
        std::vector<std::string> names;
        for (const Gui_Options::Placed& p : w.placed)
            names.push_back(p.joyName);
        return names;
    }
    // A level of number `n` played from the root state.
    static void PlayLevel(int n) {
        // The level number decides which Exit path a test takes: 4 is used for a single-player
        // level and 30001 for a network one.
        auto* level = GameObject::Create("Level")->AddComponent<OptionsLevel>();
        States::root.ChangeState(&States::root_state);
        States::root.ChangeState(&States::play_level);
        level->level_state.level_num = n;
    }

    GameRun run;
    GameState screen{"Screen"};
    GameManager* gm = nullptr;
    SoundManager* sm = nullptr;
    LocDB* loc = nullptr;
    std::vector<int> savedRemap;
};

TEST_F(OptionsStates, TheButtonsDependOnWhereTheOptionsOpened) {
    struct Case {
        OPTIONS_MODE mode;
        // How many languages the filter lets through; the Lang button is expected only when there
        // is more than one.
        int langs;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {OPTIONS_MODE::MAINMENU, 2, {"Music", "Sound", "Lang", "About", "Reset", "Exit"}},
        {OPTIONS_MODE::MAINMENU, 1, {"Music", "Sound", "About", "Reset", "Exit"}},
        {OPTIONS_MODE::SELECTLEVEL, 2, {"Music", "Sound", "Exit"}},
        {OPTIONS_MODE::PLAY, 2, {"Music", "Sound", "Help", "Exit"}},
    };
    ASSERT_GE(loc->langs.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The filter's remap lists language indices, so {0} leaves a single language and {0, 1}
        // leaves two. The assertion above makes sure that index 1 exists.
        loc->langsFilter->remap = c.langs == 1 ? std::vector<int>{0} : std::vector<int>{0, 1};
        // The rectangle is the button the options drop from. Its centre is 900 + 60 / 2 = 930 and
        // its lower edge 10 + 60 = 70, the two numbers the placement checks below start from.
        States::options.Activate(Rect(900, 10, 60, 60), c.mode);
        ASSERT_TRUE(States::options.is_current());
        const Gui_Options* w = Panel();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(*w), c.shown);
        // Each shown button hangs centred under the button it drops from, one below the other.
        float y = 70;
        for (const Gui_Options::Placed& p : w->placed) {
            EXPECT_FLOAT_EQ(p.to.x + p.to.width / 2, 930);
            // The first button lies at 70 + offset. Each later one starts at the lower edge of the
            // one before, plus the same offset.
            EXPECT_FLOAT_EQ(p.to.y, y + w->offset);
            y = p.to.y + p.to.height;
        }
        // A button that is not placed keeps a rectangle of zero width, so the width tells whether
        // Help is laid out.
        EXPECT_EQ(w->helpButton.buttonRect.width > 0, c.mode == OPTIONS_MODE::PLAY);
        States::options.OnReturn();
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_TRUE(screen.is_current());
    }
}

TEST_F(OptionsStates, ABotGameClosesTheOptionsAfter31To34SecondsOfRealTime) {
    Connector* c = Connector::instance();
    // The time-out may fall anywhere from 31 to 34 seconds, so several rounds are run to try more
    // than one value.
    for (int round = 0; round < 4; ++round) {
        c->gameId = 7;
        c->botGame = true;
        c->dlgMessage.clear();
        States::options.Activate(Rect(900, 10, 60, 60), OPTIONS_MODE::PLAY);
        // With game time stopped the options must still close, which they can do only if the
        // countdown ignores the time scale.
        Time::timeScale = 0;
        float open = 0;
        // The limit of 40 ends the loop when the options never close; the upper bound below then
        // fails instead of the test hanging.
        while (States::options.is_current() && open < 40) {
            Frame();
            open += 1.0f / 60;
        }
        // The slack of 0.05 is three frames of 1/60 second, room for the frame step and for
        // rounding in the sum.
        EXPECT_GT(open, 31 - 0.05f);
        EXPECT_LT(open, 34 + 0.05f);
        EXPECT_EQ(c->dlgMessage, "NET_GAMER_EXIT");
        EXPECT_TRUE(screen.is_current());
    }
    // Outside a bot game the options stay.
    c->gameId = 0;
    c->botGame = false;
    c->dlgMessage.clear();
    States::options.Activate(Rect(900, 10, 60, 60), OPTIONS_MODE::PLAY);
    // 40 is past the longest time-out of 34, so a countdown started by mistake would have run out
    // by now.
    GameRun::Run(40);
    EXPECT_TRUE(States::options.is_current());
    EXPECT_TRUE(c->dlgMessage.empty());
}

TEST_F(OptionsStates, TheSwitchesAndTheProfileAreSavedOnClose) {
    Profile* p = Profile::current.get();
    ASSERT_NE(p, nullptr);
    // The starting values are read rather than assumed, and each check below expects their
    // opposite.
    const bool music = sm->is_music_mute(), sound = sm->is_sound_mute();
    States::options.Activate(Rect(900, 10, 60, 60), OPTIONS_MODE::MAINMENU);
    States::options.OnMusicButton();
    EXPECT_EQ(sm->is_music_mute(), !music);
    EXPECT_EQ(Panel()->musicButton.icon.texture, music ? Panel()->btnMusicIcon0 : Panel()->btnMusicIcon1);
    States::options.OnSoundButton();
    EXPECT_EQ(sm->is_sound_mute(), !sound);
    p->goldMoney += 123;
    const int gold = p->goldMoney;
    States::options.OnReturn();
    // A mute switch is stored as 1 and an open one as 0. If music starts unmuted, the button mutes
    // it and 1 is expected. The default of -1 makes a missing key fail in both cases.
    EXPECT_EQ(Prefs::GetInt(GameManager::SETTINGS_MUSICMUTE, -1), music ? 0 : 1);
    EXPECT_EQ(Prefs::GetInt(GameManager::SETTINGS_SOUNDMUTE, -1), sound ? 0 : 1);
    EXPECT_EQ(Prefs::GetInt("Gold", -1), gold);
    // As at the next start: the stored switches come back onto the sound manager.
    sm->set_is_music_mute(music);
    sm->set_is_sound_mute(sound);
    // The switches were just set back to their starting values, so the checks after this pass only
    // if LoadSettings really brings the stored ones back.
    gm->LoadSettings();
    EXPECT_EQ(sm->is_music_mute(), !music);
    EXPECT_EQ(sm->is_sound_mute(), !sound);

    // Closed without a change, the desktop options save too.
    p->goldMoney += 7;
    States::descOptions.Activate(OPTIONS_MODE::SELECTLEVEL);
    EXPECT_NE(States::descOptions.gui.get(), nullptr);
    States::descOptions.OnReturn();
    EXPECT_EQ(Prefs::GetInt("Gold", -1), gold + 7);
}

TEST_F(OptionsStates, TheLanguageButtonMovesToTheNextLanguage) {
    // With exactly two languages the next one after the last is the first, so two presses must
    // lead back to the start.
    loc->langsFilter->remap = {0, 1};
    const std::string before = LocDB::curLangID();
    States::options.Activate(Rect(900, 10, 60, 60), OPTIONS_MODE::MAINMENU);
    States::options.OnLangButton();
    EXPECT_NE(LocDB::curLangID(), before);
    // The label has to follow the change at once, while the panel is still open.
    EXPECT_EQ(Panel()->langName.text, LocDB::Get("LANG_NAME"));
    States::options.OnLangButton();
    EXPECT_EQ(LocDB::curLangID(), before);
    States::options.OnReturn();
}

TEST_F(OptionsStates, ExitLeavesTheScreenTheOptionsWereOpenedOn) {
    States::options.Activate(Rect(900, 10, 60, 60), OPTIONS_MODE::MAINMENU);
    States::options.OnExitButton();
    // From the main menu Exit only raises a quit request. It is cleared at once so that it cannot
    // reach the later steps, and the options are then closed by hand.
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ClearQuitRequest();
    States::options.OnReturn();

    States::options.Activate(Rect(900, 10, 60, 60), OPTIONS_MODE::SELECTLEVEL);
    States::options.OnExitButton();
    // Leaving the level map goes through the loader, so the main menu becomes current only some
    // frames later.
    EXPECT_TRUE(States::async_loader.is_current());
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
    EXPECT_FALSE(States::root.IsInStack(&States::options));

    // A single-player level ends with its present result on the result screen.
    PlayLevel(4);
    States::options.Activate(Rect(900, 10, 60, 60), OPTIONS_MODE::PLAY);
    States::options.OnExitButton();
    EXPECT_TRUE(States::level_result.is_current());
    EXPECT_FALSE(States::root.IsInStack(&States::options));

    // A network duel goes to its in-game menu.
    PlayLevel(30001);
    // The game id is set after the level is in play and before the options open, so that Exit
    // finds a network game running.
    Connector::instance()->gameId = 5;
    States::options.Activate(Rect(900, 10, 60, 60), OPTIONS_MODE::PLAY);
    States::options.OnExitButton();
    EXPECT_TRUE(States::net_ingame_menu.is_current());
    EXPECT_FALSE(States::root.IsInStack(&States::options));
}

TEST_F(OptionsStates, TheDesktopResetIsAskedTwiceThenGivesAFreshProfile) {
    Profile* p = Profile::current.get();
    p->cur_level = 17;
    p->goldMoney = 4321;
    States::descOptions.Activate(OPTIONS_MODE::MAINMENU);
    ASSERT_NE(States::descOptions.gui.get(), nullptr);
    EXPECT_EQ(States::descOptions.gui->mode, OPTIONS_MODE::MAINMENU);
    States::descOptions.OnResetButton();
    ASSERT_TRUE(States::message_dialog.is_current());
    EXPECT_EQ(States::message_dialog.message, "IS_RESET_GAME");
    ASSERT_TRUE(States::message_dialog.gui_go);
    EXPECT_EQ(States::message_dialog.gui_go->name, "Gui_MessageDialog(Clone)");
    // The handler is copied out before the dialog closes and called afterwards. Both questions use
    // the same dialog state, so the first must be gone before the second can open.
    auto yes = States::message_dialog.OnYesDelegat;
    States::message_dialog.OnReturn();
    yes();
    ASSERT_TRUE(States::message_dialog.is_current());
    EXPECT_EQ(States::message_dialog.message, "IS_RESET_GAME_CONFIRM_PS4");
    EXPECT_EQ(States::message_dialog.gui_go->name, "Gui_CheckProgress(Clone)");
    // Nothing is reset before the second yes.
    EXPECT_EQ(Profile::current->cur_level, 17);
    // Read again, because the second question has its own handler; the first one would only ask
    // again.
    yes = States::message_dialog.OnYesDelegat;
    States::message_dialog.OnReturn();
    yes();
    ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
    // The profile is reached through Profile::current from here on, not through p, since a reset
    // may replace the object p points to.
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(Profile::current->cur_level, 1);
    EXPECT_NE(Profile::current->goldMoney, 4321);
    EXPECT_FALSE(States::root.IsInStack(&States::descOptions));
}

TEST_F(OptionsStates, TheVideoSettingsKeepTheModeTheyLastHad) {
    // This first visit sets the mode to SELECTLEVEL. The later visit comes from desktop options
    // opened with MAINMENU, so the two modes differ and show which one is kept.
    States::videoSettings.Activate(OPTIONS_MODE::SELECTLEVEL);
    EXPECT_NE(States::videoSettings.gui.get(), nullptr);
    States::videoSettings.OnReturn();
    States::descOptions.Activate(OPTIONS_MODE::MAINMENU);
    States::descOptions.OnVideoButton();
    ASSERT_TRUE(States::videoSettings.is_current());
    EXPECT_EQ(States::videoSettings.mode, OPTIONS_MODE::SELECTLEVEL);
    // The desktop options stay in the stack beneath the video settings, and closing the settings
    // makes them current again.
    EXPECT_TRUE(States::root.IsPaused(&States::descOptions));
    States::videoSettings.OnReturn();
    EXPECT_TRUE(States::descOptions.is_current());
    States::descOptions.OnReturn();
    EXPECT_TRUE(screen.is_current());
}

} // namespace
} // namespace bd
