#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "level/BaseLevel.h"
#include "level/LevelObject.h"
#include "level/LogicEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {

class Ball;
class BallManager;
class Bonus;
class Railroad;
class TrainManager;
enum class BALL_TYPE : int32_t;

// The classic road level: chains of balls roll along the roads of the scene, the player's launcher
// fires into them. It builds the chain system at its loaded step (after the opponent's road in a
// network game), shows the roads in its intro, drives the ball manager each frame, counts progress
// as the share of chain balls destroyed, loses when a ball reaches a hole and wins when every train
// has died (on roads all in the classic mode; a duel decides otherwise), and at a win drops coins
// along every road. Level blobs fill this kind too.
class KobkobLevel final : public BaseLevel {
    BD_TYPE(KobkobLevel, BaseLevel)

public:
    enum class State : int32_t { PLAY = 0, PAUSE = 1 };
    // A timed sequence run first when the level ends (the duel sets one at a single-player win).
    using FinishSequence = std::function<Routine()>;

    KobkobLevel();
    ~KobkobLevel() override;

    // The current classic level.
    static Ref<KobkobLevel> instance;

    // --- Settings of the level scene ---------------------------------------------------------

    // Side strips of the play zone, GUI units: each side in the wide video modes, the left one in
    // the 4:3 modes.
    float wideUshiWidth = 240;
    float quadUchoWidth = 240;
    // Effects shown when a time bomb comes on screen and leaves it.
    std::string timeBombFXShow = "FX/FX_TimeBomb_Show";
    std::string timeBombFXHide = "FX/FX_TimeBomb_Hide";

    // --- Run-time state ----------------------------------------------------------------------

    Ref<BallManager> ball_manager;
    // Driven once per frame in order while the level plays (and by the intro while it shows roads).
    std::vector<std::unique_ptr<LevelObject>> level_objects;
    // Chain balls the spawners will produce, and those destroyed so far.
    int train_balls_on_level = 0;
    int killed_train_balls_on_level = 0;
    // Seconds left of a network wait (60 when it begins).
    float waitNetTimer = 0;
    State state = State::PLAY;
    State saved_state = State::PLAY;
    FinishSequence finish_sequence;
    // Roads whose end-of-level coin run still goes.
    int roads_trow_coins_counter = 0;

    // --- Operations --------------------------------------------------------------------------

    void SetLevelWin();
    void SetLevelLoose();
    void SetLevelBotDied();
    // A classic level exists, plays (not paused) and has no result yet.
    static bool IsPlaying();
    // The current launcher takes the bonus's ball as its first ball.
    void ReplaceFirstBallWith(Bonus* bonus);
    // Counts `train_ball_collapsed` destroyed chain balls into the progress.
    void UpdateProgress(int train_ball_collapsed);
    // The colour of a random ball of a random train near the hole; NONE when no train is near it.
    BALL_TYPE GenerateBallFromNearHoleTrains() const;
    // A fire from the hole on the road of the train nearest the hole, when there is one.
    void SpawnFireFromHole();
    // The ball manager's train manager, or none before the systems are built.
    TrainManager* GetTrainManager() const;

    // --- Overrides of the level base ---------------------------------------------------------

    LEVEL_TYPE GetLevelType() const override { return LEVEL_TYPE::DUEL; }
    void OnCreate() override;
    void OnCalcPlayZone() override;
    void OnPostLevelLoaded() override;
    void OnLevelLoaded() override;
    void OnUpdate() override;
    void OnRelease() override;
    void OnPaused(bool pause_flag) override;
    void UpdateProgress() override;
    bool IsBallsBusy() const override;
    void OnLevelStartPlay() override;
    void OnLevelEndPlay() override;
    Routine IntroSequences() override;
    Routine Cor_OnLevelEnd() override;
    void ForceWin() override;
    void ForceLoose() override;
    void ForceBothDied() override;

private:
    // Mirrors the scene top to bottom for the side of a network game that moves second.
    void MirrorForNetwork();
    void BuildSystems();
    // Finds and starts the ball manager, subscribes to the chain events, counts the chain balls.
    void InitAfterWating();
    Routine WaitNetworkOpponent();
    // The network message handling of a multiplayer game; the wait timer runs once per frame.
    void NetworkCheck();
    // Each object in order once; a finished one is cleared and dropped in the same pass.
    void UpdateLevelObjects();
    void OnCollapseBegin(const std::vector<Ball*>& balls);
    void OnBallReachEnd();
    Routine RoadCoinDrop();
    Routine RoadCoinRun(Railroad* road);

    bool systemsReady_ = false;
    int networkCheckFrame_ = -1;
    EventSubscription reachEndSub_;
    EventSubscription allTrainsDieSub_;
    EventSubscription collapseBeginSub_;
};

} // namespace bd
