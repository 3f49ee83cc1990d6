/*
 * Lets a scene replace the caller's fade times; without the component, or with a negative value,
 * they stay as passed in.
 */
#include "tutorial/FadeOverrides.h"

#include "engine/core/GameObject.h"

namespace bd::intro {

void FadeOverrides::Override(const GameObject& scene, float& fadeIn, float& fadeOut) {
    const FadeOverrides* o = scene.GetComponent<FadeOverrides>();
    if (!o) return;
    if (o->fadeInTime >= 0) fadeIn = o->fadeInTime;
    if (o->fadeOutTime >= 0) fadeOut = o->fadeOutTime;
}

} // namespace bd::intro
