#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bd {

// Alpha blending of pictures onto a screen in SDL's XRGB8888 layout, giving the colours SDL's own
// software blits of the same kind give, faster: a picture's clear texels are skipped row by row and
// its opaque runs copied. Texels are in SDL's ARGB8888 layout (the screen's, with alpha); a picture
// that SDL holds in ABGR8888 (red in the low byte) is turned with `Swizzle` first. The screen's
// unused top byte is left as it comes: nothing reads it back.
namespace SdlSoftBlend {

// An ABGR8888 texel in ARGB8888.
inline uint32_t Swizzle(uint32_t abgr) {
    return (abgr & 0xff00ff00u) | ((abgr & 0xffu) << 16) | ((abgr >> 16) & 0xffu);
}

// How SDL blends a picture of the kind onto the screen.
enum class Kind {
    Abgr,          // an ABGR8888 picture, unmodulated: SDL's per-pixel alpha blit
    AbgrModulated, // an ABGR8888 picture with colour or alpha modulation
    Argb,          // an ARGB8888 picture, unmodulated
};

// `n` texels onto `n` screen pixels; r, g, b, a modulate (each 0..255) for AbgrModulated only.
void BlendRow(Kind kind, const uint32_t* src, uint32_t* dst, int n, uint8_t r = 255, uint8_t g = 255,
              uint8_t b = 255, uint8_t a = 255);

// A picture's texels that are not clear, row by row: runs of opaque texels and of partly clear ones.
struct Runs {
    struct Run {
        int x = 0, n = 0;
        bool opaque = false;
    };
    std::vector<Run> runs;
    std::vector<size_t> rows; // each row's first run, then the end

    // Finds the runs of a `w` x `h` picture of ARGB8888 texels, `w` a row.
    void Find(const uint32_t* texels, int w, int h);
};

// The part x0 <= x < x0 + w, y0 <= y < y0 + h of a picture (`texels` with its `runs`, `pitch`
// texels a row) onto the screen pixels at `dst` (rows `dstPitch` pixels apart), as BlendRow would.
void BlendRuns(Kind kind, const uint32_t* texels, int pitch, const Runs& runs, int x0, int y0, int w, int h,
               uint32_t* dst, int dstPitch, uint8_t r = 255, uint8_t g = 255, uint8_t b = 255,
               uint8_t a = 255);

// SDL's own blit of the same: `w` x `h` ABGR8888 texels (ARGB8888 with `argb`) onto the screen
// pixels, modulated by r, g, b, a; to compare with.
bool BlendWithSdl(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, uint8_t r,
                  uint8_t g, uint8_t b, uint8_t a, bool argb = false);

} // namespace SdlSoftBlend

} // namespace bd
