#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace bd {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// A picture the renderer can draw. The pixels stay in memory; backends upload them on first use
// and again after `version` changes.
class Texture {
public:
    Texture() = default;
    Texture(std::string n, Image img) : name(std::move(n)), image(std::move(img)) {}

    int width() const { return image.width; }
    int height() const { return image.height; }
    // Call after changing `image` so backends upload it again.
    void MarkChanged() { ++version; }

    std::string name;
    Image image;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    unsigned version = 0;
    // Backend-owned upload of this texture.
    std::shared_ptr<void> backendHandle;
    unsigned backendVersion = ~0u;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace bd
