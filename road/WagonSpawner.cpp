/*
 * Turns a batch of generated ball types into wagons for a road's train. FillTypes draws the batch
 * and rewinds `spawned`, the index of the next entry; SpawnNextWagon takes one entry at a time and
 * moves the index on. InitTrain loads a new train, while Update refills the batch, asks the road
 * for a train or feeds the present one through UpdateTrain. In network games a colour waiting in
 * the queue of the train's id goes before the batch entry.
 */
#include "road/WagonSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "level/Rocket.h"
#include "road/Ball.h"
#include "road/BallManager.h"
#include "road/Bonus_TimerBomb.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainEnvironment.h"
#include "road/TrainSpawnParams.h"
#include "road/Wagon.h"

#include <algorithm>

namespace bd {

WagonSpawner::WagonSpawner(TrainSpawnParams* params, int count) : ball_generator(params), to_spawn(count) {
    if (!ball_generator) {
        Log::Error("TrainSpawnParams ball_generator == null");
        return;
    }
    ball_generator->Reset();
    FillTypes();
}

void WagonSpawner::FillTypes() {
    generated_types = ball_generator ? ball_generator->Generate(to_spawn) : std::vector<SpawnBall>{};
    // A run or group drawn near the end may reach past the count; the train carries its count, which
    // the level counts its progress against.
    if (to_spawn >= 0 && generated_types.size() > static_cast<size_t>(to_spawn))
        generated_types.resize(static_cast<size_t>(to_spawn));
    spawned = 0;
}

void WagonSpawner::ResetBallsToSpawn(int count) {
    if (ball_generator) ball_generator->Reset();
    to_spawn = count;
    FillTypes();
}

bool WagonSpawner::Update(Train* train, Railroad& road) {
    if (never_end_spawn && IsEmpty()) FillTypes();
    // Endless mode keeps the spawner but does not ask for a train here.
    if (never_end_spawn && !train) return true;
    // The road was cleared while balls were still to come: they come as a new train.
    if (!never_end_spawn && !single_train_mode && !train && !IsEmpty()) {
        road.create_one_train = true;
        return true;
    }
    // Without a train, single-train mode starts over with a fresh batch and asks for one; with a
    // train and a used-up batch it just stays on. In the other mode a used-up batch returns false.
    if (!never_end_spawn && (!train || IsEmpty())) {
        if (single_train_mode && !train) {
            FillTypes();
            road.create_one_train = true;
            return true;
        }
        return single_train_mode;
    }
    UpdateTrain(*train);
    return true;
}

void WagonSpawner::InitTrain(Train& train) {
    // Outside network games, 40 balls to spawn give 5 wagons now and 3 give 3; a network train is
    // loaded with the full count.
    int count = std::min(kFirstWagons, to_spawn);
    if (TrainEnvironment::IsActiveNetGame()) {
        // Every train id gets its queue, however the ids were counted.
        auto& queues = TrainEnvironment::TrainQueues();
        while (train.train_id >= 0 && static_cast<int>(queues.size()) <= train.train_id)
            queues.emplace_back();
        count = to_spawn;
    }
    for (int i = 0; i < count; ++i)
        train.AddNextWagon(SpawnNextWagon(train));
}

void WagonSpawner::UpdateTrain(Train& train) {
    // Feeding waits until the tail position has passed one ball radius; an empty train is fed at
    // once.
    if (!(train.GetTailPosition() > Ball::RADIUS() || train.IsEmpty())) return;
    if (keep_count_spawned) {
        AddWagons(train);
        // The refilled train lets the current launcher fire again.
        if (Rocket* rocket = Rocket::current.get()) rocket->canFire = true;
    } else {
        train.AddNextWagon(SpawnNextWagon(train));
    }
}

void WagonSpawner::AddWagons(Train& train) {
    while (train.GetWagonsCount() < to_spawn) {
        std::unique_ptr<Wagon> wagon = SpawnNextWagon(train);
        // A used-up batch yields null for good, so the loop must stop here or it would not end.
        if (!wagon) break;
        train.AddNextWagon(std::move(wagon));
    }
}

std::unique_ptr<Wagon> WagonSpawner::SpawnNextWagon(Train& train) {
    if (IsEmpty()) return nullptr;
    const SpawnBall next = GetNextSpawnBall(train);
    // Counted after the entry is read, which uses `spawned` as its index, and before the ball is
    // made, so a failed entry is passed over, not retried.
    ++spawned;
    BallManager* manager = BallManager::instance.get();
    Ball* ball = nullptr;
    if (next.flags == SpawnBall::Flags::OneBomb) {
        ball = Bonus::Create(BONUS_TYPE::TIME_BOMB, next.type);
        // static_pointer_cast checks nothing at run time, so the bonus type is tested first.
        if (ball && ball->bonus && ball->bonus->GetBonusType() == BONUS_TYPE::TIME_BOMB)
            std::static_pointer_cast<Bonus_TimerBomb>(ball->bonus)->SetTimer(next.data);
    } else {
        ball = manager ? manager->CreateBallForSequence(next.type, true) : Ball::Create(next.type);
    }
    if (!ball) {
        Log::Error("Spawner could not make a ball for " + next.ToString());
        return nullptr;
    }
    auto wagon = std::make_unique<Wagon>();
    wagon->SetBall(ball);
    if (manager) ball->transform().SetParent(&manager->transform());
    // A new ball's first contact is no match: it only joins the chain.
    wagon->disable_match = true;
    return wagon;
}

SpawnBall WagonSpawner::GetNextSpawnBall(const Train& train) {
    auto& queues = TrainEnvironment::TrainQueues();
    if (TrainEnvironment::IsActiveNetGame() && !queues.empty() && train.train_id >= 0 &&
        train.train_id < static_cast<int>(queues.size())) {
        auto& queue = queues[static_cast<size_t>(train.train_id)];
        if (!queue.empty()) {
            // A queued colour replaces the batch entry, yet SpawnNextWagon still counts it in
            // `spawned`, so the batch length limits network trains too.
            const BALL_TYPE type = queue.front();
            queue.pop_front();
            return SpawnBall(type);
        }
    }
    // std::clamp needs its low bound at or below its high one, so an empty batch returns first.
    // With 10 entries, a `spawned` of 12 gives the last one, index 9.
    if (generated_types.empty()) return {};
    const int index = std::clamp(spawned, 0, static_cast<int>(generated_types.size()) - 1);
    return generated_types[static_cast<size_t>(index)];
}

int WagonSpawner::GetReadyToSpawn() const {
    return generated_types.empty() ? 0 : static_cast<int>(generated_types.size()) - spawned;
}

int32_t WagonSpawner::GetBallsMask() const {
    return ball_generator ? ball_generator->GetBallsMask() : 0;
}

std::vector<BALL_TYPE> WagonSpawner::GetNextToSpawnForEditor() const {
    // Lists the batch from its start, entries already spawned included.
    std::vector<BALL_TYPE> colours;
    colours.reserve(generated_types.size());
    for (const SpawnBall& b : generated_types)
        colours.push_back(b.type);
    return colours;
}

} // namespace bd
