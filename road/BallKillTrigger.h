#pragma once

#include "engine/core/Component.h"

namespace bd {

class Collider;
class GameObject;
struct Collision;

// A volume at the edge of play: catches balls that enter it (destroyOnEnterAndFX) or destroys
// balls that leave it. In a local two-player game it always destroys leaving balls.
class BallKillTrigger final : public Component {
    BD_TYPE(BallKillTrigger, Component)

public:
    void Start() override;
    void OnBallEnter(GameObject* other);
    void OnBallExit(GameObject* other);

    bool destroyOnEnterAndFX = false;

    // Physics hooks.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace bd
