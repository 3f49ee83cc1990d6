// PNG and JPEG through SDL2_image.
#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace bd {

std::optional<Image> DecodeImage(const std::vector<uint8_t>& bytes, std::string* error,
                                 const ImageLimits& limits) {
    auto fail = [&](std::string why) -> std::optional<Image> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.size() > limits.maxBytes) return fail("picture data too large");
    auto size = PeekImageSize(bytes.data(), bytes.size());
    if (!size) return fail("not a PNG or JPEG picture");
    if (size->first > limits.maxWidth || size->second > limits.maxHeight)
        return fail("picture too large (" + std::to_string(size->first) + "x" + std::to_string(size->second) +
                    ")");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return fail(std::string("damaged picture: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
    if (rgba->w != size->first || rgba->h != size->second || rgba->w > limits.maxWidth ||
        rgba->h > limits.maxHeight) {
        SDL_FreeSurface(rgba);
        return fail("picture size does not match its header");
    }
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * img.width],
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(img.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

bool SavePng(const Image& image, const std::string& path, std::string* error) {
    if (image.empty()) {
        if (error) *error = "empty picture";
        return false;
    }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

} // namespace bd
