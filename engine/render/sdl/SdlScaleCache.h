#pragma once

#include "engine/render/sdl/SdlSoftBlend.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace bd {

class Texture;

// Pieces of textures already scaled (and mirrored) to the size they are drawn at. SDL's software
// renderer copies a piece unscaled several times faster than it scales it. A piece is made once it
// was drawn at the same size in two frames, so that a size changing every frame costs nothing extra,
// and dropped when it goes unused for a while. Nearest-texel sampling, as SDL's own scaled copies.
class SdlScaleCache final {
public:
    // Opaque pieces are made in the SDL pixel format `opaqueFormat` (0: the images' own).
    explicit SdlScaleCache(SDL_Renderer* renderer, uint32_t opaqueFormat = 0)
        : renderer_(renderer), opaqueFormat_(opaqueFormat) {}
    ~SdlScaleCache();
    SdlScaleCache(const SdlScaleCache&) = delete;
    SdlScaleCache& operator=(const SdlScaleCache&) = delete;

    // The piece `src` of `texture` scaled to `w` x `h` and mirrored by the SDL flip bits `flip`, or
    // null when it is not kept (yet): then draw it scaled. A piece with some transparency also gives
    // its texels (turned to ARGB8888, `w` a row) and their runs in `blend` when asked; an opaque one
    // gives null.
    struct Blendable {
        const uint32_t* texels = nullptr;
        const SdlSoftBlend::Runs* runs = nullptr;
    };
    SDL_Texture* Find(const Texture& texture, const SDL_Rect& src, int w, int h, int flip,
                      Blendable* blend = nullptr);
    // Ends a frame: drops the pieces unused for a while.
    void EndFrame();
    // Drops every piece (before the renderer goes).
    void Clear();

private:
    using Key = std::tuple<const void*, unsigned, int, int, int, int, int, int, int>;
    struct Entry {
        std::weak_ptr<void> upload; // the texture's upload, to tell a reused address from the same texture
        SDL_Texture* texture = nullptr;
        long lastFrame = 0;
        size_t pixels = 0;
        std::vector<uint32_t> texels; // of a piece with some transparency, in ARGB8888
        SdlSoftBlend::Runs runs;
    };
    void Drop(std::map<Key, Entry>::iterator it);

    SDL_Renderer* renderer_;
    uint32_t opaqueFormat_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
    size_t pixels_ = 0;
};

} // namespace bd
