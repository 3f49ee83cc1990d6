/*
 * Finds how much of a frame's drawing repeats the frame before and keeps a copy of the pixels that
 * repeated start leaves. `Match` comes first each frame: it records the size that `Keep` and
 * `Restore` rely on and drops a kept screen that no longer fits. `Keep` then copies the pixels out
 * and `Restore` copies them back.
 */
#include "engine/render/sdl/SdlStillStart.h"

#include "engine/render/Texture.h"

#include <cstring>

namespace bd {

namespace {

// The command's vertices in drawing order; false when an index is out of range.
bool Resolve(const DrawList& list, const DrawCommand& cmd, std::vector<DrawVertex>& out) {
    out.clear();
    const size_t end =
        std::min<size_t>(static_cast<size_t>(cmd.firstIndex) + cmd.indexCount, list.indices.size());
    for (size_t i = cmd.firstIndex; i < end; ++i) {
        const uint32_t vi = list.indices[i];
        if (vi >= list.vertices.size()) return false;
        out.push_back(list.vertices[vi]);
    }
    return true;
}

bool SameVertices(const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b) {
    // The empty case is settled first because `memcmp` must not be given a null `data()`.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(DrawVertex)) == 0);
}

} // namespace

size_t SdlStillStart::Match(const DrawList& list, uint32_t clear, int w, int h) {
    const bool sameScreen = clear == clear_ && w == w_ && h == h_;
    if (!sameScreen) keptCommands_ = 0;
    clear_ = clear;
    w_ = w;
    h_ = h;
    next_.clear();
    size_t same = 0, vertices = 0;
    bool matching = sameScreen;
    // The bound moves with `same`: if commands 0 and 1 match and 2 differs, commands 2 to 5 are
    // still remembered, so up to six can match next frame.
    for (size_t i = 0; i < list.commands.size() && i < same + kExtra; ++i) {
        const DrawCommand& cmd = list.commands[i];
        Command c;
        c.texture = cmd.texture.get();
        if (cmd.texture) {
            c.upload = cmd.texture->backendHandle;
            c.version = cmd.texture->version;
        }
        c.blend = cmd.blend;
        c.clip = cmd.clip;
        if (!Resolve(list, cmd, c.vertices)) break;
        vertices += c.vertices.size();
        if (vertices > kMaxVertices) break;
        if (matching && i < last_.size()) {
            const Command& l = last_[i];
            // A texture without a live upload does not match; the weak pointer tells a replaced
            // upload from the old one even at a reused address.
            const bool sameTexture =
                l.texture == c.texture && l.version == c.version &&
                (!c.texture || (cmd.texture->backendHandle && l.upload.lock() == cmd.texture->backendHandle));
            matching =
                sameTexture && l.blend == c.blend && l.clip == c.clip && SameVertices(l.vertices, c.vertices);
        } else {
            matching = false;
        }
        if (matching) same = i + 1;
        next_.push_back(std::move(c));
    }
    std::swap(last_, next_);
    // A kept screen holding 5 commands is useless when only 3 match, since the changed ones are
    // already in its pixels.
    if (keptCommands_ > same) keptCommands_ = 0;
    return same;
}

void SdlStillStart::Restore(SDL_Surface* screen) const {
    const size_t row = static_cast<size_t>(w_) * 4;
    for (int y = 0; y < h_; ++y)
        std::memcpy(static_cast<uint8_t*>(screen->pixels) + static_cast<size_t>(y) * screen->pitch,
                    screen_.data() + static_cast<size_t>(y) * w_, row);
}

void SdlStillStart::Keep(SDL_Surface* screen, size_t commands) {
    // Cleared first, so a screen of another size leaves nothing kept.
    keptCommands_ = 0;
    if (screen->w != w_ || screen->h != h_) return;
    screen_.resize(static_cast<size_t>(w_) * static_cast<size_t>(h_));
    const size_t row = static_cast<size_t>(w_) * 4;
    for (int y = 0; y < h_; ++y)
        std::memcpy(screen_.data() + static_cast<size_t>(y) * w_,
                    static_cast<const uint8_t*>(screen->pixels) + static_cast<size_t>(y) * screen->pitch,
                    row);
    keptCommands_ = commands;
}

} // namespace bd
