#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "level/LEVEL_TYPE.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_BaseInfoWindow.h"

namespace bd {

// The window a special level (plane, melody, roulette, candles) opens on the map before it starts:
// its number in the header and the picture of its kind (the statue for level 75); outside the
// premium edition a warning when replaying it costs a life. Its button starts the level.
class Gui_MiniGameInfo final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_MiniGameInfo, Gui_BaseInfoWindow)

public:
    // The level with the statue picture whatever its kind.
    static constexpr int kStatueLevel = 75;

    // Chooses the picture (an unknown kind is logged and leaves none) and the warning.
    void Init(int level, LEVEL_TYPE levelType);
    // "MINIGAME_PLANE", "MINIGAME_MELODY", "MINIGAME_ROULETTE" or "MINIGAME_CANDLES"; empty for others.
    static const char* TypeKey(LEVEL_TYPE levelType);
    // A picture of `size` pixels centred on `point`: half its size, rounded down, to the left and above.
    static Rect CenteredAt(Vec2 point, Vec2 size);
    // Outside the premium edition: a level that is not the player's current one, while a replay costs
    // a life.
    static bool ReplayCostsLife(int level);

    // --- Template
    TexturePtr ruletteIcon;
    TexturePtr planeIcon;
    TexturePtr melodyIcon;
    TexturePtr candlesIcon;
    TexturePtr statuyaIcon;
    Rect swordsRect{};
    TexturePtr swordsIcon;
    GuiExLabel lifeLostInfo;

    // --- Run time
    int levelNum = 0;
    LEVEL_TYPE levelType = LEVEL_TYPE::NOTINIT;
    TexturePtr minigameIcon;
    bool showLifeLostInfo = false;

protected:
    void Start() override;
    void OnClientRect() override;
    // The header: its text, a blank and the level number.
    void UpdateStrings() override;
};

} // namespace bd
