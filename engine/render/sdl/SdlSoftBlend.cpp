#include "engine/render/sdl/SdlSoftBlend.h"

#include <SDL.h>

namespace bd::SdlSoftBlend {

void Blend(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
    for (int y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
        for (int x = 0; x < w; ++x) {
            const uint32_t s = src[x];
            const uint32_t a = s >> 24;
            if (a == 0) continue;
            // Red and blue change places; SDL then blends red with blue packed, and green alone.
            const uint32_t rb = ((s & 0xffu) << 16) | ((s >> 16) & 0xffu);
            const uint32_t g = s & 0xff00u;
            const uint32_t d = dst[x];
            // The screen's unused top byte is kept: nothing reads it back.
            if (a == 0xffu) {
                dst[x] = (d & 0xff000000u) | rb | g;
                continue;
            }
            const uint32_t drb = d & 0xff00ffu, dg = d & 0xff00u;
            const uint32_t orb = (drb + (((rb - drb) * a) >> 8)) & 0xff00ffu;
            const uint32_t og = (dg + (((g - dg) * a) >> 8)) & 0xff00u;
            dst[x] = (d & 0xff000000u) | orb | og;
        }
    }
}

void BlendModulated(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, uint8_t r,
                    uint8_t g, uint8_t b, uint8_t a) {
    const uint32_t mr = r, mg = g, mb = b, ma = a;
    for (int y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
        for (int x = 0; x < w; ++x) {
            const uint32_t s = src[x];
            const uint32_t sa = ((s >> 24) * ma) / 255;
            const uint32_t d = dst[x];
            if (sa == 0) {
                dst[x] = d & 0xffffffu;
                continue;
            }
            uint32_t sr = ((s & 0xffu) * mr) / 255, sg = (((s >> 8) & 0xffu) * mg) / 255,
                     sb = (((s >> 16) & 0xffu) * mb) / 255;
            if (sa == 0xffu) {
                dst[x] = (sr << 16) | (sg << 8) | sb;
                continue;
            }
            sr = (sr * sa) / 255;
            sg = (sg * sa) / 255;
            sb = (sb * sa) / 255;
            const uint32_t keep = 255 - sa;
            const uint32_t dr = sr + (keep * ((d >> 16) & 0xffu)) / 255;
            const uint32_t dg = sg + (keep * ((d >> 8) & 0xffu)) / 255;
            const uint32_t db = sb + (keep * (d & 0xffu)) / 255;
            dst[x] = (dr << 16) | (dg << 8) | db;
        }
    }
}

bool BlendWithSdl(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, uint8_t r,
                  uint8_t g, uint8_t b, uint8_t a) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(src), w, h, 32, srcPitch * 4,
                                                        SDL_PIXELFORMAT_ABGR8888);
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
