#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiExSprite.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <array>

namespace bd {

class Gui_GetUpgrades;

// The coming opponent beside the upgrades window before a restarted duel: portrait, start life and the
// level of each of its spells, in the rows of the window (whose geometry, textures and spell list it
// reuses). It slides in with the window once the window has finished its own slide.
class Gui_EnemyStatsPanel final : public Gui_WindowBase2 {
    BD_TYPE(Gui_EnemyStatsPanel, Gui_WindowBase2)

public:
    // Seconds of the pair's slide.
    static constexpr float kSlideTime = 0.5f;

    // --- Set on the template and by the window
    Ref<Gui_GetUpgrades> parentWindow;
    // The first drawn row (the window's second) in client-area units.
    Vec2 startPos{0, 0};
    // Size and row-relative corner of a row's separator.
    Vec2 SeparatorSize{0, 0};
    Vec2 SeparatorOffset{0, 0};
    Vec2 enemyAvatarPos{0, 0};
    // The portrait's background, picture and frame.
    GuiExSprite enemyFone;
    GuiExSprite enemySprite;
    GuiExSprite enemyRamka;
    TexturePtr counterIcon;
    Rect counterIconEnemyRect{};
    TextStyle counterStyle;
    Rect counterEnemyRect{};
    // The level number of a row.
    GuiExLabel localValue;

    // --- Run time
    // Per row of the window; row 0 (the heroine's) is -1 and not drawn.
    std::array<int, 6> dataSpellLevels{-1, 0, 0, 0, 0, 0};
    int enemyLife = 0;

    // Shows the panel beside `window` and slides the pair so that it is centred where the window was.
    void ShowBeside(Gui_GetUpgrades& window);
    // Fills the rows from the opponent's spell factors: rounded half to even, not below 0.
    void FillLevels(float attack, float life, float shield, float powerup, float reflect);

protected:
    void Start() override;
    void OnClientRect() override;
    void OnDestroy() override;

private:
    // Waits for the opponent's portrait name, then takes the opponent's numbers.
    Routine WaitAvatar();
};

} // namespace bd
