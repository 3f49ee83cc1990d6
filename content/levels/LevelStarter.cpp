#include "content/levels/LevelStarter.h"

#include "content/levels/LevelBoot.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "level/BaseLevel.h"
#include "screens/states/States.h"

namespace bd {

void LevelStarter::Start() {
    BaseLevel* found = World::FindObjectOfType<BaseLevel>();
    if (!found) {
        Log::Error("LevelStarter: no level in the scene", this);
        SetEnabled(false);
        return;
    }
    level = found;
    State_PlayLevel::onShowResult = &LevelBoot::ReportEnd;
}

// A level may close without a result screen (a forced loss): its end is reported all the same.
void LevelStarter::Update() {
    BaseLevel* current = level.get();
    if (reported_ || !current || !current->IsReadyToClose()) return;
    reported_ = true;
    if (!LevelBoot::IsOutroOver())
        LevelBoot::ReportEnd(current->level_state.level_num, current->level_state.result);
}

} // namespace bd
