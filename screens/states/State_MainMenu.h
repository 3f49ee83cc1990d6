#pragma once

#include "engine/core/Ref.h"
#include "foundation/Gui_Legends.h"
#include "screens/states/GameState.h"
#include "screens/states/MessagesStack.h"

#include <string>

namespace bd {

// The main menu of the scene "MainMenuMobile": Play, the network duel, the social login, quitting,
// and the server's messages to the player.
class State_MainMenu final : public GameState {
public:
    State_MainMenu() : GameState("MainMenuMobile") {}

    static constexpr const char* STATE_SCENE = "MainMenuMobile";

    // Every scene whose name begins with "MainMenu" is a main menu.
    bool IsStateScene(const std::string& scene) const override { return scene.rfind("MainMenu", 0) == 0; }
    // Loads the menu's scene through the loader; a paused menu is resumed without a load.
    void ChangeToThis() override;

    void OnEnter() override;
    void Update() override;

    // The intro (left Control held, or never seen) or the map for the player's level.
    void OnPlay();
    // The network duel's lobby, or the reason it cannot open.
    void OnDuel();
    void ShowNetNoSocialMessage();
    // Saves the profile and quits.
    void OnQuit();
    // The social button: log out when logged in, else the choice of network.
    void SocialClick();
    void ShowSocialTypeDialog();
    void GotoSocialGamePage();
    void GotoMoreGamesPage();
    // Asks the server for its parameters once a run.
    void GetParameters();
    // Deletes the ended network game on the server.
    void EndGame();
    void OnDelGame();
    // Shows the menu's buttons on the scene's gamepad legend; nothing while the scene has no legend.
    void ChangeLegend();
    // The per-frame checks of the social login, the network's messages and the server parameters.
    void UpdateStates();

    MessagesStack serverMessages;
    bool startMultiplayer = false;
    Ref<Gui_Legends> GUI_legends;
    ChangeStateClass CSC;

    static inline bool firstStart = true;
    static inline bool endOfMultiplayerGame = false;
    static inline bool initSocialInProgress = false;
    static inline bool startUpdateFromServer = false;
    static inline bool checkLevelParams = false;
    // Seconds of real time at the last application pause.
    static inline double pauseTime = 0;
};

} // namespace bd
