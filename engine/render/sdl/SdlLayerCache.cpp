/*
 * Remembers large triangle runs by texture, version, upload and exact vertices, and replaces their
 * drawing with a copy of a picture. Draw records a new run and declines it; when the run returns
 * in the next frame, MakePicture renders it to a target texture and ReadPicture keeps its pixels
 * in memory. BlendPicture then writes those onto the window's surface, or SDL copies the texture
 * when that is not possible. EndFrame advances the counter that ages are measured by, so it has to
 * run once a frame.
 */
#include "engine/render/sdl/SdlLayerCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bd {

SdlLayerCache::~SdlLayerCache() {
    Clear();
}

// Forgets only the picture; the run's key and vertices stay for the caller to replace or erase.
void SdlLayerCache::DropPicture(Entry& e) {
    if (e.picture) SDL_DestroyTexture(e.picture);
    e.picture = nullptr;
    e.texels.clear();
    e.runs = {};
}

void SdlLayerCache::Clear() {
    for (Entry& e : entries_)
        DropPicture(e);
    entries_.clear();
}

void SdlLayerCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A run last drawn in frame 10 survives up to frame 130 and goes at 131. An expired upload
        // goes at once, since its texture may already be destroyed.
        if (frame_ - it->lastFrame > kKeepFrames || it->upload.expired()) {
            DropPicture(*it);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlLayerCache::Draw(SDL_Texture* texture, const std::shared_ptr<void>& upload, unsigned version,
                         const SDL_Vertex* vertices, size_t count, SDL_Surface* screen) {
    // 767 vertices make 255 whole triangles and are declined; 768 make 256 and go on.
    if (!texture || !upload || count / 3 < kMinTriangles) return false;
    const auto same_texture = [&](const Entry& e) {
        // The texture's address alone is not enough: a new texture may get the address of a freed
        // one, but not its upload.
        return e.texture == texture && e.version == version && e.upload.lock() == upload;
    };
    Entry* match = nullptr;
    // Vertices are compared byte for byte, and only after the counts agree, so the comparison
    // stays inside both arrays.
    for (Entry& e : entries_)
        if (same_texture(e) && e.vertices.size() == count &&
            std::memcmp(e.vertices.data(), vertices, count * sizeof(SDL_Vertex)) == 0) {
            match = &e;
            break;
        }
    if (!match) {
        // A run that changed takes the place of one with the same texture not drawn this frame.
        Entry* slot = nullptr;
        // Sparing entries already drawn this frame lets several runs with one texture live side by
        // side instead of evicting each other.
        for (Entry& e : entries_)
            if (same_texture(e) && e.lastFrame != frame_) {
                slot = &e;
                break;
            }
        if (!slot) {
            if (entries_.size() >= kMaxEntries) return false;
            slot = &entries_.emplace_back();
        }
        DropPicture(*slot);
        slot->texture = texture;
        slot->upload = upload;
        slot->version = version;
        slot->vertices.assign(vertices, vertices + count);
        slot->lastFrame = frame_;
        return false;
    }
    // A run first seen in frame 5 gets its picture in frame 6, but not when it comes back only in
    // frame 7. After a failed attempt the frame is still noted, so the next frame tries again.
    if (!match->picture && (match->lastFrame != frame_ - 1 || !MakePicture(*match))) {
        match->lastFrame = frame_;
        return false;
    }
    match->lastFrame = frame_;
    if (screen && !match->texels.empty() && match->x + match->w <= screen->w &&
        match->y + match->h <= screen->h) {
        BlendPicture(*match, screen);
        return true;
    }
    const SDL_Rect dst{match->x, match->y, match->w, match->h};
    SDL_RenderCopy(renderer_, match->picture, nullptr, &dst);
    return true;
}

void SdlLayerCache::ReadPicture(Entry& e) {
    e.texels.assign(static_cast<size_t>(e.w) * static_cast<size_t>(e.h), 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, e.texels.data(), e.w * 4) != 0) {
        // Empty texels send Draw to the SDL copy instead.
        e.texels.clear();
        return;
    }
    e.runs.Find(e.texels.data(), e.w, e.h);
}

void SdlLayerCache::BlendPicture(const Entry& e, SDL_Surface* screen) const {
    // What SDL was asked to draw before goes first.
    SDL_RenderFlush(renderer_);
    // The pitch counts bytes, but the pointer steps in 32-bit pixels.
    const int pitch = screen->pitch / 4;
    uint32_t* dst = static_cast<uint32_t*>(screen->pixels) + static_cast<size_t>(e.y) * pitch + e.x;
    SdlSoftBlend::BlendRuns(SdlSoftBlend::Kind::Argb, e.texels.data(), e.w, e.runs, 0, 0, e.w, e.h, dst,
                            pitch);
}

bool SdlLayerCache::MakePicture(Entry& e) {
    float minX = e.vertices[0].position.x, maxX = minX;
    float minY = e.vertices[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : e.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return false;
    // Whole pixels around the triangles, one to spare, inside the screen.
    if (!(std::fabs(minX) < 1e6f && std::fabs(maxX) < 1e6f && std::fabs(minY) < 1e6f &&
          std::fabs(maxY) < 1e6f))
        return false;
    // With minX 10.4 and maxX 20.2 the picture covers columns 9 to 21. The bounds are known to be
    // finite and small here, so the casts to int are defined.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    const int x1 = std::min(outW, static_cast<int>(std::ceil(maxX)) + 1);
    const int y1 = std::min(outH, static_cast<int>(std::ceil(maxY)) + 1);
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_Texture* picture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, x1 - x0, y1 - y0);
    if (!picture) return false;
    // Moved by whole pixels, the triangles cover the same pixels and sample the same texels.
    std::vector<SDL_Vertex> moved = e.vertices;
    for (SDL_Vertex& v : moved) {
        v.position.x -= static_cast<float>(x0);
        v.position.y -= static_cast<float>(y0);
    }
    // The caller's draw state is saved here and put back below, whether or not the drawing works.
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, picture) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        ok = SDL_RenderGeometry(renderer_, e.texture, moved.data(), static_cast<int>(moved.size()), nullptr,
                                0) == 0;
        // ReadPicture needs the size already set and the picture still the render target, so it
        // runs before the previous target returns.
        e.w = x1 - x0;
        e.h = y1 - y0;
        if (ok) ReadPicture(e);
        SDL_SetRenderTarget(renderer_, previous);
    }
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    if (!ok) {
        SDL_DestroyTexture(picture);
        return false;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
    e.picture = picture;
    e.x = x0;
    e.y = y0;
    e.w = x1 - x0;
    e.h = y1 - y0;
    return true;
}

} // namespace bd
