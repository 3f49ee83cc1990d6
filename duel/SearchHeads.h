#pragma once

#include "engine/core/Component.h"

namespace bd {

// Marks a duel character's head: the field stretch moves the objects that carry it.
class SearchHeads final : public Component {
    BD_TYPE(SearchHeads, Component)

public:
    SearchHeads() = default;
};

} // namespace bd
