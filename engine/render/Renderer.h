#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <vector>

namespace bd {

class RenderContext;

// Base of everything a camera draws. Renderers are drawn by sorting layer, then order in the layer,
// then farthest from the camera first.
class Renderer : public Component {
    BD_TYPE(Renderer, Component)
public:
    Renderer();
    ~Renderer() override;

    int sortingLayer = 0;
    int sortingOrder = 0;
    // Shared with other renderers; changes show on all of them.
    MaterialPtr sharedMaterial;
    // This renderer's own material: the shared one is copied on first use and replaces it here.
    MaterialPtr material();

    // Emits this renderer's triangles in world space. Called only for visible renderers.
    virtual void Draw(RenderContext& ctx) = 0;
    // World-space bounds (x, y minimum corner); empty when the renderer has nothing to draw.
    virtual Rect bounds() const = 0;

    // Every live renderer, in creation order.
    static const std::vector<Renderer*>& Registry();

private:
    MaterialPtr owned_; // the copy material() made, while it is still the one in use
};

} // namespace bd
