#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace bd {

class CircleProgress;
class Personage;
class SpriteText;

// A side's life gauge on the duel panel: the life number over a circular progress that follows the
// share of life left at a fixed speed, whatever the game's time scale.
class DuelPanelProgress final : public Component {
    BD_TYPE(DuelPanelProgress, Component)

public:
    DuelPanelProgress() = default;

    // Shows `init_life` and a full gauge.
    void InitInfo(int init_life);
    // The gauge moves to `k1` at `changeProgressSpeed` progress units per second.
    void SetProgress(float k1);
    // Shows the life number and moves the gauge to life / start life.
    void SetProgress(const Personage& personage, const Personage& old);

    // --- Editor-set ---------------------------------------------------------------------------
    Ref<SpriteText> textLife;
    Ref<CircleProgress> circleProgress;
    float changeProgressSpeed = 1;
    Ease changeProgressEasy = Ease::InExpo;
};

} // namespace bd
