#include "level/SpriteShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace bd {

void SpriteShadow::Start() {
    if (!sprite) sprite = GetComponent<Sprite>();
    ref_z = 0;
    low_z = -fade_len;
    if (Sprite* s = sprite.get()) s->SetAlpha(max_alpha);
}

void SpriteShadow::Update() {
    Sprite* s = sprite.get();
    if (!s) return;
    const float z = transform().position().z;
    // Without a fade length the shadow is simply on above low_z and off below it.
    const float k = fade_len > 0 ? math::Clamp01((z - low_z) / fade_len) : (z >= low_z ? 1.0f : 0.0f);
    if (k == last_scale) return;
    last_scale = k;
    s->SetAlpha(k * max_alpha);
}

} // namespace bd
