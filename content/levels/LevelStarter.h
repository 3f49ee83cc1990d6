#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class BaseLevel;

// Sits in every built level scene: makes the play-level state report each level's result to
// LevelBoot, and reports a level that closed without a result screen. The play-level state alone
// numbers the level and runs its loaded step.
class LevelStarter final : public Component {
    BD_TYPE(LevelStarter, Component)

public:
    LevelStarter() = default;

    void Start() override;
    void Update() override;

    // The level number of the scene's source.
    int levelNum = 1;
    Ref<BaseLevel> level;

private:
    bool reported_ = false;
};

} // namespace bd
