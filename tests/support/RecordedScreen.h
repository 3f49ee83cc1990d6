#pragma once

#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"

#include <memory>

namespace bd::test {

// A recording device of `width` x `height` draws the frames from now on; answers it.
inline RecordingRenderDevice* UseRecordingDevice(int width = 1024, int height = 768) {
    auto rec = std::make_unique<RecordingRenderDevice>();
    RecordingRenderDevice* device = rec.get();
    device->Init({"t", width, height});
    Graphics::SetDevice(std::move(rec));
    return device;
}

// The GUI is presented as in the game, with the real fonts, so texts have their measured sizes.
inline void UseGameGui() {
    GUIPresenter::Install();
    GUIText::SetBackend(MakeSdlFontBackend());
}

} // namespace bd::test
