#pragma once

#include "engine/core/Ref.h"
#include "level/LevelState.h"
#include "screens/states/GameState.h"

#include <functional>
#include <memory>
#include <string>

namespace bd {

class BaseLevel;
class LevelBlob;

// Runs one level: chooses and loads its scene behind the loader, hands the loaded scene to the
// level, pauses and resumes it under other screens, and turns its end into the result screen (or,
// in a network game, the lobby). Restarts levels and starts network levels.
class State_PlayLevel final : public GameState {
public:
    State_PlayLevel() : GameState("PlayLevel") {}

    // The scenes that build the level of the prepared level blob: common and additional levels,
    // special levels, network levels.
    static constexpr const char* kBlobLevelScene = "EmptyLevel";
    static constexpr const char* kSpecialBlobLevelScene = "EmptyLevelChr";
    static constexpr const char* kNetBlobLevelScene = "EmptyNetLevel";

    // The state registry's play-level state, or null before the states exist.
    static inline State_PlayLevel* instance = nullptr;
    // Told the level's number and result when the level is handed to the result screen.
    static inline std::function<void(int levelNum, LevelState::Result result)> onShowResult;

    void OnEnter() override;
    void OnExit() override;
    void OnPaused() override;
    void OnResume() override;
    // Back to the map once the level's outro is over.
    void Update() override;

    // Starts a level from the map, the intro, a restart, a special map or the editor: without lives
    // (editions other than desktop and premium) the map instead; else the level's scene is loaded.
    void LoadAndPlayLevel(int level_num);
    // Chooses the level's scene by its number class and loads it; an unknown number loads nothing.
    void LoadAsyncPlayLevel(int level_num);
    // The running level again, through the root state, without its intro.
    void RestartLevel();
    void StartNetLevel(int level);
    void LoadNetLevel(int level);
    // Applies what the loaded scene still needs and hands it to its level; throws "Level not
    // inited!" when the scene has no level.
    void InitCurrentLevel();
    void InitAllAfterLoadFromLB();
    // Takes the loaded scene's level as `level`, numbers it and runs its loaded step.
    void OnLevelLoaded(int loaded_level_num);
    // Game time stops and the level is told it is paused.
    void SetPause();
    void DecrimentLifeCount();
    // Shows the win result; false unless the level was won or both players died.
    bool ShowLevelWin();
    // Shows the lose result; false unless the level was lost.
    bool ShowLevelLoose();
    void ShowResultLevel();
    void ShowNetMessage();
    void ShowChat();

    // --- Queries
    // A level exists.
    bool is_play() const;
    int GetLoadLevelNum() const { return loadLevelNum; }
    // The level being loaded is the blob loader's current blob.
    bool IsBlobMode() const;
    // The opponent launcher named by the held blob's play parameters; empty without a blob.
    std::string GetBlobEnemyRocketName() const;
    // True while this state is current, has a level, and the level runs no intro or outro.
    bool IsCurrentPlayingAndNotPaused() const;
    bool IsCurrentPlayingAndNotPausedLocalMP() const;
    // Options opened over a running two-player game on one device.
    bool IsOptionsOnPlaying() const;

    // The current level; none outside a level.
    Ref<BaseLevel> level;
    // The level played last; the map and the main menu reset it.
    int lastPlayedLevel = 0;
    // Number of the level being loaded (0 = none).
    int loadLevelNum = 0;
    // The blob of that level while it loads.
    std::shared_ptr<const LevelBlob> levelBlob;
    // Set by a restart and a network level start; the level's intro step clears it when it reads it.
    bool need_skip_intro = false;

private:
    // The game manager's level number of the loaded scene.
    static int SceneLevelNumber();
};

} // namespace bd
