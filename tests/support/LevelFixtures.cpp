/*
 * Builds a small road level in the scene, steps it frame by frame and turns its events into text
 * lines that tests can search. The constructor builds the road, subscribes the log and creates the
 * ball manager; spawners come next, then Start sets up the chains and adds the level component.
 * From then on, each frame sets the game's time step and updates the ball manager, and the events
 * raised meanwhile land in the list. Queries read either that list or the live trains, and those
 * that read trains throw before Start.
 */
#include "tests/support/LevelFixtures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Bonus.h"
#include "road/CustomSpawnParams.h"
#include "road/Graph.h"
#include "road/NestedCollapseWatcher.h"
#include "road/SpawnersList.h"
#include "road/SplinePath.h"
#include "road/Train.h"
#include "road/TrainDriverZ.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"
#include "road/WagonSpawner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bd {

namespace {
constexpr const char* kBonusMesh = "Tests/LevelBonusMesh";
} // namespace

// --- RoadTestLevel -------------------------------------------------------------------------------

void RoadTestLevel::Start() {
    combo.timeout = GamePrefs::instance()->COLLAPSE_COMBO_TIMEOUT;
    const TrainManager* manager = TrainManager::instance.get();
    // Read once: a later change of the mode flag does not reach these subscriptions, and a missing
    // train manager counts as not classic.
    const bool classic = manager && manager->classic_kobkob_mode;
    // The first result stands, so a ball at the hole after a win changes nothing.
    subscriptions_.push_back(LogicEvents::OnBallReachEnd.Add([this, classic](Train*) {
        if (result != Result::NONE || !classic) return;
        result = Result::LOOSE;
        if (BallManager* bm = ballManager.get()) bm->OnLevelLoose();
    }));
    // Outside the classic mode the result stays NONE, so Update never stops driving the balls.
    if (classic)
        subscriptions_.push_back(LogicEvents::OnAllTrainsDie.Add([this] {
            // After a loss the remaining trains still roll out and may all die; without this check
            // that would turn the loss into a win.
            if (result == Result::NONE) result = Result::WIN;
        }));
    subscriptions_.push_back(
        LogicEvents::OnCollapseBallsBegin.Add([this](const LogicEvents::BallList&, bool) {
            // Collapses from a shot by a player id above 0 do not feed this combo.
            if (Ball::last_fire_player_id > 0) return;
            combo.Ping();
            bestCombo = std::max(bestCombo, combo.factor());
        }));
}

void RoadTestLevel::Update() {
    // A deltaTime of 0.25 gives a game step of 0.1, while the combo timer below still receives the
    // full 0.25.
    GameManager::dt = std::min(Time::deltaTime, 0.1f);
    BallManager* bm = ballManager.get();
    // After a loss the chains keep rolling out until no train is left.
    const bool rolling = result == Result::NONE || (result == Result::LOOSE && TrainManager::instance &&
                                                    TrainManager::instance->GetTrainsCount() > 0);
    if (bm && rolling) bm->UpdateBalls();
    combo.UpdateCombo(Time::deltaTime);
}

void RoadTestLevel::OnDestroy() {
    // The callbacks hold this component's address, so they must go before it does.
    subscriptions_.clear();
}

// --- LevelFixture ----------------------------------------------------------------------------

LevelFixture::LevelFixture(const LevelSetup& setup) {
    graph = BuildRoadScene(setup.layout, setup.pathMask);
    for (SplinePath* piece : graph->gameObject()->GetComponentsInChildren<SplinePath>()) {
        piece->rollout_marker = setup.rollout;
        // Both markers go on every piece, whatever its place in a route. With the default 3, a
        // piece 30 long gets its near-hole marker at 27.
        piece->nearhole_marker = piece->spline.GetLength() - setup.nearHoleBeforeEnd;
    }

    // Bonus balls look like plain balls here.
    Resources::RegisterTemplate(kBonusMesh, [] { return GameObject::Create("LevelBonusMesh"); });
    // One entry for each value up to and including TIME_BOMB, so the enum value can serve as the
    // index.
    GameManager::instance->bonusMeshes.assign(static_cast<size_t>(BONUS_TYPE::TIME_BOMB) + 1, kBonusMesh);

    // The listeners below copy this closure and with it the fixture's address, so the fixture must
    // not move while they are subscribed.
    const auto log = [this](std::string line) { events.push_back(std::move(line)); };
    const auto id = [](const Train* t) { return t ? std::to_string(t->train_id) : std::string("?"); };
    // Null entries in a list show as '.', so the text keeps one character per entry.
    const auto letters = [](const LogicEvents::BallList& balls) {
        std::string s;
        for (const Ball* b : balls)
            s += b ? LetterOfColor(b->type) : '.';
        return s;
    };
    subscriptions_.push_back(LogicEvents::OnTrainSpawn.Add([=](Train* t) { log("spawn:" + id(t)); }));
    subscriptions_.push_back(
        LogicEvents::OnTrainReachRolloutMarker.Add([=](Train* t) { log("rollout:" + id(t)); }));
    subscriptions_.push_back(LogicEvents::OnTrainDie.Add([=](Train* t) { log("die:" + id(t)); }));
    subscriptions_.push_back(LogicEvents::OnAllTrainsDie.Add([=] { log("all-die"); }));
    subscriptions_.push_back(LogicEvents::OnBallReachEnd.Add([=](Train* t) { log("reach-end:" + id(t)); }));
    subscriptions_.push_back(LogicEvents::OnBallFired.Add([=](Ball* b, bool player) {
        log(std::string("fired:") + LetterOfColor(b->type) + (player ? "" : ":enemy"));
    }));
    // Listened to before the train manager: it sees the question, then the answer's effects.
    subscriptions_.push_back(LogicEvents::OnBallTryInsert.Add([=](Ball* b, Ball*, int, bool&) {
        log(std::string("try-insert:") + LetterOfColor(b->type));
        // The log only watches: it answers false and leaves the bool reference untouched.
        return false;
    }));
    subscriptions_.push_back(LogicEvents::OnBallInsertionStart.Add([=](Ball* b, bool matched, bool) {
        log(std::string("insertion-start:") + LetterOfColor(b->type) + (matched ? ":match" : ""));
    }));
    subscriptions_.push_back(LogicEvents::OnBallInserted.Add(
        [=](Ball* b) { log(std::string("inserted:") + LetterOfColor(b->type)); }));
    subscriptions_.push_back(
        LogicEvents::OnCollapseBallsBegin.Add([=](const LogicEvents::BallList& balls, bool final) {
            log("collapse-begin:" + letters(balls) + (final ? ":final" : ""));
        }));
    subscriptions_.push_back(
        LogicEvents::OnCollapseBallsEnd.Add([=](const LogicEvents::BallList& balls, bool final) {
            log("collapse-end:" + letters(balls) + (final ? ":final" : ""));
        }));

    // Made after the log's listeners, so the log shows each event before the watcher's reaction.
    GameObject* managerObject = GameObject::Create("BallManager");
    ballManager = managerObject->AddComponent<BallManager>();
    ballManager->roadModes = setup.modes;
    ballManager->levelSpeedFactor = setup.levelSpeedFactor;
    spawners = managerObject->AddComponent<SpawnersList>();
    spawners->max_trains_on_level = setup.maxTrains;
    watcher = managerObject->AddComponent<NestedCollapseWatcher>();
    // The numbers are the count, then the balls: count 2 with 5 balls from the enemy gives
    // "chain-next:2,5:enemy".
    subscriptions_.push_back(watcher->OnNextCollapse.Add([=](int count, bool player, int balls) {
        log("chain-next:" + std::to_string(count) + "," + std::to_string(balls) + (player ? "" : ":enemy"));
    }));
    subscriptions_.push_back(watcher->OnCollapseEnd.Add([=](int count, bool player, int balls) {
        log("chain-end:" + std::to_string(count) + "," + std::to_string(balls) + (player ? "" : ":enemy"));
    }));
}

LevelFixture::~LevelFixture() {
    // Unsubscribed first, so that tearing down the world cannot write to the log and the watcher
    // still exists when its subscriptions go.
    subscriptions_.clear();
    // The scene goes while the tunables it read are still there.
    World::Reset();
}

// The returned reference points into the spawner list, so finish changing the link before adding
// another spawner, which may move the elements.
TrainSpawnerToRoadLink& LevelFixture::AddSpawner(int abs_road, std::shared_ptr<TrainSpawnParams> params,
                                                 int balls, float pause) {
    TrainSpawnerToRoadLink link;
    link.abs_road_index = abs_road;
    link.balls_count = balls;
    link.pause_time = pause;
    link.train_spawner_params = std::move(params);
    spawners->spawners.push_back(std::move(link));
    return spawners->spawners.back();
}

// Letters are stored back to front: for "xyz" the list holds z, y, x and the ball count is 3, so
// the spawner is asked for exactly the balls listed.
TrainSpawnerToRoadLink& LevelFixture::AddScriptedSpawner(int abs_road, std::string_view letters,
                                                         float pause) {
    auto params = std::make_shared<CustomSpawnParams>();
    // The first ball spawned leads the train.
    for (auto it = letters.rbegin(); it != letters.rend(); ++it)
        params->generated_types.push_back(ColorOfLetter(*it));
    return AddSpawner(abs_road, std::move(params), static_cast<int>(letters.size()), pause);
}

void LevelFixture::Start() {
    // Must precede the level component, whose Start looks up the train manager to learn the mode
    // and would otherwise miss the win and loss rules.
    ballManager->Init();
    level = GameObject::Create("Level")->AddComponent<RoadTestLevel>();
    level->ballManager = Ref<BallManager>(ballManager);
}

void LevelFixture::Step(float dt) {
    Engine::StepFrame(dt);
}

void LevelFixture::Run(float seconds, float dt) {
    // Rounded to whole frames: 1 second at a dt of 0.3 runs 3 frames, 0.9 seconds in all. dt must
    // be above zero.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

// The condition is first asked after one frame, so a state that already holds still costs a frame.
// A limit that rounds to zero frames answers false without asking.
bool LevelFixture::RunUntil(const std::function<bool()>& done, float maxSeconds, float dt) {
    const int frames = static_cast<int>(std::lround(maxSeconds / dt));
    for (int i = 0; i < frames; ++i) {
        Step(dt);
        if (done()) return true;
    }
    return false;
}

// Walks from the rear wagon towards the front. An index past the front, or a wagon without a ball,
// throws; a negative index means the rear wagon.
Ball* LevelFixture::Shoot(Train& train, int index, char letter, bool back, int player_id) {
    Wagon* target = train.GetFirstWagon();
    for (int i = 0; target && i < index; ++i)
        target = target->Next();
    if (!target || !target->GetBall()) throw std::out_of_range("no wagon to shoot at");
    Ball* hit = target->GetBall();
    Ball* ball = BallWorld::MakeBall(letter);
    ball->force_side = back ? Ball::FORCE_INSERT_SIDE::BACK : Ball::FORCE_INSERT_SIDE::FRONT;
    const Vec3 road = hit->RoadDirection();
    // The road direction turned 90° counter-clockwise: heading (1, 0) gives (0, 1), so the shot
    // comes from the left of the travel direction.
    const Vec3 side = Vec3(-road.y, road.x, 0).Normalized();
    const Vec3 at = hit->transform().position();
    // Centres one diameter apart would just touch; the extra 0.1 leaves a gap, so contact comes
    // from the ball's flight.
    const Vec3 from = at + side * (Ball::DIAMETER() + 0.1f);
    ball->transform().SetPosition(from);
    ball->FireDir((at - from).Normalized(), GamePrefs::instance()->FIRE_BALL_SPEED);
    // The player id only sets this flag: 0 is the player, and other values are logged with
    // ":enemy".
    LogicEvents::OnBallFired.Raise(ball, player_id == 0);
    return ball;
}

TrainManager& LevelFixture::trains() const {
    if (!ballManager->train_manager) throw std::logic_error("the level has not started");
    return *ballManager->train_manager;
}

// Road and index out of range give null, but the call still throws before Start.
Train* LevelFixture::TrainOn(int road, int index) const {
    const auto& roads = trains().roads;
    if (road < 0 || road >= static_cast<int>(roads.size())) return nullptr;
    const auto& list = roads[static_cast<size_t>(road)]->GetTrains();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

// An unknown road and a road without trains both give an empty text.
std::string LevelFixture::Text(int road) const {
    std::string text;
    const auto& roads = trains().roads;
    if (road < 0 || road >= static_cast<int>(roads.size())) return text;
    for (const Train* t : roads[static_cast<size_t>(road)]->GetTrains()) {
        if (!text.empty()) text += " | ";
        text += TrainFixture::Text(*t);
    }
    return text;
}

// Only roads that have a train are examined, so the answer is also true while no train exists.
// Trains with another driver than TrainDriverZ wait only for their road's spawner to empty.
bool LevelFixture::AllRolledOut() const {
    for (const auto& road : trains().roads)
        for (const Train* t : road->GetTrains()) {
            if (const WagonSpawner* spawner = road->GetSpawner(); spawner && !spawner->IsEmpty())
                return false;
            if (const auto* z = dynamic_cast<const TrainDriverZ*>(t->GetDriver());
                z && z->state != TrainDriverZ::State::NORMAL_MOVE)
                return false;
        }
    return true;
}

int LevelFixture::BallsOnRoads() const {
    int n = 0;
    for (const auto& road : trains().roads)
        for (const Train* t : road->GetTrains())
            n += static_cast<int>(t->GetWagonBalls().size());
    return n;
}

// A line without ':' counts by its whole text, as "all-die" does, because substr then takes
// everything. "fired" counts the player's and the enemy's shots alike.
int LevelFixture::Count(std::string_view name) const {
    int n = 0;
    for (const std::string& e : events)
        if (e.substr(0, e.find(':')) == name) ++n;
    return n;
}

// A negative start is treated as 0.
int LevelFixture::Find(std::string_view line, int from) const {
    for (int i = std::max(0, from); i < static_cast<int>(events.size()); ++i)
        if (events[static_cast<size_t>(i)] == line) return i;
    return -1;
}

bool LevelFixture::InOrder(const std::vector<std::string>& lines) const {
    int at = 0;
    for (const std::string& line : lines) {
        const int found = Find(line, at);
        if (found < 0) return false;
        // Searching on from the next line means a repeated line needs its own occurrence: "a", "a"
        // against the log "a", "b" fails, as the second search starts at 1. An empty list holds.
        at = found + 1;
    }
    return true;
}

} // namespace bd
