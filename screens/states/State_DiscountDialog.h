#pragma once

#include "screens/states/GameState.h"

#include <functional>

namespace bd {

// A discount offer.
class State_DiscountDialog final : public GameState {
public:
    State_DiscountDialog() : GameState("DiscountDialog") {}

    // The offer's window is not made here: nothing opens.
    void Show() {}

    std::function<void()> OnYesDelegat;
    std::function<void()> OnNoDelegat;
};

} // namespace bd
