#pragma once

#include "engine/core/Component.h"

namespace bd {

// Marks a duel character's head: the field stretch moves the objects that carry it. An object keeps
// one marker: a new one removes the others on its object.
class SearchHeads final : public Component {
    BD_TYPE(SearchHeads, Component)

public:
    SearchHeads() = default;

    void Awake() override;
};

} // namespace bd
