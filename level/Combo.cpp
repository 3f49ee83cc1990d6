/*
 * Tracks a chain of collapses with a countdown that Ping restarts and UpdateCombo runs down.
 */
#include "level/Combo.h"

namespace bd {

void Combo::Ping() {
    counter += 1;
    timer = timeout;
}

bool Combo::UpdateCombo(float dt) {
    if (counter == 0) return false;
    timer -= dt;
    if (timer > 0) return false;
    counter = 0;
    timer = 0;
    return true;
}

void Combo::Reset() {
    counter = 0;
    timer = 0;
}

} // namespace bd
