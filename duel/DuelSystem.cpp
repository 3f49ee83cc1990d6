#include "duel/DuelSystem.h"

namespace bd {

DuelSystem::DuelSystem(int player_life, int enemy_life) {
    player.id = 0;
    player.init_life = player_life;
    player.rpg_params.life = player_life;
    enemy.id = 1;
    enemy.init_life = enemy_life;
    enemy.rpg_params.life = enemy_life;
}

} // namespace bd
