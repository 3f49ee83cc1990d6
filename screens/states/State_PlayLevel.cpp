#include "screens/states/State_PlayLevel.h"

#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "level/BaseLevel.h"
#include "level/LevelBlobLoader.h"
#include "map/SpecialLevels.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

// The level scene starts and runs its level by itself; leaving the state forgets it.
void State_PlayLevel::OnEnter() {
    GameState::OnEnter();
}

void State_PlayLevel::OnExit() {
    GameState::OnExit();
    level.reset();
    levelBlob.reset();
}

void State_PlayLevel::OnPaused() {
    GameState::OnPaused();
}

void State_PlayLevel::OnResume() {
    GameState::OnResume();
}

std::string State_PlayLevel::GetBlobEnemyRocketName() const {
    return {};
}

void State_PlayLevel::InitCurrentLevel() {}

bool State_PlayLevel::IsCurrentPlayingAndNotPaused() const {
    return false;
}

// The scene load itself goes through the loader state once the state stack runs.
void State_PlayLevel::LoadAsyncPlayLevel(int level_) {
    loadLevelNum = level_;
}

void State_PlayLevel::LoadAndPlayLevel(int level_) {
    loadLevelNum = level_;
    // A built-in level has a scene of its own; a level from a blob is built by the empty level scene.
    int index = SceneManager::IndexOf("lv" + std::to_string(level_));
    if (index < 0 && LevelBlobLoader::PrepareLevelBlob(level_))
        index = SceneManager::IndexOf(kBlobLevelScene);
    if (index < 0)
        if (const GameManager* gm = GameManager::instance.get())
            index = gm->levelNumbering.GetLevelIndexToLoad(level_);
    States::async_loader.LoadScene(index, "", this);
}

void State_PlayLevel::LoadNetLevel(int level_) {
    loadLevelNum = SpecialLevels::GetNetLBLevelNum(level_);
}

void State_PlayLevel::OnLevelLoaded(int /*level*/) {}

void State_PlayLevel::SetPause() {}

bool State_PlayLevel::ShowLevelLoose() {
    return false;
}

bool State_PlayLevel::ShowLevelWin() {
    return false;
}

void State_PlayLevel::ShowNetMessage() {}

void State_PlayLevel::ShowResultLevel() {}

void State_PlayLevel::RestartLevel() {
    // The change to the root state drops the level: its number is taken first.
    const BaseLevel* running = level.get();
    const int number = running ? running->level_state.level_num : loadLevelNum;
    need_skip_intro = true;
    States::root.ChangeState(&States::root_state);
    LoadAndPlayLevel(number);
}

void State_PlayLevel::StartNetLevel(int level_) {
    need_skip_intro = true;
    States::root.ChangeState(&States::root_state);
    LoadNetLevel(level_);
}

} // namespace bd
