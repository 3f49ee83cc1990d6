#pragma once

#include "engine/core/Component.h"

#include <string>

namespace bd {

// The store-front's desktop services: no behaviour in this edition.
class SteamManager final : public Component {
    BD_TYPE(SteamManager, Component)

public:
    // The store account's id of the current login; empty for none.
    static inline std::string socialId;
};

} // namespace bd
