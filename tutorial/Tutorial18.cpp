#include "tutorial/Tutorial18.h"

#include "engine/time/Time.h"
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
    // Closed once the hint has been read, or as soon as a candle goes out.
    const int lit = Candle::count;
    const float until = Time::time + showTime;
    const auto done = [this, lit, until] {
        const Candle* c = candle.get();
        return !c || !c->on || Candle::count < lit || Time::time >= until;
    };
    co_await WaitUntil{done};
    SetShown(tooltip, false);
    End();
}

} // namespace bd
