#pragma once

#include "screens/states/GameState.h"

#include <string>
#include <utility>

namespace bd {

// Tells the player that no lives are left.
class State_NoLifes final : public GameState {
public:
    State_NoLifes() : GameState("NoLifes") {}

    // Records the offer asked for: a refill of lives or the notice that none are left, the level to
    // start once a life is there (-1 for none), closing by itself when a life is born, and where from.
    void Show(bool needRestoreLifes_, int tryStartLevel_, bool autoCloseIfLifeBorn_, std::string from_) {
        needRestoreLifes = needRestoreLifes_;
        tryStartLevel = tryStartLevel_;
        autoCloseIfLifeBorn = autoCloseIfLifeBorn_;
        from = std::move(from_);
    }

    // Lives were bought while it was up.
    bool life_buyed = false;
    int tryStartLevel = -1;
    bool needRestoreLifes = false;
    bool autoCloseIfLifeBorn = false;
    std::string from;
};

} // namespace bd
