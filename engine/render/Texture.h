#pragma once

#include "engine/render/Image.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace bd {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// A picture the renderer can draw. Backends upload the pixels on first use and again after `version`
// changes. A texture made with a source holds only its size until its pixels are first asked for.
class Texture {
public:
    // Makes the pixels of a texture that was made with a source; called at most once.
    using Source = std::function<Image()>;

    Texture() = default;
    Texture(std::string n, Image img) : name(std::move(n)), image_(std::move(img)) {}
    // A `w` x `h` texture whose pixels `source` makes when they are first asked for.
    Texture(std::string n, int w, int h, Source source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    // The pixels, made by the source first when they are not in memory yet. Any thread.
    const Image& image() const;
    // The pixels to change in place; call MarkChanged afterwards.
    Image& EditImage();
    // Replaces the pixels (and the size); call MarkChanged afterwards.
    void SetImage(Image img);
    // Whether the pixels are in memory (a texture with a source has none until asked).
    bool HasPixels() const;
    // Call after changing the pixels so backends upload them again.
    void MarkChanged() { ++version; }

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    unsigned version = 0;
    // Backend-owned upload of this texture.
    std::shared_ptr<void> backendHandle;
    unsigned backendVersion = ~0u;

private:
    mutable std::mutex mutex_;
    mutable Image image_;
    mutable Source source_;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace bd
