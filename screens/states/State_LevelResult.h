#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

#include <string>

namespace bd {

class BaseLevel;
class GameObject;

// The end of a level that is not a network game: commits the result to the profile, tells the map
// what to show when it is back, and shows the win or lose window. Entered from the play-level state,
// which stays paused under it.
class State_LevelResult final : public GameState {
public:
    State_LevelResult() : GameState("LevelResult") {}

    // The level whose result is reported to the analytics at most.
    static constexpr int MAX_STATISTIC_LEVEL = 91;

    void OnEnter() override;
    void OnExit() override;
    void OnResume() override;

    // Commits a win: score, steps, stars, crystals and gold of the level to the profile, the new
    // current level after a first completion, and the map's flags.
    void UpdateAndCommitWinInfo();
    // The crystals the level pays into `money`: for a duel level the stars table's reward for
    // newStars, for the other kinds the coins caught.
    void CalcCashFlow(int level, int& money);
    // Makes the win window (is_win) or the lose window.
    void CreateGUI(bool is_win, bool replay, int failCounter);
    void CreateWinWindow(bool replay, int failCounter);
    void CreateAdditionalLevelWin(bool replay);
    // A first win of an additional level: its reward launcher becomes the player's.
    void OnAdditionalLevelWin(int level);
    // The profile's current level is unblocked by stars, and the map shows it.
    void OnUnblockLevel();

    // Leaves the result: straight to the map with skipOutro, else back to the level for its outro.
    void OnExitFromLevel(bool skipOutro);
    // Plays the level again when a life is left; otherwise opens the no-lives offer and answers false.
    bool OnRestartLevel();
    // A win window closed: a multiplayer game goes to the main menu unless skip_net, else the outro.
    void OnReturnFromLevelWin(bool skip_net);
    void OnReturnFromNewAchieves();
    void ToShowAchievements();
    void ShowSocialTypeDialog();
    void SaveUserInfo();
    int GetLevelScore() const;
    // Clears the profile's swap flag when the player swapped no ball in this level.
    void ResetSwapFlagIfNotUsedSwap();
    // Analytics buckets of the player's life after a win and of the enemy's health after a loss.
    static std::string PrepareHealth(int textLife, bool replay);
    static std::string PrepareEnemyHealth(int enemyHealth);

    // The level that ended; set by the play-level state before the change, cleared on exit.
    Ref<BaseLevel> level;
    // The result window.
    Ref<GameObject> gui_go;
    // Turns the player used in a duel level.
    int used_steps = 0;
    // Crystals gained by this result, never below 0.
    int lastCrystalsGrow = 0;
    int lastScoreGrow = 0;
    // Stars of the level before and after this result.
    int oldStars = 0;
    int newStars = 0;
    // Gold awarded for a first completion of a level that is not a duel.
    int lastGGrow = 0;
    // The enemy's life left after a lost duel.
    int duelEnemyLife = 0;
    // Restarts from the lose window in a row; 0 when the player leaves that window or wins.
    int FailCounterInThisLvl = 0;
};

} // namespace bd
