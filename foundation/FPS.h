#pragma once

#include "engine/core/Component.h"

#include <string>

namespace bd {

// A frame-rate and timing overlay: frames per second over intervals of `updateInterval` real
// seconds, the engine's time and sync values, the pads and the keys held, shown as one label.
class FPS final : public Component {
    BD_TYPE(FPS, Component)

public:
    // Keeps its object across scene loads and switches vertical sync on.
    void Start() override;
    void Update() override;
    void OnGUI() override;

    // The overlay text of the values as they are now.
    std::string BuildText() const;

    float updateInterval = 0.5f;
    float lastInterval = 0;
    int frames = 0;
    float fps = 0;
    float fps2 = 0;
    std::string GUIT;
};

} // namespace bd
