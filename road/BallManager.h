#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/PredictableRnd.h"
#include "level/LogicEvent.h"
#include "road/Railroad.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bd {

class Ball;
class Graph;
class SpawnManager;
class TrainManager;
enum class BALL_TYPE : int32_t;
enum class BONUS_TYPE : int32_t;

// The scene object of a road level that owns the chain system: the parent of every ball, the
// builder of the spawn manager and the train manager, the holder of the per-road modes and
// the level speed factor, the maker of spawned sequence balls, and the end of a ball's life in
// a chain (collapse, destroy, insertion). Also holds the colour rule. One per level scene;
// the level finds it and drives it.
class BallManager final : public Component {
    BD_TYPE(BallManager, Component)

public:
    BallManager();
    ~BallManager() override;

    static Ref<BallManager> instance;

    void Awake() override;
    void OnDestroy() override;
    void OnDrawGizmos() override;

    // Once, from the level: ball parent, pool, road graph, spawn manager, train manager,
    // listeners. Throws "Not found Graph component in scene" without a road graph.
    void Init();
    // A spawn manager filled from the SpawnersList on this object; empty without one.
    std::unique_ptr<SpawnManager> InitSpawnManager();
    // The train manager's frame step.
    void UpdateBalls();
    // The train manager's handling of a lost level.
    void OnLevelLoose();

    // Mode of the road with that index; KobKob without a ball manager, for a negative index
    // or an index beyond `roadModes`.
    static Railroad::ROADMODE GetRoadMode(int index);

    // A ball of colour `ball_type` for a spawned sequence: with `allow_bonus`, a bonus list
    // and a hit of `bonusSequenceRnd`, a bonus ball of a kind drawn from the list.
    Ball* CreateBallForSequence(BALL_TYPE ball_type, bool allow_bonus);
    // A uniformly random colour among the first three.
    BALL_TYPE GenerateBallType();

    // False when either is missing, else the colour rule on their colours.
    static bool IsBallMatch(const Ball* ball1, const Ball* ball2);
    // Equal colours match, COLOR_ANY matches every colour but COLOR_UNIQUE, and COLOR_UNIQUE
    // matches nothing.
    static bool IsColorMatch(BALL_TYPE color1, BALL_TYPE color2);
    // Mean world position of the balls; zero for an empty list.
    static Vec3 CalcCenter(const std::vector<Ball*>& balls);

    // Balls all queued spawners will spawn.
    int CalcBallsFromSpawners() const;
    // Destroys, with the effect, every chain ball of that colour on every road.
    void DestroyBallsColor(BALL_TYPE by_type);

    // --- Listeners ----------------------------------------------------------------------------

    // Bonus balls hand themselves to their bonus; the others are destroyed with the effect.
    void OnCollapseBallsFinal(const std::vector<Ball*>& balls, bool is_final);
    // A ball of a train leaves it.
    void OnBallDestroy(Ball* ball);
    // The ball comes under this object again and its bonus hears of it.
    void OnBallInserted(Ball* ball);

    SpawnManager* GetSpawnManager() const { return spawn_manager_.get(); }

    Ref<Graph> graph;
    std::unique_ptr<TrainManager> train_manager;
    PredictableRnd bonusSequenceRnd;
    // One spawned sequence ball in this many carries a bonus; 0 or less never, 1 always.
    int bonusSequenceChance = 0;
    std::vector<BONUS_TYPE> avaliableSequenceBonuses;
    // Multiplies the base train speed.
    float levelSpeedFactor = 1;
    std::vector<Railroad::ROADMODE> roadModes;
    bool debugTestCollapse = false;

private:
    void Teardown();

    std::unique_ptr<SpawnManager> spawn_manager_;
    std::vector<EventSubscription> subscriptions_;
};

} // namespace bd
