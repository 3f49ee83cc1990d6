#pragma once

#include "level/LogicEvent.h"
#include "road/Ball.h"
#include "road/Railroad.h"
#include "road/TrainManager.h"
#include "road/TrainSpawnParams.h"
#include "tests/support/BallWorld.h"
#include "tests/support/RoadFixtures.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class Crossroad;
class GraphPath;
class Train;
class Wagon;

// Colour letters of the train tests: B blue, G green, R red, Y yellow, V violet, W white,
// K black, * the any-colour ball, U the unique ball.
BALL_TYPE ColorOfLetter(char letter);
char LetterOfColor(BALL_TYPE type);

// The wagon at `index` of the train: 0 the rear wagon, −1 the front one; null past either end.
Wagon* WagonAt(const Train& train, int index);

// A server game is on, against a bot or against a person; the fixtures end it.
void StartNetGame(bool bot);

// Spawn parameters that hand out a fixed list of colours, in order, whatever count is asked.
class ScriptedSpawnParams final : public TrainSpawnParams {
public:
    explicit ScriptedSpawnParams(std::string_view letters);
    std::vector<SpawnBall> Generate(int count) override;
    int32_t GetBallsMask() const override;

    std::vector<BALL_TYPE> colours;
};

// The road a train test runs on: a layout, the route, its mode and its markers as route
// distances (the rollout marker on the first piece, the near-hole marker on the last).
struct TrainRoadSetup {
    RoadLayout layout = RoadLayouts::Straight(100);
    Railroad::ROADMODE mode = Railroad::ROADMODE::KobKob;
    int route = 0;
    float rollout = 1;
    float nearHole = 95;
    bool extendedMarkers = false;
};

// One railroad over a road layout, with hand-built trains, scripted shots and a record of
// what the chain system reported. Stands in for the ball manager's reactions: collapsed balls
// are destroyed and destroyed balls leave their trains.
class TrainFixture {
public:
    explicit TrainFixture(const TrainRoadSetup& setup = {});
    ~TrainFixture();
    TrainFixture(const TrainFixture&) = delete;
    TrainFixture& operator=(const TrainFixture&) = delete;

    // A train holding `letters` rear to front, touching, from road distance `tail`; a blank
    // leaves a gap of `gap` units. The engine stands still. Trains become the road's newest,
    // so add them from the hole backwards.
    Train& AddTrain(std::string_view letters, float tail, float gap = 1, Railroad* on = nullptr);
    // Another railroad over route `routeIndex` of the same layout.
    Railroad& AddRoad(int routeIndex, Railroad::ROADMODE mode = Railroad::ROADMODE::KobKob);
    // One crossroad per crossing node of the roads, listed on every road that passes it, as
    // the train manager does.
    void LinkCrossroads();
    // Fires a ball of `letter` into the wagon at `index` (0 = rear) on its rear side (`back`)
    // or front side, as the train manager hands it over. Answers whether it went in.
    bool Shoot(Train& train, int index, char letter, bool back, int player_id = 0);
    // Attaches a spawner of `count` balls handing out `letters` in order, as the spawn
    // manager does; the road starts its train at once.
    void AttachSpawner(std::string_view letters, int count);
    // One frame: the level's time step, the road, then the engine frame.
    void Step(float dt);
    // Frames of `dt` for `seconds`.
    void Run(float seconds, float dt);

    // The train's colours rear to front, '_' where neighbours do not touch.
    static std::string Text(const Train& train);
    // Every train of the road, rear train first, joined by " | ".
    std::string Text() const;
    Train* TrainAt(int index) const;

    struct Collapse {
        std::string letters;
        bool final;
    };

    BallWorld balls;
    RoadFixture roads;
    GraphPath* route = nullptr;
    TrainManager manager;
    std::unique_ptr<Railroad> railroad;
    std::vector<std::unique_ptr<Railroad>> otherRoads;
    std::vector<std::unique_ptr<Crossroad>> crossroads;

    std::vector<Collapse> collapses;
    int inserted = 0;
    int rolloutMarkers = 0;
    int reachedEnd = 0;
    int spawnedTrains = 0;
    int diedTrains = 0;
    int destroyedBalls = 0;

private:
    std::vector<std::unique_ptr<ScriptedSpawnParams>> params_;
    std::vector<EventSubscription> subscriptions_;
};

} // namespace bd
