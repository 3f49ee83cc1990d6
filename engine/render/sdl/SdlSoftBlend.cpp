#include "engine/render/sdl/SdlSoftBlend.h"

#include <SDL.h>

namespace bd::SdlSoftBlend {

namespace {

// SDL's per-pixel alpha blend of one texel `s` (ARGB) over the screen pixel `d`: red and blue packed
// together, green alone. The screen's unused top byte is kept: nothing reads it back.
inline uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    const uint32_t rb = s & 0xff00ffu, g = s & 0xff00u;
    if (a == 0xffu) return (d & 0xff000000u) | rb | g;
    const uint32_t drb = d & 0xff00ffu, dg = d & 0xff00u;
    const uint32_t orb = (drb + (((rb - drb) * a) >> 8)) & 0xff00ffu;
    const uint32_t og = (dg + (((g - dg) * a) >> 8)) & 0xff00u;
    return (d & 0xff000000u) | orb | og;
}

} // namespace

void Blend(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
    for (int y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
        for (int x = 0; x < w; ++x) {
            const uint32_t s = src[x];
            if ((s >> 24) == 0) continue;
            // Red and blue change places.
            dst[x] = Over((s & 0xff00ff00u) | ((s & 0xffu) << 16) | ((s >> 16) & 0xffu), dst[x]);
        }
    }
}

void BlendArgb(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
    for (int y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
        for (int x = 0; x < w; ++x) {
            const uint32_t s = src[x];
            const uint32_t a = s >> 24, keep = 255 - a;
            if (a == 0) continue;
            const uint32_t d = dst[x];
            if (a == 0xffu) {
                dst[x] = (d & 0xff000000u) | (s & 0xffffffu);
                continue;
            }
            // Each channel: s * a / 256 + d * (255 - a) / 256, both truncated.
            const uint32_t r = ((((s >> 16) & 0xffu) * a) >> 8) + ((((d >> 16) & 0xffu) * keep) >> 8);
            const uint32_t g = ((((s >> 8) & 0xffu) * a) >> 8) + ((((d >> 8) & 0xffu) * keep) >> 8);
            const uint32_t b = (((s & 0xffu) * a) >> 8) + (((d & 0xffu) * keep) >> 8);
            dst[x] = (d & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
}

void BlendModulated(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, uint8_t r,
                    uint8_t g, uint8_t b, uint8_t a) {
    // x * y / 255, truncated, as SDL scales and blends each channel.
    static const auto* const kScale = [] {
        auto* table = new uint8_t[256][256];
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y)
                table[x][y] = static_cast<uint8_t>(x * y / 255);
        return table;
    }();
    const uint8_t* mr = kScale[r];
    const uint8_t* mg = kScale[g];
    const uint8_t* mb = kScale[b];
    const uint8_t* ma = kScale[a];
    for (int y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
        for (int x = 0; x < w; ++x) {
            const uint32_t s = src[x];
            const uint32_t sa = ma[s >> 24];
            const uint32_t d = dst[x];
            if (sa == 0) {
                dst[x] = d & 0xffffffu;
                continue;
            }
            uint32_t sr = mr[s & 0xffu], sg = mg[(s >> 8) & 0xffu], sb = mb[(s >> 16) & 0xffu];
            if (sa == 0xffu) {
                dst[x] = (sr << 16) | (sg << 8) | sb;
                continue;
            }
            const uint8_t* premultiply = kScale[sa];
            const uint8_t* keep = kScale[255 - sa];
            const uint32_t dr = premultiply[sr] + keep[(d >> 16) & 0xffu];
            const uint32_t dg = premultiply[sg] + keep[(d >> 8) & 0xffu];
            const uint32_t db = premultiply[sb] + keep[d & 0xffu];
            dst[x] = (dr << 16) | (dg << 8) | db;
        }
    }
}

bool BlendWithSdl(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, uint8_t r,
                  uint8_t g, uint8_t b, uint8_t a, bool argb) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(src), w, h, 32, srcPitch * 4,
                                           argb ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(dst, w, h, 32, dstPitch * 4, SDL_PIXELFORMAT_RGB888);
    bool ok = s && d;
    if (ok) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(s, r, g, b);
        SDL_SetSurfaceAlphaMod(s, a);
        ok = SDL_BlitSurface(s, nullptr, d, nullptr) == 0;
    }
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
    return ok;
}

} // namespace bd::SdlSoftBlend
