#include "engine/gui/sdl/SdlFontBackend.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>

namespace bd {

namespace {

constexpr const char* kDefaultFamily = "DejaVuSans";

// Family names come from skins and data: only plain file-name characters, so a name never leaves
// the fonts folder.
bool SafeFamily(const std::string& f) {
    if (f.empty() || f.size() > 64) return false;
    for (char c : f)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

void LogOnce(const std::string& message) {
    static std::set<std::string> seen;
    if (seen.insert(message).second) Log::Error(message);
}

} // namespace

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
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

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
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

SdlFontBackend::OpenFont* SdlFontBackend::Get(const FontDesc& desc) {
    if (!ttfReady_) return nullptr;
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
    return f && f->font ? f->lineHeight : static_cast<float>(desc.size);
}

float SdlFontBackend::MeasureWidth(const FontDesc& desc, std::string_view text) {
    if (text.empty()) return 0;
    OpenFont* f = Get(desc);
    if (!f || !f->font) return 0;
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
    SDL_FreeSurface(surf);
    if (!conv) return {};
    Image img(conv->w, conv->h);
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * conv->w],
                    static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch,
                    static_cast<size_t>(conv->w) * 4);
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return img;
}

} // namespace bd
