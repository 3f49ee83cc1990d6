#pragma once

#include "engine/core/Component.h"

namespace bd {

class Collider;
class GameObject;
struct Collision;

// A zone in which balls pass through chains.
class UnCollide final : public Component {
    BD_TYPE(UnCollide, Component)

public:
    void Awake() override;
    void OnBallEnter(GameObject* other);
    void OnBallExit(GameObject* other);

    // Physics hooks.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace bd
