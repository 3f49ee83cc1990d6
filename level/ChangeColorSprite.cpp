/*
 * Copies _Color into the object's sprite at each update, if present.
 */
#include "level/ChangeColorSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace bd {

void ChangeColorSprite::Update() {
    if (Sprite* s = GetComponent<Sprite>()) s->color = _Color;
}

} // namespace bd
