#pragma once

#include "road/TrainDynamics.h"

#include <deque>
#include <functional>
#include <vector>

namespace bd {

enum class BALL_TYPE : int32_t;

// What the chain system reads from the game around it, in one place: the tunables it uses,
// the network and bot-game switches, the network's per-train ball supply, and the two
// outside calls the drivers and spawners make. Main thread only.
class TrainEnvironment final {
public:
    TrainEnvironment() = delete;

    // Chain motion tunables (the tunables record's TRAIN_DYNAMICS).
    static TrainDynamics& Dynamics();
    // Ball diameter at ball scale 1 (tunables).
    static float ReferenceBallDiameter();
    // Seconds and speed of a road's roll-back of all its trains (bonus parameters).
    static float RollbackTime();
    static float RollbackSpeed();

    // A server game against a person is on; in it, and in a bot game, no ball leaves a road.
    static bool IsActiveNetGame();
    static bool IsBotGame();
    // The network game's ball colours per train id, taken from the front.
    static std::vector<std::deque<BALL_TYPE>>& TrainQueues();

    // Achievement events sent by the chain system.
    enum class AchieveEvent { END_ROLLOUT = 23 };
    // Sends an achievement event to the achievement manager, then to `achievementSink`.
    static void SendAchievement(AchieveEvent event);
    static std::function<void(AchieveEvent)> achievementSink;

    // No network game, no sink (tests).
    static void Reset();
};

} // namespace bd
