#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

#include <vector>

namespace bd {

class Ball;
class DuelComponent;
class SpellInstance;

// Counts the collapses that follow one shot (the run it completes, then the runs formed as
// the gaps close) and the balls they removed; tells the reaction components on the same object
// after every collapse and when the chain ends, shows combo icons for the player's long chains
// in duels and reports the chain length to the achievements.
class NestedCollapseWatcher final : public Component {
    BD_TYPE(NestedCollapseWatcher, Component)

public:
    NestedCollapseWatcher() = default;

    // Collapse count of the chain, is-player flag, balls collapsed in the chain.
    using ChainEvent = LogicEvent<void(int, bool, int)>;

    void Awake() override;
    void OnDestroy() override;
    // The frame step: ends a chain once no train has a gap with matching ends.
    void Update() override;

    // A chain is being counted.
    bool IsCollapsingActive() const { return collapseCounter > 0; }
    void ResetCounter();
    // Ends the chain: the chain-end list, the achievement, counts back to 0.
    void CommitCollapseCounting();
    // Start of an insertion: a new chain for that side. Not attached to the event.
    void OnBallInsertionStart(Ball* ball, bool is_match_insertion, bool is_player_ball);

    void OnBallFired(Ball* ball, bool is_player);
    // Takes the positions of the collapse's balls before any of them goes back to the pool.
    void OnCollapseBallsBegin(const std::vector<Ball*>& balls, bool is_final);
    void OnCollapseBalls(const std::vector<Ball*>& balls, bool is_final);

    int collapseCounter = 0;
    // Collapses counted for the combo icons; cleared in every frame without a chain or while
    // the player is not the current player.
    static int _collapseCounter;
    std::vector<Vec3> lastCollapsePositions;
    ChainEvent OnNextCollapse;
    ChainEvent OnCollapseEnd;
    bool last_fire_is_player = false;
    Ref<SpellInstance> SI;
    Ref<DuelComponent> DC;
    int balls_collapsed = 0;
    bool bl_1 = true;
    bool bl_2 = true;
    bool is_player = false;

private:
    void ShowCombo();
    void ShowComboIcon(Vec3 position);

    std::vector<EventSubscription> subscriptions_;
};

} // namespace bd
