#include "engine/render/sdl/SdlSoftBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace bd {
namespace {

// Every texel channel value (x) at every texel alpha (y), with a second and third channel
// varying differently, over a screen whose three channels hold `dr`, `dg`, `db`; the blit is SDL's
// software blit with the modulation given, against SdlSoftBlend's.
struct Pictures {
    std::vector<uint32_t> src = std::vector<uint32_t>(256 * 256);
    std::vector<uint32_t> dst = std::vector<uint32_t>(256 * 256);
};

Pictures Make(uint32_t dr, uint32_t dg, uint32_t db) {
    Pictures p;
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c < 256; ++c) {
            const uint32_t r = c, g = 255 - c, b = (c * 7 + a) & 0xffu;
            p.src[a * 256 + c] = (a << 24) | (b << 16) | (g << 8) | r;
            // The unused top byte varies too.
            p.dst[a * 256 + c] = (((c + a) & 0xffu) << 24) | (dr << 16) | (dg << 8) | db;
        }
    return p;
}

// SDL's own blit of `p.src` onto `p.dst` with the modulation given.
std::vector<uint32_t> SdlBlit(const Pictures& p, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint32_t> dst = p.dst;
    EXPECT_TRUE(SdlSoftBlend::BlendWithSdl(p.src.data(), 256, dst.data(), 256, 256, 256, r, g, b, a));
    return dst;
}

// The first pixel that differs, as a message, or empty.
std::string FirstDifference(const std::vector<uint32_t>& want, const std::vector<uint32_t>& got,
                            const Pictures& p, uint32_t mask = 0xffffffffu) {
    for (size_t i = 0; i < want.size(); ++i)
        if ((want[i] & mask) != (got[i] & mask)) {
            char text[160];
            std::snprintf(text, sizeof text, "texel %08x on %08x: SDL %08x, ours %08x", p.src[i], p.dst[i],
                          want[i], got[i]);
            return text;
        }
    return {};
}

// Texels in either layout, in rows of a width SDL may take in blocks and of one it cannot; the colour
// bytes are compared, the screen's unused top byte is nobody's.
TEST(SdlSoftBlend, BlendGivesSdlsColoursForEveryTexelOnEveryScreenValue) {
    for (bool argb : {false, true})
        for (int width : {256, 253})
            for (uint32_t d = 0; d < 256; ++d) {
                Pictures p = Make(d, 255 - d, (d * 13) & 0xffu);
                std::vector<uint32_t> want = p.dst;
                ASSERT_TRUE(SdlSoftBlend::BlendWithSdl(p.src.data(), 256, want.data(), 256, width, 256, 255,
                                                       255, 255, 255, argb));
                std::vector<uint32_t> got = p.dst;
                if (argb)
                    SdlSoftBlend::BlendArgb(p.src.data(), 256, got.data(), 256, width, 256);
                else
                    SdlSoftBlend::Blend(p.src.data(), 256, got.data(), 256, width, 256);
                ASSERT_EQ(FirstDifference(want, got, p, 0xffffffu), "")
                    << "screen value " << d << ", argb " << argb << ", width " << width;
            }
}

TEST(SdlSoftBlend, ModulatedBlendGivesSdlsBytes) {
    struct Mod {
        uint8_t r, g, b, a;
    };
    // Alpha alone (fading sprites), colour alone (tinted text), both, and the ends of the range.
    const Mod mods[] = {{255, 255, 255, 13}, {255, 255, 255, 183}, {255, 255, 255, 0}, {0, 0, 0, 255},
                        {200, 100, 30, 255}, {200, 100, 30, 128},  {1, 254, 255, 254}};
    for (const Mod& m : mods)
        for (uint32_t d = 0; d < 256; d += 5) {
            Pictures p = Make(d, 255 - d, (d * 13) & 0xffu);
            const std::vector<uint32_t> want = SdlBlit(p, m.r, m.g, m.b, m.a);
            std::vector<uint32_t> got = p.dst;
            SdlSoftBlend::BlendModulated(p.src.data(), 256, got.data(), 256, 256, 256, m.r, m.g, m.b, m.a);
            ASSERT_EQ(FirstDifference(want, got, p), "")
                << "screen value " << d << ", modulation " << int(m.r) << " " << int(m.g) << " " << int(m.b)
                << " " << int(m.a);
        }
}

// Rows of the source and screen are taken at their own pitches.
TEST(SdlSoftBlend, PitchesAreRespected) {
    std::vector<uint32_t> src(5 * 3, 0xff0000ffu); // opaque red, 5 texels a row
    std::vector<uint32_t> dst(7 * 3, 0x00123456u);
    SdlSoftBlend::Blend(src.data(), 5, dst.data() + 1, 7, 2, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(dst[y * 7 + x], (x == 1 || x == 2) ? 0x00ff0000u : 0x00123456u) << x << "," << y;
}

} // namespace
} // namespace bd
