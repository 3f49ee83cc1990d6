#pragma once

#include "engine/render/Renderer.h"

namespace bd {

class MeshFilter;

// Draws the mesh of the object's MeshFilter with its material (main texture, "_Color", "_Cutoff").
// Meshes are lit by nothing: vertex colour x material colour x texture.
class MeshRenderer final : public Renderer {
    BD_TYPE(MeshRenderer, Renderer)
public:
    void Draw(RenderContext& ctx) override;
    Rect bounds() const override;

private:
    MeshFilter* filter() const;
};

} // namespace bd
