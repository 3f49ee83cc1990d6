// TrueType fonts rasterised through SDL_ttf.
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bd {

// Renders each requested glyph to its own surface, packs the surfaces onto a sheet 1024 pixels
// wide and registers a rectangle and an advance for each. Answers null, with a message if `error`
// is given, only when SDL_ttf cannot start or the font cannot be opened; a character that is
// missing or fails to render is left out.
FontPtr LoadTtfFont(const std::string& path, int pixelSize, std::u32string_view charset, std::string* error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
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
        // Owned by this list until the glyph has been copied to the sheet, then freed there.
        SDL_Surface* s;
        int advance;
    };
    std::vector<Cell> cells;
    int lineHeight = TTF_FontHeight(ttf);
    SDL_Color white{255, 255, 255, 255};
    for (char32_t c : charset) {
        if (!TTF_GlyphIsProvided32(ttf, c)) continue;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(ttf, c, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        SDL_Surface* g = TTF_RenderGlyph32_Blended(ttf, c, white);
        if (!g) continue;
        // Gives 32-bit pixels with alpha in the top byte, the layout of the sheet. The rendered
        // surface is freed whether or not this succeeds.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(g);
        if (rgba) cells.push_back({c, rgba, advance});
    }
    // The surfaces hold their own pixels and the line height has been read, so the font can close
    // here.
    TTF_CloseFont(ttf);
    // Shelf-pack the cells into one texture.
    const int pad = 2, width = 1024;
    int x = pad, y = pad, shelf = 0;
    std::vector<SDL_Point> at(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // A cell 20 pixels wide takes 22 with its pad, so 46 fit from x 2; the next would reach
        // 1036 and starts a new shelf. If the cells are 40 tall, that shelf is at y 2 + 40 + 2 =
        // 44.
        if (x + cells[i].s->w + pad > width) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        at[i] = {x, y};
        x += cells[i].s->w + pad;
        shelf = std::max(shelf, cells[i].s->h);
    }
    int height = 1;
    while (height < y + shelf + pad)
        height *= 2;
    Image sheet(width, height, 0);
    auto font = std::make_shared<Font>(path, std::make_shared<Texture>("Font:" + path, Image()),
                                       static_cast<float>(lineHeight));
    for (size_t i = 0; i < cells.size(); ++i) {
        SDL_Surface* s = cells[i].s;
        SDL_LockSurface(s);
        for (int row = 0; row < s->h && at[i].y + row < height; ++row) {
            // Rows are `pitch` bytes apart, which may be more than four times the width.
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
    font->texture()->image = std::move(sheet);
    font->texture()->MarkChanged();
    return font;
}

} // namespace bd
