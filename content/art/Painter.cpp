/*
 * Rasterises simple shapes into an image with soft edges. Round shapes and lines measure the
 * distance from a pixel's centre, at x + 0.5 and y + 0.5, to the shape and turn it into a coverage
 * from 0 to 1; polygons count samples instead. Both end in Blend, which drops what falls outside
 * the image, so shapes may cross the border. Results depend on the order of calls, since each one
 * blends over the last.
 */
#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>

namespace bd {

// Lays c over the pixel, with k as the share of the pixel covered. Colours are stored unmultiplied
// by alpha, so the weighted sum is divided by the resulting alpha: white at half alpha over opaque
// black gives mid grey, and over an empty pixel it stays white with alpha 0.5.
void Painter::Blend(int x, int y, const Color& c, float k) {
    if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return;
    float a = math::Clamp01(c.a * k);
    if (a <= 0) return;
    Color d = Image::Unpack(img_.at(x, y));
    float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    Color o{(c.r * a + d.r * d.a * (1 - a)) / outA, (c.g * a + d.g * d.a * (1 - a)) / outA,
            (c.b * a + d.b * d.a * (1 - a)) / outA, outA};
    img_.at(x, y) = Image::Pack(o);
}

void Painter::FillCircle(Vec2 c, float r, const Color& col) {
    int x0 = static_cast<int>(std::floor(c.x - r - 1)), x1 = static_cast<int>(std::ceil(c.x + r + 1));
    int y0 = static_cast<int>(std::floor(c.y - r - 1)), y1 = static_cast<int>(std::ceil(c.y + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = Vec2::Distance({x + 0.5f, y + 0.5f}, c);
            // A one-pixel ramp: with r = 10, a centre at distance 9.5 is fully covered, at 10 half
            // and at 10.5 not at all.
            Blend(x, y, col, math::Clamp01(r - d + 0.5f));
        }
}

// r is the middle of the band and w its whole width, so r = 27 and w = 4 cover radii 25 to 29.
void Painter::Ring(Vec2 c, float r, float w, const Color& col) {
    int x0 = static_cast<int>(std::floor(c.x - r - w)), x1 = static_cast<int>(std::ceil(c.x + r + w));
    int y0 = static_cast<int>(std::floor(c.y - r - w)), y1 = static_cast<int>(std::ceil(c.y + r + w));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = std::fabs(Vec2::Distance({x + 0.5f, y + 0.5f}, c) - r);
            Blend(x, y, col, math::Clamp01(w * 0.5f - d + 0.5f));
        }
}

// Signed distance to the outline: negative inside, positive outside. The rectangle is shrunk by
// the radius, the distance to that core is taken, and the radius is subtracted again. The centre
// of a 40 by 20 box with radius 4 gives q = {-16, -6}, hence -6 - 4 = -10. The radius must not
// exceed half the shorter side, or the core's size turns negative.
float Painter::RoundRectDistance(Vec2 p, const Rect& r, float radius) {
    Vec2 c = r.center();
    Vec2 half{r.width * 0.5f - radius, r.height * 0.5f - radius};
    Vec2 q{std::fabs(p.x - c.x) - half.x, std::fabs(p.y - c.y) - half.y};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

void Painter::FillRoundRect(const Rect& r, float radius, const Color& col) {
    FillRoundRectGradient(r, radius, col, col);
}

void Painter::FillRoundRectGradient(const Rect& r, float radius, const Color& top, const Color& bottom) {
    for (int y = static_cast<int>(r.y) - 1; y <= static_cast<int>(r.yMax()) + 1; ++y)
        for (int x = static_cast<int>(r.x) - 1; x <= static_cast<int>(r.xMax()) + 1; ++x) {
            float d = RoundRectDistance({x + 0.5f, y + 0.5f}, r, radius);
            float t = r.height > 0 ? math::Clamp01((y + 0.5f - r.y) / r.height) : 0;
            Blend(x, y, Color::Lerp(top, bottom, t), math::Clamp01(0.5f - d));
        }
}

// Half of w falls inside the outline and half outside; inset r by w / 2 to keep the stroke within
// a picture.
void Painter::StrokeRoundRect(const Rect& r, float radius, float w, const Color& col) {
    for (int y = static_cast<int>(r.y - w) - 1; y <= static_cast<int>(r.yMax() + w) + 1; ++y)
        for (int x = static_cast<int>(r.x - w) - 1; x <= static_cast<int>(r.xMax() + w) + 1; ++x) {
            float d = std::fabs(RoundRectDistance({x + 0.5f, y + 0.5f}, r, radius));
            Blend(x, y, col, math::Clamp01(w * 0.5f - d + 0.5f));
        }
}

void Painter::FillPolygon(const std::vector<Vec2>& pts, const Color& col) {
    if (pts.size() < 3) return;
    float minX = pts[0].x, maxX = minX, minY = pts[0].y, maxY = minY;
    for (auto& p : pts)
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y),
        maxY = std::max(maxY, p.y);
    // Each pixel takes 4x4 samples; a sample is inside when an odd number of edge crossings of its
    // row lie right of it. The crossings of a sample row are found once and sorted.
    const int x0 = static_cast<int>(minX) - 1, x1 = static_cast<int>(maxX) + 1;
    // Samples hit per pixel of the current row, 0 to 16. Gathering them first lets a pixel be
    // blended once, so 8 hits give a single blend at half coverage.
    std::vector<int> hits(static_cast<size_t>(x1 - x0 + 1));
    std::vector<float> cross;
    cross.reserve(pts.size());
    for (int y = static_cast<int>(minY) - 1; y <= static_cast<int>(maxY) + 1; ++y) {
        std::fill(hits.begin(), hits.end(), 0);
        for (int sy = 0; sy < 4; ++sy) {
            const float py = y + (sy + 0.5f) / 4;
            cross.clear();
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const Vec2 &a = pts[i], &b = pts[j];
                // Comparing both ends the same way counts a vertex lying on the row consistently
                // and skips horizontal edges, so the division never meets zero.
                if ((a.y > py) != (b.y > py)) cross.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
            }
            if (cross.empty()) continue;
            std::sort(cross.begin(), cross.end());
            size_t left = 0; // crossings at or left of the sample
            for (int x = x0; x <= x1; ++x)
                for (int sx = 0; sx < 4; ++sx) {
                    const float px = x + (sx + 0.5f) / 4;
                    // px only grows along the row, so left never moves back. With crossings at 10
                    // and 20, px = 15 leaves one to the right, odd and so inside; px = 25 leaves
                    // none.
                    while (left < cross.size() && !(px < cross[left]))
                        ++left;
                    hits[static_cast<size_t>(x - x0)] += static_cast<int>((cross.size() - left) & 1);
                }
        }
        for (int x = x0; x <= x1; ++x)
            if (int h = hits[static_cast<size_t>(x - x0)]) Blend(x, y, col, h / 16.0f);
    }
}

void Painter::Line(Vec2 a, Vec2 b, float w, const Color& col) {
    Vec2 ab = b - a;
    float len2 = ab.SqrLength();
    int x0 = static_cast<int>(std::min(a.x, b.x) - w - 1), x1 = static_cast<int>(std::max(a.x, b.x) + w + 1);
    int y0 = static_cast<int>(std::min(a.y, b.y) - w - 1), y1 = static_cast<int>(std::max(a.y, b.y) + w + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            // Clamping to the segment rounds off the line's ends; when a equals b the guard avoids
            // dividing by zero and a dot of diameter w is drawn.
            float t = len2 > 0 ? math::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0;
            float d = Vec2::Distance(p, a + ab * t);
            Blend(x, y, col, math::Clamp01(w * 0.5f - d + 0.5f));
        }
}

std::vector<Vec2> Painter::StarPoints(Vec2 c, float outer, float inner, int points, float rotationDeg) {
    std::vector<Vec2> out;
    // Outer and inner corners alternate, starting with an outer one at rotationDeg. Five points
    // give ten corners 36 degrees apart; zero points give an empty list, for which FillPolygon
    // draws nothing.
    for (int i = 0; i < points * 2; ++i) {
        float a = (rotationDeg + i * 180.0f / points) * kDeg2Rad;
        float r = (i % 2 == 0) ? outer : inner;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return out;
}

} // namespace bd
