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
        float from = road->length;
        for (const Train* train : road->GetTrains())
            from = std::min(from, train->GetTailPosition());
        if (road->GetTrains().empty()) from = 0;
        for (float d = std::max(0.0f, from); d <= road->length; d += step) {
            const Vec3 at = road->GetPositionOnRoad(d);
            const Vec3 centre = AspectKeeper::WorldToGameGUI(at);
            const Vec3 side = AspectKeeper::WorldToGameGUI(at + Vec3{Ball::RADIUS(), 0, 0});
            const float r = std::max(1.0f, std::fabs(side.x - centre.x));
            out.push_back(Rect(centre.x - r, centre.y - r, 2 * r, 2 * r));
        }
    }
    return out;
}

bool TooltipPlacement::IsClear(const Rect& box, const std::vector<Rect>& keepOut) {
    return std::none_of(keepOut.begin(), keepOut.end(), [&box](const Rect& r) {
        return r.x < box.x + box.width && box.x < r.x + r.width && r.y < box.y + box.height &&
               box.y < r.y + r.height;
    });
}

} // namespace bd
