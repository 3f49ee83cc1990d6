#include "screens/states/State_SelectLevel.h"

#include "editor/GameEditor.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/LevelsDB.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <exception>
#include <string>

namespace bd {

void State_SelectLevel::ApplyGameParams() {
    try {
        GameEditor::ApplyGameParamsUpdateFromXML();
    } catch (const std::exception& e) {
        Log::Error(std::string("ApplyGameParams error: ") + e.what());
    }
}

bool State_SelectLevel::IsStateScene(const std::string& scene) const {
    GameManager* gm = GameManager::instance.get();
    const LevelsDB* levels =
        gm && gm->levelsDB ? gm->levelsDB.get() : Resources::LoadAsset<LevelsDB>("LevelsDB");
    if (!levels) return false;
    for (const MapScene& map : levels->mapScenes)
        if (map.GetSceneName() == scene) return true;
    return false;
}

// The play bridge of the plain start: the level the map would start, without the map.
void State_SelectLevel::ChangeToThis() {
    const Profile* p = Profile::current.get();
    const int level = p ? p->cur_level : 1;
    if (playBridge)
        playBridge(level);
    else
        States::play_level.LoadAndPlayLevel(level);
}

void State_SelectLevel::SetSceneMap(const std::string& sceneName) {
    sceneMap = sceneName.empty() ? FindMapSceneForCurrentLevel() : sceneName;
}

// No map holds a level: every level's map scene is the select-level scene.
std::string State_SelectLevel::FindMapSceneForCurrentLevel() const {
    return "SelectLevel";
}

// Needs the level's stars entry and the info window; without them no window opens.
void State_SelectLevel::ShowLevelInfo(int /*level*/) {}

// Starting a level from the map needs the map's gates; without them nothing starts.
bool State_SelectLevel::TryStartLevel(int /*level*/) {
    return false;
}

void State_SelectLevel::OnBuyLevelPass(int level) {
    showUnblockLevel = true;
    showTryStartLevel = level;
}

void State_SelectLevel::ResetShowFlags() {
    showNewStars = false;
    showShop = false;
    showUnblockLevel = false;
    lastCompletedLevel = -1;
    showTryStartLevel = -1;
    showShareWindow = SHARE_TYPE::NOTINIT;
}

void State_SelectLevel::NeedShowShareWindow(SHARE_TYPE shareType, int levelNum) {
    if (shareType == SHARE_TYPE::NOTINIT || showShareWindow != SHARE_TYPE::NOTINIT) return;
    const GameManager* gm = GameManager::instance.get();
    if ((gm && gm->standalone()) || PremiumManager::IsPremiumVersion()) return;
    showShareWindow = shareType;
    shareLevelNum = levelNum;
}

bool State_SelectLevel::IsActive() const {
    return States::root.IsInStack(this);
}

} // namespace bd
