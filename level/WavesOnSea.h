#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace bd {

class Transform;

// Sea decoration: every direct child whose name holds "wave" gets one wave made from a random template
// of `Waves`, attached to it.
class WavesOnSea final : public Component {
    BD_TYPE(WavesOnSea, Component)
public:
    // Template paths.
    std::vector<std::string> Waves;
    // The direct children, taken when it starts.
    std::vector<Transform*> Childrens;

    void Start() override;
};

} // namespace bd
