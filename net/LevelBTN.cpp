/*
 * Lays out, locks and draws a level button; the lock depends on the current profile's level and
 * the enable flag.
 */
#include "net/LevelBTN.h"

#include "profile/Profile.h"

#include <string>

namespace bd {

namespace {

int ProfileLevel() {
    // Without a profile the level is 0, so only buttons with needLvl of 0 or less can be open.
    return Profile::current ? Profile::current->cur_level : 0;
}

} // namespace

bool LevelBTN::Locked() const {
    return ProfileLevel() < needLvl || !enable;
}

void LevelBTN::SetPosition(const Rect& rect) {
    // A rect of (100, 100, 80, 60) gives the frame (87, 90, 106, 80).
    RamnkaLevel.rect = Rect(rect.x - 13, rect.y - 10, rect.width + 26, rect.height + 20);
    RamnkaBlockLevel.rect = rect;
    LevelIco.buttonRect = rect;
    LevelIco.icon.rect = Rect(0, 0, rect.width, rect.height);
    BlockLevel.rect = Rect(rect.x, rect.y + 18, rect.width, rect.height);
    for (GuiIcon& ball : Balls)
        ball.rect.x = rect.x, ball.rect.y = rect.y;
    for (BonusIconLabel& b : bonus) {
        b.BonusIcon.rect.x = rect.x, b.BonusIcon.rect.y = rect.y;
        b.BonusLabel.rect.x = rect.x, b.BonusLabel.rect.y = rect.y;
    }
}

void LevelBTN::InitUpdate() {
    LevelIco.InitUpdate();
    BlockLevel.InitUpdate();
    if (Locked()) {
        RamnkaBlockLevel = RamnkaLevel;
        BlockLevel.text = std::to_string(needLvl);
        // Keeps the button locked from here on, even if the profile level rises, until enable is
        // set again.
        enable = false;
    }
}

void LevelBTN::Draw() {
    LevelIco.Draw();
    for (size_t i = 0; i < Balls.size(); ++i)
        Balls[i].Draw(13, static_cast<float>(i) * 0.75f * Balls[i].rect.height + 10);
    for (BonusIconLabel& b : bonus) {
        b.BonusIcon.Draw(RamnkaBlockLevel.rect.width - 80, RamnkaBlockLevel.rect.height - 46);
        b.BonusLabel.Draw(RamnkaBlockLevel.rect.width - 47, RamnkaBlockLevel.rect.height - 49);
    }
    if (Locked()) {
        RamnkaBlockLevel.Draw();
        BlockLevel.Draw();
    }
    RamnkaLevel.Draw();
}

} // namespace bd
