/*
 * Paints the play field's pictures in code and returns each as a new image. Some methods stack
 * Painter shapes, where order matters because later shapes cover earlier ones; the others loop
 * over the pixels and compute a colour from the position. Row 0 is the top of a picture. No state
 * is shared, but the left strip is built from the field background, so a change to that ground
 * shows in both.
 */
#include "content/art/FieldArt.h"

#include "content/art/Painter.h"

#include <cmath>

namespace bd {

Image FieldArt::DrawLauncher(bool enemy) {
    Image img(128, 128, 0);
    Painter p(img);
    Color body = enemy ? Color{0.7f, 0.18f, 0.15f} : Color{0.2f, 0.6f, 0.3f};
    Color dark{body.r * 0.5f, body.g * 0.5f, body.b * 0.5f, 1};
    Color light = Color::Lerp(body, Color::White(), 0.35f);
    p.FillCircle({66, 70}, 46, Color{0, 0, 0, 0.3f});
    // The barrel goes in before the hub. The hub disc covers y from 22 to 110, so of the barrel's
    // 4 to 54 just the top part sticks out.
    p.FillRoundRect({52, 4, 24, 50}, 8, dark);
    p.FillRoundRect({56, 6, 16, 46}, 6, Color{0.25f, 0.25f, 0.28f});
    p.FillCircle({64, 66}, 44, dark);
    p.FillCircle({64, 66}, 39, body);
    p.FillCircle({56, 56}, 18, Color{light.r, light.g, light.b, 0.55f});
    p.Ring({64, 66}, 30, 3, dark);
    // The ball seat in the middle.
    p.FillCircle({64, 66}, 20, Color{0.12f, 0.12f, 0.14f});
    for (int i = 0; i < 6; ++i) {
        float a = i * kPi / 3;
        p.FillCircle({64 + std::cos(a) * 36, 66 + std::sin(a) * 36}, 3, light);
    }
    return img;
}

Image FieldArt::DrawRoadBand() {
    const int w = 64, h = 64;
    Image img(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            float across = std::fabs(u - 0.5f) * 2; // 0 centre, 1 edge
            // A groove down the middle, stone edges with a seam every tile.
            float shade = 0.55f + 0.35f * std::cos(across * kPi * 0.5f);
            Color c{0.58f * shade, 0.45f * shade, 0.3f * shade, 1};
            if (across > 0.78f) {
                // The sine peaks at v = 0.25 and 0.75, so the seams fall near rows 16 and 48. One
                // full period over the height lets the band repeat without a step.
                float seam = std::fabs(std::sin(v * kPi * 2)) > 0.97f ? 0.6f : 1.0f;
                c = Color{0.52f * seam, 0.5f * seam, 0.47f * seam, 1};
            }
            // A narrow bell: full at the centre, about 0.07 at across = 0.3 and practically zero
            // on the stone, so the edges keep their colour.
            float groove = std::exp(-across * across * 30);
            c = Color::Lerp(c, Color{0.25f, 0.18f, 0.1f, 1}, groove * 0.5f);
            img.at(x, y) = Image::Pack(c);
        }
    return img;
}

Image FieldArt::DrawHole() {
    Image img(128, 128, 0);
    Painter p(img);
    p.FillCircle({64, 64}, 60, Color{0.35f, 0.25f, 0.15f});
    p.FillCircle({64, 64}, 54, Color{0.55f, 0.42f, 0.28f});
    // Twelve discs shrink from radius 50 to 6 and darken while sliding right and down. The centre
    // moves about 0.6 a step against 4 of radius, so each disc lies inside the one before.
    for (int i = 0; i < 12; ++i) {
        float r = 50 - i * 4.0f;
        float k = i / 12.0f;
        p.FillCircle({64 + k * 4, 64 + k * 6}, r, Color{0.3f * (1 - k), 0.2f * (1 - k), 0.15f * (1 - k), 1});
    }
    p.Ring({64, 64}, 57, 3, Color{0.2f, 0.13f, 0.07f});
    return img;
}

Image FieldArt::DrawFieldBackground() {
    const int s = 128;
    Image img(s, s, 0);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            // Both waves complete whole periods over 128 pixels in x and in y, so opposite edges
            // meet. Changed frequencies must stay whole multiples, or the tiles show a seam.
            float a = std::sin(x * 2 * kPi / s) * std::cos(y * 2 * kPi / s);
            float b = std::sin((x + y) * 4 * kPi / s) * 0.5f;
            float k = 0.5f + 0.08f * a + 0.04f * b;
            img.at(x, y) = Image::Pack(Color{0.3f * k + 0.1f, 0.5f * k + 0.12f, 0.28f * k + 0.06f, 1});
        }
    return img;
}

Image FieldArt::DrawLeftStrip() {
    const Image ground = DrawFieldBackground();
    const int w = 256, h = 768, rim = 14;
    Image img(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = Image::Unpack(ground.at(x % ground.width, y % ground.height));
            // Shade deepening toward the screen edge; a light rim with a dark groove beside the field.
            float k = 0.45f + 0.15f * static_cast<float>(x) / w;
            // rim / 3 is 4, so columns 242 to 251 are brightened by 1.15 and columns 252 to 255
            // darkened to 0.35.
            if (x >= w - rim) k = x >= w - rim / 3 ? 0.35f : 1.15f;
            img.at(x, y) = Image::Pack(Color{c.r * k, c.g * k, c.b * k, 1});
        }
    return img;
}

Image FieldArt::DrawParticleDot() {
    const int s = 32;
    Image img(s, s, 0);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            float d = Vec2::Distance({x + 0.5f, y + 0.5f}, {s * 0.5f, s * 0.5f}) / (s * 0.5f);
            // The corners lie beyond distance 1. Without the clamp their negative value would turn
            // positive when squared and light them up.
            float a = math::Clamp01(1 - d);
            img.at(x, y) = Image::Pack(Color{1, 1, 1, a * a});
        }
    return img;
}

Image FieldArt::DrawSpark() {
    Image img(32, 32, 0);
    Painter p(img);
    p.FillPolygon(Painter::StarPoints({16, 16}, 15, 3.5f, 4, 0), Color{1, 1, 1, 0.9f});
    p.FillCircle({16, 16}, 4, Color::White());
    return img;
}

Image FieldArt::DrawGlow() {
    const int s = 64;
    Image img(s, s, 0);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            float d = Vec2::Distance({x + 0.5f, y + 0.5f}, {s * 0.5f, s * 0.5f}) / (s * 0.5f);
            // Cubed, the falloff is steeper than the particle dot's square: halfway out alpha is
            // 0.125 instead of 0.25.
            float a = math::Clamp01(1 - d);
            img.at(x, y) = Image::Pack(Color{1, 1, 1, a * a * a});
        }
    return img;
}

Image FieldArt::DrawAimRay() {
    const int w = 16, h = 128;
    Image img(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float across = 1 - std::fabs((x + 0.5f) / w - 0.5f) * 2;
            float along = std::sin((y + 0.5f) / h * kPi);
            img.at(x, y) = Image::Pack(Color{1, 1, 1, across * across * along * 0.8f});
        }
    return img;
}

Image FieldArt::DrawProgressSector() {
    const int s = 64;
    Image img(s, s, 0);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            float dx = x + 0.5f - s * 0.5f, dy = y + 0.5f - s * 0.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > s * 0.5f - 1) continue;
            // 0 at the top, growing clockwise to 1; alpha 1/256 .. 1 so a cutoff of 1 - k shows k of the
            // disc.
            float turn = std::atan2(dx, -dy) / (2 * kPi);
            // atan2 is negative on the left half: straight left gives -0.25, which becomes 0.75.
            // Alpha falls as the turn grows, so that point gets about 0.25.
            if (turn < 0) turn += 1;
            float a = 1 - turn * (255.0f / 256.0f);
            img.at(x, y) = Image::Pack(Color{1, 1, 1, a});
        }
    return img;
}

} // namespace bd
