#pragma once

#include "engine/core/Component.h"

namespace bd {

// The loading screen shown while a scene loads. Only the members used so far.
class LoadingProgress final : public Component {
    BD_TYPE(LoadingProgress, Component)
public:
    // A loading screen exists: set when one is created, cleared when it is destroyed.
    static inline bool is_exist = false;

    void Awake() override { is_exist = true; }
    void OnDestroy() override { is_exist = false; }
};

} // namespace bd
