/*
 * Writes one queue number into a material once at Start, and does nothing without a renderer or
 * material.
 */
#include "level/OverrideRenderQueue.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace bd {

void OverrideRenderQueue::Start() {
    Renderer* r = GetComponent<Renderer>();
    if (!r) return;
    MaterialPtr m = useSharedMaterial ? r->sharedMaterial : r->material();
    if (m) m->renderQueue = renderQueue;
}

} // namespace bd
