#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/Combo.h"
#include "level/LogicEvent.h"
#include "road/Railroad.h"
#include "tests/support/RoadFixtures.h"
#include "tests/support/TrainFixtures.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class BallManager;
class Graph;
class NestedCollapseWatcher;
class SpawnersList;
class Train;
class TrainManager;
class TrainSpawnParams;
struct TrainSpawnerToRoadLink;

// The level around the chains, as small as the chain system needs: each frame it sets the
// time step (the frame time capped at 0.1 s) and drives the ball manager; it counts the
// player's collapse combo, and in the classic mode turns a ball at the hole into a loss (the
// chains then roll out until no train is left) and the death of all trains into a win.
class RoadTestLevel final : public Component {
    BD_TYPE(RoadTestLevel, Component)

public:
    enum class Result { NONE, WIN, LOOSE };

    RoadTestLevel() = default;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Ref<BallManager> ballManager;
    Combo combo;
    int bestCombo = 0;
    Result result = Result::NONE;

private:
    std::vector<EventSubscription> subscriptions_;
};

// What a test level is made of.
struct LevelSetup {
    RoadLayout layout = RoadLayouts::Straight(30);
    // Mode of each enabled road by index; missing ones are classic.
    std::vector<Railroad::ROADMODE> modes;
    // Markers on every route: the rollout distance on its first piece, the near-hole zone
    // this far before its end.
    float rollout = 2;
    float nearHoleBeforeEnd = 3;
    int maxTrains = 0;
    float levelSpeedFactor = 1;
    int32_t pathMask = -1;
};

// A small road level in the scene: the road graph "Graph" built from a layout, the object
// "BallManager" with the ball manager, its spawners list and the chain-collapse watcher, and
// the stand-in level. Add spawners, then Start (the level's initialisation), then step frames.
// Every level event is written to `events`.
class LevelFixture {
public:
    explicit LevelFixture(const LevelSetup& setup = {});
    ~LevelFixture();
    LevelFixture(const LevelFixture&) = delete;
    LevelFixture& operator=(const LevelFixture&) = delete;

    // A spawner for the road with that absolute index; before Start.
    TrainSpawnerToRoadLink& AddSpawner(int abs_road, std::shared_ptr<TrainSpawnParams> params, int balls,
                                       float pause = 0);
    // A spawner whose train carries exactly `letters`, written rear first as `Text` shows them
    // (custom parameters; the last letter is spawned first and leads).
    TrainSpawnerToRoadLink& AddScriptedSpawner(int abs_road, std::string_view letters, float pause = 0);
    // The level's initialisation: the ball manager builds the chain system; the level starts.
    void Start();

    // One engine frame of `dt`.
    void Step(float dt);
    // Frames of `dt` for `seconds`.
    void Run(float seconds, float dt);
    // Frames of `dt` until `done` holds (checked after each frame) or `maxSeconds` passed.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds, float dt);

    // Fires a ball of `letter` from beside the wagon at `index` (0 = rear) of the train,
    // straight at its ball, to go in on its rear side (`back`) or front side, the way a
    // launcher does: the fired event, then physics carries it into the chain.
    Ball* Shoot(Train& train, int index, char letter, bool back, int player_id = 0);

    TrainManager& trains() const;
    // Train `index` (0 = newest) of enabled road `road`, or null.
    Train* TrainOn(int road, int index = 0) const;
    // The trains of a road, rear train first, as letters joined by " | " ('_' at gaps).
    std::string Text(int road = 0) const;
    // Every road has spawned its batch and every classic train runs normally.
    bool AllRolledOut() const;
    int BallsOnRoads() const;

    // Log lines of the event `name` (the part before ':').
    int Count(std::string_view name) const;
    // Index of the first log line equal to `line` at or after `from`; −1 when none.
    int Find(std::string_view line, int from = 0) const;
    // The lines occur in this order (others may lie between).
    bool InOrder(const std::vector<std::string>& lines) const;

    BallWorld world{{.ballManager = false}};
    Graph* graph = nullptr;
    BallManager* ballManager = nullptr;
    SpawnersList* spawners = nullptr;
    NestedCollapseWatcher* watcher = nullptr;
    RoadTestLevel* level = nullptr;
    std::vector<std::string> events;

private:
    std::vector<EventSubscription> subscriptions_;
};

} // namespace bd
