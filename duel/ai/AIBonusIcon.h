#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "profile/BONUS.h"

namespace bd {

class Sprite;
class SpriteText;

// One of the AI opponent's bonus icons beside its launcher: the bonus's picture, bright when it
// fires at the next opponent turn and dim otherwise, the turns left, the bonus's value and a
// progress sector that fills as the turns pass and pulses between them.
class AIBonusIcon final : public Component {
    BD_TYPE(AIBonusIcon, Component)

public:
    AIBonusIcon() = default;

    // Shows `bonus` with its period and value; hides the icon for NONE.
    void Init(BONUS bonus, int maxProgress, int aiBonusValue);
    // Turns left `p`: the label shows it ("0" for -1); the sector fills to the turns passed and
    // pulses there. 0 fills the sector and -1 empties it, both without animation.
    void SetCounter(int p);
    // The bright icon, or the dim one.
    void SetActive(bool flag);
    // Draws the sector at `k` (0 empty, 1 full) through the material value "_Cutoff".
    void SetFloatProgress(float k);
    float floatProgress() const { return floatProgress_; }
    // The sector animation's first step ended, then each later step.
    void OnEndFirstLoop();
    void OnProgressLoopEnd();

    Ref<Sprite> activeIcon;
    Ref<Sprite> passiveIcon;
    Ref<SpriteText> counter;
    Ref<SpriteText> bonusValue;
    Ref<Sprite> circleProgress;
    float sectorAnimTime = 0.3f;
    Ease sectorEasy = Ease::Linear;
    int maxProgress = 0;
    // The sector animation reached the end of a step.
    bool onLoopEnd = false;

private:
    void StopSector();
    void AnimateSector(float to, bool first);

    float floatProgress_ = 0;
    // The two ends of the endless pulse.
    float pulseHigh_ = 0;
    float pulseLow_ = 0;
    bool towardLow_ = false;
};

} // namespace bd
