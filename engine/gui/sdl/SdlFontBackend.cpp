/*
 * Draws and measures text with SDL_ttf, in two separate ways. The backend turns a font description
 * into a file, opens it on first use and keeps it in fonts_, and its measuring and rendering calls
 * all go through Get. LoadTtfFont instead opens a file once, renders a set of characters into a
 * single texture and closes the file again. Both produce white pixels with the glyph's coverage in
 * alpha, so colour can be applied later by tinting.
 */
#include "engine/gui/sdl/SdlFontBackend.h"

#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Font.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

namespace bd {

namespace {

constexpr const char* kDefaultFamily = "DejaVuSans";

// Family names come from skins and data: only plain file-name characters, so a name never leaves
// the fonts folder.
bool SafeFamily(const std::string& f) {
    // An empty name is refused too, which makes FontFile use the default family.
    if (f.empty() || f.size() > 64) return false;
    for (char c : f)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

// Remembers each distinct message for the rest of the run. Text may be measured and drawn over and
// over, and one missing font would otherwise fill the log.
void LogOnce(const std::string& message) {
    static std::set<std::string> seen;
    if (seen.insert(message).second) Log::Error(message);
}

} // namespace

// A cached face that owns its TTF_Font. A null font records a failed lookup or open, so the same
// description does not go back to the disk.
struct SdlFontBackend::OpenFont {
    TTF_Font* font = nullptr;
    float lineHeight = 0;
    ~OpenFont() {
        if (font) TTF_CloseFont(font);
    }
};

SdlFontBackend::SdlFontBackend(std::string fontsDirectory) : dir_(std::move(fontsDirectory)) {
    // SDL_ttf counts its users: each backend holds one and gives it back, so one backend's end never
    // closes the library under another.
    if (TTF_Init() == 0)
        ttfReady_ = true;
    else
        LogOnce(std::string("Font system failed: ") + TTF_GetError());
}

SdlFontBackend::~SdlFontBackend() {
    // The faces have to be closed while SDL_ttf is still initialised, so the map is emptied before
    // TTF_Quit rather than left to the member destructors, which run after it.
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

// Tries the styled file, then the family's plain file, then the same two for the default family.
// For a bold "Foo" that is Foo-Bold.ttf, Foo.ttf, DejaVuSans-Bold.ttf, DejaVuSans.ttf. Serif faces
// name their slanted files Italic, the others Oblique.
std::string SdlFontBackend::FontFile(const FontDesc& desc) const {
    std::string family = SafeFamily(desc.family) ? desc.family : kDefaultFamily;
    bool serif = family.find("Serif") != std::string::npos;
    std::string suffix;
    if (desc.bold && desc.italic)
        suffix = serif ? "-BoldItalic" : "-BoldOblique";
    else if (desc.bold)
        suffix = "-Bold";
    else if (desc.italic)
        suffix = serif ? "-Italic" : "-Oblique";
    namespace fs = std::filesystem;
    for (const std::string& name :
         {family + suffix, family, std::string(kDefaultFamily) + suffix, std::string(kDefaultFamily)}) {
        fs::path p = fs::path(dir_) / (name + ".ttf");
        std::error_code ec;
        // With the error code overload, an unreadable or absent folder counts as no file instead
        // of throwing.
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// Returns null only when SDL_ttf did not start. Otherwise the entry may still hold a null font, so
// callers test both. The pointer stays valid until the backend is destroyed, because the map holds
// the entries by unique_ptr and none is removed earlier.
SdlFontBackend::OpenFont* SdlFontBackend::Get(const FontDesc& desc) {
    if (!ttfReady_) return nullptr;
    // The clamped size is part of the key, so sizes 600 and 512 share one entry.
    int size = std::clamp(desc.size, 1, 512);
    auto key = std::make_tuple(desc.family, size, desc.bold, desc.italic);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    auto f = std::make_unique<OpenFont>();
    std::string file = FontFile(desc);
    if (file.empty()) {
        LogOnce("Font not found: " + (desc.family.empty() ? std::string(kDefaultFamily) : desc.family) +
                " in " + dir_);
    } else {
        f->font = TTF_OpenFont(file.c_str(), size);
        if (!f->font) {
            LogOnce("Font failed to open: " + file + ": " + TTF_GetError());
        } else {
            // A face without its own bold or italic file is emboldened or slanted by SDL_ttf.
            std::string base = std::filesystem::path(file).stem().string();
            // The name of the file actually found decides this. Bold italic served by Foo.ttf gets
            // both flags, while DejaVuSans-BoldOblique.ttf gets neither and is not thickened
            // twice.
            int style = TTF_STYLE_NORMAL;
            if (desc.bold && base.find("Bold") == std::string::npos) style |= TTF_STYLE_BOLD;
            if (desc.italic && base.find("Oblique") == std::string::npos &&
                base.find("Italic") == std::string::npos)
                style |= TTF_STYLE_ITALIC;
            TTF_SetFontStyle(f->font, style);
            f->lineHeight = static_cast<float>(TTF_FontLineSkip(f->font));
        }
    }
    OpenFont* raw = f.get();
    fonts_[key] = std::move(f);
    return raw;
}

float SdlFontBackend::LineHeight(const FontDesc& desc) {
    OpenFont* f = Get(desc);
    // Without a face the requested size stands in, so lines still take up height in a layout.
    return f && f->font ? f->lineHeight : static_cast<float>(desc.size);
}

float SdlFontBackend::MeasureWidth(const FontDesc& desc, std::string_view text) {
    if (text.empty()) return 0;
    OpenFont* f = Get(desc);
    if (!f || !f->font) return 0;
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    std::string s(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f->font, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

Image SdlFontBackend::Render(const FontDesc& desc, std::string_view text) {
    if (text.empty()) return {};
    OpenFont* f = Get(desc);
    if (!f || !f->font) return {};
    std::string s(text);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f->font, s.c_str(), white);
    if (!surf) return {};
    // ABGR8888 packs R in the low byte, as Image keeps it.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ABGR8888, 0);
    // Freed before the check, so the source surface is released whether or not the conversion
    // worked.
    SDL_FreeSurface(surf);
    if (!conv) return {};
    Image img(conv->w, conv->h);
    SDL_LockSurface(conv);
    // Copied row by row because a surface's pitch may be larger than its width times 4, while
    // Image rows are packed without gaps.
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * conv->w],
                    static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch,
                    static_cast<size_t>(conv->w) * 4);
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return img;
}

std::unique_ptr<FontBackend> MakeSdlFontBackend(const std::string& fontsDirectory) {
    return std::make_unique<SdlFontBackend>(fontsDirectory);
}

// A sprite font: the glyphs of `charset` packed into one texture.
FontPtr LoadTtfFont(const std::string& path, int pixelSize, std::u32string_view charset, std::string* error) {
    // The sprite fonts keep the library open for the rest of the run.
    static const bool ready = TTF_Init() == 0;
    if (!ready) {
        if (error) *error = TTF_GetError();
        return nullptr;
    }
    TTF_Font* ttf = TTF_OpenFont(path.c_str(), pixelSize);
    if (!ttf) {
        if (error) *error = TTF_GetError();
        return nullptr;
    }
    struct Cell {
        char32_t c;
        SDL_Surface* s;
        int advance;
    };
    std::vector<Cell> cells;
    int lineHeight = TTF_FontHeight(ttf);
    SDL_Color white{255, 255, 255, 255};
    for (char32_t c : charset) {
        // Characters the face lacks, or that fail to measure or render, are left out of the font
        // without failing the load.
        if (!TTF_GlyphIsProvided32(ttf, c)) continue;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(ttf, c, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        SDL_Surface* g = TTF_RenderGlyph32_Blended(ttf, c, white);
        if (!g) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(g);
        // The cells own their surfaces from here on; the copy loop below frees them.
        if (rgba) cells.push_back({c, rgba, advance});
    }
    TTF_CloseFont(ttf);
    // Shelf-pack the cells into one texture.
    const int pad = 2, width = 1024;
    // A cell that would cross the right edge starts a new shelf below the tallest cell of the
    // current one. At x 1000 a cell 30 wide needs 1032, over 1024, so with y 2 and a shelf 20 high
    // it goes to x 2, y 24.
    int x = pad, y = pad, shelf = 0;
    std::vector<SDL_Point> at(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        if (x + cells[i].s->w + pad > width) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        at[i] = {x, y};
        x += cells[i].s->w + pad;
        shelf = std::max(shelf, cells[i].s->h);
    }
    // The height is the next power of two that holds the last shelf and its padding: 24 + 20 + 2 =
    // 46 gives 64. With no cells at all it comes to 4, so the sheet is never empty.
    int height = 1;
    while (height < y + shelf + pad)
        height *= 2;
    Image sheet(width, height, 0);
    auto font = std::make_shared<Font>(path, std::make_shared<Texture>("Font:" + path, Image()),
                                       static_cast<float>(lineHeight));
    for (size_t i = 0; i < cells.size(); ++i) {
        SDL_Surface* s = cells[i].s;
        SDL_LockSurface(s);
        // The bounds tests here and on the columns clip a glyph wider than the sheet instead of
        // writing outside it.
        for (int row = 0; row < s->h && at[i].y + row < height; ++row) {
            const auto* src =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + row * s->pitch);
            // Keep coverage in alpha only: white glyphs tinted by the text colours.
            for (int col = 0; col < s->w && at[i].x + col < width; ++col)
                sheet.at(at[i].x + col, at[i].y + row) = (src[col] & 0xff000000u) | 0x00ffffffu;
        }
        SDL_UnlockSurface(s);
        font->AddGlyph(cells[i].c, {Rect(static_cast<float>(at[i].x), static_cast<float>(at[i].y),
                                         static_cast<float>(s->w), static_cast<float>(s->h)),
                                    static_cast<float>(cells[i].advance)});
        SDL_FreeSurface(s);
    }
    // Fully transparent pixels stay black-free so bilinear edges do not darken.
    for (uint32_t& p : sheet.pixels)
        if ((p >> 24) == 0) p = 0x00ffffffu;
    // The texture was created with an empty image, and gets its pixels only now that the sheet is
    // complete.
    font->texture()->SetImage(std::move(sheet));
    font->texture()->MarkChanged();
    return font;
}

} // namespace bd
