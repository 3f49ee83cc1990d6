#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"

#include <optional>
#include <string>

namespace bd {

class DrawList;

// How the window (or offscreen surface) is made.
struct RenderDeviceConfig {
    std::string title = "Beadline";
    int width = 1024;
    int height = 768;
    bool fullScreen = false;
    bool resizable = true;
    // No window on a display: SDL's offscreen driver with the software renderer.
    bool offscreen = false;
    bool vsync = true;
};

// Where draw lists end up: a window (SDL) or a recording for tests. One device is chosen at start-up.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Makes the window or surface; false (with the reason logged) when it cannot.
    virtual bool Init(const RenderDeviceConfig& config) = 0;
    virtual const char* name() const = 0;
    // Reports the drawable size, density and modes to Screen. Called before each frame.
    virtual void SyncScreen() = 0;

    // A frame: begin (clear), any number of draw lists in order, optional read-back, end (present).
    virtual void BeginFrame(const Color& clear) = 0;
    virtual void Draw(const DrawList& list) = 0;
    // The pixels drawn so far in this frame; none when the device keeps no pixels.
    virtual std::optional<Image> ReadPixels() = 0;
    virtual void EndFrame() = 0;

    // Whether RenderToImage can draw into a texture here.
    virtual bool SupportsRenderTargets() const = 0;
    // Draws one list into a picture of its own, away from the screen; none when the device cannot.
    virtual std::optional<Image> RenderToImage(const DrawList& list, int width, int height,
                                               const Color& clear) = 0;
    // Resizes the window and switches full screen.
    virtual void RequestResolution(int width, int height, bool fullScreen) = 0;
    // Waits for the display's refresh before presenting, or not; answers whether the device did it.
    virtual bool SetVSync(bool /*on*/) { return false; }
};

} // namespace bd
