#pragma once

#include "duel/ai/BestBallFinder.h"
#include "engine/routine/Routine.h"
#include "profile/FileTime.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace bd {

// The glue between a duel and the server connection in a network game.
class NetworkDuel final {
public:
    // One shot of the opponent.
    struct BallInfo {
        // Position of the hit ball in its chain.
        int32_t ballIndex = 0;
        // Index of the chain.
        int32_t trainId = 0;
        // Ball type fired.
        uint8_t typeIndex = 0;
        bool operator==(const BallInfo&) const = default;
    };
    // The statistics after one shot, from the sender's point of view.
    struct GamersInfo {
        int32_t playerLife = 0;
        int32_t playerPowerup = 0;
        int32_t playerReflect = 0;
        int32_t playerShield = 0;
        int32_t enemyLife = 0;
        int32_t enemyPowerup = 0;
        int32_t enemyReflect = 0;
        int32_t enemyShield = 0;
        int32_t shootCounter = 0;
        bool operator==(const GamersInfo&) const = default;
    };

    // The one network duel, made on first use.
    static NetworkDuel* instance();

    NetworkDuel(const NetworkDuel&) = delete;
    NetworkDuel& operator=(const NetworkDuel&) = delete;

    // Builds the ball supply of the level's trains and launchers, appends it to the connector's queues and
    // hands it to the connection for sending.
    void PrepareBallInfo(bool join, bool genTrainBalls, bool genRocketBalls);
    // Starts the duel's turn state.
    void Init() {}
    // Ends the duel's turn state.
    void Release();
    // Ends a step: for the player it reports the step to the server, for the opponent it applies the
    // next received step statistics.
    void OnStepFinish() {}
    // The opponent's next received shot as a forced search result; none while no shot was received.
    std::optional<BestBallFinder::Result> PrepareClickResult() { return std::nullopt; }
    // Waits for the board to settle, then applies the opponent's road snapshot; no snapshot is received,
    // so it ends at once.
    Routine WaitCollapseEnd();

    // The rating of a network score: 1, the lowest, in this edition.
    static int calcRating(int /*score*/) { return 1; }

    // The network lives timer (the profile's netLastTime with the network cap and restore time).
    int GetCurLifesCount();
    FileTicks GetTimeToNextLife() const;
    void ApplyLostLife();
    void ApplyReturnLife();

    // No inserted ball is still settling; while false no launcher may fire or swap in a network game.
    bool collapseEnd = true;
    // This side moves.
    bool is_player = true;
    // Received opponent shots not yet replayed.
    std::deque<BallInfo> balls;
    // Received step-end statistics not yet applied.
    std::deque<GamersInfo> gamersInfo;
    // The last received turn-end snapshot.
    std::vector<uint8_t> trainsInfo;
    // A step has been reported but not finished.
    bool notEndTurn = false;
    // The chat message each side shows, an index into the chat catalogue; -1 for none.
    int chatPlayerMessageIndex = -1;
    int chatEnemyMessageIndex = -1;

private:
    NetworkDuel() = default;
};

} // namespace bd
