/*
 * Predicts where the chain balls will be by running a copy of each train's engine in fixed steps,
 * then tests the launcher's shot lines against those places. Ahead builds a snapshot for one
 * moment, InSight and Reaches judge a ball against that snapshot, and SecondsInReach takes a new
 * one for each moment it checks. A snapshot holds plain ball pointers, so it is meant for use at
 * once, not for keeping across frames.
 */
#include "tutorial/ReachForecast.h"

#include "duel/ai/BestBallFinder.h"
#include "engine/physics/Physics.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "level/SlideRocket.h"
#include "road/Ball.h"
#include "road/Layer.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainDynamics.h"
#include "road/TrainEngine.h"
#include "road/TrainEnvironment.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// The forecast's time step, as a frame.
constexpr float kStep = 1.0f / 60;

// How far the train rolls in `seconds`: its engine as it runs now, slowing to the normal speed
// when its head passes the rollout marker and to the near-hole speed past the near-hole marker.
float Travel(const Train& train, const Railroad& road, float seconds) {
    // The loop advances this copy, so the forecast leaves the live train's engine as it is.
    TrainEngine engine = train.engine;
    const TrainDynamics& dyn = TrainEnvironment::Dynamics();
    const float factor = std::max(0.0f, GamePrefs::instance()->GLOBAL_BALL_SPEED_FACTOR);
    const float normal = TrainManager::instance ? TrainManager::instance->CURRENT_TRAIN_NORMAL_SPEED : 0;
    const float head = train.GetHeadPosition();
    // A marker at zero or less is ignored, and so is one the head has already passed. Braking also
    // needs an engine heading for more than the normal speed.
    bool rollingIn = road.rollout_distance > 0 && head <= road.rollout_distance && engine.to_speed > normal;
    bool nearing = road.nearhole_distance > 0 && head <= road.nearhole_distance && !train.is_near_hole;
    float travel = 0;
    // Rounding keeps a quotient just under a whole number from losing a step: 0.25 s gives 15
    // steps.
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < steps; ++i) {
        // The factor scales time rather than speed, so it stretches the speed changes too: at 0.5,
        // 15 steps advance the engine by 0.125 s.
        const float dt = kStep * factor;
        engine.Update(dt);
        travel += engine.cur_speed * dt;
        // Clearing the flag issues each speed change once; otherwise it would start again at every
        // step past the marker. If one step crosses both markers, the near-hole change comes
        // second.
        if (rollingIn && head + travel > road.rollout_distance) {
            engine.ChangeSpeedByTime(normal, dyn.ROLLOUT_TIME_TO_BRAKE);
            rollingIn = false;
        }
        if (nearing && head + travel > road.nearhole_distance) {
            engine.ChangeSpeedByTime(normal * dyn.NEAR_HOLE_SPEED_FACTOR, dyn.NEAR_HOLE_TIME_TO_SLOWDOWN);
            nearing = false;
        }
    }
    return travel;
}

// The result points into places and holds only while that vector lives unchanged. It is null for a
// null ball or one not in the snapshot.
const Vec3* PlaceOf(const Ball* ball, const std::vector<ReachForecast::Place>& places) {
    const auto it = std::find_if(places.begin(), places.end(),
                                 [ball](const ReachForecast::Place& p) { return p.ball == ball; });
    return ball && it != places.end() ? &it->at : nullptr;
}

} // namespace

std::vector<ReachForecast::Place> ReachForecast::Ahead(float seconds) {
    std::vector<Place> out;
    const TrainManager* manager = TrainManager::instance.get();
    if (!manager) return out;
    for (const auto& road : manager->roads)
        for (const Train* train : road->GetTrains()) {
            const float travel = Travel(*train, *road, seconds);
            for (const Wagon* w = train->GetFirstWagon(); w; w = w->Next())
                if (const Ball* ball = w->GetBall()) {
                    // All wagons of a train move by the same travel, cut off at the road's ends:
                    // on a road of length 100, a centre at 98 with a travel of 5 ends at 100.
                    const float d = std::clamp(w->center() + travel, 0.0f, road->length);
                    out.push_back(Place{ball, road->GetPositionOnRoad(d)});
                }
        }
    return out;
}

bool ReachForecast::InSight(const Ball* ball, const std::vector<Place>& places) {
    const Vec3* at = PlaceOf(ball, places);
    if (!at || std::fabs(at->z) > GamePrefs::instance()->MAX_VIS_RADIUS_DELTA) return false;
    const BaseLevel* level = BaseLevel::instance.get();
    // Without a level there is no zone to test, so being in the snapshot and near in depth is
    // enough.
    if (!level) return true;
    const Rect& zone = level->playZoneRect;
    return at->x >= zone.xMin() && at->x < zone.xMin() + zone.width && at->y >= zone.yMin() &&
           at->y < zone.yMin() + zone.height;
}

bool ReachForecast::Reaches(const Ball* target, const std::vector<Place>& places) {
    const SlideRocket* rocket = BestBallFinder::GetSlideRocket(true);
    if (!rocket || !InSight(target, places)) return false;
    // InSight returns true only after finding the target's place, so this lookup cannot give null.
    const Vec3 at = *PlaceOf(target, places);
    const GamePrefs& prefs = *GamePrefs::instance();
    const float d = Ball::DIAMETER();
    const float r = Ball::RADIUS();
    // Height of a side line's start below the target. As r² + side² = d², all three starts lie one
    // diameter from the target's centre: with r = 1 and d = 2, side is about 1.73.
    const float side = std::sqrt(d * d - r * r);
    const float cast = r * prefs.CAST_SPHERE_RADIUS_FACTOR;
    // A ball whose centre comes this near the cast's path is touched by it.
    const float touch = cast + r + Physics::kContactOffset;
    const Vec3 lines[3] = {{0, d, 0}, {-r, side, 0}, {r, side, 0}};
    for (const Vec3& line : lines) {
        const Vec3 origin{at.x + line.x, at.y - line.y, at.z};
        if (!rocket->IsBallInXRange(origin.x)) continue;
        const bool ballInWay = std::any_of(places.begin(), places.end(), [&](const Place& p) {
            if (p.ball == target) return false;
            const float dx = p.at.x - origin.x;
            // The cast runs towards smaller y, so a ball level with or below the start is measured
            // sideways to the line, and one above it to the start point. From a start at y 5, a
            // ball at y 3 gives dy 0 and one at y 7 gives dy 2.
            const float dy = std::max(0.0f, p.at.y - origin.y);
            const float dz = p.at.z - origin.z;
            return dx * dx + dy * dy + dz * dz <= touch * touch;
        });
        if (ballInWay) continue;
        // Physics is asked about obstacles only; the balls were tested above at their forecast
        // places, not where they stand now.
        if (Physics::SphereCastAll(origin, cast, Vec3{0, -1, 0}, 100, Layer::MASK_OBSTACLES()).empty())
            return true;
    }
    return false;
}

float ReachForecast::SecondsInReach(const std::vector<BallRef>& balls, float horizon, float step) {
    if (balls.empty() || step <= 0) return 0;
    for (const BallRef& b : balls)
        if (!b || b->IsDestroying()) return 0;
    // With horizon 1 and step 0.25 the moments 0, 0.25, 0.5 and 0.75 are checked. A first failure
    // at 0.5 returns 0.5; with no failure the horizon itself is returned, though that moment is
    // not tested.
    for (float t = 0; t < horizon; t += step) {
        const std::vector<Place> places = Ahead(t);
        const auto seen = [&places](const BallRef& b) { return InSight(b.get(), places); };
        const auto reached = [&places](const BallRef& b) { return Reaches(b.get(), places); };
        if (!std::all_of(balls.begin(), balls.end(), seen) ||
            !std::any_of(balls.begin(), balls.end(), reached))
            return t;
    }
    return horizon;
}

} // namespace bd
