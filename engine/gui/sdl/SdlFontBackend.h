#pragma once

#include "engine/gui/FontBackend.h"
#include "engine/gui/sdl/SdlFont.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace bd {

// Text through SDL2_ttf and the DejaVu font files. Its source is the only place that calls SDL_ttf
// (the sprite fonts of LoadTtfFont too).
class SdlFontBackend final : public FontBackend {
public:
    explicit SdlFontBackend(std::string fontsDirectory = kSystemFontsDirectory);
    ~SdlFontBackend() override;
    SdlFontBackend(const SdlFontBackend&) = delete;
    SdlFontBackend& operator=(const SdlFontBackend&) = delete;

    float LineHeight(const FontDesc& font) override;
    float MeasureWidth(const FontDesc& font, std::string_view text) override;
    Image Render(const FontDesc& font, std::string_view text) override;

    // The file a face resolves to, for tests and diagnostics; empty when none is found.
    std::string FontFile(const FontDesc& font) const;

private:
    struct OpenFont;
    OpenFont* Get(const FontDesc& font);

    std::string dir_;
    bool ttfReady_ = false;
    std::map<std::tuple<std::string, int, bool, bool>, std::unique_ptr<OpenFont>> fonts_;
};

} // namespace bd
