#pragma once

#include "engine/gui/FontBackend.h"

#include <memory>
#include <string>

namespace bd {

// The DejaVu faces of the system.
inline constexpr const char* kSystemFontsDirectory = "/usr/share/fonts/truetype/dejavu";

// The GUI's text through SDL2_ttf and the font files in `fontsDirectory`; the executable installs
// it at start-up (GUIText::InstallBackend).
std::unique_ptr<FontBackend> MakeSdlFontBackend(const std::string& fontsDirectory = kSystemFontsDirectory);

} // namespace bd
