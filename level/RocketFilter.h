#pragma once

#include "engine/core/Component.h"
#include "level/BallTypeCounts.h"
#include "road/BallSet.h"

#include <string>
#include <vector>

namespace bd {

// A launcher's own colour list: when its set is not empty it replaces the launcher generator's
// colours.
class RocketFilter final : public Component {
    BD_TYPE(RocketFilter, Component)

public:
    RocketFilter() = default;

    void Awake() override { Init(); }

    // Hands the set to the launcher's generator.
    void Init();
    // "{colour name}:{percent}% " per colour of the set, in colour order.
    void InitFilterString();
    BallTypeCounts GetBallTypesCount() const;

    // Generated colours must exist on the roads.
    bool onlyTrajectoryBalls = true;
    BallSet overrideBalls;
    std::string filterString;
};

} // namespace bd
