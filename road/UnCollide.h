#pragma once

#include "engine/core/Component.h"

namespace bd {

class GameObject;

// A zone in which balls pass through chains.
class UnCollide final : public Component {
    BD_TYPE(UnCollide, Component)

public:
    void Awake() override;
    void OnBallEnter(GameObject* other);
    void OnBallExit(GameObject* other);
};

} // namespace bd
