#include "tutorial/Tutorial18.h"

#include "level/special/Candle.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

void Tutorial18::Start() {
    StartRoutine(Main());
}

Routine Tutorial18::Main() {
    co_await WaitPlayStart();
    Begin();
    SetShown(tooltip, true);
    co_await WaitWhile{[this] { return candle && candle->on; }};
    SetShown(tooltip, false);
    End();
}

} // namespace bd
