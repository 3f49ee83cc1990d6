#pragma once

#include "engine/core/Component.h"

namespace bd {

// The manager of the second social network's client; the client is not present, so it does nothing.
class VSDKVKManager final : public Component {
    BD_TYPE(VSDKVKManager, Component)
};

} // namespace bd
