#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <memory>
#include <string>

namespace bd {

class BaseLevel;
class LevelBlob;

// Runs a loaded level scene: loads it, pauses and resumes it, and hands its result on.
class State_PlayLevel final : public GameState {
public:
    State_PlayLevel() : GameState("PlayLevel") {}

    // The scene that builds the level of the prepared level blob.
    static constexpr const char* kBlobLevelScene = "EmptyLevel";

    // The state registry's play-level state, or null before the states exist.
    static inline State_PlayLevel* instance = nullptr;

    void OnEnter() override;
    void OnExit() override;
    void OnPaused() override;
    void OnResume() override;

    // The opponent launcher named by the held blob's duel parameters; empty without a blob.
    std::string GetBlobEnemyRocketName() const;
    // Applies the loaded blob (if any) to the scene and takes the scene's level.
    void InitCurrentLevel();
    // True while this state is current, has a level, and the level runs no intro or outro.
    bool IsCurrentPlayingAndNotPaused() const;
    // Loads the scene or the blob of level `level` and enters this state when done.
    void LoadAsyncPlayLevel(int level);
    // Loads level `level`'s scene behind the loader and enters this state when it is loaded.
    void LoadAndPlayLevel(int level);
    // Loads network level `level` (blob number level + 30000).
    void LoadNetLevel(int level);
    // Takes the loaded scene's level as `level` and starts it.
    void OnLevelLoaded(int level);
    // Game time stops and the level is told it is paused.
    void SetPause();
    // Shows the lose result; false unless the level was lost.
    bool ShowLevelLoose();
    // Shows the win result; false unless the level was won or both players died.
    bool ShowLevelWin();
    void ShowNetMessage();
    void ShowResultLevel();
    // Plays the running level again from its start, its intro skipped, through the root state.
    void RestartLevel();
    // Starts network level `level` afresh, its intro skipped, through the root state.
    void StartNetLevel(int level);

    // The current level; none outside a level.
    Ref<BaseLevel> level;
    // The level played last; the main menu clears it.
    int lastPlayedLevel = 0;
    // Number of the level being loaded.
    int loadLevelNum = 0;
    // The blob of that level while it loads.
    std::shared_ptr<LevelBlob> levelBlob;
    // Set when a level is restarted or a network level starts; the level's intro clears it.
    bool need_skip_intro = false;
};

} // namespace bd
