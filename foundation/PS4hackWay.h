#pragma once

#include "engine/core/Component.h"

namespace bd {

// A console work-around: no behaviour in this edition.
class PS4hackWay final : public Component {
    BD_TYPE(PS4hackWay, Component)
};

} // namespace bd
