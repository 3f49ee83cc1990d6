#pragma once

#include "engine/core/Component.h"

namespace bd {

// An element of a level's intro or outro: it pops in when it becomes active, stays for
// `lifetime` seconds of game time, fades and removes itself, which ends its place in the
// sequence.
class TimedCaption final : public Component {
    BD_TYPE(TimedCaption, Component)

public:
    TimedCaption() = default;

    void OnEnable() override;
    void Update() override;

    float lifetime = 1.5f;
    // Seconds of the pop-in and of the fade at the end.
    float popTime = 0.25f;
    float fadeTime = 0.35f;

private:
    float age_ = 0;
};

} // namespace bd
