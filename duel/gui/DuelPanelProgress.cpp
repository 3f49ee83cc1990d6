/*
 * Shows a side's life as a number and as a circular gauge. The number changes at once, while the
 * gauge follows through a single tween that each new value replaces.
 */
#include "duel/gui/DuelPanelProgress.h"

#include "duel/Personage.h"
#include "engine/render/SpriteText.h"
#include "engine/tween/Tweens.h"
#include "screens/gui/CircleProgress.h"

#include <string>

namespace bd {

void DuelPanelProgress::InitInfo(int init_life) {
    if (SpriteText* t = textLife.get()) t->text = std::to_string(init_life);
    SetProgress(1.0f);
}

void DuelPanelProgress::SetProgress(float k1) {
    CircleProgress* circle = circleProgress.get();
    if (!circle) return;
    // Without this, an earlier move would go on writing to the gauge beside the new one.
    Tweens::Kill(circle);
    Ref<CircleProgress> gauge(circle);
    // Starts from the value now shown, so an interrupted move does not jump. From 1 to 0.4 at
    // speed 0.5 takes 1.2 s.
    Tweens::FloatTo(
        TweenTarget(circle), [gauge] { return gauge ? gauge->curProgress() : 0.0f; },
        [gauge](float v) {
            if (gauge) gauge->set_curProgress(v);
        },
        k1, changeProgressSpeed)
        ->SetSpeedBased()
        .SetRealTime()
        .SetEase(changeProgressEasy);
}

void DuelPanelProgress::SetProgress(const Personage& personage, const Personage& /*old*/) {
    if (SpriteText* t = textLife.get()) t->text = std::to_string(personage.rpg_params.life);
    // 30 of 120 gives 0.25; a start life of 0 gives an empty gauge instead of a division by zero.
    SetProgress(personage.init_life > 0 ? static_cast<float>(personage.rpg_params.life) / personage.init_life
                                        : 0.0f);
}

} // namespace bd
