#include "engine/render/sdl/SdlScaleCache.h"

#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace bd {

namespace {

// Frames a piece may go unused before it is dropped.
constexpr long kKeepFrames = 120;
// All pieces together stay under this many pixels (16 MB).
constexpr size_t kMaxPixels = 4u << 20;
// Larger pieces are never kept.
constexpr size_t kMaxPiecePixels = 1u << 20;
// Pieces seen or kept.
constexpr size_t kMaxEntries = 4096;

} // namespace

SdlScaleCache::~SdlScaleCache() {
    Clear();
}

void SdlScaleCache::Drop(std::map<Key, Entry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    pixels_ -= it->second.pixels;
    entries_.erase(it);
}

void SdlScaleCache::Clear() {
    while (!entries_.empty())
        Drop(entries_.begin());
    pixels_ = 0;
}

void SdlScaleCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastFrame > kKeepFrames || it->second.upload.expired()) Drop(it);
        it = next;
    }
}

SDL_Texture* SdlScaleCache::Find(const Texture& t, const SDL_Rect& src, int w, int h, int flip,
                                 Blendable* blend) {
    if (blend) *blend = {};
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (!t.backendHandle || w <= 0 || h <= 0 || pixels > kMaxPiecePixels) return nullptr;
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > t.width() ||
        src.y + src.h > t.height())
        return nullptr;
    Key key{t.backendHandle.get(), t.version, src.x, src.y, src.w, src.h, w, h, flip};
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.upload.lock() != t.backendHandle) {
        Drop(it); // a new texture at the address of a dropped one
        it = entries_.end();
    }
    if (it == entries_.end()) {
        if (entries_.size() >= kMaxEntries) return nullptr;
        entries_.emplace(key, Entry{t.backendHandle, nullptr, frame_, 0, {}, {}});
        return nullptr;
    }
    Entry& e = it->second;
    if (e.texture || e.lastFrame == frame_) {
        e.lastFrame = frame_;
        if (blend && e.texture && !e.texels.empty()) *blend = {e.texels.data(), &e.runs};
        return e.texture;
    }
    // Seen in an earlier frame: make it.
    e.lastFrame = frame_;
    // A piece with transparency keeps its texels beside its texture: twice the pixels.
    if (pixels_ + 2 * pixels > kMaxPixels) return nullptr;
    // SDL's scaled copies step through the source in 16.16 fixed point from half a step in.
    const int incx = (src.w << 16) / w, incy = (src.h << 16) / h;
    std::vector<uint32_t> out(pixels);
    const Image& image = t.image();
    uint32_t posy = static_cast<uint32_t>(incy / 2);
    for (int y = 0; y < h; ++y, posy += static_cast<uint32_t>(incy)) {
        const int sy = src.y + static_cast<int>(posy >> 16);
        const int oy = (flip & SDL_FLIP_VERTICAL) ? h - 1 - y : y;
        uint32_t* row = out.data() + static_cast<size_t>(oy) * static_cast<size_t>(w);
        uint32_t posx = static_cast<uint32_t>(incx / 2);
        for (int x = 0; x < w; ++x, posx += static_cast<uint32_t>(incx)) {
            const int ox = (flip & SDL_FLIP_HORIZONTAL) ? w - 1 - x : x;
            row[ox] = image.at(src.x + static_cast<int>(posx >> 16), sy);
        }
    }
    // An opaque piece takes the screen's format, so that copying it converts no pixel.
    const bool solid =
        opaqueFormat_ && std::all_of(out.begin(), out.end(), [](uint32_t p) { return (p >> 24) == 0xffu; });
    const uint32_t format = solid ? opaqueFormat_ : uint32_t{SDL_PIXELFORMAT_ABGR8888};
    SDL_Texture* tex = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) return nullptr;
    if (solid) {
        std::vector<uint32_t> converted(out.size());
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, out.data(), w * 4, format, converted.data(), w * 4);
        SDL_UpdateTexture(tex, nullptr, converted.data(), w * 4);
    } else {
        SDL_UpdateTexture(tex, nullptr, out.data(), w * 4);
        for (uint32_t& texel : out)
            texel = SdlSoftBlend::Swizzle(texel);
        e.runs.Find(out.data(), w, h);
        e.texels = std::move(out);
        if (blend) *blend = {e.texels.data(), &e.runs};
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    e.texture = tex;
    e.pixels = e.texels.empty() ? pixels : 2 * pixels;
    pixels_ += e.pixels;
    return tex;
}

} // namespace bd
