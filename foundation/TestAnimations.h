#pragma once

#include "engine/core/Component.h"

namespace bd {

// Plays the skeletal animations of its object from pad 2 or the keypad: "ouch", "lose",
// "lose_loop", "attack" and "win".
class TestAnimations final : public Component {
    BD_TYPE(TestAnimations, Component)

public:
    static constexpr const char* kAnimations[] = {"ouch", "lose", "lose_loop", "attack", "win"};

    void Update() override;
};

} // namespace bd
