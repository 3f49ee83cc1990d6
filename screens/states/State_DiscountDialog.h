#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <functional>

namespace bd {

class Component;
class GameObject;

// The discount offer, opened over whatever is current; its window answers through the callbacks.
class State_DiscountDialog final : public GameState {
public:
    using OnYes = std::function<void()>;
    using OnNo = std::function<void()>;

    State_DiscountDialog() : GameState("DiscountDialog") {}

    static constexpr const char* kTemplate = "Gui_DiscountDialog";

    // `callback` bound to `owner`: once the owner is gone the callback is skipped.
    static OnYes BoundTo(Component* owner, OnYes callback);

    // Both push the offer over the current state (once: an offer up is not pushed again).
    void ChangeToThis() override { Show(); }
    void Show();
    // Pops the offer when it is current.
    void OnReturn();
    // Yes quits from the main menu.
    void OnTryExitGame();
    // Yes runs `delegat`.
    void OnTryExitNetGame(const OnYes& delegat);

    void OnEnter() override;
    void OnExit() override;
    void OnPaused() override;
    void OnResume() override;

    OnYes OnYesDelegat;
    OnNo OnNoDelegat;
    Ref<GameObject> gui_go;
};

} // namespace bd
