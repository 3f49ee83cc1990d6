#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace bd {
class Sprite;
}

namespace bd::intro {

// Lightning of a cut-scene scene: a flash fades a bolt out over flashTimer seconds, and the sky
// brightens with the strongest bolt. The scene's clip calls StartLighting by event name.
class LightingManager final : public Component {
    BD_TYPE(LightingManager, Component)

public:
    // Starts a flash of bolt `index`; nothing for an index outside the list.
    void StartLighting(int index);

    std::vector<Ref<Sprite>> lightings;
    Ref<Sprite> sky;
    float flashTimer = 1;

protected:
    void Update() override;

private:
    Routine Flash(Ref<Sprite> bolt);
};

// A light that pulses its sprite's alpha back and forth without end while switched on.
class GreenLight final : public Component {
    BD_TYPE(GreenLight, Component)

public:
    float duration = 1;
    Vec2 alphaRange{0, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A flickering lamp: each frame a random alpha and scale in their ranges.
class LampScript final : public Component {
    BD_TYPE(LampScript, Component)

public:
    Vec2 alphaRange{0, 1};
    Vec2 scaleRange{1, 1};

protected:
    void Update() override;
};

// A spiral turning about the screen axis at `speed` radians per second.
class Spirall final : public Component {
    BD_TYPE(Spirall, Component)

public:
    float speed = 1;

protected:
    void Update() override;
};

} // namespace bd::intro
