#pragma once

#include "engine/render/sdl/SdlSoftBlend.h"

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace bd {

// Large runs of opaque triangles that stay the same frame after frame (a road band on a still
// field), drawn once into a picture of their own and copied from it afterwards: SDL's software
// renderer fills triangles pixel by pixel far slower than it copies. A run gets its picture once
// it was drawn the same in two frames in a row, and loses it when it goes unused for a while.
// The triangles are drawn into the picture exactly as onto the screen, moved by whole pixels;
// pixels they leave uncovered stay fully transparent.
class SdlLayerCache final {
public:
    explicit SdlLayerCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlLayerCache();
    SdlLayerCache(const SdlLayerCache&) = delete;
    SdlLayerCache& operator=(const SdlLayerCache&) = delete;

    // Runs with fewer triangles are always drawn directly.
    static constexpr size_t kMinTriangles = 256;

    // Draws `count` vertices of triangles with `texture` (set to draw unblended) onto the screen,
    // unclipped, from the run's picture when there is one; answers false when the caller is to
    // draw them itself. `upload` and `version` tell the texture's picture apart from an earlier.
    // With `screen`, the window's surface the renderer draws on unscaled, the picture is blended
    // onto it here, a row's clear pixels skipped and its opaque ones copied, as SDL would blend it.
    bool Draw(SDL_Texture* texture, const std::shared_ptr<void>& upload, unsigned version,
              const SDL_Vertex* vertices, size_t count, SDL_Surface* screen = nullptr);
    // Ends a frame: drops the runs unused for a while.
    void EndFrame();
    // Drops every picture (before the renderer goes).
    void Clear();

private:
    struct Entry {
        SDL_Texture* texture = nullptr; // the triangles' texture
        std::weak_ptr<void> upload;
        unsigned version = 0;
        std::vector<SDL_Vertex> vertices;
        SDL_Texture* picture = nullptr;
        int x = 0, y = 0, w = 0, h = 0; // where the picture lies on the screen
        long lastFrame = 0;
        // The picture's pixels (ARGB8888, `w` a row) and its runs that are not clear.
        std::vector<uint32_t> texels;
        SdlSoftBlend::Runs runs;
    };
    bool MakePicture(Entry& e);
    // Reads the picture back and finds its rows' runs (nothing when it cannot be read).
    void ReadPicture(Entry& e);
    void BlendPicture(const Entry& e, SDL_Surface* screen) const;
    static void DropPicture(Entry& e);

    static constexpr size_t kMaxEntries = 8;
    // Frames a run may go unused before its picture is dropped.
    static constexpr long kKeepFrames = 120;

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    long frame_ = 0;
};

} // namespace bd
