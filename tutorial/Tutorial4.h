#pragma once

#include "duel/Spell.h"
#include "engine/core/Ref.h"
#include "road/BallRef.h"
#include "tutorial/TutorialBase.h"

#include <string>
#include <vector>

namespace bd {

class DuelComponent;
class Rocket;
class TutorialTooltip;

// The spell lesson: while the player holds a ball of `ballType`, a pair of that colour is pointed
// at, until the player's value of `targetUISpell` has grown; then the spell's panel.
class Tutorial4 final : public TutorialBase {
    BD_TYPE(Tutorial4, TutorialBase)

public:
    // --- Set on the template
    std::string ballHighlightPrefab;
    Ref<TutorialTooltip> ballTooltip;
    float waitAfterShoot = 1;
    // The hint at the spell's panel; none: the lesson ends when the value has grown.
    Ref<TutorialTooltip> guiTooltip;
    float waitShowGuiTooltip = 1;
    SpellType targetUISpell = SpellType::SHIELD;
    BALL_TYPE ballType = BALL_TYPE::COLOR1_BLUE;

    // --- Run time
    std::vector<BallRef> twoBalls;
    Ref<Rocket> rocket;
    Ref<DuelComponent> dc;

    // The player's turn and a ball of `ballType` in the launcher.
    bool IsCanShowBallsTooltip() const;
    // The player's value of `targetUISpell`; 0 for a spell without one.
    int PlayerSpellValue() const;

    void Awake() override;
    void Start() override;

private:
    Routine Main();
    Routine WaitTargetCondition();
    Routine PanelLesson();
};

} // namespace bd
