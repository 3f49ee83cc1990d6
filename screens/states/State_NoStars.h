#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class Gui_NoStars;

// The locked-level offer: the stars a level asks for, and its pass sold for gold.
class State_NoStars final : public GameState {
public:
    State_NoStars() : GameState("NoStars") {}

    static constexpr const char* kTemplate = "Gui_NoStars";

    // Shows the offer for the locked `level_` over the current state.
    void Show(int level_);
    // After the window's gold confirmation: buys the pass; once the level is open the offer closes
    // and the map starts it.
    void OnBuyLevelPass();

    void OnEnter() override;
    void Update() override;
    void OnResume() override;
    void OnExit() override;

    Ref<Gui_NoStars> gui;
    // The locked level.
    int level = 0;

private:
    int buySubscription_ = 0;
};

} // namespace bd
