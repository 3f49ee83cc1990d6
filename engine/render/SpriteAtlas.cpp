/*
 * Packs pictures onto one sheet and keeps, for each, the frame that finds it again. Arrange
 * measures the boxes and picks the places and the sheet size, Blit copies the pixels there, and
 * AddFrames records the same places, so the arrangement is what ties pixels to frames. Pack runs
 * the three at once; PackLazy keeps only the size and the frames and repeats the arranging when
 * the pixels are wanted, which works because equal pictures give an equal arrangement.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

namespace bd {

int SpriteAtlas::AddFrame(SpriteFrame frame) {
    int index = static_cast<int>(frames_.size());
    // Runs before the move below, which may empty the frame's name. try_emplace leaves an existing
    // entry alone, so a later frame with a repeated name is reachable by its index only.
    byName_.try_emplace(frame.name, index);
    frames_.push_back(std::move(frame));
    return index;
}

int SpriteAtlas::FindFrame(std::string_view frameName) const {
    auto it = byName_.find(frameName);
    return it == byName_.end() ? -1 : it->second;
}

const SpriteFrame* SpriteAtlas::GetFrame(int index) const {
    // The pointer goes into the frames vector, so a later AddFrame can invalidate it by
    // reallocation.
    return index >= 0 && index < static_cast<int>(frames_.size()) ? &frames_[index] : nullptr;
}

namespace {

struct TrimBox {
    int x = 0, y = 0, w = 0, h = 0;
};

TrimBox FindOpaqueBox(const Image& img, bool trim) {
    if (!trim) return {0, 0, img.width, img.height};
    // The edges start inside out, so the first opaque pixel sets all four; x1 still at -1 after
    // the scan means none was found. Alpha is the top byte of a pixel.
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if ((img.at(x, y) >> 24) != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {0, 0, 1, 1}; // fully transparent: keep one pixel
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Where each picture goes on the sheet, and the sheet's size.
struct Arrangement {
    std::vector<TrimBox> boxes;
    std::vector<std::pair<int, int>> placed;
    int width = 0, height = 0;
};

Arrangement Arrange(const std::vector<std::pair<std::string, Image>>& pictures, bool trim) {
    constexpr int kPad = 2;
    Arrangement a;
    std::vector<TrimBox>& boxes = a.boxes;
    long area = 0;
    int widest = 1;
    for (auto& [n, img] : pictures) {
        boxes.push_back(FindOpaqueBox(img, trim));
        area += static_cast<long>(boxes.back().w + kPad) * (boxes.back().h + kPad);
        widest = std::max(widest, boxes.back().w + kPad * 2);
    }
    int side = 64;
    // Doubling stops at the first side with a quarter more room than the padded boxes and wide
    // enough for the widest. Two 60 x 200 pictures give 62 * 202 * 2 = 25048, times 5 / 4 = 31310;
    // 128 * 128 falls short, so the side is 256.
    while (static_cast<long>(side) * side < area * 5 / 4 || side < widest)
        side *= 2;

    // Shelf packing, tallest first.
    std::vector<size_t> order(pictures.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].h > boxes[b].h; });
    std::vector<std::pair<int, int>>& placed = a.placed;
    placed.resize(pictures.size());
    // Places every picture on shelves `width` wide; answers the sheet's height (a power of two).
    auto shelve = [&](int width) {
        int x = kPad, y = kPad, shelf = 0;
        for (size_t i : order) {
            if (x + boxes[i].w + kPad > width) {
                x = kPad;
                y += shelf + kPad;
                shelf = 0;
            }
            // Places are stored by picture index, not by sorted position, so Blit and AddFrames
            // can pair them with the pictures.
            placed[i] = {x, y};
            x += boxes[i].w + kPad;
            shelf = std::max(shelf, boxes[i].h);
        }
        int height = 1;
        while (height < y + shelf + kPad)
            height *= 2;
        return height;
    };
    // The narrower sheet (no taller than the square one is wide) when it holds fewer pixels.
    int height = shelve(side);
    int best = side;
    // The two 60 x 200 pictures need 256 x 256 at first; at width 128 both still fit on one shelf
    // and the height stays 256, so that wins. Width 64 would take two shelves and a height of 512,
    // above the side, and is passed over.
    for (int width = side / 2; width >= 64 && width >= widest; width /= 2) {
        const int h = shelve(width);
        if (h <= side && static_cast<long>(width) * h < static_cast<long>(best) * height) {
            best = width;
            height = h;
        }
    }
    shelve(best); // the places on the chosen width
    a.width = best;
    a.height = height;
    return a;
}

Image Blit(const std::vector<std::pair<std::string, Image>>& pictures, const Arrangement& a) {
    Image sheet(a.width, a.height, 0);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Image& img = pictures[i].second;
        const TrimBox& b = a.boxes[i];
        // Row by row; what lies outside the picture stays clear.
        const int columns = std::clamp(img.width - b.x, 0, b.w);
        for (int yy = 0; yy < b.h && b.y + yy < img.height && columns > 0; ++yy) {
            const uint32_t* from = &img.pixels[static_cast<size_t>(b.y + yy) * img.width + b.x];
            std::copy(from, from + columns, &sheet.at(a.placed[i].first, a.placed[i].second + yy));
        }
    }
    return sheet;
}

void AddFrames(SpriteAtlas& atlas, const std::vector<std::pair<std::string, Image>>& pictures,
               const Arrangement& a, float pixelsPerUnit) {
    for (size_t i = 0; i < pictures.size(); ++i) {
        const TrimBox& b = a.boxes[i];
        SpriteFrame f;
        f.name = pictures[i].first;
        f.rect = {static_cast<float>(a.placed[i].first), static_cast<float>(a.placed[i].second),
                  static_cast<float>(b.w), static_cast<float>(b.h)};
        f.sourceSize = {static_cast<float>(pictures[i].second.width),
                        static_cast<float>(pictures[i].second.height)};
        f.trimOffset = {static_cast<float>(b.x), static_cast<float>(b.y)};
        f.pixelsPerUnit = pixelsPerUnit;
        atlas.AddFrame(std::move(f));
    }
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Pack(std::string name,
                                               const std::vector<std::pair<std::string, Image>>& pictures,
                                               float pixelsPerUnit, bool trim) {
    const Arrangement a = Arrange(pictures, trim);
    auto atlas = std::make_shared<SpriteAtlas>(name, std::make_shared<Texture>(name, Blit(pictures, a)));
    AddFrames(*atlas, pictures, a, pixelsPerUnit);
    return atlas;
}

std::shared_ptr<SpriteAtlas>
SpriteAtlas::PackLazy(std::string name, std::function<std::vector<std::pair<std::string, Image>>()> pictures,
                      float pixelsPerUnit, bool trim) {
    // This first call serves the sizes and names only: the pictures are dropped on return and made
    // again by the texture's source.
    const auto first = pictures();
    const Arrangement a = Arrange(first, trim);
    // The source runs inside Texture::image under that texture's lock, on the thread that first
    // asks, so `pictures` must not ask for this texture's pixels. If the second sheet has another
    // size, the texture comes out clear.
    auto texture = std::make_shared<Texture>(name, a.width, a.height, [pictures = std::move(pictures), trim] {
        return PackSheet(pictures(), trim);
    });
    auto atlas = std::make_shared<SpriteAtlas>(name, std::move(texture));
    AddFrames(*atlas, first, a, pixelsPerUnit);
    return atlas;
}

Image SpriteAtlas::PackSheet(const std::vector<std::pair<std::string, Image>>& pictures, bool trim) {
    return Blit(pictures, Arrange(pictures, trim));
}

TexturePtr SpriteAtlas::FrameTexture(int index, std::string textureName) const {
    const SpriteFrame* f = GetFrame(index);
    if (!f) return nullptr;
    const int w = static_cast<int>(f->sourceSize.x), h = static_cast<int>(f->sourceSize.y);
    // Copies the frame and shares the sheet, so the new texture can outlive the atlas. The cut is
    // made once: edits to the sheet after that do not reach it.
    return std::make_shared<Texture>(std::move(textureName), w, h, [sheet = texture_, frame = *f, w, h] {
        Image out(w, h, 0);
        const Image& from = sheet->image();
        const int x0 = static_cast<int>(frame.rect.x), y0 = static_cast<int>(frame.rect.y);
        const int ox = static_cast<int>(frame.trimOffset.x), oy = static_cast<int>(frame.trimOffset.y);
        for (int y = 0; y < static_cast<int>(frame.rect.height); ++y)
            for (int x = 0; x < static_cast<int>(frame.rect.width); ++x)
                if (x0 + x < from.width && y0 + y < from.height && ox + x < w && oy + y < h)
                    out.at(ox + x, oy + y) = from.at(x0 + x, y0 + y);
        return out;
    });
}

} // namespace bd
