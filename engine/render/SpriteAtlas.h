#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bd {

// One picture of an atlas. Trimmed frames keep the size of the untrimmed picture and where the kept
// rectangle sat in it, so a trimmed sprite stays in place.
struct SpriteFrame {
    std::string name;
    Rect rect;              // pixels on the atlas texture (origin top-left)
    Vec2 sourceSize;        // untrimmed size in pixels
    Vec2 trimOffset;        // top-left of `rect` inside the untrimmed picture, pixels
    Vec2 pivot{0.5f, 0.5f}; // normalised in the untrimmed picture, origin bottom-left
    float pixelsPerUnit = 100;
};

// A texture cut into named frames; shared by every sprite that shows one of them.
class SpriteAtlas final {
public:
    SpriteAtlas(std::string name, TexturePtr texture)
        : name_(std::move(name)), texture_(std::move(texture)) {}
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }

    // Adds a frame and answers its index; a repeated name keeps the first frame for look-ups.
    int AddFrame(SpriteFrame frame);
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // Index of the frame with that name, or -1.
    int FindFrame(std::string_view frameName) const;
    // The frame at `index`, or null when out of range.
    const SpriteFrame* GetFrame(int index) const;
    const SpriteFrame* GetFrame(std::string_view frameName) const { return GetFrame(FindFrame(frameName)); }

    // Packs pictures into one texture (trimming transparent borders when `trim`) and makes a frame
    // of each, in the given order. Every frame gets `pixelsPerUnit`.
    static std::shared_ptr<SpriteAtlas> Pack(std::string name,
                                             const std::vector<std::pair<std::string, Image>>& pictures,
                                             float pixelsPerUnit = 100, bool trim = true);
    // The same frames as Pack, but the sheet's pixels are packed again from `pictures()` only when they
    // are first asked for; `pictures` must answer the same pictures at every call.
    static std::shared_ptr<SpriteAtlas>
    PackLazy(std::string name, std::function<std::vector<std::pair<std::string, Image>>()> pictures,
             float pixelsPerUnit = 100, bool trim = true);
    // The sheet Pack makes of these pictures.
    static Image PackSheet(const std::vector<std::pair<std::string, Image>>& pictures, bool trim = true);
    // A texture of the untrimmed picture of frame `index`, cut from the sheet when its pixels are first
    // asked for (a trimmed border comes back clear); null when out of range.
    TexturePtr FrameTexture(int index, std::string textureName) const;

private:
    std::string name_;
    TexturePtr texture_;
    std::vector<SpriteFrame> frames_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName_;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

} // namespace bd
