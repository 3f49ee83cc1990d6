#include "content/art/BallArt.h"

#include "content/art/Painter.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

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

// What every frame of every colour shares, pixel by pixel: how much of the pixel the ball covers,
// its shading and its longitude before the roll. Made once, with the same expressions as a frame
// drawn whole, so the pixels come out the same.
struct BallPixel {
    float cover = 0;    // 0 outside the ball
    float shade = 0;    // diffuse light
    float specular = 0; // the highlight, times its weight
    float rim = 0;      // the darker rim's weight
    float lon = 0;      // longitude about the vertical axis, unturned
};

const std::vector<BallPixel>& BallPixels() {
    static const std::vector<BallPixel> pixels = [] {
        constexpr int kSize = BallArt::kSize;
        std::vector<BallPixel> out(static_cast<size_t>(kSize * kSize));
        const float r = kSize * 0.5f - 1.0f;
        const Vec2 c{kSize * 0.5f, kSize * 0.5f};
        const Vec3 light = Vec3(-0.45f, 0.55f, 0.7f).Normalized();
        const Vec3 h = (light + Vec3{0, 0, 1}).Normalized();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float px = (x + 0.5f - c.x) / r, py = (c.y - (y + 0.5f)) / r;
                float d2 = px * px + py * py;
                float dist = std::sqrt(d2) * r;
                float cover = math::Clamp01(r - dist + 0.5f);
                if (cover <= 0) continue;
                float pz = std::sqrt(std::max(0.0f, 1 - d2));
                Vec3 n{px, py, pz};
                BallPixel& p = out[static_cast<size_t>(y * kSize + x)];
                p.cover = cover;
                p.lon = std::atan2(pz, px);
                float diffuse = std::max(0.0f, Vec3::Dot(n, light));
                p.specular = std::pow(std::max(0.0f, Vec3::Dot(n, h)), 40.0f) * 0.7f;
                p.shade = 0.38f + 0.72f * diffuse;
                p.rim = math::Clamp01((std::sqrt(d2) - 0.86f) / 0.14f) * 0.6f;
            }
        return out;
    }();
    return pixels;
}

// Which pixels of a frame lie on the stripe: one mask per roll (phase % kFrames, negative ones
// included) and band width, made when first asked for, on any thread.
constexpr int kTurns = 2 * BallArt::kFrames - 1;
constexpr float kBands[2] = {0.2f, 0.42f};

const std::vector<uint8_t>& StripeMask(int turnIndex, int band) {
    static std::once_flag once[kTurns][2];
    static std::vector<uint8_t> masks[kTurns][2];
    std::call_once(once[turnIndex][band], [turnIndex, band] {
        const int phase = turnIndex - (BallArt::kFrames - 1);
        const float turn = kPi * static_cast<float>(phase) / BallArt::kFrames;
        const std::vector<BallPixel>& pixels = BallPixels();
        std::vector<uint8_t>& mask = masks[turnIndex][band];
        mask.assign(pixels.size(), 0);
        for (size_t i = 0; i < pixels.size(); ++i)
            if (pixels[i].cover > 0) mask[i] = std::fabs(std::cos(pixels[i].lon + turn)) < kBands[band];
    });
    return masks[turnIndex][band];
}

// The whole ball shaded in one colour, packed; 0 where it covers nothing.
std::vector<uint32_t> Shade(const Color& base) {
    const std::vector<BallPixel>& pixels = BallPixels();
    std::vector<uint32_t> out(pixels.size(), 0);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const BallPixel& p = pixels[i];
        if (p.cover <= 0) continue;
        Color col{base.r * p.shade + p.specular, base.g * p.shade + p.specular, base.b * p.shade + p.specular,
                  1};
        // A darker rim keeps neighbours apart in a chain.
        col = Color::Lerp(col, Color{base.r * 0.35f, base.g * 0.35f, base.b * 0.35f, 1}, p.rim);
        col.r = math::Clamp01(col.r), col.g = math::Clamp01(col.g), col.b = math::Clamp01(col.b);
        col.a = p.cover;
        out[i] = Image::Pack(col);
    }
    return out;
}

// A ball colour shaded in its body colour (0) and its stripe colour (1), made when first asked for.
const std::array<std::vector<uint32_t>, 2>& ShadedBall(int type) {
    static std::once_flag once[BallArt::kColors];
    static std::array<std::vector<uint32_t>, 2> shaded[BallArt::kColors];
    std::call_once(once[type], [type] {
        shaded[type][0] = Shade(BallArt::BodyColor(type));
        shaded[type][1] = Shade(BallArt::StripeColor(type));
    });
    return shaded[type];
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
    // Two-colour balls wear a wide band of their second colour, single colours a thin light one.
    const std::vector<uint8_t>& onStripe = StripeMask(phase % kFrames + kFrames - 1, TwoColour(type) ? 1 : 0);
    if (type >= 0 && type < kColors) {
        const auto& shaded = ShadedBall(type);
        for (size_t i = 0; i < img.pixels.size(); ++i)
            img.pixels[i] = shaded[onStripe[i]][i];
    } else {
        const std::vector<uint32_t> body = Shade(BodyColor(type)), stripe = Shade(StripeColor(type));
        for (size_t i = 0; i < img.pixels.size(); ++i)
            img.pixels[i] = onStripe[i] ? stripe[i] : body[i];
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
