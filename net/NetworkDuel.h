#pragma once

#include "duel/ai/BestBallFinder.h"
#include "engine/routine/Routine.h"
#include "level/LogicEvent.h"
#include "profile/FileTime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace bd {

class Ball;
class Connector;

// The glue between a duel and the server connection in a network game: the common ball supply, the
// local shots, the statistics after each shot, the road snapshot at a turn's end and its application,
// and the network rating and lives.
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

    // The longest chain a received snapshot may give a road.
    static constexpr int MAX_SNAPSHOT_CHAIN = 500;

    // The one network duel, made on first use.
    static NetworkDuel* instance();

    NetworkDuel(const NetworkDuel&) = delete;
    NetworkDuel& operator=(const NetworkDuel&) = delete;

    // --- The exchange --------------------------------------------------------------------------

    // The ball supply of the level's trains and launchers (appended to the connector's queues), as it
    // goes to the server.
    std::vector<uint8_t> BallSupplyPayload(bool join, bool genTrainBalls, bool genRocketBalls);
    // Builds the ball supply and hands it to the connection.
    void PrepareBallInfo(bool join, bool genTrainBalls, bool genRocketBalls);
    // Starts the duel's turn state; outside a bot game it listens to the level's turn and insertion events.
    void Init();
    // Ends the duel's turn state.
    void Release();
    // A fired ball went into a chain: on the local player's turn the shot is sent.
    void OnBallInserted(Ball* ball);
    // The side to move changed: the local launcher may fire again, or the turn's snapshot is sent.
    void OnChangePlayer(bool is_player);
    // The opponent's next received shot as a forced search result; none while no shot was received.
    std::optional<BestBallFinder::Result> PrepareClickResult();
    // Ends a step: for the player it reports the step to the server, for the opponent it applies the
    // next received step statistics.
    void OnStepFinish();
    // Applies the next received statistics, mirrored, to the duel.
    void UpdateGamerInfo();
    // The turn-end snapshot of all roads and launcher queues.
    std::vector<uint8_t> PrepareTrainsInfo() const;
    // The step-end statistics: the opponent's and the player's numbers and the shot counter.
    std::vector<uint8_t> PrepareGamersInfo() const;
    // Waits for the board to settle and the received shots to be replayed, then applies the opponent's
    // snapshot.
    Routine WaitCollapseEnd();
    // Applies `trainsInfo` to the local roads and ends the turn; false (the roads unchanged, a warning
    // logged) for a snapshot that does not fit them.
    bool UpdateTrainsInfo();

    // Sees each request this object hands to the connector with its body (tests).
    std::function<void(uint8_t request, std::span<const uint8_t> body)> requestSink;

    // --- Rating and lives -----------------------------------------------------------------------

    // The smallest network score of a rating level, never below 0.
    static int calcMinScore(int rating);
    // The rating level of a network score, at least 1.
    static int calcRating(int score);

    // The network lives (the profile's netLastTime with the network cap and restore time).
    int GetCurLifesCount();
    FileTicks GetTimeToNextLife() const;
    void ApplyLostLife();
    void ApplyReturnLife();
    // No effect.
    void EndTimer() {}

    // No inserted ball is still settling; while false no launcher may fire or swap in a network game.
    bool collapseEnd = true;
    // This side moves.
    bool is_player = true;
    // Received opponent shots not yet replayed.
    std::deque<BallInfo> balls;
    // Received step-end statistics not yet applied.
    std::deque<GamersInfo> gamersInfo;
    // The shot being replayed.
    BallInfo ballInfo;
    // The last received turn-end snapshot.
    std::vector<uint8_t> trainsInfo;
    // The current turn has not been closed by a snapshot.
    bool notEndTurn = true;
    // The chat message each side shows, an index into the chat catalogue; -1 for none.
    int chatPlayerMessageIndex = -1;
    int chatEnemyMessageIndex = -1;
    Connector* connector = nullptr;

private:
    NetworkDuel() = default;
    void Send(uint8_t request, std::span<const uint8_t> body);

    EventSubscription changePlayerSub_;
    EventSubscription ballInsertedSub_;
};

} // namespace bd
