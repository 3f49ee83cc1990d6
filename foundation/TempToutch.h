#pragma once

#include "engine/core/Component.h"

namespace bd {

// Until it succeeds once, casts its sphere along +z against layer mask 4 and moves itself onto
// what it hits.
class TempToutch final : public Component {
    BD_TYPE(TempToutch, Component)

public:
    static constexpr float kMaxDistance = 100;
    static constexpr uint32_t kLayerMask = 4;

    void Update() override;

    bool done = false;
};

} // namespace bd
