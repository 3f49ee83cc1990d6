/*
 * Centres the camera on the field and sizes the view so that the whole rectangle fits, leaving z
 * alone.
 */
#include "content/art/FitCameraToField.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace bd {

void FitCameraToField::Fit() {
    Camera* cam = GetComponent<Camera>();
    if (!cam) return;
    float aspect = cam->aspect();
    // The larger need wins: a 16 x 12 field takes 6 at aspect 2 and 8 at aspect 1. The 0.01 floor
    // prevents a division by zero.
    cam->orthographicSize = std::max(field.height * 0.5f, field.width * 0.5f / std::max(aspect, 0.01f));
    Vec3 p = transform().position();
    transform().SetPosition({field.center().x, field.center().y, p.z});
}

} // namespace bd
