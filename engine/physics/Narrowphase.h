#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

namespace bd {

// An axis-aligned box in world space.
struct Aabb {
    Vec3 min;
    Vec3 max;
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    Aabb Expanded(float by) const { return {min - Vec3(by, by, by), max + Vec3(by, by, by)}; }
};

// A collider's shape placed in the world: a sphere, or a box given by unit axes and half extents.
struct WorldShape {
    enum class Kind : uint8_t { Sphere, Box };
    Kind kind = Kind::Sphere;
    Vec3 center;
    float radius = 0;                                            // sphere
    Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()}; // box, orthonormal
    Vec3 half;                                                   // box, along the axes
};

// Where a moving sphere first touches a shape.
struct CastContact {
    float distance = 0; // 0 when the sphere already touched it at the start
    Vec3 point;         // on the shape's surface (the sphere's centre when it started inside)
    Vec3 normal;        // unit, from the shape toward the sphere's centre
};

// How two shapes touch; the normal points from the second shape toward the first.
struct OverlapContact {
    Vec3 point; // midway between the two surfaces
    Vec3 normal;
    float separation = 0; // distance between the surfaces, negative when they interpenetrate
};

// Exact geometric tests between spheres and boxes, with no knowledge of colliders.
class Narrowphase final {
public:
    // A sphere's bounds are inline: the broad phase makes them for every moved ball each frame.
    static Aabb Bounds(const WorldShape& s) {
        if (s.kind == WorldShape::Kind::Sphere) {
            const Vec3 r{s.radius, s.radius, s.radius};
            return {s.center - r, s.center + r};
        }
        return BoxBounds(s);
    }
    // The point of the solid shape nearest to `p` (`p` itself when inside).
    static Vec3 ClosestPoint(const WorldShape& s, Vec3 p);
    // A sphere of `radius` (0 for a ray) moving from `origin` along the unit `dir` for up to
    // `maxDistance`. A shape the sphere already touches at the start is hit at distance 0.
    static std::optional<CastContact> SphereCast(Vec3 origin, float radius, Vec3 dir, float maxDistance,
                                                 const WorldShape& target);
    // The contact of two shapes whose surfaces are at most `skin` apart.
    static std::optional<OverlapContact> Overlap(const WorldShape& a, const WorldShape& b, float skin);
    // True when the sphere and the shape share a point (touching counts).
    static bool SphereTouches(Vec3 center, float radius, const WorldShape& s);

private:
    static Aabb BoxBounds(const WorldShape& s);
};

} // namespace bd
