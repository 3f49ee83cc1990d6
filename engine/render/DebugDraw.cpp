/*
 * Queues debug shapes in one static list and later turns them into screen-space quads.
 * CollectFrame empties the list and runs the components' OnDrawGizmos, whose calls to Line,
 * WireCircle and the rest append requests. Render then projects each request through a camera into
 * a DrawList and leaves the queue as it was, so Requests still answers afterwards. Anything queued
 * before CollectFrame is dropped by it, so the order is collect, then render.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

#include <cmath>
#include <numbers>

namespace bd {

bool DebugDraw::enabled = false;

namespace {

std::vector<DebugDrawRequest>& List() {
    static std::vector<DebugDrawRequest> list;
    return list;
}

constexpr int kCircleSegments = 32;
// In screen pixels, so lines keep their thickness at any camera size.
constexpr float kLineWidth = 1.5f;

// Two unit vectors across `normal`.
void Across(Vec3 normal, Vec3& u, Vec3& v) {
    const Vec3 n = normal.Normalized();
    // The helper axis must not be nearly parallel to n, or the cross product shrinks towards zero
    // and has no usable direction. Y takes over once n leans close to X.
    const Vec3 pick = std::fabs(n.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    u = Vec3::Cross(n, pick).Normalized();
    // Needs no normalising: n and u are already unit length and perpendicular.
    v = Vec3::Cross(n, u);
}

struct Painter {
    const Camera& camera;
    DrawList& out;
    int height;

    // Flips y from the camera's bottom-left origin to the draw list's top-left one: at height 600,
    // y 100 becomes 500. The height must match the one the camera's pixelRect works with, or
    // shapes shift vertically. Depth is dropped.
    Vec2 Screen(Vec3 world) const {
        const Vec3 p = camera.WorldToScreenPoint(world);
        return {p.x, static_cast<float>(height) - p.y};
    }

    void Segment(Vec2 a, Vec2 b, const Color& c) const {
        const Vec2 d = b - a;
        const float len = d.Length();
        // Below this length the line has no usable direction, and the division by len would blow
        // up.
        if (len < 1e-4f) return;
        // The perpendicular of d, scaled to half the line width. For a segment 10 pixels to the
        // right it is (0, 0.75), so the quad reaches 0.75 pixels to either side.
        const Vec2 side = Vec2{-d.y, d.x} * (kLineWidth * 0.5f / len);
        const Vec2 corners[4] = {a + side, b + side, b - side, a - side};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        out.AddQuad(corners, uvs, c);
    }

    void Circle(Vec3 center, Vec3 normal, float radius, const Color& c) const {
        Vec3 u, v;
        Across(normal, u, v);
        Vec2 prev = Screen(center + u * radius);
        // Starts from the point at angle 0 and runs up to and including the last step, where the
        // angle is a full turn, so the final segment closes the ring.
        for (int i = 1; i <= kCircleSegments; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
            const Vec2 next = Screen(center + (u * std::cos(a) + v * std::sin(a)) * radius);
            Segment(prev, next, c);
            prev = next;
        }
    }
};

} // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, const Color& color) {
    if (!enabled) return;
    DebugDrawRequest r;
    r.kind = DebugDrawRequest::Kind::Line;
    r.from = from;
    r.to = to;
    r.color = color;
    List().push_back(std::move(r));
}

void DebugDraw::Ray(Vec3 from, Vec3 direction, const Color& color) {
    // Line checks `enabled`, so no check is needed here.
    Line(from, from + direction, color);
}

void DebugDraw::WireCircle(Vec3 center, Vec3 normal, float radius, const Color& color) {
    if (!enabled) return;
    DebugDrawRequest r;
    r.kind = DebugDrawRequest::Kind::WireCircle;
    r.from = center;
    // The normal travels in `to` and need not be unit length, as Across normalises it when the
    // circle is drawn.
    r.to = normal;
    r.radius = radius;
    r.color = color;
    List().push_back(std::move(r));
}

void DebugDraw::WireSphere(Vec3 center, float radius, const Color& color) {
    if (!enabled) return;
    DebugDrawRequest r;
    r.kind = DebugDrawRequest::Kind::WireSphere;
    r.from = center;
    r.radius = radius;
    r.color = color;
    List().push_back(std::move(r));
}

// The name is only stored for readers of Requests; Render draws the picture and ignores it.
void DebugDraw::Icon(Vec3 anchor, Vec2 pixelOffset, std::string name, const TexturePtr& texture,
                     const Rect& texRect, Vec2 size, const Color& color) {
    if (!enabled) return;
    DebugDrawRequest r;
    r.kind = DebugDrawRequest::Kind::Icon;
    r.from = anchor;
    r.pixelOffset = pixelOffset;
    r.icon = std::move(name);
    r.texture = texture;
    r.texRect = texRect;
    r.size = size;
    r.color = color;
    List().push_back(std::move(r));
}

const std::vector<DebugDrawRequest>& DebugDraw::Requests() {
    return List();
}

void DebugDraw::Clear() {
    List().clear();
}

void DebugDraw::CollectFrame() {
    // Runs even while disabled, so switching the layer off also removes the previous requests.
    Clear();
    if (!enabled) return;
    World& world = World::Get();
    // Components may make objects while drawing; walk by index.
    for (size_t i = 0; i < world.Objects().size(); ++i) {
        GameObject* go = world.Objects()[i].get();
        if (go->IsDestroying() || !world.Visible(*go) || !go->activeInHierarchy()) continue;
        // The size is read again on each turn, so a component added to this object during the walk
        // is visited too.
        for (size_t k = 0; k < go->Components().size(); ++k) {
            Component* c = go->Components()[k].get();
            if (c->enabled() && !c->IsDestroying())
                World::SafeCall(c, "OnDrawGizmos", [c] { c->OnDrawGizmos(); });
        }
    }
}

void DebugDraw::Render(const Camera& camera, DrawList& out, int screenHeight) {
    // With nothing queued the draw list stays untouched, without even the label.
    if (List().empty()) return;
    const Painter paint{camera, out, screenHeight};
    for (const DebugDrawRequest& r : List()) {
        switch (r.kind) {
        case DebugDrawRequest::Kind::Line:
            // Drops the texture a preceding icon may have set. Repeating an equal state costs
            // nothing, as DrawList ignores it.
            out.SetState(nullptr, std::nullopt);
            paint.Segment(paint.Screen(r.from), paint.Screen(r.to), r.color);
            break;
        case DebugDrawRequest::Kind::WireCircle:
            out.SetState(nullptr, std::nullopt);
            paint.Circle(r.from, r.to, r.radius, r.color);
            break;
        case DebugDrawRequest::Kind::WireSphere:
            out.SetState(nullptr, std::nullopt);
            for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
                paint.Circle(r.from, axis, r.radius, r.color);
            break;
        case DebugDrawRequest::Kind::Icon: {
            const Vec2 at = paint.Screen(r.from) + r.pixelOffset;
            // The anchor is the middle of the left edge: size 6 by 10 at (100, 50) covers x 100 to
            // 106 and y 45 to 55.
            const Rect box{at.x, at.y - r.size.y * 0.5f, r.size.x, r.size.y};
            out.SetState(r.texture, std::nullopt);
            // These stay in use without a texture or with an empty one, which also avoids dividing
            // by a zero size.
            Vec2 uv0{0, 0}, uv1{1, 1};
            if (r.texture && r.texture->width() > 0 && r.texture->height() > 0) {
                const float w = static_cast<float>(r.texture->width());
                const float h = static_cast<float>(r.texture->height());
                // Pixels to texture fractions: a cell starting at x 32 on a texture 128 wide
                // begins at u 0.25.
                uv0 = {r.texRect.x / w, r.texRect.y / h};
                uv1 = {r.texRect.xMax() / w, r.texRect.yMax() / h};
            }
            out.AddQuad(box, uv0, uv1, r.color);
            break;
        }
        }
    }
    // Leaves the list on plain colour without a clip, so later triangles do not inherit the last
    // icon's texture.
    out.SetState(nullptr, std::nullopt);
    out.labels.push_back("debug layer");
}

} // namespace bd
