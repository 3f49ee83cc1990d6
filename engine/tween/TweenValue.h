/*
 * Gives the tween value types one overload set of Lerp, Add and Distance, picked by argument type.
 * Rectangles blend and add member by member, while quaternions have their own meaning: Add
 * multiplies them, which composes the rotations, and Distance is an angle. The functions keep no
 * state.
 */
#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace bd::tweenvalue {

// Interpolation, addition and distance of the value types tweens animate; `t` may leave 0..1
// (elastic and back eases overshoot).
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline int Lerp(int a, int b, float t) {
    // Computed in double and rounded to nearest, halves away from zero: 0 to 5 at t = 0.5 gives
    // 2.5 and so 3.
    return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t)));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
inline Rect Lerp(Rect a, Rect b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.width, b.width, t), Lerp(a.height, b.height, t)};
}
// Spherical, the short way round.
inline Quat Lerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation; flipping b when the dot product is
    // negative picks the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) approaches zero and the divisions below would lose
    // precision or give NaN, so a normalized straight blend is used.
    if (d > 0.9995f)
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    float th = std::acos(std::min(d, 1.0f));
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

inline float Add(float a, float b) {
    return a + b;
}
inline int Add(int a, int b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return a + b;
}
inline Rect Add(Rect a, Rect b) {
    return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}
inline Quat Add(Quat a, Quat b) {
    return a * b;
}

inline float Distance(float a, float b) {
    return std::fabs(b - a);
}
inline float Distance(int a, int b) {
    return static_cast<float>(std::abs(b - a));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Vec2::Distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Vec3::Distance(a, b);
}
inline float Distance(Color a, Color b) {
    // Alpha counts as a fourth axis: opaque black to opaque white is sqrt(3), about 1.73.
    float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}
// Rectangles move by their position.
inline float Distance(Rect a, Rect b) {
    return Vec2::Distance(a.position(), b.position());
}
// Degrees between the rotations.
inline float Distance(Quat a, Quat b) {
    // The dot product is the cosine of half the angle, hence the factor 2: 0.7071 gives 90
    // degrees. The absolute value makes q and -q equal, and the min keeps rounding above 1 from
    // turning acos into NaN.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

} // namespace bd::tweenvalue
