#pragma once

#include "engine/core/Component.h"

namespace bd {

// The duel opponent's driver, on the duel component's object: aims and fires the opponent's
// launcher in its turns. The duel rules call it at the start of play, at each change of side and
// each frame of the opponent's turn.
class EnemyAI final : public Component {
    BD_TYPE(EnemyAI, Component)

public:
    EnemyAI() = default;

    // Start of play: finds its objects and fills the opponent's launcher.
    void Init();
    // Finds the shot finder, the opponent's launcher, the collapse watcher and the AI bonuses.
    void InitObjects();
    // The opponent's turn begins.
    void OnStartTurns();
    // The player's turn begins.
    void OnFinshTurns();
    // One frame of the opponent's turn while nothing is pending.
    void UpdateAI();
};

} // namespace bd
