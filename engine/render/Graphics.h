#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

#include <memory>
#include <optional>

namespace bd {

class Camera;

// The frame's drawing: the chosen device and the three draw lists of a frame, drawn in this order:
// the cameras, the immediate-mode GUI, the cameras drawn after the GUI.
class Graphics final {
public:
    // Chooses the device (once, at start-up; tests may swap it). Null leaves the game without drawing.
    static void SetDevice(std::unique_ptr<RenderDevice> device);
    static RenderDevice* device();

    // The GUI appends to this during the GUI phase of a frame; cleared after the frame is drawn.
    static DrawList& GuiList();
    // Filled by the scene renderer in the render phase; kept until the next frame for inspection.
    static DrawList& SceneList();
    static DrawList& OverlayList();

    // Renders the cameras, draws the three lists on the device and presents. Runs in the render phase
    // of every frame (hooked in by SetDevice or the first use of a list).
    static void RenderFrame();

    // Keeps the pixels of the next drawn frame; TakeCapture answers them once (none if the device keeps
    // no pixels or no frame was drawn since).
    static void RequestCapture();
    static std::optional<Image> TakeCapture();

    // Whether the device can render a camera into a texture.
    static bool SupportsRenderTargets();
    // Draws one camera into a picture of `width` x `height` pixels, away from the screen.
    static std::optional<Image> RenderCameraToImage(Camera& camera, int width, int height);

    // Frames the display refreshes between two presented frames: 0 switches vertical sync off, more
    // than 0 on; a change reaches the device with the next frame.
    static int vSyncCount;

    // Colour under everything (where no camera clears).
    static Color clearColor;
    // Frames the device has drawn.
    static int framesDrawn;

private:
    static void EnsureHook();
};

} // namespace bd
