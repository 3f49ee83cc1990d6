/*
 * Advances the offset before looking at the renderer, so the scroll keeps its pace while the
 * renderer is disabled and shows no lag afterwards.
 */
#include "level/ScrollingUVs.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace bd {

void ScrollingUVs::LateUpdate() {
    uvOffset = uvOffset + uvAnimationRate * Time::deltaTime;
    Renderer* r = GetComponent<Renderer>();
    if (!r || !r->enabled()) return;
    MaterialPtr m = r->material();
    m->SetTextureScale(textureName, initTile);
    m->SetTextureOffset(textureName, uvOffset);
}

} // namespace bd
