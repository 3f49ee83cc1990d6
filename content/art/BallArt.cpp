#include "content/art/BallArt.h"

#include "content/art/Painter.h"

#include <cmath>

namespace bd {

namespace {

struct BallColors {
    const char* name;
    Color body;
    Color stripe;
};

const Color kBlue{0.14f, 0.38f, 0.95f}, kGreen{0.16f, 0.74f, 0.22f}, kRed{0.92f, 0.13f, 0.12f},
    kYellow{0.99f, 0.84f, 0.12f}, kViolet{0.62f, 0.22f, 0.88f}, kWhite{0.93f, 0.93f, 0.96f},
    kBlack{0.17f, 0.17f, 0.2f};

Color Lighter(const Color& c, float k) {
    return Color::Lerp(c, Color::White(), k);
}

const BallColors kTable[BallArt::kColors] = {
    {"COLOR1_BLUE", kBlue, Lighter(kBlue, 0.45f)},
    {"COLOR2_GREEN", kGreen, Lighter(kGreen, 0.45f)},
    {"COLOR3_RED", kRed, Lighter(kRed, 0.45f)},
    {"COLOR4_YELLOW", kYellow, Lighter(kYellow, 0.55f)},
    {"COLOR5_VIOLET", kViolet, Lighter(kViolet, 0.45f)},
    {"COLOR6_WHITE", kWhite, Color{0.7f, 0.72f, 0.8f}},
    {"COLOR7_BLACK", kBlack, Color{0.42f, 0.42f, 0.48f}},
    {"COLOR8_REDGREEN", kRed, kGreen},
    {"COLOR9_BLUEYELLOW", kBlue, kYellow},
    {"COLOR10_YELLOWRED", kYellow, kRed},
    {"COLOR11_VIOLETBLUE", kViolet, kBlue},
    {"COLOR12_GREENVIOLET", kGreen, kViolet},
    {"COLOR13_REDBLUE", kRed, kBlue},
    {"COLOR14_GREENYELLOW", kGreen, kYellow},
};

bool TwoColour(int type) {
    return type >= 7;
}

} // namespace

const char* BallArt::ColorName(int type) {
    return type >= 0 && type < kColors ? kTable[type].name : "";
}
Color BallArt::BodyColor(int type) {
    return type >= 0 && type < kColors ? kTable[type].body : Color::White();
}
Color BallArt::StripeColor(int type) {
    return type >= 0 && type < kColors ? kTable[type].stripe : Color::White();
}

Image BallArt::DrawBall(int type, int phase) {
    Image img(kSize, kSize, 0);
    const float r = kSize * 0.5f - 1.0f;
    const Vec2 c{kSize * 0.5f, kSize * 0.5f};
    Color body = BodyColor(type), stripe = StripeColor(type);
    float turn = kPi * static_cast<float>(phase % kFrames) / kFrames;
    // Two-colour balls wear a wide band of their second colour, single colours a thin light one.
    float band = TwoColour(type) ? 0.42f : 0.2f;
    const Vec3 light = Vec3(-0.45f, 0.55f, 0.7f).Normalized();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float px = (x + 0.5f - c.x) / r, py = (c.y - (y + 0.5f)) / r;
            float d2 = px * px + py * py;
            float dist = std::sqrt(d2) * r;
            float cover = math::Clamp01(r - dist + 0.5f);
            if (cover <= 0) continue;
            float pz = std::sqrt(std::max(0.0f, 1 - d2));
            Vec3 n{px, py, pz};
            // Longitude about the vertical axis, turned by the roll.
            float lon = std::atan2(pz, px) + turn;
            bool onStripe = std::fabs(std::cos(lon)) < band;
            Color base = onStripe ? stripe : body;
            float diffuse = std::max(0.0f, Vec3::Dot(n, light));
            Vec3 h = (light + Vec3{0, 0, 1}).Normalized();
            float specular = std::pow(std::max(0.0f, Vec3::Dot(n, h)), 40.0f);
            float shade = 0.38f + 0.72f * diffuse;
            Color col{base.r * shade + specular * 0.7f, base.g * shade + specular * 0.7f,
                      base.b * shade + specular * 0.7f, 1};
            // A darker rim keeps neighbours apart in a chain.
            float rim = math::Clamp01((std::sqrt(d2) - 0.86f) / 0.14f);
            col = Color::Lerp(col, Color{base.r * 0.35f, base.g * 0.35f, base.b * 0.35f, 1}, rim * 0.6f);
            col.r = math::Clamp01(col.r), col.g = math::Clamp01(col.g), col.b = math::Clamp01(col.b);
            col.a = cover;
            img.at(x, y) = Image::Pack(col);
        }
    return img;
}

Image BallArt::DrawDot(int type, int size) {
    Image img(size, size, 0);
    Painter p(img);
    float r = size * 0.5f - 1;
    p.FillCircle({size * 0.5f, size * 0.5f}, r, BodyColor(type));
    p.FillCircle({size * 0.38f, size * 0.36f}, r * 0.3f, Color{1, 1, 1, 0.5f});
    return img;
}

} // namespace bd
