#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace bd {

// The pictures of the letters, keys and prize windows, drawn in code at first use and registered
// under "Letters/<name>": "Gift", "Live", "Gold", "Crystals" (the gift letters), "AskLive", "AskKey"
// (the help requests), "Tick", "Key", "Frame" (over a friend's picture), "Bonus1" .. "Bonus3".
class LetterArt final {
public:
    LetterArt() = delete;
    static constexpr int kSize = 64;
    // The picture of that name; null for an unknown name.
    static TexturePtr Picture(std::string_view name);
};

} // namespace bd
