#pragma once

#include "engine/render/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace bd {

// Stars, coins, crystals, hearts and the common icons of the screens, 64 x 64 pixels each.
class IconArt final {
public:
    static constexpr int kSize = 64;
    // Every icon with its name ("Star", "StarEmpty", "Coin", "Crystal", "Heart", "HeartEmpty", "Lock",
    // "Play", "Pause", "Close", "Back", "Home", "Restart", "Settings", "SoundOn", "SoundOff", "MusicOn",
    // "MusicOff", "Plus", "Check", "ArrowLeft", "ArrowRight", "Map", "Shop", "Gift", "Info").
    static std::vector<std::pair<std::string, Image>> DrawAll();
};

} // namespace bd
