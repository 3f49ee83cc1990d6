/*
 * Prepares an SDL render device for offscreen drawing without vsync and hands it to Graphics only
 * once Init succeeds; after a failure the new device is simply freed.
 */
#include "tests/support/OffscreenDevice.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/SdlRenderFactory.h"

#include <memory>

namespace bd::test {

bool UseOffscreenDevice(int width, int height) {
    std::unique_ptr<RenderDevice> device = MakeSdlRenderDevice();
    RenderDeviceConfig cfg;
    cfg.offscreen = true;
    cfg.width = width;
    cfg.height = height;
    cfg.vsync = false;
    if (!device->Init(cfg)) return false;
    Graphics::SetDevice(std::move(device));
    return true;
}

} // namespace bd::test
