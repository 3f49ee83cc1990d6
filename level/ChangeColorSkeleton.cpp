/*
 * Tints a skeleton's atlas material from Start until OnDestroy.
 */
#include "level/ChangeColorSkeleton.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace bd {

void ChangeColorSkeleton::Start() {
    const SkeletonAnimation* skeleton = GetComponent<SkeletonAnimation>();
    material_ = skeleton ? skeleton->AtlasMaterial() : nullptr;
    // Read before the first Update overwrites it; without a material the other methods do nothing.
    if (material_) saved_ = material_->color();
}

void ChangeColorSkeleton::Update() {
    if (material_) material_->SetColor(ArmatureColor);
}

void ChangeColorSkeleton::OnDestroy() {
    if (material_) material_->SetColor(saved_);
}

} // namespace bd
