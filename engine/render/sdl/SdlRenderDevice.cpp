#include "engine/render/sdl/SdlRenderDevice.h"

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bd {

namespace {

// An SDL texture made from a Texture; released with its renderer once that is gone.
struct SdlUpload {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<void> owner;
    ~SdlUpload() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }
};

SDL_BlendMode ToSdl(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

uint8_t ToByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

} // namespace

SdlRenderDevice::SdlRenderDevice() = default;

SdlRenderDevice::~SdlRenderDevice() { Shutdown(); }

void SdlRenderDevice::Shutdown() {
    token_.reset(); // uploads stop owning their SDL textures; the renderer frees them
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoInited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInited_ = false;
    Screen::resolutionRequest = nullptr;
}

bool SdlRenderDevice::Init(const RenderDeviceConfig& config) {
    Shutdown();
    offscreen_ = config.offscreen;
    if (offscreen_) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Pictures are read back from memory: presenting through GL only costs time.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start video: ") + SDL_GetError());
        return false;
    }
    videoInited_ = true;
    // A window nobody can see is no window: SDL falls back to these drivers when there is no display.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!offscreen_ && (driver == "offscreen" || driver == "dummy")) {
        Log::Error("Cannot open a window: no display (video driver " + driver + ")");
        Shutdown();
        return false;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullScreen && !offscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = std::max(1, config.width), h = std::max(1, config.height);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    if (!offscreen_) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (config.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        Log::Error(std::string("Cannot make a renderer: ") + SDL_GetError());
        Shutdown();
        return false;
    }
    token_ = std::make_shared<Token>();
    Screen::fullScreen = config.fullScreen && !offscreen_;
    Screen::resolutionRequest = [this](int rw, int rh, bool full) { RequestResolution(rw, rh, full); };
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    Log::Info(std::string("Renderer: ") + (info.name ? info.name : "?") + " on " + SDL_GetCurrentVideoDriver());
    SyncScreen();
    return true;
}

unsigned SdlRenderDevice::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void SdlRenderDevice::SyncScreen() {
    if (!renderer_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) Screen::SetSize(w, h);
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0) display = 0;
    float ddpi = 0;
    Screen::dpi = SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 ? ddpi : 0.0f;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) Screen::currentResolution = {mode.w, mode.h, mode.refresh_rate};
    Screen::resolutions.clear();
    int modes = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < modes; ++i)
        if (SDL_GetDisplayMode(display, i, &mode) == 0) {
            Resolution r{mode.w, mode.h, mode.refresh_rate};
            if (std::find(Screen::resolutions.begin(), Screen::resolutions.end(), r) == Screen::resolutions.end())
                Screen::resolutions.push_back(r);
        }
    Screen::fullScreen = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void* SdlRenderDevice::Upload(Texture& t) {
    if (t.image.empty()) return nullptr;
    auto* up = static_cast<SdlUpload*>(t.backendHandle.get());
    bool mine = up && up->owner.lock().get() == token_.get();
    if (mine && t.backendVersion == t.version) return up->texture;
    int w = t.image.width, h = t.image.height;
    if (!mine || !up->texture) {
        auto fresh = std::make_shared<SdlUpload>();
        fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!fresh->texture) {
            Log::Error("Cannot upload texture " + t.name + ": " + SDL_GetError());
            return nullptr;
        }
        fresh->owner = token_;
        t.backendHandle = fresh;
        up = fresh.get();
    } else {
        int tw = 0, th = 0;
        SDL_QueryTexture(up->texture, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            t.backendHandle.reset();
            t.backendVersion = ~0u;
            return Upload(t);
        }
    }
    SDL_UpdateTexture(up->texture, nullptr, t.image.pixels.data(), w * 4);
    SDL_SetTextureScaleMode(up->texture, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    t.backendVersion = t.version;
    return up->texture;
}

void SdlRenderDevice::BeginFrame(const Color& clear) {
    if (!renderer_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::Draw(const DrawList& list) {
    if (!renderer_) return;
    std::vector<SDL_Vertex> verts;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.indexCount == 0) continue;
        if (cmd.clip) {
            SDL_Rect r{static_cast<int>(std::floor(cmd.clip->x)), static_cast<int>(std::floor(cmd.clip->y)),
                       static_cast<int>(std::ceil(cmd.clip->width)), static_cast<int>(std::ceil(cmd.clip->height))};
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* tex = cmd.texture ? static_cast<SDL_Texture*>(Upload(*cmd.texture)) : nullptr;
        if (tex) SDL_SetTextureBlendMode(tex, ToSdl(cmd.blend));
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(cmd.blend));
        verts.clear();
        uint32_t end = std::min<uint32_t>(cmd.firstIndex + cmd.indexCount, static_cast<uint32_t>(list.indices.size()));
        for (uint32_t i = cmd.firstIndex; i < end; ++i) {
            uint32_t vi = list.indices[i];
            if (vi >= list.vertices.size()) continue;
            const DrawVertex& v = list.vertices[vi];
            verts.push_back({{v.pos.x, v.pos.y},
                             {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                             {v.uv.x, v.uv.y}});
        }
        verts.resize(verts.size() / 3 * 3);
        if (!verts.empty())
            SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::optional<Image> SdlRenderDevice::ReadPixels() {
    if (!renderer_) return std::nullopt;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    Image img(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Cannot read pixels: ") + SDL_GetError());
        return std::nullopt;
    }
    return img;
}

void SdlRenderDevice::EndFrame() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

std::optional<Image> SdlRenderDevice::RenderToImage(const DrawList& list, int w, int h, const Color& clear) {
    if (!renderer_ || w <= 0 || h <= 0 || !SDL_RenderTargetSupported(renderer_)) return std::nullopt;
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return std::nullopt;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
    Draw(list);
    Image img(w, h);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(target);
    if (!ok) return std::nullopt;
    return img;
}

void SdlRenderDevice::RequestResolution(int w, int h, bool full) {
    if (!window_) return;
    if (offscreen_) full = false;
    SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!full && w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
}

} // namespace bd
