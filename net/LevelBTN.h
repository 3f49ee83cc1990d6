#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <vector>

namespace bd {

// One level button with a lock: the frame, the button with the level's picture, its ball and bonus
// icons, and over a locked level the lock frame with the profile level that opens it.
class LevelBTN final {
public:
    struct BonusIconLabel {
        GuiIcon BonusIcon;
        GuiExLabel BonusLabel;
    };

    // The frame 13 and 10 beyond `rect`, the lock frame and the button on it, the lock text 18 lower,
    // the ball and bonus pictures at its corner.
    void SetPosition(const Rect& rect);
    // Styles the button and the lock text; a level the profile has not reached, or a disabled one, gets
    // its lock.
    void InitUpdate();
    void Draw();
    // The profile has not reached needLvl, or the button is off.
    bool Locked() const;

    GuiIcon RamnkaLevel;
    GuiIcon RamnkaBlockLevel;
    GuiExButton LevelIco;
    GuiExLabel BlockLevel;
    std::vector<GuiIcon> Balls;
    std::vector<BonusIconLabel> bonus;
    bool enable = true;
    int needLvl = 0;
};

} // namespace bd
