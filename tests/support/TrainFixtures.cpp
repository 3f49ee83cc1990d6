/*
 * Builds trains ball by ball on a test road, drives them frame by frame and records what the chain
 * events report. The constructor lays out the road and subscribes handlers that count events and
 * end collapsed balls; tests then add trains, spawners or shots and advance time with Step or Run.
 * Text turns the resulting trains back into letters, so a test can compare whole chains as
 * strings. Roads have to be added before their crossroads are linked.
 */
#include "tests/support/TrainFixtures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "level/LogicEvents.h"
#include "net/Connector.h"
#include "road/Crossroad.h"
#include "road/Edge.h"
#include "road/GraphPath.h"
#include "road/Node.h"
#include "road/RoadPiece.h"
#include "road/Train.h"
#include "road/TrainEnvironment.h"
#include "road/Wagon.h"
#include "road/WagonSpawner.h"

#include <cmath>
#include <stdexcept>

namespace bd {

// An unknown letter throws, a blank included, so a typing slip in a test stops it at once;
// AddTrain handles blanks before it gets here.
BALL_TYPE ColorOfLetter(char letter) {
    switch (letter) {
    case 'B':
        return BALL_TYPE::COLOR1_BLUE;
    case 'G':
        return BALL_TYPE::COLOR2_GREEN;
    case 'R':
        return BALL_TYPE::COLOR3_RED;
    case 'Y':
        return BALL_TYPE::COLOR4_YELLOW;
    case 'V':
        return BALL_TYPE::COLOR5_VIOLET;
    case 'W':
        return BALL_TYPE::COLOR6_WHITE;
    case 'K':
        return BALL_TYPE::COLOR7_BLACK;
    case '*':
        return BALL_TYPE::COLOR_ANY;
    case 'U':
        return BALL_TYPE::COLOR_UNIQUE;
    }
    throw std::invalid_argument(std::string("no ball colour for letter ") + letter);
}

// The reverse of ColorOfLetter, except that a colour without a letter gives '?' instead of
// throwing, so that printing a chain does not fail.
char LetterOfColor(BALL_TYPE type) {
    switch (type) {
    case BALL_TYPE::COLOR1_BLUE:
        return 'B';
    case BALL_TYPE::COLOR2_GREEN:
        return 'G';
    case BALL_TYPE::COLOR3_RED:
        return 'R';
    case BALL_TYPE::COLOR4_YELLOW:
        return 'Y';
    case BALL_TYPE::COLOR5_VIOLET:
        return 'V';
    case BALL_TYPE::COLOR6_WHITE:
        return 'W';
    case BALL_TYPE::COLOR7_BLACK:
        return 'K';
    case BALL_TYPE::COLOR_ANY:
        return '*';
    case BALL_TYPE::COLOR_UNIQUE:
        return 'U';
    default:
        return '?';
    }
}

Wagon* WagonAt(const Train& train, int index) {
    if (index < 0) {
        Wagon* w = train.GetLastWagon();
        // Counts back from the front wagon: -1 takes no step and -3 takes two, so in a train of
        // five it gives the wagon at index 2. Running off the rear ends with null.
        for (int i = -1; w && i > index; --i)
            w = w->Previous();
        return w;
    }
    Wagon* w = train.GetFirstWagon();
    for (int i = 0; w && i < index; ++i)
        w = w->Next();
    return w;
}

void StartNetGame(bool bot) {
    Connector::instance()->gameId = 1;
    Connector::instance()->botGame = bot;
}

// --- ScriptedSpawnParams ---------------------------------------------------------------------

ScriptedSpawnParams::ScriptedSpawnParams(std::string_view letters) {
    for (char c : letters)
        colours.push_back(ColorOfLetter(c));
}

// Builds a new list on each call, so asking again hands out the same colours from the start.
std::vector<SpawnBall> ScriptedSpawnParams::Generate(int /*count*/) {
    std::vector<SpawnBall> balls;
    for (BALL_TYPE t : colours)
        balls.emplace_back(t);
    return balls;
}

int32_t ScriptedSpawnParams::GetBallsMask() const {
    int32_t mask = 0;
    // One bit per colour, so repeated colours change nothing. The remainder keeps the shift below
    // 32: a type valued 33 would share bit 1 with a type valued 1.
    for (BALL_TYPE t : colours)
        mask |= 1 << (static_cast<int>(t) % 32);
    return mask;
}

// --- TrainFixture ----------------------------------------------------------------------------

TrainFixture::TrainFixture(const TrainRoadSetup& setup) : roads(setup.layout) {
    RoadGraph& graph = roads.Init();
    route = graph.pathes.at(static_cast<size_t>(setup.route));
    RoadPiece& first = *route->edges.front()->spline_path;
    RoadPiece& last = *route->edges.back()->spline_path;
    first.rollout_marker = setup.rollout;
    first.extended_markers = setup.extendedMarkers;
    // The setup gives a distance along the whole route, while the marker is measured from the
    // start of the last piece. With a route of 100, a last piece of 40 and nearHole 95, the marker
    // is 40 - (100 - 95) = 35.
    last.nearhole_marker = last.spline.GetLength() - (route->length - setup.nearHole);
    railroad = std::make_unique<Railroad>(*route, setup.mode);

    // The letters are collected in a first pass, before the second pass ends the balls they are
    // read from.
    subscriptions_.push_back(
        LogicEvents::OnCollapseBallsEnd.Add([this](const LogicEvents::BallList& list, bool final) {
            std::string letters;
            for (const Ball* b : list)
                letters += LetterOfColor(b->type);
            collapses.push_back({letters, final});
            // As the ball manager does: the collapsed balls end.
            for (Ball* b : list)
                b->DestroyBall(true);
        }));
    subscriptions_.push_back(LogicEvents::OnBallDestroy.Add([this](Ball* ball) {
        ++destroyedBalls;
        // A negative parent_id means the ball is in no train; it has been counted by now, but
        // there is no wagon to clear. Otherwise the main road and the added ones are all searched,
        // as the ball may be on any of them.
        if (ball->parent_id < 0) return;
        if (Train* t = railroad->FindTrain(ball->parent_id)) t->ClearBall(ball);
        for (auto& r : otherRoads)
            if (Train* t = r->FindTrain(ball->parent_id)) t->ClearBall(ball);
    }));
    subscriptions_.push_back(LogicEvents::OnBallInserted.Add([this](Ball*) { ++inserted; }));
    subscriptions_.push_back(
        LogicEvents::OnTrainReachRolloutMarker.Add([this](Train*) { ++rolloutMarkers; }));
    subscriptions_.push_back(LogicEvents::OnBallReachEnd.Add([this](Train*) { ++reachedEnd; }));
    subscriptions_.push_back(LogicEvents::OnTrainSpawn.Add([this](Train*) { ++spawnedTrains; }));
    subscriptions_.push_back(LogicEvents::OnTrainDie.Add([this](Train*) { ++diedTrains; }));
}

// The handlers use `this` and the railroads, so they are dropped first and cannot run while the
// roads go. The railroads are then released here, ahead of the members, because spawners hold
// plain pointers into `params_`, which is declared last and would otherwise be destroyed before
// them.
TrainFixture::~TrainFixture() {
    subscriptions_.clear();
    otherRoads.clear();
    railroad.reset();
}

// The reference stays good when more roads are added, since the vector holds pointers and not the
// railroads themselves.
Railroad& TrainFixture::AddRoad(int routeIndex, Railroad::ROADMODE mode) {
    GraphPath* path = roads.graph.pathes.at(static_cast<size_t>(routeIndex));
    otherRoads.push_back(std::make_unique<Railroad>(*path, mode));
    return *otherRoads.back();
}

// Looks each crossing node up among the crossroads made so far, so roads that meet at a node share
// one object. Only roads present at the time of the call are linked.
void TrainFixture::LinkCrossroads() {
    std::vector<Railroad*> all{railroad.get()};
    for (auto& r : otherRoads)
        all.push_back(r.get());
    for (Railroad* r : all)
        for (const Edge* e : r->graph_path.edges)
            for (Node* node : {e->start_node, e->end_node}) {
                if (!node->is_cross_node()) continue;
                Crossroad* found = nullptr;
                for (auto& c : crossroads)
                    if (c->node == node) found = c.get();
                if (!found) {
                    crossroads.push_back(std::make_unique<Crossroad>(*node));
                    found = crossroads.back().get();
                }
                r->Add(found);
            }
}

// Lays the wagons from the rear toward the hole, `pos` being where the next one starts. For "RR G"
// with tail 10 and gap 2, the first R is at 10, the second at the first one's end, and G 2 units
// past the second one's end. Two blanks in a row leave twice the gap.
Train& TrainFixture::AddTrain(std::string_view letters, float tail, float gap, Railroad* on) {
    Railroad& road = on ? *on : *railroad;
    Train& train = *road.CreateTrain();
    train.engine.Stop();
    float pos = tail;
    for (char c : letters) {
        if (c == ' ') {
            pos += gap;
            continue;
        }
        auto owned = std::make_unique<Wagon>();
        // Kept because the train takes ownership below, while the wagon still has to be set up
        // after that.
        Wagon* w = owned.get();
        w->SetBall(BallWorld::MakeBall(c));
        w->transform.position = pos;
        pos = w->end();
        train.AddFrontWagon(std::move(owned));
        w->SetBallTrainId(train.train_id);
        w->UpdateBallPos(road, true);
        w->disable_match = false;
    }
    return train;
}

// Unlike WagonAt, a negative index does not count from the front: the loop takes no step and the
// rear wagon is hit. An index past the front, or a wagon without a ball, throws.
bool TrainFixture::Shoot(Train& train, int index, char letter, bool back, int player_id) {
    Wagon* target = train.GetFirstWagon();
    for (int i = 0; target && i < index; ++i)
        target = target->Next();
    if (!target || !target->GetBall()) throw std::out_of_range("no wagon to shoot at");
    Ball* ball = BallWorld::MakeBall(letter);
    ball->force_side = back ? Ball::FORCE_INSERT_SIDE::BACK : Ball::FORCE_INSERT_SIDE::FRONT;
    // It hit from the side, one diameter away.
    ball->transform().SetPosition(target->GetBall()->transform().position() + Vec3(0, Ball::DIAMETER(), 0));
    bool matched = false;
    const bool in = train.InsertBall(ball, target->GetBall(), player_id, matched);
    // A refused ball has no wagon to hold it, so it is ended here.
    if (!in) ball->DestroyBall(true);
    return in;
}

void TrainFixture::AttachSpawner(std::string_view letters, int count) {
    // The spawner gets only a plain pointer, so the fixture keeps the parameters alive for as long
    // as the road may use them.
    params_.push_back(std::make_unique<ScriptedSpawnParams>(letters));
    railroad->AddSpawner(std::make_unique<WagonSpawner>(params_.back().get(), count));
}

void TrainFixture::Step(float dt) {
    GameManager::dt = dt;
    railroad->Update(dt);
    for (auto& r : otherRoads)
        r->Update(dt);
    if (Train* reached = manager.reached_hole_train) {
        // Cleared before the event is raised, so one arrival is reported once and not again on the
        // next frame.
        manager.reached_hole_train = nullptr;
        LogicEvents::OnBallReachEnd.Raise(reached);
    }
    Engine::StepFrame(dt);
}

void TrainFixture::Run(float seconds, float dt) {
    // Rounds to the nearest whole number of frames, so a division falling just under a whole
    // number loses no frame. The time run may differ from the time asked: 1 second in steps of 0.3
    // gives 3 frames, 0.9 seconds.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

// A wagon without a ball shows as '.', and '_' goes in where the distance to the next wagon
// exceeds the train's own connect distance. Two touching reds with a green apart from them read
// "RR_G".
std::string TrainFixture::Text(const Train& train) {
    std::string text;
    for (const Wagon* w = train.GetFirstWagon(); w; w = w->Next()) {
        const Ball* b = w->GetBall();
        text += b ? LetterOfColor(b->type) : '.';
        if (w->Next() && Train::GetDistance(w, w->Next()) > train.cached_max_ball_connect_distance)
            text += '_';
    }
    return text;
}

std::string TrainFixture::Text() const {
    std::string text;
    for (const Train* t : railroad->GetTrains()) {
        if (!text.empty()) text += " | ";
        text += Text(*t);
    }
    return text;
}

// Any index outside the list, negative ones included, gives null; the sign is checked before the
// cast to an unsigned size.
Train* TrainFixture::TrainAt(int index) const {
    const auto& trains = railroad->GetTrains();
    return index >= 0 && index < static_cast<int>(trains.size()) ? trains[static_cast<size_t>(index)]
                                                                 : nullptr;
}

} // namespace bd
