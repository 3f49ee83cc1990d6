#include "duel/ai/EnemyAI.h"

namespace bd {

// The opponent fires only through its launcher's driver; this one leaves its turns to it.
void EnemyAI::Init() {}

void EnemyAI::InitObjects() {}

void EnemyAI::OnStartTurns() {}

void EnemyAI::OnFinshTurns() {}

void EnemyAI::UpdateAI() {}

} // namespace bd
