#pragma once

#include "content/levels/LevelScenes.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "foundation/LoadingProgress.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/Statics.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {

// The game started as the executable starts it, played from its main menu with recorded input on
// the 1024 × 768 screen (or the one of screenWidth × screenHeight). With `onDataFolder` the settings
// live in the test's data folder, so a restart finds them.
class MenuFlowTest : public ::testing::Test {
protected:
    explicit MenuFlowTest(bool onDataFolder = false) : onDataFolder_(onDataFolder) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start()); }
    void TearDown() override {
        Input::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        if (onDataFolder_) Prefs::Close();
    }
    // The root scene up to the main menu.
    void Start() {
        Screen::Reset();
        if (screenWidth > 0) Screen::SetSize(screenWidth, screenHeight);
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        GUIPresenter::Install();
        GUIText::SetBackend(MakeSdlFontBackend());
        if (onDataFolder_) {
            ASSERT_TRUE(Prefs::OpenDataRoot()) << run.Problems();
        }
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // As the executable starts the game: the menus start levels by their scenes.
        LevelScenes::Register();
        ASSERT_TRUE(GameRun::RunUntil([] { return States::main_menu.is_current(); }, 10)) << run.Problems();
        if (onDataFolder_) {
            ASSERT_TRUE(GameRun::RunUntil([] { return !LoadingProgress::is_exist; }, 5));
        }
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
    }
    // As the player quits and starts the game again: the settings are on disk, the rest is new.
    void Restart() {
        Prefs::Save();
        Prefs::Close();
        Input::SetBackend(nullptr);
        test::ResetStatics();
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // A click at a point of the screen: pressed in one frame, released in the next.
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        GameRun::Run(1.0f / 60);
        input->MouseUp(pos);
        GameRun::Run(1.0f / 60);
    }
    void Key(KeyCode key) {
        input->KeyDown(key);
        GameRun::Run(1.0f / 60);
        input->KeyUp(key);
        GameRun::Run(1.0f / 60);
    }
    // Where an object of the shown scene is on the screen (origin top-left).
    static Vec2 OnScreen(const Transform& t) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(t.position());
        return {s.x, static_cast<float>(Screen::height) - s.y};
    }

    GameRun run;
    RecordingInputBackend* input = nullptr;
    Profile* p = nullptr;
    // The screen's size from the start on, when set (else the 1024 × 768 one).
    int screenWidth = 0, screenHeight = 0;

private:
    bool onDataFolder_;
};

} // namespace bd
