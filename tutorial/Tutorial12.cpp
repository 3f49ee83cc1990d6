/*
 * Shows a single tooltip once play starts, holds it through the pause and the click, and hides it
 * before ending the tutorial.
 */
#include "tutorial/Tutorial12.h"

#include "tutorial/TutorialTooltip.h"

namespace bd {

void Tutorial12::Awake() {
    TutorialBase::Awake();
    SetShown(tooltip, false);
}

void Tutorial12::Start() {
    StartRoutine(Main());
}

Routine Tutorial12::Main() {
    co_await WaitPlayStart();
    Begin();
    SetShown(tooltip, true);
    co_await WaitPauseAndClick(waitAfterShow);
    SetShown(tooltip, false);
    End();
}

} // namespace bd
