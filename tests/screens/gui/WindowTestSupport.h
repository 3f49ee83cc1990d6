#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUISkin.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/GameState.h"
#include "screens/states/States.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace bd::wintest {

// A window that counts what the base calls on it.
class CountingWindow : public Gui_WindowBase2 {
    BD_TYPE(CountingWindow, Gui_WindowBase2)
public:
    int escapes = 0, enters = 0, slideEnds = 0, clientPasses = 0;
    void OnEscape() override { ++escapes; }
    void OnEnterPressed() override { ++enters; }
    using Gui_WindowBase2::clientArea;
    using Gui_WindowBase2::GetGuiMatrix;

protected:
    void OnShowSlideComplete() override {
        Gui_WindowBase2::OnShowSlideComplete();
        ++slideEnds;
    }
    void OnClientRect() override { ++clientPasses; }
};

// The windows' world: a 1024 × 768 screen, input through the recording backend (the GUI is fed from
// it as in the game), a game manager carrying the skin, the dimming picture and the build data, the
// fixed test font, and one state current on the root host.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        AspectKeeper::AdjustCameraAspect();
        Input::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        GUISystem::Install();
        GUIPresenter::Install();
        GUIText::SetBackend(std::make_unique<guitest::FixedFont>());
        GUI::hotControl = 0;
        Gui_WindowBase2::globalSlideInProgress = 0;

        skin = std::make_shared<GUISkin>(*GUISkin::Default());
        GUIStyle close("ButtonClose");
        close.normal.background = guitest::SolidTexture("close");
        skin->AddStyle(close);
        GUIStyle header("Header");
        header.fontSize = 20;
        skin->AddStyle(header);
        skin->window.normal.background = guitest::SolidTexture("frame");
        skin->window.border = {};

        GameObject* gmObject = GameObject::Create("GameManager");
        gmObject->SetActive(false);
        gm = gmObject->AddComponent<GameManager>();
        GameManager::instance = Ref<GameManager>(gm);
        gm->gameSkin = skin;
        gm->foneTexture = guitest::SolidTexture("fone");
        buildData = std::make_unique<BuildData>();
        gm->buildData = Ref<BuildData>(buildData.get());

        prefs = GamePrefs::instance();
        prefs->SHOWSLIDE_TIME = 0.1f;
        prefs->SHOWSLIDE_SIDE = ANCHOR::LEFT_MIDDLE;
        prefs->CLOSE_BUTTON_SIZE = 0;
        States::root.PushState(&state);
    }
    void TearDown() override {
        World::Reset();
        GameManager::instance = Ref<GameManager>();
        Resources::UnloadAsset("GamePrefs");
        GUIText::SetBackend(nullptr);
        Input::SetBackend(nullptr);
        Input::Reset();
        Screen::Reset();
        AspectKeeper::AdjustCameraAspect();
        Gui_WindowBase2::globalSlideInProgress = 0;
    }

    // A window of the given size, its fields set by `setup` before its creation step.
    template <class W = CountingWindow>
    W* MakeWindow(Rect size, const std::type_identity_t<std::function<void(W&)>>& setup = {}) {
        GameObject* go = GameObject::Create("Window");
        go->SetActive(false);
        W* w = go->AddComponent<W>();
        w->windowRect = size;
        w->closeBtnRect = {-40, 0, 40, 40};
        if (setup) setup(*w);
        go->SetActive(true);
        return w;
    }
    // Frames until the window's slide has ended (at most two seconds).
    static void FinishSlide(const Gui_WindowBase2& w) {
        for (int i = 0; i < 120 && w.showSlideInProgress; ++i)
            Engine::StepFrame();
    }
    // A click at a GUI point of the 1024 × 768 screen: pressed in one frame, released in the next.
    void Press(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        Engine::StepFrame();
    }
    void Release(Vec2 pos) {
        input->MouseUp(pos);
        Engine::StepFrame();
    }
    void Key(KeyCode key) {
        input->KeyDown(key);
        Engine::StepFrame();
        input->KeyUp(key);
    }
    static std::vector<guitest::Quad> Drawn(const std::string& texture) {
        std::vector<guitest::Quad> out;
        for (const auto& q : guitest::Quads(GUI::FrameDrawList()))
            if (q.texture == texture) out.push_back(q);
        return out;
    }

    RecordingInputBackend* input = nullptr;
    std::shared_ptr<GUISkin> skin;
    GameManager* gm = nullptr;
    std::unique_ptr<BuildData> buildData;
    GamePrefs* prefs = nullptr;
    GameState state{"Test"};
};

} // namespace bd::wintest
