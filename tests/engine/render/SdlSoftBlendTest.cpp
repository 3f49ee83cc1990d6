#include "engine/render/sdl/SdlSoftBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace bd {
namespace {

using SdlSoftBlend::Kind;

// Every texel channel value (x) at every texel alpha (y), with a second and third channel varying
// differently, over a screen whose three channels hold `dr`, `dg`, `db` (its unused top byte varies).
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
            p.dst[a * 256 + c] = (((c + a) & 0xffu) << 24) | (dr << 16) | (dg << 8) | db;
        }
    return p;
}

// Ours: the rows of the `width` x 256 picture (ABGR8888 unless `argb`) blended one by one.
std::vector<uint32_t> OurBlit(const Pictures& p, Kind kind, int width, uint8_t r = 255, uint8_t g = 255,
                              uint8_t b = 255, uint8_t a = 255) {
    std::vector<uint32_t> src = p.src, dst = p.dst;
    if (kind != Kind::Argb)
        for (uint32_t& t : src)
            t = SdlSoftBlend::Swizzle(t);
    for (int y = 0; y < 256; ++y)
        SdlSoftBlend::BlendRow(kind, &src[y * 256], &dst[y * 256], width, r, g, b, a);
    return dst;
}

// The first pixel that differs in the bytes of `mask`, as a message, or empty.
std::string FirstDifference(const std::vector<uint32_t>& want, const std::vector<uint32_t>& got,
                            const Pictures& p, uint32_t mask) {
    for (size_t i = 0; i < want.size(); ++i)
        if ((want[i] & mask) != (got[i] & mask)) {
            char text[160];
            std::snprintf(text, sizeof text, "texel %08x on %08x: SDL %08x, ours %08x", p.src[i], p.dst[i],
                          want[i], got[i]);
            return text;
        }
    return {};
}

// Unmodulated, in either layout, in rows of a width SDL may take in blocks and of one it cannot:
// the colour bytes are compared (the screen's unused top byte is nobody's).
TEST(SdlSoftBlend, BlendGivesSdlsColoursForEveryTexelOnEveryScreenValue) {
    for (bool argb : {false, true})
        for (int width : {256, 253})
            for (uint32_t d = 0; d < 256; ++d) {
                Pictures p = Make(d, 255 - d, (d * 13) & 0xffu);
                std::vector<uint32_t> want = p.dst;
                ASSERT_TRUE(SdlSoftBlend::BlendWithSdl(p.src.data(), 256, want.data(), 256, width, 256, 255,
                                                       255, 255, 255, argb));
                const std::vector<uint32_t> got = OurBlit(p, argb ? Kind::Argb : Kind::Abgr, width);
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
            std::vector<uint32_t> want = p.dst;
            ASSERT_TRUE(SdlSoftBlend::BlendWithSdl(p.src.data(), 256, want.data(), 256, 256, 256, m.r, m.g,
                                                   m.b, m.a));
            const std::vector<uint32_t> got = OurBlit(p, Kind::AbgrModulated, 256, m.r, m.g, m.b, m.a);
            ASSERT_EQ(FirstDifference(want, got, p, 0xffffffffu), "")
                << "screen value " << d << ", modulation " << int(m.r) << " " << int(m.g) << " " << int(m.b)
                << " " << int(m.a);
        }
}

// Blending a picture's runs, whole or a part of it, gives the colours of blending its rows texel by
// texel: clear texels leave the screen, opaque runs show, and the part is taken at the picture's pitch.
TEST(SdlSoftBlend, RunsBlendAsTheirRows) {
    const int w = 23, h = 9;
    std::vector<uint32_t> picture(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = (x + y) % 5 == 0 ? 0 : (x * 3 + y) % 4 == 0 ? 120 : 255;
            picture[y * w + x] = (a << 24) | ((x * 11u & 0xffu) << 16) | ((y * 29u & 0xffu) << 8) | 0x40u;
        }
    SdlSoftBlend::Runs runs;
    runs.Find(picture.data(), w, h);
    ASSERT_EQ(runs.rows.size(), static_cast<size_t>(h + 1));
    struct Part {
        int x0, y0, pw, ph;
    };
    for (Kind kind : {Kind::Abgr, Kind::AbgrModulated, Kind::Argb})
        for (const Part& part : {Part{0, 0, w, h}, Part{3, 2, 15, 6}, Part{22, 8, 1, 1}}) {
            const int dstPitch = 31;
            std::vector<uint32_t> want(dstPitch * h, 0x00336699u), got = want;
            SdlSoftBlend::BlendRuns(kind, picture.data(), w, runs, part.x0, part.y0, part.pw, part.ph,
                                    got.data(), dstPitch, 200, 150, 255, 90);
            for (int y = 0; y < part.ph; ++y)
                SdlSoftBlend::BlendRow(kind, &picture[(part.y0 + y) * w + part.x0], &want[y * dstPitch],
                                       part.pw, 200, 150, 255, 90);
            for (size_t i = 0; i < want.size(); ++i)
                ASSERT_EQ(want[i] & 0xffffffu, got[i] & 0xffffffu)
                    << "pixel " << i << ", kind " << static_cast<int>(kind) << ", part at " << part.x0;
        }
}

} // namespace
} // namespace bd
