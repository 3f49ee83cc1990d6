/*
 * Listens for GUI matrix changes while enabled and switches the texture's filter when one arrives.
 * A listener_ of 0 means not subscribed, which keeps repeated enabling from subscribing twice and
 * lets OnDestroy reuse OnDisable after it has already run.
 */
#include "screens/gui/TextureFilterAspectDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "screens/gui/AspectKeeper.h"

namespace bd {

void TextureFilterAspectDisabler::OnEnable() {
    if (!listener_) listener_ = AspectKeeper::OnGUIMatrixChanged.Add([this] { OnGUIMatrixChanged(); });
}

void TextureFilterAspectDisabler::OnDisable() {
    if (listener_) AspectKeeper::OnGUIMatrixChanged.Remove(listener_);
    listener_ = 0;
}

void TextureFilterAspectDisabler::OnDestroy() {
    OnDisable();
}

void TextureFilterAspectDisabler::OnGUIMatrixChanged() {
    const Renderer* renderer = GetComponent<Renderer>();
    if (!renderer || !renderer->sharedMaterial) return;
    // The filter is set on the texture itself, so everything else drawing that texture is filtered
    // too.
    if (TexturePtr texture = renderer->sharedMaterial->mainTexture())
        texture->filterMode = FilterMode::Bilinear;
    enableFilter = true;
}

} // namespace bd
