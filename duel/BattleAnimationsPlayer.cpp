/*
 * Runs the shared reactions for the player's side, with both lives stored in Start so that the
 * first Update has something to compare with.
 */
#include "duel/BattleAnimationsPlayer.h"

#include "duel/BattleAnimations.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace bd {

void BattleAnimationsPlayer::Start() {
    UAC = GetComponent<SkeletonAnimation>();
    BattleAnimations::ReadLives(true, PlayerLife, EnemyLife);
}

void BattleAnimationsPlayer::Update() {
    BattleAnimations::React(UAC.get(), true,
                            {PlayerLife, EnemyLife, PlayerShootCount, ToIdle, ToLoose, EnemyWin});
}

} // namespace bd
