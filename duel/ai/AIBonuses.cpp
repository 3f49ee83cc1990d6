#include "duel/ai/AIBonuses.h"

namespace bd {

// No bonus slots are set up yet, so there is nothing to check or count.
void AIBonuses::InitBonuses() {}

} // namespace bd
