#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bd {

class Rocket;

// Keeps its object at `offset` from a side's launcher, also after the launcher was replaced.
class LauncherFollower final : public Component {
    BD_TYPE(LauncherFollower, Component)

public:
    LauncherFollower() = default;

    void LateUpdate() override;

    bool player = true;
    Vec3 offset{};

private:
    Ref<Rocket> rocket_;
};

} // namespace bd
