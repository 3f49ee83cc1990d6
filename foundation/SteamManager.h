#pragma once

#include "engine/core/Component.h"

namespace bd {

// The store-front's desktop services: no behaviour in this edition.
class SteamManager final : public Component {
    BD_TYPE(SteamManager, Component)
};

} // namespace bd
