#pragma once

#include "engine/core/Component.h"

namespace bd {

// Logs the heading of an empty spline at distances 0, 1 and 2 when it starts.
class TestSpline final : public Component {
    BD_TYPE(TestSpline, Component)

public:
    void Start() override;
};

} // namespace bd
