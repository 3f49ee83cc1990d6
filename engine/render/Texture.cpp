#include "engine/render/Texture.h"

namespace bd {

Texture::Texture(std::string n, int w, int h, Source source)
    : name(std::move(n)), source_(std::move(source)) {
    image_.width = w;
    image_.height = h;
}

const Image& Texture::image() const {
    std::lock_guard lock(mutex_);
    if (source_) {
        const int w = image_.width, h = image_.height;
        Image made = source_();
        source_ = nullptr;
        // The size was promised before the pixels were made: a source that misses it gives a clear
        // texture of that size rather than pixels of another shape.
        if (made.width == w && made.height == h && made.pixels.size() == static_cast<size_t>(w) * h)
            image_ = std::move(made);
        else
            image_ = Image(w, h, 0);
    }
    return image_;
}

Image& Texture::EditImage() {
    image();
    return image_;
}

void Texture::SetImage(Image img) {
    std::lock_guard lock(mutex_);
    source_ = nullptr;
    image_ = std::move(img);
}

bool Texture::HasPixels() const {
    std::lock_guard lock(mutex_);
    return !source_ && !image_.pixels.empty();
}

} // namespace bd
