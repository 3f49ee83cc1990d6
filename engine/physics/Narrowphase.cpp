/*
 * Computes where a moving sphere first meets a sphere or a box, how two such shapes touch, and
 * which point of a shape lies nearest to a given one. Sphere-against-box work happens in the box's
 * own frame: ToLocal and LocalDir carry the query in, WorldDir and ToWorld carry the answer back,
 * which relies on the box axes being orthonormal. The public calls pick a routine by shape kind,
 * and a cast that begins in contact is answered by StartContact. Nothing is stored between calls,
 * so they can come in any order.
 */
#include "engine/physics/Narrowphase.h"

#include <cmath>

namespace bd {

namespace {

// Direction parts below this count as parallel to the face or edge tested, which keeps the
// divisions in CastAgainstBox away from zero.
constexpr float kTiny = 1e-12f;
// A difference vector no longer than this gives no dependable normal, so the routines switch to a
// fallback direction.
constexpr float kNormalEps = 1e-6f;

float Get(const Vec3& v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
void Set(Vec3& v, int i, float f) {
    (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = f;
}

// Dot products with the axes undo the rotation without a matrix inverse; ToWorld is the exact
// reverse.
Vec3 ToLocal(const WorldShape& b, Vec3 p) {
    Vec3 d = p - b.center;
    return {Vec3::Dot(d, b.axes[0]), Vec3::Dot(d, b.axes[1]), Vec3::Dot(d, b.axes[2])};
}
Vec3 LocalDir(const WorldShape& b, Vec3 v) {
    return {Vec3::Dot(v, b.axes[0]), Vec3::Dot(v, b.axes[1]), Vec3::Dot(v, b.axes[2])};
}
Vec3 WorldDir(const WorldShape& b, Vec3 l) {
    return b.axes[0] * l.x + b.axes[1] * l.y + b.axes[2] * l.z;
}
Vec3 ToWorld(const WorldShape& b, Vec3 l) {
    return b.center + WorldDir(b, l);
}
Vec3 ClampToBox(Vec3 l, Vec3 h) {
    return {math::Clamp(l.x, -h.x, h.x), math::Clamp(l.y, -h.y, h.y), math::Clamp(l.z, -h.z, h.z)};
}

// The start of a cast that already touches the shape.
CastContact StartContact(Vec3 origin, Vec3 dir, const WorldShape& target) {
    Vec3 q = Narrowphase::ClosestPoint(target, origin);
    Vec3 diff = origin - q;
    float len = diff.Length();
    if (len > kNormalEps) return {0, q, diff / len};
    // With the origin inside, ClosestPoint returns the origin itself and leaves no direction. The
    // reversed travel stands in, so callers see the motion as heading into the shape.
    return {0, origin, -dir};
}

// Shrinks the moving sphere to a point and grows the target by r. The quadratic has no leading
// coefficient because d must be unit length. From x = -5 along +x with both radii 1 and the target
// at 0: c = 25 - 4 = 21, b = -5, disc = 4, so t = 5 - 2 = 3.
std::optional<CastContact> CastAgainstSphere(Vec3 o, float r, Vec3 d, float maxDistance,
                                             const WorldShape& s) {
    Vec3 oc = o - s.center;
    float rr = r + s.radius;
    float c = Vec3::Dot(oc, oc) - rr * rr;
    if (c <= 0) return StartContact(o, d, s);
    float b = Vec3::Dot(oc, d);
    if (b >= 0) return std::nullopt; // outside and moving away
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return std::nullopt;
    Vec3 hc = o + d * t;
    Vec3 n = (hc - s.center).Normalized();
    // When both radii are zero the hit centre can coincide with the target's centre, which leaves
    // nothing to normalise.
    if (n.SqrLength() == 0) n = -d;
    return CastContact{t, s.center + n * s.radius, n};
}

// Ray from `o` along `d` against a sphere of radius `r` about `c`: the entering distance, if any.
bool RayEntersSphere(Vec3 o, Vec3 d, Vec3 c, float r, float& t) {
    Vec3 oc = o - c;
    float b = Vec3::Dot(oc, d);
    float cc = Vec3::Dot(oc, oc) - r * r;
    // A start inside or a motion away has no entering point; t is written only when the result is
    // true.
    if (cc <= 0 || b >= 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return true;
}

std::optional<CastContact> CastAgainstBox(Vec3 origin, float r, Vec3 dir, float maxDistance,
                                          const WorldShape& b) {
    Vec3 o = ToLocal(b, origin);
    Vec3 d = LocalDir(b, dir);
    Vec3 h = b.half;
    Vec3 q0 = ClampToBox(o, h);
    // For a ray, r is 0 and this holds only when the origin lies in the solid box.
    if ((o - q0).SqrLength() <= r * r) return StartContact(origin, dir, b);

    // The swept sphere touches the box first on a face, an edge or a corner of the box grown by r;
    // the earliest valid candidate over all of them is the exact time of contact.
    float best = maxDistance;
    bool found = false;
    auto consider = [&](float t) {
        if (t >= 0 && t <= best) {
            best = t;
            found = true;
        }
    };
    for (int i = 0; i < 3; ++i) {
        float di = Get(d, i);
        if (std::fabs(di) < kTiny) continue;
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            // Only the face turned against the motion can be entered first.
            if (s * di >= 0) continue;
            // Distance to the face plane pushed out by r. With half extent 1, r 0.5, o = -4, di =
            // 1 and s = -1, t = (-1.5 + 4) / 1 = 2.5.
            float t = (s * (Get(h, i) + r) - Get(o, i)) / di;
            if (t < 0 || t > best) continue;
            // The centre must cross above the original face, not the grown one: past its rim the
            // grown box is rounded, and the edge and corner tests below decide.
            if (std::fabs(Get(o, j) + t * Get(d, j)) <= Get(h, j) &&
                std::fabs(Get(o, k) + t * Get(d, k)) <= Get(h, k))
                consider(t);
        }
    }
    // For a ray the edges and corners already belong to the faces, so the rounded parts are
    // skipped.
    if (r > 0) {
        for (int i = 0; i < 3; ++i) {
            int j = (i + 1) % 3, k = (i + 2) % 3;
            float dj = Get(d, j), dk = Get(d, k);
            // Each edge along axis i is treated as an endless cylinder of radius r, solved in the
            // j-k plane. The direction's part in that plane is not unit length, so a stays in the
            // quadratic.
            float a = dj * dj + dk * dk;
            if (a < kTiny) continue;
            for (float sj : {-1.0f, 1.0f}) {
                for (float sk : {-1.0f, 1.0f}) {
                    float u = Get(o, j) - sj * Get(h, j), v = Get(o, k) - sk * Get(h, k);
                    float bb = u * dj + v * dk;
                    float c = u * u + v * v - r * r;
                    if (bb >= 0 || c <= 0) continue;
                    float disc = bb * bb - a * c;
                    if (disc < 0) continue;
                    float t = (-bb - std::sqrt(disc)) / a;
                    if (t < 0 || t > best) continue;
                    // Beyond the ends of the edge the cylinder is not part of the grown box; the
                    // corner spheres cover that region.
                    if (std::fabs(Get(o, i) + t * Get(d, i)) <= Get(h, i)) consider(t);
                }
            }
        }
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the counter choose the signs: corner 5, binary 101, is (+x, -y,
            // +z).
            Vec3 c{(corner & 1) ? h.x : -h.x, (corner & 2) ? h.y : -h.y, (corner & 4) ? h.z : -h.z};
            float t;
            if (RayEntersSphere(o, d, c, r, t)) consider(t);
        }
    }
    if (!found) return std::nullopt;

    Vec3 hc = o + d * best;
    // The box point nearest to the sphere's centre at impact is the touched point, and the line
    // between them gives the normal.
    Vec3 q = ClampToBox(hc, h);
    Vec3 nl = hc - q;
    float len = nl.Length();
    if (len > kNormalEps) {
        nl = nl / len;
    } else {
        // A ray on the surface: the normal of the face it lies on.
        int axis = 0;
        float most = -1;
        for (int i = 0; i < 3; ++i) {
            float hi = Get(h, i);
            // The axis on which the point lies relatively farthest out wins: (1, 0.2, 0) in a unit
            // half box gives 1, 0.2 and 0, so x. A flat axis counts as fully out, and ties keep
            // the lower axis.
            float f = hi > 0 ? std::fabs(Get(q, i)) / hi : 1.0f;
            if (f > most) {
                most = f;
                axis = i;
            }
        }
        nl = Vec3{};
        Set(nl, axis, Get(q, axis) >= 0 ? 1.0f : -1.0f);
        // On a box with no thickness the sign above cannot tell the two sides apart, so the normal
        // is turned against the motion.
        if (Vec3::Dot(nl, d) > 0) nl = -nl;
    }
    return CastContact{best, ToWorld(b, q), WorldDir(b, nl)};
}

std::optional<OverlapContact> SphereSphere(const WorldShape& a, const WorldShape& b, float skin) {
    Vec3 diff = a.center - b.center;
    float d = diff.Length();
    float sep = d - a.radius - b.radius;
    if (sep > skin) return std::nullopt;
    // Concentric spheres have no direction between them, so up is used.
    Vec3 n = d > kNormalEps ? diff / d : Vec3::Up();
    Vec3 onA = a.center - n * a.radius, onB = b.center + n * b.radius;
    return OverlapContact{(onA + onB) * 0.5f, n, sep};
}

std::optional<OverlapContact> SphereBox(const WorldShape& a, const WorldShape& b, float skin) {
    Vec3 l = ToLocal(b, a.center);
    Vec3 q = ClampToBox(l, b.half);
    Vec3 diff = l - q;
    float d = diff.Length();
    Vec3 nl;
    float sep;
    if (d > kNormalEps) {
        sep = d - a.radius;
        nl = diff / d;
    } else {
        // The centre is inside: leave through the nearest face.
        int axis = 0;
        // Picks the axis with the least depth to a face. For half extents (2, 1, 1) and a centre
        // at (1.5, 0.2, 0) the depths are 0.5, 0.8 and 1, so x wins; with radius 1 the separation
        // is -1.5.
        float pen = Get(b.half, 0) - std::fabs(l.x);
        for (int i = 1; i < 3; ++i) {
            float p = Get(b.half, i) - std::fabs(Get(l, i));
            if (p < pen) {
                pen = p;
                axis = i;
            }
        }
        float s = Get(l, axis) >= 0 ? 1.0f : -1.0f;
        nl = Vec3{};
        Set(nl, axis, s);
        // Clamping left q at the sphere's centre, so it is moved out onto the chosen face.
        Set(q, axis, s * Get(b.half, axis));
        sep = -(pen + a.radius);
    }
    if (sep > skin) return std::nullopt;
    Vec3 n = WorldDir(b, nl);
    Vec3 onB = ToWorld(b, q), onA = a.center - n * a.radius;
    return OverlapContact{(onA + onB) * 0.5f, n, sep};
}

// Separating-axis test over the three face axes of each box and the nine cross products of their
// edges. One axis with a gap above `skin` ends it; otherwise the axis with the largest separation,
// the shallowest overlap, gives the normal.
std::optional<OverlapContact> BoxBox(const WorldShape& a, const WorldShape& b, float skin) {
    Vec3 d = a.center - b.center;
    float bestSep = -1e30f;
    Vec3 bestAxis = Vec3::Up();
    auto test = [&](Vec3 axis, bool face) {
        float len = axis.Length();
        if (len < kNormalEps) return true; // parallel edges: covered by the face axes
        axis = axis / len;
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            // Half the length of each box's shadow on the axis.
            ra += Get(a.half, i) * std::fabs(Vec3::Dot(a.axes[i], axis));
            rb += Get(b.half, i) * std::fabs(Vec3::Dot(b.axes[i], axis));
        }
        float dist = Vec3::Dot(d, axis);
        float sep = std::fabs(dist) - ra - rb;
        if (sep > skin) return false;
        // Prefer face axes over edge axes when nearly equal, for a steadier normal.
        if (sep > bestSep + (face ? 0.0f : 1e-4f)) {
            bestSep = sep;
            // Flipped where needed so that the normal points from b toward a.
            bestAxis = dist >= 0 ? axis : -axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axes[i], true) || !test(b.axes[i], true)) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Vec3::Cross(a.axes[i], b.axes[j]), false)) return std::nullopt;
    // Two projections give a representative point; when a's centre is inside b, both return that
    // centre. The normal and separation come from the axes, not from these points.
    Vec3 onB = Narrowphase::ClosestPoint(b, a.center);
    Vec3 onA = Narrowphase::ClosestPoint(a, onB);
    return OverlapContact{(onA + onB) * 0.5f, bestAxis, bestSep};
}

} // namespace

Aabb Narrowphase::BoxBounds(const WorldShape& s) {
    Vec3 e;
    for (int i = 0; i < 3; ++i) {
        // Absolute parts add up to the farthest reach along each world axis: a unit half box
        // turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 in x.
        Vec3 a = s.axes[i] * Get(s.half, i);
        e += Vec3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
    }
    return {s.center - e, s.center + e};
}

Vec3 Narrowphase::ClosestPoint(const WorldShape& s, Vec3 p) {
    if (s.kind == WorldShape::Kind::Sphere) {
        Vec3 d = p - s.center;
        float len = d.Length();
        if (len <= s.radius) return p;
        return s.center + d * (s.radius / len);
    }
    return ToWorld(s, ClampToBox(ToLocal(s, p), s.half));
}

std::optional<CastContact> Narrowphase::SphereCast(Vec3 origin, float radius, Vec3 dir, float maxDistance,
                                                   const WorldShape& target) {
    // The box routine compares against r * r, where a negative radius would act like a positive
    // one.
    radius = std::max(radius, 0.0f);
    if (target.kind == WorldShape::Kind::Sphere)
        return CastAgainstSphere(origin, radius, dir, maxDistance, target);
    return CastAgainstBox(origin, radius, dir, maxDistance, target);
}

std::optional<OverlapContact> Narrowphase::Overlap(const WorldShape& a, const WorldShape& b, float skin) {
    using K = WorldShape::Kind;
    if (a.kind == K::Sphere && b.kind == K::Sphere) return SphereSphere(a, b, skin);
    if (a.kind == K::Sphere) return SphereBox(a, b, skin);
    if (b.kind == K::Sphere) {
        // SphereBox takes the sphere first, so the shapes are swapped and the normal is turned
        // back; point and separation are the same either way.
        auto c = SphereBox(b, a, skin);
        if (c) c->normal = -c->normal;
        return c;
    }
    return BoxBox(a, b, skin);
}

bool Narrowphase::SphereTouches(Vec3 center, float radius, const WorldShape& s) {
    return (ClosestPoint(s, center) - center).SqrLength() <= radius * radius;
}

} // namespace bd
