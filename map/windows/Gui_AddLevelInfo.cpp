/*
 * Fills and draws the window of an additional level. Init stores the level number and looks up its
 * rocket, and Start then builds the header from that number, so Init has to run before Start.
 * OnClientRect paints the picture, swords, name and optional life warning after the base window's
 * own content.
 */
#include "map/windows/Gui_AddLevelInfo.h"

#include "engine/gui/GUI.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "level/RocketParams.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/windows/Gui_MiniGameInfo.h"
#include "map/world/SpecialLevels.h"
#include "profile/shop/ShopDB.h"

namespace bd {

void Gui_AddLevelInfo::Init(int level) {
    levelNum = level;
    if (const RocketParams* rocket = ShopDB::GetRocketFromLevel(level)) {
        levelIcon = rocket->iconTexture;
        descLabel.locID = rocket->nameLocID;
    }
    descLabel.InitUpdate();
    lifeLostInfo.InitUpdate();
    showLifeLostInfo = Gui_MiniGameInfo::ReplayCostsLife(level);
}

void Gui_AddLevelInfo::UpdateStrings() {
    Gui_BaseInfoWindow::UpdateStrings();
    // Replaces the header outright, so it has to follow the base call.
    headerLocalizedString =
        Gui_LevelInfo::Format("ADD_LEVEL_INFO_HEADER", SpecialLevels::ConvertToLocalLevelNumber(levelNum));
}

void Gui_AddLevelInfo::Start() {
    UpdateStrings();
    Gui_BaseInfoWindow::Start();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_AddLevelInfo::OnClientRect() {
    Gui_BaseInfoWindow::OnClientRect();
    // Only the x and y of iconRect are used; the size is the texture's own, so a 128 by 64 picture
    // is not stretched.
    if (levelIcon)
        GUI::DrawTexture(Gui_MiniGameInfo::CenteredAt(Vec2{iconRect.x, iconRect.y},
                                                      Vec2{static_cast<float>(levelIcon->width()),
                                                           static_cast<float>(levelIcon->height())}),
                         levelIcon);
    if (swordsIcon) GUI::DrawTexture(swordsRect, swordsIcon);
    descLabel.Draw();
    if (showLifeLostInfo) lifeLostInfo.Draw();
}

} // namespace bd
