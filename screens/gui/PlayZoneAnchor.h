#pragma once

#include "engine/core/Component.h"
#include "foundation/ANCHOR.h"

namespace bd {

// Places its object relative to an anchor point of the level's play zone, once, when it starts: the
// object moves with that point from the default 4:3 zone to the level's actual one.
class PlayZoneAnchor final : public Component {
    BD_TYPE(PlayZoneAnchor, Component)

public:
    void Start() override;

    ANCHOR anchor = ANCHOR::LEFT_TOP;
};

} // namespace bd
