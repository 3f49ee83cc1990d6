#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "profile/BONUS.h"

#include <memory>

namespace bd {

class DuelSystem;
class Gui_DuelPanel;
class Personage;

// The rules of a duel level: two sides take turns firing into the shared chains, and their
// collapses become spells. At most one exists; `instance` is it.
class DuelComponent final : public Component {
    BD_TYPE(DuelComponent, Component)

public:
    DuelComponent();
    ~DuelComponent() override;

    // The running duel, or empty on levels without one.
    static Ref<DuelComponent> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fits the roads to a play zone: x scaled by width / 1440 and moved to the zone's centre;
    // each piece keeps its old length in `oldLen` and its markers scale with its new length.
    void ApplyLevelResize(const Rect& playZone);
    // Length of the first road piece in the scene, 0 when there is none.
    float GetSplinePathLen() const;
    // Crystals won for finishing in `playerSteps` shots, less those already earned.
    int CalcWinReward(int levelCrystals, int playerSteps);
    // Ends the level when a side has no life left.
    void CheckLevelEnd();
    // The loser's life (the opponent's when `win_player`) drops to 0; then the end check.
    void ForceLevelEnd(bool win_player);
    void ForceLevelEndBothDied();
    // The player's chance to come back after dying.
    Routine GivePlayerChance();
    // Lays the duel out for the screen; remembers the road length before any stretch.
    void InitGameResolition();
    void OnPlayerRocketChanged();
    void OnPlayerRocketChangedMulti();
    // The player chose `bonus` (bought in the bonus shop): the duel uses it.
    void OnSelectBonus(BONUS bonus);
    void StartAi();
    void ShowBallsInfoAndRocketSelect();

    // The human player's side, or null before the duel's numbers exist.
    static Personage* GetPlayerInfo();

    // Shots left in the current turn; setting a different value marks the panel for refresh.
    int shootCounter() const { return _shootCounter; }
    void SetShootCounter(int value);

    // The player has the turn.
    bool is_current_player = true;
    Ref<Gui_DuelPanel> guiPanel;
    std::unique_ptr<DuelSystem> system;
    // Number of the player's current turn: the step count that stars and scores use.
    int player_steps_used = 1;
    // Road length before the stretch to the screen.
    float splineLenBeforeScale = 0;
    bool need_update_gui = false;
    // Strength of the black spell of a collapse, from the level's parameters.
    float blackSpallFactor = 1;

private:
    int _shootCounter = 0;
};

} // namespace bd
