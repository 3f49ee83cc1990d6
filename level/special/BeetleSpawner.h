#pragma once

#include "engine/core/Component.h"
#include "level/LogicEvent.h"

namespace bd {

// The beetle spawner of a ring level: found by the level, enabled with play and disabled at its
// end. Spawns no beetles.
class BeetleSpawner final : public Component {
    BD_TYPE(BeetleSpawner, Component)

public:
    BeetleSpawner() = default;

    // Subscribes to the running ring level's end.
    void Awake() override;
    void OnDestroy() override;
    // The ring level was won or lost.
    void OnCircleLevelEnd();

private:
    EventSubscription levelEndSub_;
};

} // namespace bd
