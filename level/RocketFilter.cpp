/*
 * Passes a launcher's own colour list to its ball generator and builds a readable summary of the
 * shares. An empty list leaves both the generator and filterString untouched.
 */
#include "level/RocketFilter.h"

#include "engine/core/GameObject.h"
#include "foundation/GameManager.h"
#include "level/Rocket.h"
#include "road/BallInfo.h"

namespace bd {

void RocketFilter::Init() {
    if (overrideBalls.types.empty()) return;
    if (Rocket* rocket = GetComponent<Rocket>()) {
        rocket->ball_generator.SetBalls(overrideBalls.types);
        rocket->ball_generator.ball_need_exist_in_trajectory = onlyTrajectoryBalls;
    }
    // Runs even when no Rocket sits on the object, since the summary depends on overrideBalls
    // alone.
    InitFilterString();
}

void RocketFilter::InitFilterString() {
    const BallTypeCounts counts = GetBallTypesCount();
    const int sum = counts.SumCounts();
    filterString.clear();
    if (sum == 0) return;
    const GameManager* gm = GameManager::instance.get();
    for (int t = 0; t < kBallColorCount; ++t) {
        const int n = counts.counts[static_cast<size_t>(t)];
        if (n <= 0) continue;
        const BallInfo* info = gm ? gm->GetBall(BallColor(t)) : nullptr;
        const std::string name =
            info && !info->colorName.empty() ? info->colorName : std::string(BallTypeName(BallColor(t)));
        // Integer division rounds each share down, so the total may fall short of 100: three
        // colours with one entry each give 33% apiece, 99 in sum.
        filterString += name + ":" + std::to_string(n * 100 / sum) + "% ";
    }
}

BallTypeCounts RocketFilter::GetBallTypesCount() const {
    BallTypeCounts counts;
    counts.InitFromArray(overrideBalls.types);
    return counts;
}

} // namespace bd
