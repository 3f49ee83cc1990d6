/*
 * Blends rows of 32-bit texels onto screen pixels with the integer arithmetic of SDL's software
 * blits. BlendRow picks one of three formulas by `kind`; all three read alpha from the top byte
 * and red from bits 16 to 23, in source and destination alike. Runs::Find indexes the stretches of
 * a piece that are not fully transparent, and BlendRuns walks that index to blend a clipped
 * rectangle, so the index must come from the same texels and width. BlendWithSdl hands a blend to
 * SDL itself through temporary surfaces. Pitches count pixels, not bytes.
 */
#include "engine/render/sdl/SdlSoftBlend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace bd::SdlSoftBlend {

namespace {

// x * y / 255, truncated, as SDL scales and blends each channel.
using ScaleTable = std::array<std::array<uint8_t, 256>, 256>;
const ScaleTable& Scale() {
    // Built on the first call and shared afterwards. Row 255 is the identity, so a full modulation
    // value leaves a channel unchanged.
    static const ScaleTable table = [] {
        ScaleTable t{};
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y)
                t[x][y] = static_cast<uint8_t>(x * y / 255);
        return t;
    }();
    return table;
}

// SDL's per-pixel alpha blit of an ABGR8888 picture: red and blue packed together, green alone.
void BlendAbgr(const uint32_t* src, uint32_t* dst, int n) {
    for (int x = 0; x < n; ++x) {
        const uint32_t s = src[x];
        const uint32_t a = s >> 24;
        if (a == 0) continue;
        const uint32_t rb = s & 0xff00ffu, g = s & 0xff00u;
        const uint32_t d = dst[x];
        // The formula below divides by 256, so an opaque 255 over 0 would come out as 254; opaque
        // texels are therefore stored directly.
        if (a == 0xffu) {
            dst[x] = (d & 0xff000000u) | rb | g;
            continue;
        }
        const uint32_t drb = d & 0xff00ffu, dg = d & 0xff00u;
        // A source channel darker than the screen makes the unsigned difference wrap; the mask
        // drops the borrowed bits. Green 100 over 200 at alpha 128 gives 200 - 50 = 150.
        const uint32_t orb = (drb + (((rb - drb) * a) >> 8)) & 0xff00ffu;
        const uint32_t og = (dg + (((g - dg) * a) >> 8)) & 0xff00u;
        dst[x] = (d & 0xff000000u) | orb | og;
    }
}

// SDL's modulating blit: the texel scaled, then premultiplied and laid over the rest of the screen.
void BlendAbgrModulated(const uint32_t* src, uint32_t* dst, int n, uint8_t r, uint8_t g, uint8_t b,
                        uint8_t a) {
    const ScaleTable& scale = Scale();
    const uint8_t* mr = scale[r].data();
    const uint8_t* mg = scale[g].data();
    const uint8_t* mb = scale[b].data();
    const uint8_t* ma = scale[a].data();
    for (int x = 0; x < n; ++x) {
        const uint32_t s = src[x];
        const uint32_t sa = ma[s >> 24];
        const uint32_t d = dst[x];
        // Unlike the other two formulas, this one clears the destination's top byte, even where
        // the texel adds nothing.
        if (sa == 0) {
            dst[x] = d & 0xffffffu;
            continue;
        }
        const uint32_t sr = mr[(s >> 16) & 0xffu], sg = mg[(s >> 8) & 0xffu], sb = mb[s & 0xffu];
        if (sa == 0xffu) {
            dst[x] = (sr << 16) | (sg << 8) | sb;
            continue;
        }
        const uint8_t* premultiply = scale[sa].data();
        const uint8_t* keep = scale[255 - sa].data();
        // Both products truncate separately: 200 over 100 at alpha 128 gives 100 + 49 = 149. The
        // sum can't pass 255, since the terms are at most `sa` and 255 - `sa`, so no channel
        // carries into the next.
        const uint32_t dr = premultiply[sr] + keep[(d >> 16) & 0xffu];
        const uint32_t dg = premultiply[sg] + keep[(d >> 8) & 0xffu];
        const uint32_t db = premultiply[sb] + keep[d & 0xffu];
        dst[x] = (dr << 16) | (dg << 8) | db;
    }
}

// SDL's blit of an ARGB8888 picture: each channel s * a / 256 + d * (255 - a) / 256, truncated.
void BlendArgb(const uint32_t* src, uint32_t* dst, int n) {
    for (int x = 0; x < n; ++x) {
        const uint32_t s = src[x];
        const uint32_t a = s >> 24, keep = 255 - a;
        if (a == 0) continue;
        const uint32_t d = dst[x];
        if (a == 0xffu) {
            dst[x] = (d & 0xff000000u) | (s & 0xffffffu);
            continue;
        }
        // Two truncations darken slightly: 255 over 255 at alpha 128 gives 127 + 126 = 253. Alpha
        // 0 and 255 must skip this, or they would lose a level too.
        const uint32_t cr = ((((s >> 16) & 0xffu) * a) >> 8) + ((((d >> 16) & 0xffu) * keep) >> 8);
        const uint32_t cg = ((((s >> 8) & 0xffu) * a) >> 8) + ((((d >> 8) & 0xffu) * keep) >> 8);
        const uint32_t cb = (((s & 0xffu) * a) >> 8) + (((d & 0xffu) * keep) >> 8);
        dst[x] = (d & 0xff000000u) | (cr << 16) | (cg << 8) | cb;
    }
}

} // namespace

// The colour and alpha arguments count only for AbgrModulated; the other kinds ignore them.
void BlendRow(Kind kind, const uint32_t* src, uint32_t* dst, int n, uint8_t r, uint8_t g, uint8_t b,
              uint8_t a) {
    switch (kind) {
    case Kind::Abgr:
        BlendAbgr(src, dst, n);
        break;
    case Kind::AbgrModulated:
        BlendAbgrModulated(src, dst, n, r, g, b, a);
        break;
    case Kind::Argb:
        BlendArgb(src, dst, n);
        break;
    }
}

void Runs::Find(const uint32_t* texels, int w, int h) {
    runs.clear();
    // `rows` gets h + 1 entries: the runs of row y are those from rows[y] up to, not including,
    // rows[y + 1].
    rows.assign(1, 0);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = texels + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = 0; x < w;) {
            const uint32_t a = row[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            const bool opaque = a == 0xffu;
            int end = x + 1;
            // A run ends at a transparent texel or where opaque meets translucent. Alphas 0, 255,
            // 255, 128, 0 give {1, 2, opaque} and {3, 1, translucent}.
            while (end < w && (row[end] >> 24) != 0 && ((row[end] >> 24) == 0xffu) == opaque)
                ++end;
            runs.push_back({x, end - x, opaque});
            x = end;
        }
        rows.push_back(runs.size());
    }
}

// `x0`, `y0`, `w` and `h` select a part of the piece, whose rows must lie within those indexed;
// `dst` points at the pixel for its top left corner.
void BlendRuns(Kind kind, const uint32_t* texels, int pitch, const Runs& runs, int x0, int y0, int w, int h,
               uint32_t* dst, int dstPitch, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Opaque runs are copied where the blend would give the texels' colours.
    const bool copies = kind != Kind::AbgrModulated;
    const int x1 = x0 + w;
    for (int y = 0; y < h; ++y, dst += dstPitch) {
        const size_t row = static_cast<size_t>(y0 + y);
        const uint32_t* src = texels + row * static_cast<size_t>(pitch);
        for (size_t i = runs.rows[row]; i < runs.rows[row + 1]; ++i) {
            const Runs::Run& run = runs.runs[i];
            // Cuts the run to the wanted columns: a run of 5 from x = 2, with x0 = 4 and w = 2,
            // leaves columns 4 and 5, written from dst + 0.
            const int from = std::max(run.x, x0), to = std::min(run.x + run.n, x1);
            if (to <= from) continue;
            if (run.opaque && copies)
                std::memcpy(dst + (from - x0), src + from, static_cast<size_t>(to - from) * 4);
            else
                BlendRow(kind, src + from, dst + (from - x0), to - from, r, g, b, a);
        }
    }
}

// With `argb` false the source is read as ABGR8888, red in the lowest byte, unlike the rows
// BlendRow takes. Returns false when a surface can't be created or the blit fails.
bool BlendWithSdl(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, uint8_t r,
                  uint8_t g, uint8_t b, uint8_t a, bool argb) {
    // Both surfaces wrap the caller's pixels without copying, so the blit writes straight into
    // `dst` and freeing them leaves the pixels alone. The const_cast only fits SDL's signature;
    // the source is just read.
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
