/*
 * Steps the chain system once per frame: Update runs the slowdown timer, feeds the spawn manager,
 * moves each road by one shared time step and then raises the end-of-road events. Trains join and
 * leave the live list through the spawn and die events subscribed in Listen. Ball lookups go from
 * a ball's parent_id through FindTrain to that list. Roads and crossroads are owned here, but
 * trains and the spawn manager are plain pointers, so a train has to be reported dead before it is
 * freed.
 */
#include "road/TrainManager.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Crossroad.h"
#include "road/Edge.h"
#include "road/GraphPath.h"
#include "road/Node.h"
#include "road/Railroad.h"
#include "road/SpawnManager.h"
#include "road/Train.h"
#include "road/TrainDriver.h"
#include "road/Wagon.h"
#include "road/WagonSpawner.h"

#include <algorithm>
#include <stdexcept>

namespace bd {

namespace {
// 180 divided by pi.
constexpr float kRadToDegrees = 57.29577951308232f;
} // namespace

Ref<TrainManager> TrainManager::instance;

TrainManager::TrainManager() : TrainManager({}, nullptr) {}

TrainManager::TrainManager(const std::vector<GraphPath*>& paths, SpawnManager* spawnManager)
    : spawn_manager(spawnManager) {
    // Set before the roads are built, so whatever is constructed below already finds this manager
    // through `instance`.
    instance = this;
    const BallManager* ballManager = BallManager::instance.get();
    // With a levelSpeedFactor of 1.2 both speeds start at 1.8; without a ball manager they start
    // at 1.5.
    BASE_TRAIN_SPEED = CURRENT_TRAIN_NORMAL_SPEED =
        1.5f * (ballManager ? ballManager->levelSpeedFactor : 1.0f);
    classic_kobkob_mode = true;

    for (size_t i = 0; i < paths.size(); ++i) {
        // A null route makes no road, yet the mode still follows the route's index. For routes A,
        // null, C, the road of C is roads[1] but takes the mode of index 2.
        if (!paths[i]) continue;
        const Railroad::ROADMODE mode = BallManager::GetRoadMode(static_cast<int>(i));
        roads.push_back(std::make_unique<Railroad>(*paths[i], mode));
        // One road of another mode is enough to change both flags for the whole level.
        if (mode != Railroad::ROADMODE::KobKob) {
            disable_rocket_balls_filter = true;
            classic_kobkob_mode = false;
        }
    }
    if (spawn_manager) {
        // The spawn manager gets plain pointers to roads owned here, which is why the destructor
        // empties this list again.
        spawn_manager->roads.clear();
        for (auto& road : roads)
            spawn_manager->roads.push_back(road.get());
    }
    // Needs the finished road list, since it walks the edges of each road.
    MakeCrossroads();
    Listen();
}

TrainManager::~TrainManager() {
    // The listeners capture `this`, so they go first; an event raised while the roads come down
    // then finds no listener here.
    Release();
    // Roads go before the crossroads they name.
    roads.clear();
    trains.clear();
    if (spawn_manager) spawn_manager->roads.clear();
    // A newer manager may have taken over `instance`; it must not be cleared by the end of an
    // older one.
    if (instance == this) instance.reset();
}

// A train that enters again keeps its first place, which preserves the order of entering.
void TrainManager::EnterNearHole(Train* train) {
    if (train &&
        std::find(near_hole_trains_.begin(), near_hole_trains_.end(), train) == near_hole_trains_.end())
        near_hole_trains_.push_back(train);
}

void TrainManager::ForgetNearHole(Train* train) {
    std::erase(near_hole_trains_, train);
}

void TrainManager::MakeCrossroads() {
    for (auto& road : roads)
        for (const Edge* edge : road->graph_path.edges)
            for (Node* node : {edge->start_node, edge->end_node}) {
                if (!node || !node->is_cross_node()) continue;
                Crossroad* found = nullptr;
                // Crossroads are matched by node, so roads that pass the same node share one
                // Crossroad object.
                for (auto& c : cross_roads)
                    if (c->node == node) found = c.get();
                if (!found) {
                    cross_roads.push_back(std::make_unique<Crossroad>(*node));
                    found = cross_roads.back().get();
                }
                // A node between two edges is met twice, as the end of one and the start of the
                // next, so Add can get the same crossroad repeatedly.
                road->Add(found);
            }
}

void TrainManager::Listen() {
    subscriptions_.push_back(LogicEvents::OnTrainSpawn.Add([this](Train* t) { OnTrainSpawn(t); }));
    subscriptions_.push_back(LogicEvents::OnTrainDie.Add([this](Train* t) { OnTrainDie(t); }));
    subscriptions_.push_back(
        LogicEvents::OnBallTryInsert.Add([this](Ball* ball, Ball* hit, int player, bool& matched) {
            return OnInsertBall(ball, hit, player, matched);
        }));
    // Debug collapses only: nothing in the game raises the click event.
    subscriptions_.push_back(LogicEvents::OnBallClick.Add([this](Ball* ball) { OnDebugCollapse(ball); }));
}

void TrainManager::Release() {
    subscriptions_.clear();
}

// --- Frame step ------------------------------------------------------------------------------

void TrainManager::Update() {
    switch (state) {
    case State::IDLE:
        break;
    case State::BONUS_SLOWDOWN:
        UpdateSlowdown();
        break;
    default:
        throw std::runtime_error("State not handled: " + StateName(state));
    }

    // A held chain gets a step of 0 rather than no update, so spawning and roads still run their
    // frame. Both use this one value and stay in step.
    const float step = LessonHoldsChains() ? 0.0f : ChainStep();
    if (!is_out_all_trains && spawn_manager) spawn_manager->UpdateSpawnTrain(step);

    for (auto& road : roads)
        road->Update(step);

    // Raised after the road loop, so listeners do not run in the middle of it through this event.
    // The field is cleared first, so a train recorded while they run is kept for the next frame.
    if (Train* reached = reached_hole_train) {
        reached_hole_train = nullptr;
        LogicEvents::OnBallReachEnd.Raise(reached);
    }

    if (is_out_all_trains &&
        std::none_of(roads.begin(), roads.end(), [](const auto& r) { return r->GetTrainsCount() > 0; }))
        LogicEvents::OnAllTrainsOut.Raise();
}

bool TrainManager::LessonHoldsChains() const {
    // Only lessons take the player's fire; while one does, no chain may reach the hole. A run
    // without a window never waits for a player, so there the chains roll on.
    if (Application::isHeadless) return false;
    const Rocket* player =
        RocketManager::IsInstanced() ? RocketManager::instance()->GetRocket(true) : nullptr;
    if (!player || !HasFlag(player->disableFlags, DISABLE_FLAGS::FIRE)) return false;
    // With a diameter of 0.5 and a road 40 long, the line lies at 40 - 3 * 0.5 = 38.5. One head at
    // or past it is enough to hold the chains of all roads.
    const float shortOfHole = kLessonHoldBalls * Ball::DIAMETER();
    for (const auto& road : roads)
        for (const Train* train : road->GetTrains())
            if (train->GetHeadPosition() >= road->length - shortOfHole) return true;
    return false;
}

float TrainManager::ChainStep() {
    // A negative product becomes 0, so time never runs backwards for the chains.
    return std::max(0.0f, GameManager::dt * GamePrefs::instance()->GLOBAL_BALL_SPEED_FACTOR);
}

// --- Speed and state -------------------------------------------------------------------------

std::string TrainManager::StateName(State s) {
    switch (s) {
    case State::IDLE:
        return "IDLE";
    case State::BONUS_SLOWDOWN:
        return "BONUS_SLOWDOWN";
    }
    // Reached for a value outside the enum, so that the exception thrown by Update can show its
    // number.
    return std::to_string(static_cast<int32_t>(s));
}

void TrainManager::UpdateNormalSpeed(float scale) {
    // Scales the base, not the current speed, so repeated calls do not add up: with a base of 1.5,
    // a scale of 0.5 gives 0.75 however often it is applied, and 1 restores 1.5.
    CURRENT_TRAIN_NORMAL_SPEED = BASE_TRAIN_SPEED * scale;
}

// Call it after UpdateNormalSpeed: the drivers are only told to refresh and are handed no value.
void TrainManager::UpdateDriversNormalSpeed() {
    for (Train* t : trains)
        if (TrainDriver* d = t->GetDriver()) d->UpdateNormalSpeed();
}

void TrainManager::SetState(State newState) {
    state = newState;
    // Only the slowdown has work to do on entry. Setting IDLE here changes the state alone; the
    // speed is restored in UpdateSlowdown when the timer ends.
    if (newState != State::BONUS_SLOWDOWN) return;
    const BonusParams& bonus = GamePrefs::instance()->BONUS_PARAMS;
    UpdateNormalSpeed(bonus.SLOWDOWN_FACTOR);
    UpdateDriversNormalSpeed();
    // A second slowdown during the first restarts the full time instead of adding to it.
    bonus_timer = bonus.SLOWDOWN_TIME;
}

void TrainManager::SetState_Slowdown() {
    SetState(State::BONUS_SLOWDOWN);
}

void TrainManager::UpdateSlowdown() {
    // The engine's own frame time: the slowdown lasts its seconds whatever the ball speed.
    bonus_timer -= Time::deltaTime;
    if (bonus_timer > 0) return;
    UpdateNormalSpeed(1);
    UpdateDriversNormalSpeed();
    state = State::IDLE;
}

// --- Level end and effects -------------------------------------------------------------------

void TrainManager::OnLevelLoose() {
    // Linking comes first, so that the out order meets trains that are already joined.
    LinkAllTrains();
    OutAllTrains();
    if (spawn_manager) spawn_manager->Clear();
}

void TrainManager::LinkAllTrains() {
    for (auto& road : roads)
        road->LinkAllTrains();
}

void TrainManager::OutAllTrains() {
    for (auto& road : roads)
        road->OutAllTrains();
}

void TrainManager::BackAllTrains() {
    for (auto& road : roads)
        road->BackAllTrains();
}

void TrainManager::StopSpawning() {
    // Balls still to come sit in two places, the spawn manager's spawners and each road's own, and
    // both have to be emptied.
    if (spawn_manager) spawn_manager->ClearSpawners();
    for (auto& road : roads)
        road->ClearSpawner();
}

void TrainManager::UpdateRoads() {
    for (auto& road : roads)
        road->UpdateSpawnWagons();
}

// --- Listeners -------------------------------------------------------------------------------

void TrainManager::OnTrainSpawn(Train* train) {
    // The search keeps a train listed once even if its spawn is reported twice; a duplicate would
    // distort GetTrainsCount.
    if (train && std::find(trains.begin(), trains.end(), train) == trains.end()) trains.push_back(train);
}

void TrainManager::OnTrainDie(Train* train) {
    // Removed before the test below, so an empty list means that this was the last live train.
    std::erase(trains, train);
    if (!trains.empty()) return;
    // A true answer means that another train follows, so the trains are not all dead yet.
    if (spawn_manager && spawn_manager->ForceSpawnNextTrain()) return;
    // A road whose spawner still holds balls starts them as a new train.
    for (const auto& road : roads)
        if (const WagonSpawner* s = road->GetSpawner(); s && !s->never_end_spawn && !s->IsEmpty()) return;
    LogicEvents::OnAllTrainsDie.Raise();
}

bool TrainManager::OnInsertBall(Ball* ball, Ball* hit_ball, int player_id, bool& is_matched) {
    // Cleared up front, so the caller reads no match on each early exit. The train is found
    // through the ball that was hit.
    is_matched = false;
    if (!ball || !hit_ball) return false;
    Train* train = FindTrain(hit_ball->parent_id);
    if (!train) return false;
    return train->InsertBall(ball, hit_ball, player_id, is_matched);
}

void TrainManager::OnDebugCollapse(Ball* ball) {
    if (!ball) return;
    Train* train = FindTrain(ball->parent_id);
    if (!train) return;
    // Shift wins when both keys are down; with neither, the click does nothing.
    if (Input::GetKey(KeyCode::LeftShift))
        train->MatchAll();
    else if (Input::GetKey(KeyCode::LeftControl))
        train->MatchBall(ball);
}

// --- Lookups ---------------------------------------------------------------------------------

Train* TrainManager::FindTrain(int train_id) const {
    // A ball taken out of its wagon carries a parent_id of -1, so lookups for a loose ball end
    // here with no train.
    if (train_id < 0) return nullptr;
    for (Train* t : trains)
        if (t->train_id == train_id) return t;
    return nullptr;
}

Railroad* TrainManager::FindRoad(int train_id) const {
    const Train* t = FindTrain(train_id);
    return t ? t->GetRoad() : nullptr;
}

Wagon* TrainManager::FindWagonNode(const Ball* ball) const {
    const Train* t = ball ? FindTrain(ball->parent_id) : nullptr;
    return t ? t->FindWagon(ball) : nullptr;
}

bool TrainManager::FindTrainAndIndex(const Ball* ball, int& train_id, int& ball_index) const {
    // Both results are set to -1 first, so a failed lookup leaves no stale pair behind. FindBall
    // turns a valid pair back into the ball, as long as the train's balls have not changed in
    // between.
    train_id = -1;
    ball_index = -1;
    const Train* t = ball ? FindTrain(ball->parent_id) : nullptr;
    if (!t) return false;
    const std::vector<Ball*> balls = t->GetWagonBalls();
    const auto it = std::find(balls.begin(), balls.end(), ball);
    if (it == balls.end()) return false;
    train_id = t->train_id;
    ball_index = static_cast<int>(it - balls.begin());
    return true;
}

Ball* TrainManager::FindBall(int train_id, int ball_index) const {
    const Train* t = FindTrain(train_id);
    // A negative index has to be refused before the cast to size_t, which would turn it into a
    // huge number.
    if (!t || ball_index < 0) return nullptr;
    const std::vector<Ball*> balls = t->GetWagonBalls();
    return ball_index < static_cast<int>(balls.size()) ? balls[static_cast<size_t>(ball_index)] : nullptr;
}

Train* TrainManager::FindNearToHole() const {
    Train* best = nullptr;
    float bestLeft = 0;
    for (Train* t : trains) {
        const Railroad* road = t->GetRoad();
        if (!road) continue;
        // Compares the road left, not the distance covered: a head at 18 on a road of 25 has 7
        // left and beats a head at 30 on a road of 40, which has 10 left.
        const float left = road->length - t->GetHeadPosition();
        if (!best || left < bestLeft) {
            best = t;
            bestLeft = left;
        }
    }
    return best;
}

std::vector<Wagon*> TrainManager::GetTrainTypedWagons(int train_id, BALL_TYPE type) const {
    std::vector<Wagon*> found;
    const auto collect = [&found, type](const Train& t) {
        for (Wagon* w = t.GetFirstWagon(); w; w = w->Next())
            if (const Ball* b = w->GetBall(); b && b->type == type) found.push_back(w);
    };
    // Tested before FindTrain, which answers null for each negative id.
    if (train_id == -1) {
        for (const auto& road : roads)
            for (const Train* t : road->GetTrains())
                collect(*t);
    } else if (const Train* t = FindTrain(train_id)) {
        collect(*t);
    }
    return found;
}

void TrainManager::GetNeighborBalls(const Ball* ball, int direction_count, std::vector<Ball*>& balls,
                                    bool forward, float min_dist_to_connect) const {
    if (const Train* t = ball ? FindTrain(ball->parent_id) : nullptr)
        t->GetNeighborBalls(ball, direction_count, balls, forward, min_dist_to_connect);
}

void TrainManager::ExcludeBallFromTrain(Ball* ball) {
    if (Train* t = ball ? FindTrain(ball->parent_id) : nullptr) t->ClearBall(ball);
}

int32_t TrainManager::GetBallsMaskFromSpawners() const {
    int32_t mask = 0;
    for (const auto& road : roads)
        mask |= road->GetBallsMask();
    return mask;
}

bool TrainManager::GetNearBallPos(bool is_forward, const Ball* ball, Vec3& position, Quat& rotation) {
    const TrainManager* manager = instance.get();
    const Train* train = manager && ball ? manager->FindTrain(ball->parent_id) : nullptr;
    const Railroad* road = train ? train->GetRoad() : nullptr;
    // On failure `position` and `rotation` keep the caller's values.
    if (!road) return false;
    // Path distance grows toward the hole, so subtracting moves back: a ball at 10 with radius
    // 0.25 gives 9.75 for `is_forward` and 10.25 otherwise.
    const float distance = ball->path_distance + (is_forward ? -Ball::RADIUS() : Ball::RADIUS());
    float heading = 0;
    position = road->GetPositionOnRoad(distance, heading);
    rotation = Quat::AngleAxis(heading * kRadToDegrees, Vec3::Forward());
    return true;
}

// --- Tests over all trains -------------------------------------------------------------------

bool TrainManager::IsAllTrainsStay() const {
    // With no trains this is true, while the any_of tests below are false.
    return std::all_of(trains.begin(), trains.end(), [](const Train* t) { return t->IsStay(); });
}

bool TrainManager::IsTrainsHasGaps() const {
    return std::any_of(trains.begin(), trains.end(), [](Train* t) { return t->IsHasGaps(); });
}

bool TrainManager::IsCanMatchCollapse() const {
    return std::any_of(trains.begin(), trains.end(), [](Train* t) { return t->IsCanMatchCollapse(); });
}

bool TrainManager::IsTrainCollapsionDone() const {
    return std::none_of(trains.begin(), trains.end(), [](Train* t) { return t->IsCollapsionActive(); });
}

bool TrainManager::IsAllTrainsDontBusy(bool need_full_stop) const {
    for (Train* t : trains) {
        if (t->is_insertion || t->IsCanMatchCollapse() || t->IsHasGaps()) return false;
        if (const TrainDriver* d = t->GetDriver(); d && d->IsBusy()) return false;
        // Plain rolling counts as busy only for callers that ask for a full stop.
        if (need_full_stop && t->is_last_move) return false;
    }
    return true;
}

} // namespace bd
