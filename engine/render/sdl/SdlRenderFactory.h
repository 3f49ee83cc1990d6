#pragma once

#include "engine/render/RenderDevice.h"

#include <memory>
#include <string>

namespace bd {

// The SDL render device, not yet initialised (`Init` opens its window or offscreen surface).
std::unique_ptr<RenderDevice> MakeSdlRenderDevice();

// The name of the SDL renderer drawing for `device` ("software", "opengl", ...); empty when
// `device` is no initialised SDL device.
std::string SdlRendererName(const RenderDevice& device);

// Whether `device`, an SDL device on the software renderer, blends pictures with transparency onto
// the screen itself (the default: the same bytes as SDL's copies, sooner) or leaves every copy to SDL.
void SetSdlBlendsOnScreen(RenderDevice& device, bool on);

} // namespace bd
