#include "road/Railroad.h"

#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/Crossroad.h"
#include "road/Edge.h"
#include "road/GraphPath.h"
#include "road/Node.h"
#include "road/RoadPiece.h"
#include "road/Spline.h"
#include "road/Train.h"
#include "road/TrainDriver.h"
#include "road/TrainEnvironment.h"
#include "road/WagonSpawner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bd {

Railroad::Railroad(GraphPath& route, ROADMODE roadMode) : mode(roadMode), graph_path(route) {
    if (!route.edges.empty()) length = route.GetDistance(*route.edges.back()->end_node);
    rollout_distance = route.GetRolloutDistance();
    nearhole_distance = route.GetNearHoldeDistance();
    if (mode == ROADMODE::KeepCenter && !route.edges.empty() &&
        route.edges.front()->spline_path->extended_markers)
        rollout_distance = rollout_distance + (nearhole_distance - rollout_distance) * 0.5f;
}

Railroad::~Railroad() {
    for (auto& t : trains_)
        t->Release();
}

std::string Railroad::ModeName(ROADMODE m) {
    switch (m) {
    case ROADMODE::KobKob:
        return "KobKob";
    case ROADMODE::KeepCenter:
        return "KeepCenter";
    case ROADMODE::Moving:
        return "Moving";
    case ROADMODE::MovingCycled:
        return "MovingCycled";
    case ROADMODE::SingleTrain:
        return "SingleTrain";
    }
    return std::to_string(static_cast<int32_t>(m));
}

int Railroad::IndexOf(const Train* train) const {
    if (!train) return -1;
    const auto it = std::find(trainList_.begin(), trainList_.end(), train);
    return it == trainList_.end() ? -1 : static_cast<int>(it - trainList_.begin());
}

Train* Railroad::FindTrain(int trainId) const {
    for (Train* t : trainList_)
        if (t->train_id == trainId) return t;
    return nullptr;
}

template <class Fn> void Railroad::ForEachListedTrain(Fn&& fn) {
    if (walking_) {
        const std::vector<Train*> current = trainList_;
        for (Train* t : current)
            fn(t);
        return;
    }
    struct Walk {
        bool& on;
        explicit Walk(bool& flag) : on(flag) { on = true; }
        ~Walk() { on = false; }
    } walk(walking_);
    walk_.assign(trainList_.begin(), trainList_.end());
    for (Train* t : walk_)
        fn(t);
}

void Railroad::Update(float dt) {
    // Trains deleted in the last update were kept for that frame's events; now they go.
    released_.clear();
    if (wagon_spawner) UpdateSpawnWagons();
    ForEachListedTrain([this, dt](Train* t) {
        if (IndexOf(t) >= 0) t->Update(dt);
    });
    RemoveEmptyTrains();
    if (!trainList_.empty()) last_near_hole_position = trainList_.back()->GetHeadPosition();
    if (create_one_train) {
        create_one_train = false;
        CreateTrain();
    }
}

void Railroad::UpdateSpawnWagons() {
    if (!wagon_spawner) return;
    Train* newest = trainList_.empty() ? nullptr : trainList_.front();
    if (!wagon_spawner->Update(newest, *this)) wagon_spawner.reset();
}

void Railroad::AddSpawner(std::unique_ptr<WagonSpawner> spawner) {
    if (wagon_spawner) throw std::runtime_error("Spawner allready exixs in road");
    if (!spawner || spawner->IsEmpty()) throw std::runtime_error("Spawner empty");
    wagon_spawner = std::move(spawner);
    switch (mode) {
    case ROADMODE::KobKob:
        break;
    case ROADMODE::KeepCenter:
        wagon_spawner->never_end_spawn = true;
        wagon_spawner->keep_count_spawned = true;
        RecalculateBallsCount();
        break;
    case ROADMODE::Moving:
    case ROADMODE::MovingCycled:
        wagon_spawner->never_end_spawn = true;
        break;
    case ROADMODE::SingleTrain:
        wagon_spawner->single_train_mode = true;
        break;
    default:
        Log::Error("Not supported mode " + ModeName(mode));
        break;
    }
    CreateTrain();
    if (wagon_spawner) ballsMask = wagon_spawner->GetBallsMask();
}

void Railroad::ClearSpawner() {
    wagon_spawner.reset();
}

Train* Railroad::CreateTrain() {
    auto owned = std::make_unique<Train>(*this);
    Train* train = owned.get();
    trains_.insert(trains_.begin(), std::move(owned));
    trainList_.insert(trainList_.begin(), train);
    if (wagon_spawner) wagon_spawner->InitTrain(*train);
    LogicEvents::OnTrainSpawn.Raise(train);
    return train;
}

void Railroad::DeleteTrain(Train* train) {
    const int index = IndexOf(train);
    if (index < 0) return;
    std::unique_ptr<Train> owned = std::move(trains_[static_cast<size_t>(index)]);
    trains_.erase(trains_.begin() + index);
    trainList_.erase(trainList_.begin() + index);
    LogicEvents::OnTrainDie.Raise(train);
    for (RoadCross& rc : road_crosses)
        rc.cross->FreeBy(train);
    train->Release();
    released_.push_back(std::move(owned));
}

void Railroad::RemoveEmptyTrains() {
    if (wagon_spawner && wagon_spawner->never_end_spawn) return;
    ForEachListedTrain([this](Train* t) {
        if (t->IsEmpty()) DeleteTrain(t);
    });
}

bool Railroad::IsStartBusy() const {
    if (wagon_spawner) return true;
    for (const Train* t : trainList_)
        if (t->GetHeadPosition() <= 0 || t->GetTailPosition() - Train::BREAK_DISTANCE() <= 0) return true;
    return false;
}

bool Railroad::IsCycledMode() const {
    switch (mode) {
    case ROADMODE::MovingCycled:
        return true;
    case ROADMODE::KobKob:
    case ROADMODE::KeepCenter:
    case ROADMODE::Moving:
    case ROADMODE::SingleTrain:
        return false;
    }
    Log::Error("Not supported mode " + ModeName(mode));
    return false;
}

void Railroad::Add(Crossroad* crossroad) {
    if (!crossroad) return;
    for (const RoadCross& rc : road_crosses)
        if (rc.cross == crossroad) return;
    road_crosses.push_back({crossroad, graph_path.GetDistance(*crossroad->node)});
}

void Railroad::UpdateCrossroads(Train& train) {
    for (RoadCross& rc : road_crosses) {
        const bool covers = train.IsInInside(rc.position, true);
        if (rc.cross->train() == &train) {
            if (!covers) rc.cross->FreeBy(&train);
        } else if (!rc.cross->IsBusy() && covers) {
            rc.cross->OnBusy(&train);
        }
    }
}

void Railroad::LinkTrains(Train* t1, Train* t2) {
    const int i1 = IndexOf(t1);
    const int i2 = IndexOf(t2);
    if (i1 < 0 || i2 < 0 || std::abs(i1 - i2) != 1)
        throw std::runtime_error(
            "Link trains error, invalid trains: " + (t1 ? t1->ToString() : std::string()) + " and " +
            (t2 ? t2->ToString() : std::string()));
    Train* rear = i1 < i2 ? t1 : t2;
    Train* front = i1 < i2 ? t2 : t1;
    rear->CaptureWagonsFrom(*front);
    for (RoadCross& rc : road_crosses)
        if (rc.cross->train() == front) {
            rc.cross->FreeBy(front);
            rc.cross->OnBusy(rear);
        }
}

void Railroad::LinkAllTrains() {
    while (trainList_.size() >= 2) {
        Train* emptied = trainList_[1];
        LinkTrains(trainList_[0], emptied);
        const size_t before = trainList_.size();
        RemoveEmptyTrains();
        // A never-ending spawner keeps empty trains; the emptied one must still go, or this
        // would never end.
        if (trainList_.size() == before) DeleteTrain(emptied);
    }
}

float Railroad::GetForwardFreeDistance(float from, const Train* skip, Train** obstacle) const {
    float limit = FREE_WAY;
    for (const RoadCross& rc : road_crosses)
        if (rc.position >= from && rc.cross->IsBusy() && rc.cross->train() != skip) {
            limit = rc.position;
            break;
        }
    for (Train* t : trainList_) {
        if (t == skip || t->GetHeadPosition() < from) continue;
        if (t->GetTailPosition() < limit) {
            limit = t->GetTailPosition();
            if (obstacle) *obstacle = t;
        }
    }
    return limit - from;
}

float Railroad::GetBackwardFreeDistance(float from, const Train* skip) const {
    float limit = -FREE_WAY;
    for (auto it = road_crosses.rbegin(); it != road_crosses.rend(); ++it)
        if (it->position <= from && it->cross->IsBusy() && it->cross->train() != skip) {
            limit = it->position;
            break;
        }
    for (const Train* t : trainList_) {
        if (t == skip || t->GetTailPosition() >= from) continue;
        limit = std::max(limit, t->GetHeadPosition() + Train::SAFE_ZONE);
    }
    return from - limit;
}

Vec3 Railroad::GetPositionOnRoad(float distance) const {
    float heading = 0;
    return GetPositionOnRoad(distance, heading);
}

Vec3 Railroad::GetPositionOnRoad(float distance, float& heading) const {
    heading = 0;
    const GraphPath::EdgeAndDistance place = graph_path.GetEdgeAndDistance(distance);
    if (!place.edge) return {};
    return place.edge->spline().GetDistancePos(place.distance, heading);
}

float Railroad::FindClosestDistance(Vec3 point, float step, float& roadDistance) const {
    float best = NO_SAMPLE;
    roadDistance = NO_SAMPLE;
    if (step <= 0) return best;
    for (int i = 0;; ++i) {
        const float d = static_cast<float>(i) * step;
        if (d > length) break;
        const float dist = Vec3::Distance(GetPositionOnRoad(d), point);
        if (dist < best) {
            best = dist;
            roadDistance = d;
        }
    }
    return best;
}

void Railroad::OutAllTrains() {
    for (Train* t : trainList_)
        if (TrainDriver* d = t->GetDriver()) d->GoOut();
}

void Railroad::BackAllTrains() {
    if (trainList_.empty()) return;
    const float distance = std::min(trainList_.back()->GetHeadPosition() - 2 * Ball::DIAMETER(),
                                    TrainEnvironment::RollbackTime() * TrainEnvironment::RollbackSpeed());
    for (Train* t : trainList_)
        if (TrainDriver* d = t->GetDriver()) d->RollbackDistance(distance);
}

void Railroad::RecalculateBallsCount() {
    if (mode != ROADMODE::KeepCenter || !wagon_spawner) return;
    if (TrainEnvironment::IsActiveNetGame()) {
        length -= graph_path.length - graph_path.beforeScaleLength;
        return;
    }
    const float scale =
        graph_path.beforeScaleLength == 0 ? 1 : graph_path.length / graph_path.beforeScaleLength;
    // The ratio first: equal diameters must give exactly the scaled count.
    const float diameterRatio = TrainEnvironment::ReferenceBallDiameter() / Ball::DIAMETER();
    const int count =
        static_cast<int>(std::ceil(scale * diameterRatio * static_cast<float>(wagon_spawner->to_spawn)));
    wagon_spawner->ResetBallsToSpawn(count);
}

} // namespace bd
