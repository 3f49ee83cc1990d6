#include "content/levels/LevelStarter.h"

#include "content/levels/LevelBoot.h"
#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "screens/states/States.h"

#include <exception>

namespace bd {

void LevelStarter::Start() {
    BaseLevel* found = World::FindObjectOfType<BaseLevel>();
    if (!found) {
        Log::Error("LevelStarter: no level in the scene", this);
        SetEnabled(false);
        return;
    }
    level = found;
    if (States::play_level.level == found) return;
    // The scene's index, or the number its level object carries.
    if (GameManager* gm = GameManager::instance.get()) levelNum = gm->CalculateLevelNumber();
    if (States::root.IsEmpty()) States::root.PushState(&States::play_level);
    States::play_level.level = found;
    States::play_level.loadLevelNum = levelNum;
    found->level_state.level_num = levelNum;
    try {
        // A duel loaded from its blob takes its numbers and starts before the level does.
        if (DuelComponent* duel = DuelComponent::instance.get(); duel && duel->blobMode) {
            duel->AftetBlobLoadInitSystem();
            duel->DoStart();
            found->SetShtorki(true, true);
        }
        LogicEvents::OnLevelLoaded.Raise(levelNum);
        found->OnLoaded();
    } catch (const std::exception& e) {
        Log::Error(std::string("Level ") + std::to_string(levelNum) + " cannot start: " + e.what(), this);
        LevelBoot::ReportEnd(levelNum, found->level_state.result);
        reported_ = true;
    }
}

void LevelStarter::Update() {
    BaseLevel* current = level.get();
    if (reported_ || !current || !current->IsReadyToClose()) return;
    reported_ = true;
    LevelBoot::ReportEnd(levelNum, current->level_state.result);
}

} // namespace bd
