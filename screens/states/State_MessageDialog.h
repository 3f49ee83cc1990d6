#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <functional>
#include <string>

namespace bd {

class GameObject;

// The yes/no dialog: asks the question `message` over the current state and calls back the asker.
// The callbacks stay set after use; every asker sets the yes-callback before it shows the dialog.
class State_MessageDialog final : public GameState {
public:
    using OnYes = std::function<void()>;
    using OnNo = std::function<void()>;

    State_MessageDialog() : GameState("MessageDialog") {}

    static constexpr const char* kTemplate = "Gui_MessageDialog";
    static constexpr const char* kCheckProgressTemplate = "Gui_CheckProgress";

    // Pushes the dialog on the root host.
    void Show();
    void ChangeToThis() override { Show(); }

    // Makes the window: "Gui_CheckProgress" once when checkProgressDialog is set, else "Gui_MessageDialog".
    void OnEnter() override;
    void OnExit() override;
    void OnPaused() override;
    void OnResume() override;
    // Pops the dialog when it is current.
    void OnReturn();

    // "EXIT_GAME", quitting from the main menu on yes.
    void OnTryExitGame();
    // "END_GAME", with `delegat` on yes.
    void OnTryExitNetGame(const OnYes& delegat);

    // Localization key of the question.
    std::string message;
    bool checkProgressDialog = false;
    OnYes OnYesDelegat;
    OnNo OnNoDelegat;
    Ref<GameObject> gui_go;
};

} // namespace bd
