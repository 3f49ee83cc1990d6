#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class SkeletonAnimation;

// The player's duel character: hurt at every drop of its life, an attack at every shot of its turn,
// the win when the opponent's life is gone and the loss when its own is; back to idle after a reaction
// unless it lost.
class BattleAnimationsPlayer final : public Component {
    BD_TYPE(BattleAnimationsPlayer, Component)

public:
    BattleAnimationsPlayer() = default;

    void Start() override;
    void Update() override;

    // The character's animation player on the same object.
    Ref<SkeletonAnimation> UAC;
    // Last seen lives.
    int EnemyLife = 0;
    int PlayerLife = 0;
    // Highest shot count seen in the character's own turn.
    int PlayerShootCount = 0;
    bool ToIdle = false;
    bool ToLoose = false;
    bool EnemyWin = false;
};

} // namespace bd
