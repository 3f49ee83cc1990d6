/*
 * Runs the shared reactions for the opponent's side; Start stores both lives first, so a drop
 * before the first Update still counts as a hurt.
 */
#include "duel/BattleAnimationsEnemy.h"

#include "duel/BattleAnimations.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace bd {

void BattleAnimationsEnemy::Start() {
    UAC = GetComponent<SkeletonAnimation>();
    BattleAnimations::ReadLives(false, EnemyLife, PlayerLife);
}

void BattleAnimationsEnemy::Update() {
    BattleAnimations::React(UAC.get(), false,
                            {EnemyLife, PlayerLife, EnemyShootCount, ToIdle, ToLoose, EnemyWin});
}

} // namespace bd
