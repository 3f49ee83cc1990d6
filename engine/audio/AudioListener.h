#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace bd {

// The ears of the scene: 3D sounds are heard relative to its object. One per scene.
class AudioListener final : public Component {
    BD_TYPE(AudioListener, Component)
public:
    AudioListener();
    ~AudioListener() override;

    // Master volume 0..1 for every source that does not ignore it.
    static float volume;
    // The first enabled listener on an active object, or null.
    static AudioListener* main();
};

} // namespace bd
