/*
 * Finds a place for a lesson bubble by trying positions on a grid. RoadAhead turns the stretch of
 * each road from its rearmost chain to its end into GUI squares, and NearestClear keeps the
 * closest box that IsClear finds free of them. Boxes, zone and squares must all be in the same GUI
 * units.
 */
#include "tutorial/TooltipPlacement.h"

#include "road/Ball.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "screens/gui/AspectKeeper.h"

#include <algorithm>
#include <cmath>

namespace bd {

std::vector<Rect> TooltipPlacement::RoadAhead() {
    std::vector<Rect> out;
    const TrainManager* manager = TrainManager::instance.get();
    if (!manager) return out;
    const float step = Ball::RADIUS();
    for (const auto& road : manager->roads) {
        // Starting at the road's end lets min pick the rearmost tail: tails at 40 and 12 give 12.
        // A road without trains is reset to 0 below, or it would yield squares only at its end.
        float from = road->length;
        for (const Train* train : road->GetTrains())
            from = std::min(from, train->GetTailPosition());
        if (road->GetTrains().empty()) from = 0;
        for (float d = std::max(0.0f, from); d <= road->length; d += step) {
            const Vec3 at = road->GetPositionOnRoad(d);
            const Vec3 centre = AspectKeeper::WorldToGameGUI(at);
            // Projecting a second point one radius aside gives the ball's size in GUI units. A
            // projected radius of 20 makes r 30 and the square 60 wide.
            const Vec3 side = AspectKeeper::WorldToGameGUI(at + Vec3{Ball::RADIUS(), 0, 0});
            // Half a step past the ball on each side covers the balls between two samples.
            const float r = 1.5f * std::max(1.0f, std::fabs(side.x - centre.x));
            out.push_back(Rect(centre.x - r, centre.y - r, 2 * r, 2 * r));
        }
    }
    return out;
}

bool TooltipPlacement::IsClear(const Rect& box, const std::vector<Rect>& keepOut) {
    return std::none_of(keepOut.begin(), keepOut.end(), [&box](const Rect& r) {
        // The comparisons are strict, so a box that merely shares an edge with a square counts as
        // clear.
        return r.x < box.x + box.width && box.x < r.x + r.width && r.y < box.y + box.height &&
               box.y < r.y + r.height;
    });
}

std::optional<Vec2> TooltipPlacement::NearestClear(Vec2 want, float w, float h, const Rect& zone,
                                                   const std::vector<Rect>& keepOut, float step) {
    std::optional<Vec2> best;
    float bestDist = 0;
    // A step of zero or less would keep the loops below from ever ending.
    if (step <= 0) return best;
    for (float y = zone.y; y + h <= zone.y + zone.height; y += step)
        for (float x = zone.x; x + w <= zone.x + zone.width; x += step) {
            const float d = (x - want.x) * (x - want.x) + (y - want.y) * (y - want.y);
            // The cheap distance test comes first and spares the overlap scan. On equal distances
            // the earlier grid position stays.
            if ((best && d >= bestDist) || !IsClear(Rect(x, y, w, h), keepOut)) continue;
            best = Vec2{x, y};
            bestDist = d;
        }
    return best;
}

} // namespace bd
