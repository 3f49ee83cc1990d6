/*
 * Polls its side's shield or reflection in every Update and touches the badge only when the
 * visible result changes. Start has to settle the side first, because personage() picks the duel
 * side from isPlayerSide.
 */
#include "duel/RocketSpellVisualization.h"

#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "level/Rocket.h"

#include <algorithm>

namespace bd {

void RocketSpellVisualization::Start() {
    if (Sprite* badge = sprite.get()) badge->SetEnabled(false);
    const Rocket* rocket = gameObject()->GetComponentInParent<Rocket>();
    // A badge that sits under no launcher counts as the player's.
    isPlayerSide = !rocket || rocket->player_control;
}

Personage* RocketSpellVisualization::personage() const {
    return isPlayerSide ? DuelComponent::GetPlayerInfo() : DuelComponent::GetEnemyInfo();
}

void RocketSpellVisualization::Update() {
    Sprite* badge = sprite.get();
    if (!badge) return;
    const Personage* side = personage();
    const int value = !side                      ? 0
                      : source == SOURCE::Shield ? side->rpg_params.shield
                                                 : side->rpg_params.reflect;
    const float k = static_cast<float>(value) / 100.0f;
    const int frames = badge->atlas() ? badge->atlas()->frameCount() : 1;
    // Truncation keeps the last frame for full strength: with 5 frames, 60 percent gives 2.4 and
    // so frame 2.
    const int frame = static_cast<int>(std::clamp(k, 0.0f, 1.0f) * static_cast<float>(frames - 1));
    const bool show = k != 0;
    // Without this return the pop-in would start again from scale 0 on every update.
    if (badge->enabled() == show && (!show || badge->frameIndex() == frame)) return;
    badge->SetEnabled(show);
    if (!show) return;
    badge->SetSprite(frame);
    Transform& t = badge->transform();
    const Vec3 size = t.localScale();
    Tweens::Kill(&t);
    t.SetLocalScale(Vec3{});
    Tweens::ScaleTo(t, size, 0.6f)->SetEase(Ease::OutBounce);
}

} // namespace bd
