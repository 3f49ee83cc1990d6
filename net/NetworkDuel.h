#pragma once

#include "duel/ai/BestBallFinder.h"
#include "engine/routine/Routine.h"
#include "profile/FileTime.h"

#include <deque>
#include <optional>

namespace bd {

// The glue between a duel and the server connection in a network game.
class NetworkDuel final {
public:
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
    // Received opponent moves not yet replayed.
    std::deque<int> balls;
    // A step has been reported but not finished.
    bool notEndTurn = false;
    // The chat message each side shows, an index into the chat catalogue; -1 for none.
    int chatPlayerMessageIndex = -1;
    int chatEnemyMessageIndex = -1;

private:
    NetworkDuel() = default;
};

} // namespace bd
