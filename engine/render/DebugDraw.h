#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace bd {

class Camera;
class DrawList;

// One debug drawing of a frame, in world space.
struct DebugDrawRequest {
    enum class Kind { Line, WireCircle, WireSphere, Icon };
    Kind kind = Kind::Line;
    Vec3 from; // line start, circle or sphere centre, icon anchor
    Vec3 to;   // line end; the circle's normal
    float radius = 0;
    Color color{1, 1, 1, 1};
    // Icons: pixels right (x) and down (y) of the anchor's screen point, the icon's name and its
    // picture (a cell of `texture` in pixels, origin top-left; no texture: a plain square).
    Vec2 pixelOffset;
    std::string icon;
    TexturePtr texture;
    Rect texRect;
    Vec2 size{6, 10};
};

// The debug layer: lines, rays, wire circles and spheres and small icons drawn over the scene while
// `enabled`. Every frame the requests are collected from the components' OnDrawGizmos and drawn
// through the main camera; they stay readable until the next frame.
class DebugDraw final {
public:
    DebugDraw() = delete;

    static bool enabled;

    static void Line(Vec3 from, Vec3 to, const Color& color);
    static void Ray(Vec3 from, Vec3 direction, const Color& color);
    // A circle about `normal` through `center`.
    static void WireCircle(Vec3 center, Vec3 normal, float radius, const Color& color);
    // Three circles about the axes.
    static void WireSphere(Vec3 center, float radius, const Color& color);
    static void Icon(Vec3 anchor, Vec2 pixelOffset, std::string name, const TexturePtr& texture,
                     const Rect& texRect, Vec2 size, const Color& color);

    static const std::vector<DebugDrawRequest>& Requests();
    static void Clear();
    // Clears the requests and, while enabled, asks every active component for its drawings.
    static void CollectFrame();
    // The requests as triangles through `camera` on a screen `screenHeight` pixels high.
    static void Render(const Camera& camera, DrawList& out, int screenHeight);
};

} // namespace bd
