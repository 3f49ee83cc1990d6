#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace bd {

// Scatters leaves over the x-y rectangle of its box volume when it starts, each from a random
// template, turned at random and attached to the distributor.
class LeafDistributor final : public Component {
    BD_TYPE(LeafDistributor, Component)
public:
    int countForDistribute = 1;
    // Template paths.
    std::vector<std::string> leafTemplates;

    void Start() override;
};

} // namespace bd
