#pragma once

#include "engine/render/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace bd {

// The pictures of the small panels: the counter panel's background and plus button, the gold and heart
// icons, the loading spinner, the connection-wait icon, the badge circle, and the half discs of the
// circle progress.
class WidgetArt final {
public:
    static constexpr int kPanelBorder = 16;

    // Textures, registered under "Art/Gui/<name>": "InfoPanel", "Plus", "PlusHover", "PlusPressed",
    // "GoldIcon", "HeartIcon", "Spinner", "SpinnerFront", "WaitFone", "WaitWave1", "WaitWave2", "Badge".
    static std::vector<std::pair<std::string, Image>> DrawTextures();
    // Frames of the atlas "Art/Widgets": "HalfDiscLeft", "HalfDiscRight".
    static std::vector<std::pair<std::string, Image>> DrawSprites();
};

} // namespace bd
