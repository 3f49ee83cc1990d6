#pragma once

#include "engine/render/RenderDevice.h"

#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace bd {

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
    std::optional<Image> RenderToImage(const DrawList& list, int width, int height, const Color& clear) override;
    void RequestResolution(int width, int height, bool fullScreen) override;

    SDL_Window* window() const { return window_; }
    // The SDL id of the window, for matching window events.
    unsigned windowId() const;

private:
    struct Token {};
    void Shutdown();
    void* Upload(Texture& texture);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool offscreen_ = false;
    bool videoInited_ = false;
    // Texture uploads made by this device hold a weak reference to it; they stay valid while it lives.
    std::shared_ptr<Token> token_;
};

} // namespace bd
