#pragma once

#include "engine/core/Ref.h"
#include "net/EnemyInfo.h"
#include "screens/states/GameState.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace bd {

class GameObject;

// Waits for a network opponent (offering a bot after a while) and shows the result of the last network
// game with its animated scores. The network callbacks only set flags; Update acts on them.
class State_NetCreateGame final : public GameState {
public:
    using UserList = std::vector<std::shared_ptr<EnemyInfo>>;

    State_NetCreateGame();

    static constexpr const char* kTemplate = "Net/Gui_NetCreateGame";
    static constexpr const char* kSteamTemplate = "Net/Gui_NetCreateGameSteam";
    static constexpr float WAIT_AFTER_CONNECT_TIME = 3.0f;
    static constexpr float WAIT_BEFORE_MAIN_MENU_EXIT = 2.0f;
    static constexpr float WAIT_BOT_BEFORE_MAIN_MENU_EXIT = 40.0f;
    static constexpr float WAIT_BOT_BEFORE_MAIN_MENU_EXIT_ZORE_LIFE = 10.0f;
    static constexpr float UPDATE_SCORE_TIME = 2.0f;
    static constexpr int BOT_WATING_SECOND_GAME_TIME = 4;

    void OnEnter() override;
    void OnExit() override;
    void Update() override;

    // The back button, the expiry, the main-menu timer and a long pause of the application.
    void OnReturn();
    // The play button: true (and the no-lives offer opened) when the network lives are used up.
    bool IsShowNoLifesDialog();
    void ActivateLifeMoney(bool activate);
    // Gives the stake back, once per visit.
    void CheckRate();
    // The server confirmed the deletion of the game.
    void OnDelGame();
    // The connection for the bot game is ready.
    void CreateBotGameContinue();
    void OnGetUsers(const UserList& users);
    void StartBotTimer();
    void UpdateScores();

    // The stakes of the lobby, by stake index, and the lobby's chosen one.
    std::vector<int32_t> RATES;
    int rate = 0;

    // Result of the last network game: 0 win, 1 loss, 2 both died.
    int winType = 0;
    // The screen opened from the lobby to find an opponent (true) or after a game (false).
    bool firstGame = true;
    static inline bool startBotGame = false;
    static inline bool startLoadLevel = false;
    // Real time at which both players were ready; 0 = idle.
    float connectTimer = 0;
    float botTimer = 0;
    int randomBotTimeStart = 0;
    float botWaitTimer = 0;
    int countBotGames = 1;
    // Real time at which a return to the main menu was decided; 0 = none.
    float mainMenuExitTime = 0;
    std::atomic<bool> gotoMainMenu{false};
    std::atomic<bool> createBotGame{false};
    float gamerScore = 0;
    float enemyScore = 0;
    bool updateScoreStart = false;
    bool updateScore = false;
    float updateTimer = 0;
    float gamerScoreUpdate = 0;
    float enemyScoreUpdate = 0;
    bool updateRating = false;
    bool rateState = false;
    bool wasReturnRate = false;
    bool noCloseAndPlayBtns = false;
    bool startProcessWinType = false;
    bool readyPlayToSecondGame = false;
    bool enemyReadyToSecondGame = false;
    // The opponent's plate is to be drawn again.
    bool updateEnemy = false;
    bool changeLevel = false;
    bool changeEnemyLife = false;
    int oldLifeCount = 0;
    Ref<GameObject> gui_go;

private:
    void CreateBotGame();
    void CreateBotGameMainThread();
    void ShowNetMessage();
    // The opponent's score and profile score at the start of the animation.
    float enemyScoreStart_ = 0;
    float gamerScoreStart_ = 0;
    // The profile is written in the frame after the animation.
    bool saveProfile_ = false;
};

} // namespace bd
