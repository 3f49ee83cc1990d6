/*
 * Shows one tooltip from the start of play until the player's turn ends, then hides it and ends
 * the tutorial.
 */
#include "tutorial/Tutorial20.h"

#include "tutorial/TutorialTooltip.h"

namespace bd {

void Tutorial20::Start() {
    SetShown(tooltip, false);
    StartRoutine(Main());
}

Routine Tutorial20::Main() {
    co_await WaitPlayStart();
    Begin();
    SetShown(tooltip, true);
    co_await WaitTurnEndBy(true);
    SetShown(tooltip, false);
    End();
}

} // namespace bd
