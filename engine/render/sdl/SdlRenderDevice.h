#pragma once

#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/SdlScaleCache.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bd {

class SdlLayerCache;
class SdlScaleCache;
class SdlStillStart;
class Texture;

// Draws draw lists in an SDL window through SDL_Renderer and SDL_RenderGeometry. With `offscreen`
// set it uses SDL's offscreen video driver and the software renderer (pictures without a display).
class SdlRenderDevice final : public RenderDevice {
public:
    SdlRenderDevice();
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    bool Init(const RenderDeviceConfig& config) override;
    const char* name() const override { return offscreen_ ? "sdl-offscreen" : "sdl"; }
    void SyncScreen() override;
    void BeginFrame(const Color& clear) override;
    void Draw(const DrawList& list) override;
    std::optional<Image> ReadPixels() override;
    void EndFrame() override;
    bool SupportsRenderTargets() const override;
    std::optional<Image> RenderToImage(const DrawList& list, int width, int height,
                                       const Color& clear) override;
    void RequestResolution(int width, int height, bool fullScreen) override;
    bool SetVSync(bool on) override;

    SDL_Window* window() const { return window_; }
    void SetBlendsOnScreen(bool on) { blendsOnScreen_ = on; }
    // The SDL id of the window, for matching window events.
    unsigned windowId() const;

private:
    struct Token {};
    void Shutdown();
    // The SDL texture of `texture`, uploaded when new or changed; `opaque` tells whether every pixel is.
    void* Upload(Texture& texture, bool* opaque = nullptr);
    // Clears the screen to the frame's colour if it still waits for it.
    void ClearScreen();
    // The window's surface when the software renderer draws straight onto it, whole and unscaled.
    SDL_Surface* DirectScreen();
    // Alpha blends a `w` x `h` piece onto the screen at x, y, modulated by `color` and cut to `clip`,
    // after what SDL was asked to draw before: the colours SDL's copy of it gives.
    void BlendOnScreen(const SdlScaleCache::Blendable& piece, int x, int y, int w, int h,
                       const SDL_Color& color, const SDL_Rect* clip);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool offscreen_ = false;
    bool videoInited_ = false;
    bool software_ = false;
    // Rectangles go to SDL as copies and fills rather than triangles (software renderer only).
    bool copyQuads_ = false;
    // Pieces with transparency are blended onto the window's surface here rather than by SDL.
    bool blendsOnScreen_ = true;
    // SDL pixel format of opaque uploads; 0 keeps every upload in the images' own format.
    uint32_t opaqueFormat_ = 0;
    // The Screen::sleepTimeout last handed to SDL's screen-saver switch; none yet.
    int appliedSleepTimeout_ = 0;
    bool sleepApplied_ = false;
    std::vector<SDL_Vertex> vertices_;
    // Scaled copies for the software renderer.
    std::unique_ptr<SdlScaleCache> scaled_;
    // Pictures of large runs of opaque triangles that stay the same (software renderer only).
    std::unique_ptr<SdlLayerCache> layers_;
    // The frame's still start, kept from the frame before (software renderer only).
    std::unique_ptr<SdlStillStart> still_;
    // The frame's clear colour, and whether the screen still waits for it.
    SDL_Color clear_{0, 0, 0, 255};
    bool clearPending_ = false;
    // Texture uploads made by this device hold a weak reference to it; they stay valid while it lives.
    std::shared_ptr<Token> token_;
};

} // namespace bd
