#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <string>

namespace bd {

class Gui_NoLifes;

// The no-lives offer: tells that no lives are left or offers a refill, sells lives, and goes on by
// itself once a life is there (a level's restart or a level's start that waited for it).
class State_NoLifes final : public GameState {
public:
    State_NoLifes() : GameState("NoLifes") {}

    static constexpr const char* kNoLifes = "Gui_NoLifes";
    static constexpr const char* kRestoreFullLifes = "Gui_RestoreFullLifes";
    static constexpr const char* kNetNoLifes = "Gui_NetNoLifes";
    static constexpr const char* kNetRestoreFullLifes = "Gui_NetRestoreFullLifes";

    // Shows the offer: a refill of lives or the notice that none are left, the level to start once a
    // life is there (-1 for none), closing by itself when a life is born, and where from. The same
    // two flags and level while it is up change nothing; other ones reopen it when it is current and
    // change nothing while it is covered. Nothing is shown while the state stack is not running.
    void Show(bool needRestoreLifes_, int tryStartLevel_, bool autoCloseIfLifeBorn_, std::string from_);
    // The window's cancel.
    void OnReturn();
    // The template of the present flags and game.
    std::string WindowTemplate() const;

    void OnEnter() override;
    void Update() override;
    void OnResume() override;
    void OnExit() override;

    Ref<Gui_NoLifes> gui;
    // Lives were bought while it was up.
    bool life_buyed = false;
    int tryStartLevel = -1;
    bool needRestoreLifes = false;
    bool autoCloseIfLifeBorn = false;
    std::string from;
    // Lives when the offer was shown.
    int oldLifes = 0;

private:
    int buySubscription_ = 0;
};

} // namespace bd
