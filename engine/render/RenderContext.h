#pragma once

#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"
#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>

namespace bd {

class Camera;

// What a renderer needs to draw one run of triangles.
struct DrawStyle {
    TexturePtr texture; // none: plain colour
    BlendMode blend = BlendMode::Alpha;
    float cutoff = -1; // alpha test threshold 0..1; below 0 none
};

// Turns world-space triangles into the draw list of one camera. Lives for one camera pass.
class RenderContext final {
public:
    RenderContext(const Camera& camera, DrawList& out, int screenWidth, int screenHeight);
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    const Camera& camera() const { return camera_; }
    // Draw-list pixels (origin top-left, y down) of a world point.
    Vec2 ToScreen(Vec3 world) const;

    // Indexed triangles; `colors` may be null (then `tint` for every vertex), else each is multiplied by
    // `tint`. Repeating textures with UVs outside 0..1 are split so every piece maps into one tile.
    void AddTriangles(const DrawStyle& style, const Vec3* positions, const Vec2* uvs, const Color* colors,
                      size_t vertexCount, const uint32_t* indices, size_t indexCount, const Color& tint);
    // A quad from corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const DrawStyle& style, const Vec3 corners[4], const Vec2 uvs[4], const Color& color);

    void Label(std::string text) { out_.labels.push_back(std::move(text)); }

private:
    void Emit(const TexturePtr& tex, BlendMode blend, const DrawVertex* v, size_t n, const uint32_t* idx,
              size_t ni);
    void EmitWrapped(const TexturePtr& tex, BlendMode blend, const DrawVertex tri[3]);
    // A repeating texture on one screen-aligned rectangle, as one rectangle per tile; false when
    // the quad is not such a rectangle.
    bool EmitTiledQuad(const TexturePtr& tex, BlendMode blend, const DrawVertex v[4], const uint32_t idx[6]);

    const Camera& camera_;
    DrawList& out_;
    int screenWidth_, screenHeight_;
    std::optional<Rect> clip_;
};

// A copy of `source` whose pixels below `cutoff` alpha are transparent and the rest opaque;
// cached per texture and cutoff step (1/256).
TexturePtr CutoutTexture(const TexturePtr& source, float cutoff);

} // namespace bd
