#pragma once

#include "engine/core/Component.h"

namespace bd {

// Loads the expansion files of one store: no behaviour in this edition.
class ObbLoader final : public Component {
    BD_TYPE(ObbLoader, Component)
};

} // namespace bd
