/*
 * Compares the duel's lives and shot counter with what a character last saw, and starts an
 * animation for each change. Memory is passed by value but holds references into the character's
 * component, so what React writes lasts until the next frame. Hurt, loss, attack and win are
 * tested in that order, so when several fall in one frame the later one is asked for last.
 */
#include "duel/BattleAnimations.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "engine/anim/SkeletonAnimation.h"

namespace bd::BattleAnimations {

namespace {

void PlayOnce(SkeletonAnimation* uac, const char* name) {
    if (uac) uac->Play(name, 1);
}

} // namespace

bool ReadLives(bool ownIsPlayer, int& ownLife, int& otherLife) {
    const Personage* player = DuelComponent::GetPlayerInfo();
    const Personage* enemy = DuelComponent::GetEnemyInfo();
    // On false the outputs keep their old values.
    if (!player || !enemy) return false;
    ownLife = (ownIsPlayer ? player : enemy)->rpg_params.life;
    otherLife = (ownIsPlayer ? enemy : player)->rpg_params.life;
    return true;
}

void React(SkeletonAnimation* uac, bool ownIsPlayer, Memory m) {
    const DuelComponent* duel = DuelComponent::instance.get();
    int own = 0, other = 0;
    if (!duel || !ReadLives(ownIsPlayer, own, other)) return;

    // Every drop of life hurts; healing is only remembered.
    if (own < m.ownLife) {
        m.ownLife = own;
        PlayOnce(uac, kOuch);
        m.toIdle = true;
    } else if (own > m.ownLife) {
        m.ownLife = own;
    }
    m.otherLife = other;

    // The flag makes the loss play once, though life stays at 0.
    if (!m.toLoose && own <= 0) {
        PlayOnce(uac, kLose);
        m.toLoose = true;
    }

    // Each shot of the own turn lowers the counter; extra shots raise it silently.
    if (duel->is_current_player == ownIsPlayer) {
        // Going from 3 to 2 plays an attack; a refill from 0 to 3 is only stored.
        const int shots = duel->shootCounter();
        if (shots < m.ownShootCount) {
            m.ownShootCount = shots;
            PlayOnce(uac, kAttack);
            m.toIdle = true;
        } else if (shots > m.ownShootCount) {
            m.ownShootCount = shots;
        }
    }

    if (!m.win && other <= 0) {
        PlayOnce(uac, kWin);
        m.win = true;
    }

    // Idle waits for the reaction to end, and a loser stays in its last pose.
    if (m.toIdle && !m.toLoose && uac && !uac->IsPlaying()) {
        uac->Play(kIdle, SkeletonAnimation::kOwnSetting);
        m.toIdle = false;
    }
}

} // namespace bd::BattleAnimations
