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

} // namespace bd
