#include "duel/ai/EnemyAI.h"

namespace bd {

// This driver aims and fires nothing: the opponent's turns are played by whoever fires its launcher.
void EnemyAI::Init() {}

void EnemyAI::InitObjects() {}

void EnemyAI::OnStartTurns() {}

void EnemyAI::OnFinshTurns() {}

void EnemyAI::UpdateAI() {}

} // namespace bd
