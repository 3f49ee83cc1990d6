/*
 * Prepares and draws the map window that introduces a special level. Init has to run before the
 * window is shown, as it picks the picture, the text key and the life warning that OnClientRect
 * later only draws. The header is rebuilt by UpdateStrings, which runs from both Init and Start.
 */
#include "map/windows/Gui_MiniGameInfo.h"

#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "foundation/JoyManager.h"
#include "foundation/PremiumManager.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"

#include <cmath>
#include <string>

namespace bd {

void Gui_MiniGameInfo::Init(int level, LEVEL_TYPE type) {
    levelNum = level;
    levelType = type;
    label2Id = TypeKey(type);
    switch (type) {
    case LEVEL_TYPE::PLANE:
        minigameIcon = planeIcon;
        break;
    case LEVEL_TYPE::MELODY:
        minigameIcon = melodyIcon;
        break;
    case LEVEL_TYPE::ROULETTE:
        minigameIcon = ruletteIcon;
        break;
    case LEVEL_TYPE::CANDLES:
        minigameIcon = candlesIcon;
        break;
    default:
        minigameIcon = nullptr;
        Log::Error("Error minigame type: " + std::string(EnumTableOf(type).Name(type)));
        break;
    }
    // Comes after the switch so that it overrides the picture of any kind, even an unknown one
    // that was just logged.
    if (level == kStatueLevel) minigameIcon = statuyaIcon;
    lifeLostInfo.InitUpdate();
    showLifeLostInfo = ReplayCostsLife(level);
    UpdateStrings();
}

const char* Gui_MiniGameInfo::TypeKey(LEVEL_TYPE type) {
    switch (type) {
    case LEVEL_TYPE::PLANE:
        return "MINIGAME_PLANE";
    case LEVEL_TYPE::MELODY:
        return "MINIGAME_MELODY";
    case LEVEL_TYPE::ROULETTE:
        return "MINIGAME_ROULETTE";
    case LEVEL_TYPE::CANDLES:
        return "MINIGAME_CANDLES";
    default:
        return "";
    }
}

// Only the half size is rounded: a picture of 101 by 60 at point (200, 100) starts at (150, 70),
// since 50.5 goes down to 50.
Rect Gui_MiniGameInfo::CenteredAt(Vec2 point, Vec2 size) {
    return Rect(point.x - std::floor(size.x / 2), point.y - std::floor(size.y / 2), size.x, size.y);
}

bool Gui_MiniGameInfo::ReplayCostsLife(int level) {
    if (PremiumManager::IsPremiumVersion()) return false;
    const Profile* p = Profile::current.get();
    // Without a profile the current level counts as 0, so any other level is treated as a replay.
    const int current = p ? p->cur_level : 0;
    return level != current && ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::REPLAY_LOOSE_LIFE) != 0;
}

void Gui_MiniGameInfo::UpdateStrings() {
    Gui_BaseInfoWindow::UpdateStrings();
    // The number is appended, so the base call must come first and set the header afresh;
    // otherwise a second run would show the number twice.
    headerLocalizedString += " " + std::to_string(levelNum);
}

void Gui_MiniGameInfo::Start() {
    UpdateStrings();
    Gui_BaseInfoWindow::Start();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_MiniGameInfo::OnClientRect() {
    Gui_BaseInfoWindow::OnClientRect();
    // Only the position of iconRect is used here, as the centre; the size comes from the picture
    // itself.
    if (minigameIcon)
        GUI::DrawTexture(
            CenteredAt(Vec2{iconRect.x, iconRect.y}, Vec2{static_cast<float>(minigameIcon->width()),
                                                          static_cast<float>(minigameIcon->height())}),
            minigameIcon);
    if (swordsIcon) GUI::DrawTexture(swordsRect, swordsIcon);
    if (showLifeLostInfo) lifeLostInfo.Draw();
}

} // namespace bd
