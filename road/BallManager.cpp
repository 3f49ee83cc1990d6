/*
 * Builds the chain system of a level and routes ball events through it. Awake registers the
 * instance; Init then creates the pool, graph, spawn manager and train manager, and subscribes the
 * listeners last. The frame step and the lost-level call go on to the train manager and do nothing
 * before Init or after Teardown. Collapsed balls go to their bonus or are destroyed, and a
 * destroyed ball is taken out of its train.
 */
#include "road/BallManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/ExtensionMethods.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/BallsPool.h"
#include "road/Bonus.h"
#include "road/Graph.h"
#include "road/SpawnManager.h"
#include "road/SpawnersList.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"
#include "road/WagonSpawner.h"

#include <stdexcept>

namespace bd {

Ref<BallManager> BallManager::instance;

BallManager::BallManager() = default;

BallManager::~BallManager() {
    Teardown();
}

void BallManager::Awake() {
    // The first manager to wake keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

void BallManager::OnDestroy() {
    Teardown();
    if (instance == this) instance.reset();
}

// Runs from both OnDestroy and the destructor, so each step must tolerate a second pass. The train
// manager was given a raw pointer to the spawn manager and the graph's paths, so it is released
// before them.
void BallManager::Teardown() {
    if (train_manager) train_manager->Release();
    train_manager.reset();
    spawn_manager_.reset();
    graph.reset();
    // Cleared only while it still names this object, so a parent set by another manager survives.
    if (Ball::parent_transform.get() == gameObject()) Ball::parent_transform.reset();
    subscriptions_.clear();
}

void BallManager::Init() {
    Ball::parent_transform = Ref<GameObject>(gameObject());
    Ball::fly_balls_counter = 0;

    BallsPool::CreatePool();

    Graph* found = World::FindObjectOfType<Graph>();
    // By this point the ball parent, counter and pool are set, but no manager or listener exists
    // yet.
    if (!found) throw std::runtime_error("Not found Graph component in scene");
    graph = Ref<Graph>(found);
    found->Init();

    bonusSequenceRnd = PredictableRnd(bonusSequenceChance);

    spawn_manager_ = InitSpawnManager();
    train_manager = std::make_unique<TrainManager>(found->pathes, spawn_manager_.get());

    // The listeners capture `this` and must not outlive the object, which is why their handles are
    // kept here and cleared in Teardown.
    subscriptions_.clear();
    subscriptions_.push_back(LogicEvents::OnCollapseBallsEnd.Add(
        [this](const LogicEvents::BallList& balls, bool final) { OnCollapseBallsFinal(balls, final); }));
    subscriptions_.push_back(LogicEvents::OnBallDestroy.Add([this](Ball* ball) { OnBallDestroy(ball); }));
    subscriptions_.push_back(LogicEvents::OnBallInserted.Add([this](Ball* ball) { OnBallInserted(ball); }));

    Ball::ResetTrajectoryColors();

    if (debugTestCollapse) Log::Warning("Enabled stress test for Collapse bug");
}

std::unique_ptr<SpawnManager> BallManager::InitSpawnManager() {
    auto manager = std::make_unique<SpawnManager>();
    const SpawnersList* list = GetComponent<SpawnersList>();
    // Without a list the result is an empty manager, not null, so the train manager still gets a
    // valid pointer.
    if (!list) {
        Log::Warning("SpawnersList not found! (in BallManager)");
        return manager;
    }
    manager->max_trains_on_level = list->max_trains_on_level;
    Graph* g = graph.get();
    for (const TrainSpawnerToRoadLink& link : list->spawners) {
        auto spawner = std::make_unique<WagonSpawner>(link.train_spawner_params.get(), link.balls_count);
        // A link whose road index cannot be converted gives -1; its spawner is then dropped at the
        // end of the loop body.
        const int road = g ? g->ConvertAbsToValidPathIndex(link.abs_road_index) : -1;
        if (road >= 0) manager->AddSpawner(road, std::move(spawner), link.pause_time);
    }
    return manager;
}

void BallManager::UpdateBalls() {
    if (train_manager) train_manager->Update();
}

void BallManager::OnLevelLoose() {
    if (train_manager) train_manager->OnLevelLoose();
}

Railroad::ROADMODE BallManager::GetRoadMode(int index) {
    const BallManager* manager = instance.get();
    if (!manager || index < 0 || index >= static_cast<int>(manager->roadModes.size()))
        return Railroad::ROADMODE::KobKob;
    return manager->roadModes[static_cast<size_t>(index)];
}

Ball* BallManager::CreateBallForSequence(BALL_TYPE ball_type, bool allow_bonus) {
    // The order of the tests matters: Next() is drawn only when a bonus is allowed and one is
    // available, so other balls do not advance the bonus sequence.
    if (allow_bonus && !avaliableSequenceBonuses.empty() && bonusSequenceRnd.Next())
        return Bonus::Create(ExtensionMethods::RandomElement(avaliableSequenceBonuses), ball_type);
    return Ball::Create(ball_type);
}

BALL_TYPE BallManager::GenerateBallType() {
    // The upper bound is excluded: 0, 1 and 2 give blue, green and red.
    return BallColor(Random::Range(0, 3));
}

bool BallManager::IsBallMatch(const Ball* ball1, const Ball* ball2) {
    if (!ball1 || !ball2) return false;
    return IsColorMatch(ball1->type, ball2->type);
}

bool BallManager::IsColorMatch(BALL_TYPE a, BALL_TYPE b) {
    // Two COLOR_UNIQUE balls fail all three clauses. NONE gets no special treatment, so it matches
    // NONE and COLOR_ANY.
    return (a != BALL_TYPE::COLOR_UNIQUE && a == b) ||
           (a == BALL_TYPE::COLOR_ANY && b != BALL_TYPE::COLOR_UNIQUE) ||
           (b == BALL_TYPE::COLOR_ANY && a != BALL_TYPE::COLOR_UNIQUE);
}

Vec3 BallManager::CalcCenter(const std::vector<Ball*>& balls) {
    Vec3 sum;
    int n = 0;
    for (const Ball* b : balls) {
        // Null entries are neither summed nor counted: (0,0,0), null and (4,0,0) give (2,0,0).
        if (!b) continue;
        sum = sum + b->transform().position();
        ++n;
    }
    return n > 0 ? sum * (1.0f / static_cast<float>(n)) : Vec3();
}

int BallManager::CalcBallsFromSpawners() const {
    return spawn_manager_ ? spawn_manager_->CalcAllBalls() : 0;
}

void BallManager::DestroyBallsColor(BALL_TYPE by_type) {
    if (!train_manager) return;
    // Balls are gathered first and destroyed afterwards, because a destroyed ball can be excluded
    // from its train through OnBallDestroy, which would change the wagon chain during the walk.
    std::vector<Ball*> doomed;
    for (const auto& road : train_manager->roads)
        for (const Train* t : road->GetTrains())
            for (const Wagon* w = t->GetFirstWagon(); w; w = w->Next())
                if (Ball* b = w->GetBall(); b && b->type == by_type) doomed.push_back(b);
    for (Ball* b : doomed)
        b->DestroyBall(true);
}

void BallManager::OnCollapseBallsFinal(const std::vector<Ball*>& balls, bool /*is_final*/) {
    // A copy: the balls' ends may raise events that change the caller's list.
    const std::vector<Ball*> list = balls;
    for (Ball* b : list) {
        // Checked per ball at its turn, since the end of an earlier ball may already have ended
        // this one.
        if (!b || !b->IsLive()) continue;
        if (std::shared_ptr<Bonus> bonus = b->bonus)
            bonus->OnMatchedInSiquence();
        else
            b->DestroyBall(true);
    }
}

void BallManager::OnBallDestroy(Ball* ball) {
    // A negative parent_id marks a ball outside the trains, with nothing to leave.
    if (ball && ball->parent_id >= 0 && train_manager) train_manager->ExcludeBallFromTrain(ball);
}

void BallManager::OnBallInserted(Ball* ball) {
    if (!ball) return;
    ball->transform().SetParent(&transform());
    // The local shared_ptr keeps the bonus alive during the call even if the ball lets go of it.
    if (std::shared_ptr<Bonus> bonus = ball->bonus) bonus->OnInserted();
}

} // namespace bd
