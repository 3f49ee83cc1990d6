#include "duel/ai/AIBonuses.h"

#include "profile/BONUS.h"

namespace bd {

namespace {

// A bonus that is not a real one, or never comes round, is no bonus.
void Check(std::optional<AIBonusParams>& bonus) {
    if (!bonus) return;
    const int kind = static_cast<int>(bonus->bonus);
    if (kind <= static_cast<int>(BONUS::NONE) || kind >= static_cast<int>(BONUS::COUNT) || bonus->period == 0)
        bonus.reset();
}

} // namespace

// The icons and countdowns live on the duel panel, which classic levels have not.
void AIBonuses::InitBonuses() {
    Check(bonus1);
    Check(bonus2);
}

} // namespace bd
