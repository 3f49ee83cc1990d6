/*
 * Switches one candle between lit and out, with its sprites, effects and sounds, and keeps the
 * shared count of lit candles in step. Candles begin lit without being counted, so the level must
 * set the count first.
 */
#include "level/special/Candle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/SoundDB.h"
#include "level/BaseLevelServices.h"

namespace bd {

void Candle::Awake() {
    const std::vector<Sprite*> sprites = gameObject()->GetComponentsInChildren<Sprite>(true);
    if (!sprites.empty()) sprite = sprites[0];
    if (sprites.size() > 1) light = sprites[1];
}

void Candle::Set(bool flag) {
    // Repeated calls must stop here, or one candle would be counted twice.
    if (on == flag) return;
    on = flag;
    count += flag ? 1 : -1;
    Sprite* body = sprite.get();
    Sprite* glow = light.get();
    if (!flag) {
        if (body) {
            // Lighting may still be scaling the sprite, so that tween ends before the sprite is
            // hidden.
            Tweens::Kill(&body->transform());
            body->gameObject()->SetActive(false);
        }
        if (!candleOffFX.empty())
            Resources::Instantiate(candleOffFX, transform().position(), transform().rotation());
        if (glow) glow->gameObject()->SetActive(false);
        BaseLevelServices::PlaySound(&SoundDB::candleOff);
        return;
    }
    if (body) {
        body->gameObject()->SetActive(true);
        // Starts flat so that the tween below grows it from nothing.
        body->transform().SetLocalScale(Vec3{0, 0, 1});
    }
    if (!candleOnFX.empty())
        Resources::Instantiate(candleOnFX, transform().position(), transform().rotation());
    if (body) Tweens::ScaleTo(body->transform(), Vec3{1, 1, 1}, 1.2f)->SetEase(Ease::OutBounce);
    BaseLevelServices::PlaySound(&SoundDB::candleOn);
    if (glow) glow->gameObject()->SetActive(true);
}

} // namespace bd
