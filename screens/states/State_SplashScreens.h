#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class Gui_SplashScreens;

// The splash sequence shown at start, in the window "Gui_SplashScreens"; it leads to the main menu.
class State_SplashScreens final : public GameState {
public:
    State_SplashScreens() : GameState("SplashScreens") {}

    static constexpr const char* kTemplate = "Gui_SplashScreens";

    void OnEnter() override;
    void OnExit() override;
    // The player's cancel or a window gone: the main menu. A key or a click: the next picture.
    void Update() override;
    // The main menu, while the splash is current.
    void ToMainMenu();

    Ref<Gui_SplashScreens> gui;
};

} // namespace bd
