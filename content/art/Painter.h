#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"

#include <vector>

namespace bd {

// Antialiased drawing into images for the procedural art. Coordinates are pixels, origin top-left,
// y down; pixel centres at +0.5. Colours blend over what is there.
class Painter final {
public:
    explicit Painter(Image& target) : img_(target) {}

    // Blends `c` with coverage `k` (0..1) over pixel (x, y); outside pixels are ignored.
    void Blend(int x, int y, const Color& c, float k = 1);
    void FillCircle(Vec2 centre, float radius, const Color& c);
    void Ring(Vec2 centre, float radius, float width, const Color& c);
    void FillRoundRect(const Rect& r, float radius, const Color& c);
    void StrokeRoundRect(const Rect& r, float radius, float width, const Color& c);
    // A filled polygon (any winding; even-odd), 4x4 supersampled.
    void FillPolygon(const std::vector<Vec2>& points, const Color& c);
    void Line(Vec2 a, Vec2 b, float width, const Color& c);
    // A vertical gradient inside a rounded rectangle.
    void FillRoundRectGradient(const Rect& r, float radius, const Color& top, const Color& bottom);

    // Points of a star with `points` tips.
    static std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points,
                                        float rotationDeg = -90);
    // Signed distance to a rounded rectangle (negative inside).
    static float RoundRectDistance(Vec2 p, const Rect& r, float radius);

private:
    Image& img_;
};

} // namespace bd
