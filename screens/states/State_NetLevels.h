#pragma once

#include "engine/core/Ref.h"
#include "net/CommandProcessor.h"
#include "screens/states/GameState.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace bd {

class GameObject;

// The level choice of the network game. The server's game list is dropped as it arrives.
class State_NetLevels final : public GameState {
public:
    State_NetLevels() : GameState("NetLevels") {}

    static constexpr const char* kTemplate = "Net/Gui_NetLevels";

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
    void OnReturn();
    // The network callback: stores the list and sets gamesArrived.
    void OnGetGames(const std::vector<CommandProcessor::GameHolder>& games_);
    std::vector<CommandProcessor::GameHolder> GetGames() const;

    // The chosen network level, also replayed by the two-player end windows.
    int level = 0;
    std::atomic<bool> gamesArrived{false};
    bool levelSelected = false;
    bool TimePressing = false;
    Ref<GameObject> gui_go;

private:
    mutable std::mutex lock_;
    std::vector<CommandProcessor::GameHolder> games_;
};

} // namespace bd
