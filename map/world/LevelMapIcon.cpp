#include "map/world/LevelMapIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "map/world/LevelPoint.h"

namespace bd {

namespace {

// Pixel-perfect: the frame drawn at one screen pixel per atlas pixel of the map's reference view.
void SnapPixelPerfect(Sprite* sprite) {
    if (sprite) sprite->scale = Vec3{1, 1, 1};
}

} // namespace

void LevelMapIcon::Start() {
    Transform* parent = transform().parent();
    if (!parent || !parent->gameObject()->GetComponent<LevelPoint>()) SetVisible(false);
}

void LevelMapIcon::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
    if (!visible) return;
    SnapPixelPerfect(fone.get());
    SnapPixelPerfect(ring.get());
    SnapPixelPerfect(icon.get());
}

} // namespace bd
