#pragma once

#include "engine/render/DrawList.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace bd {

// The first commands of a frame's first list on the screen that are drawn exactly as in the frame
// before (a still field and road under moving balls): the screen they leave is kept once they were
// the same in two frames in a row, and copied back in place of clearing and drawing them again.
// Commands are the same when their texture (and its version), blend, clip and every vertex are.
class SdlStillStart final {
public:
    // Compares the commands of `list`, drawn onto a `w` x `h` screen cleared to `clear`, with the
    // last frame's and remembers them for the next; answers how many at the start are the same.
    size_t Match(const DrawList& list, uint32_t clear, int w, int h);
    // The commands the kept screen holds drawn (0: none kept).
    size_t kept() const { return keptCommands_; }
    // Copies the kept screen onto `screen`.
    void Restore(SDL_Surface* screen) const;
    // Keeps `screen` as it is after the first `commands` commands.
    void Keep(SDL_Surface* screen, size_t commands);
    void Drop() { keptCommands_ = 0; }

private:
    struct Command {
        const void* texture = nullptr;
        std::weak_ptr<void> upload;
        unsigned version = 0;
        BlendMode blend = BlendMode::Alpha;
        std::optional<Rect> clip;
        std::vector<DrawVertex> vertices;
    };
    // Commands remembered past the first that differs, so that a start growing shows next frame.
    static constexpr size_t kExtra = 4;
    // Vertices remembered at most.
    static constexpr size_t kMaxVertices = 1u << 16;

    std::vector<Command> last_, next_;
    uint32_t clear_ = 0;
    int w_ = 0, h_ = 0;
    std::vector<uint32_t> screen_;
    size_t keptCommands_ = 0;
};

} // namespace bd
