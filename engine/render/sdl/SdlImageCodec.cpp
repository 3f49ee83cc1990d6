// PNG and JPEG through SDL2_image.
#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace bd {

// The checks go from cheap to costly: the byte count, the size in the header, then the full
// decode. A small file that declares a huge picture is thus refused before its pixels are
// allocated. A failure returns nothing and puts its reason in `error` when that is given; success
// leaves `error` as it was.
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
    // The stream borrows the bytes without copying them, so they have to stay in place until the
    // load below is done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    // The 1 hands the stream to SDL_image, which closes it even when loading fails.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return fail(std::string("damaged picture: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // The conversion made a surface of its own, so the loaded one goes whether or not that worked.
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
    if (rgba->w != size->first || rgba->h != size->second || rgba->w > limits.maxWidth ||
        rgba->h > limits.maxHeight) {
        SDL_FreeSurface(rgba);
        return fail("picture size does not match its header");
    }
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row: a surface's pitch may be wider than its pixels, while the image's rows
    // lie back to back.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * img.width],
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(img.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

namespace {

// An SDL stream that collects what is written into a byte vector.
size_t SDLCALL CollectWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    // The return value counts items, not bytes; fewer than `count` would tell the encoder that the
    // write failed.
    out->insert(out->end(), p, p + size * count);
    return count;
}
Sint64 SDLCALL CollectSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 SDLCALL CollectSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only "where am I" is answered: the encoder writes straight through.
    return offset == 0 && whence == RW_SEEK_CUR ? CollectSize(rw) : -1;
}
// Frees only the stream. The vector belongs to SavePng and is read after the close.
int SDLCALL CollectClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// Writes every byte to `path`; false with the reason when a write or the close fails (a full disk).
bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    auto fail = [&](int fdToClose) {
        // The reason is taken before the close, which could overwrite errno.
        if (error) *error = std::strerror(errno);
        if (fdToClose >= 0) ::close(fdToClose);
        return false;
    };
    if (fd < 0) return fail(-1);
    // A write may take only a part: of 10000 bytes it may accept 4096, and the next round offers
    // the remaining 5904.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as a failure too, or the loop would never end.
        if (n <= 0) return fail(fd);
        done += static_cast<size_t>(n);
    }
    // The descriptor is given up even when close fails, so -1 keeps `fail` from closing it twice.
    if (::close(fd) != 0) return fail(-1);
    return true;
}

} // namespace

bool SavePng(const Image& image, const std::string& path, std::string* error) {
    if (image.empty()) {
        if (error) *error = "empty picture";
        return false;
    }
    // The surface borrows the image's pixels, and freeing it leaves them alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    std::vector<uint8_t> png;
    SDL_RWops* rw = SDL_AllocRW();
    bool ok = rw != nullptr;
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &png;
        rw->write = CollectWrite;
        rw->size = CollectSize;
        rw->seek = CollectSeek;
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->close = CollectClose;
        // The 1 closes the stream through CollectClose, on failure as well.
        ok = IMG_SavePNG_RW(s, rw, 1) == 0;
    }
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    // The picture is made whole in memory first, so a failed write is seen.
    return ok && WriteWhole(path, png, error);
}

} // namespace bd
