#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class Gui_DieHeart;

// The duel's resurrection offer, pushed when the player's life runs out; the duel reads
// need_resurrection once the level is current again.
class State_DuelResurrection final : public GameState {
public:
    State_DuelResurrection() : GameState("DuelResurrection") {}

    static constexpr const char* kTemplate = "Gui_DieHeart";

    // The offer ends with `resurrection` as the answer (countdown over: false; video watched: true).
    void OnReturn(bool resurrection);
    // The heart's purchase after its gold confirmation: resurrects, or waits for more gold.
    void OnTryResurrect(bool allowAutoShowMoneyWindow, int dropProcent);

    void OnEnter() override;
    void Update() override;
    void OnPaused() override;
    void OnResume() override;
    void OnExit() override;

    // The answer.
    bool need_resurrection = false;
    Ref<Gui_DieHeart> gui;
    // After a failed attempt: check the gold when the state is current again.
    bool checkBalanceToRessurect = false;
    // Gold at the last failed attempt.
    int oldMoney = 0;
};

} // namespace bd
