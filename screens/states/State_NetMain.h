#pragma once

#include "engine/core/Ref.h"
#include "net/CommandProcessor.h"
#include "net/EnemyInfo.h"
#include "screens/states/GameState.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace bd {

class GameObject;

// The network duel's lobby: the level, the stake and the opponent are chosen here. The connection
// waiter's callbacks (GetUser, AddGame, FailConnect, OnGetUsers) may run on another thread: they only
// set flags and hand lists over under the lock; Update acts on them in the next frame.
class State_NetMain : public GameState {
public:
    using UserList = std::vector<std::shared_ptr<EnemyInfo>>;

    State_NetMain() : GameState("NetMain") {}

    static constexpr const char* kTemplate = "Net/Gui_NetMain";
    static constexpr const char* kSteamTemplate = "Net/Gui_NetMainSteam";
    // Stake in gold and gold won, by stake index.
    static constexpr std::array<int, 6> RATES{0, 5, 10, 20, 50, 100};
    static constexpr std::array<int, 6> WINNING{0, 8, 17, 35, 90, 185};

    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;
    void Update() override;

    // Called by the window.
    void OnReturn();
    void OnPlay(int level, int rate_);
    void OnChangeLevels();
    void OnChangeAvatar();
    void OnChangeGamers();
    // Before play: true (and the no-lives offer opened) when the network lives are used up.
    bool CheckLifes();
    // The window's two-player set-up part: the window itself.
    GameObject* GetGui() const { return gui_go.get(); }

    // The connection waiter's callbacks.
    void GetUser();
    void AddGame();
    void FailConnect();
    // The friends who play, delivered by the social layer.
    void OnGetUsers(const UserList& users_);

    void CreateGame(const std::string& gameName, int level, int rate_);
    void GetUsers();
    void ShowNetMessage();
    UserList GetUsersList() const;

    Ref<GameObject> gui_go;
    // The stake index of the game being created (0 = no stake).
    std::atomic<int> rate{0};
    std::atomic<bool> endGetUsers{false};
    std::atomic<bool> getUser{false};
    std::atomic<bool> netCreateGame{false};
    bool startedGame = false;
    // Refresh requests for the window.
    std::atomic<bool> needUpdate{false};
    std::atomic<bool> needUpdateRating{false};
    std::atomic<bool> loadAvatar{false};
    std::atomic<bool> loadEnemyAvatar{false};
    std::atomic<bool> gamesArrived{false};
    CommandProcessor::GameHolder game;
    // The bet paid for the game being asked for, until the lobby opens; a failed request gives it back.
    std::atomic<int> paidBet{0};
    // A bet to give back in the next frame.
    std::atomic<int> refundBet{0};

protected:
    explicit State_NetMain(std::string stateName) : GameState(std::move(stateName)) {}

private:
    // The launcher-level versions, unless the network content is fresh or the menu asked already.
    void RequestLevelVersions();
    void ClearOpponent();

    mutable std::mutex lock_;
    UserList users_;
};

// The lobby of another platform's build, field for field and operation for operation the lobby above with
// tables of its own; the registry does not make it.
class State_NetLvlPS4 final : public State_NetMain {
public:
    State_NetLvlPS4() : State_NetMain("NetLvlPS4") {}

    static constexpr std::array<int, 6> RATES{0, 5, 10, 20, 50, 100};
    static constexpr std::array<int, 6> WINNING{0, 8, 17, 35, 90, 185};
    Ref<GameObject> gui;
};

} // namespace bd
