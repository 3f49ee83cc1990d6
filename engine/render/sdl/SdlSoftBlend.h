#pragma once

#include <cstdint>

namespace bd {

// Alpha blending of pictures in SDL's ABGR8888 layout (red in the low byte) onto a screen in its
// XRGB8888 layout, giving the same bytes as SDL's own software blits of the same kind, faster:
// fully clear texels leave the screen as it is and fully opaque ones are copied.
namespace SdlSoftBlend {

// `w` x `h` texels from `src` (rows `srcPitch` texels apart) onto `dst` (rows `dstPitch` pixels apart),
// no colour or alpha modulation: as SDL's per-pixel alpha blit between these layouts (the colour
// bytes; the screen's unused top byte, which SDL also changes and nothing reads, is kept).
void Blend(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h);

// The same with the texels' colour scaled by r, g, b and their alpha by a (each 0..255, not all 255):
// as SDL's modulating alpha blit between these layouts.
void BlendModulated(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, uint8_t r,
                    uint8_t g, uint8_t b, uint8_t a);

// As Blend, from texels in SDL's ARGB8888 layout (the screen's own, with alpha).
void BlendArgb(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h);

// SDL's own blit of the same (modulation 255 255 255 255: none; `argb` for texels in ARGB8888), to
// compare with.
bool BlendWithSdl(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h, uint8_t r,
                  uint8_t g, uint8_t b, uint8_t a, bool argb = false);

} // namespace SdlSoftBlend

} // namespace bd
