#pragma once

#include "engine/core/Component.h"

namespace bd {

// Watches whether the internet is reachable.
class Internet final : public Component {
    BD_TYPE(Internet, Component)

public:
    // The internet was verified reachable; false until a verification succeeds.
    static inline bool inetExist = false;
};

} // namespace bd
