#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace bd {

class GameObject;

// An input-lag test: switches `First` on after `FirstDelay` seconds and `Second` after
// `SecondDelay` more, logging both times, and logs every move of the object tagged "Player".
class InputLag final : public Component {
    BD_TYPE(InputLag, Component)

public:
    void Start() override;
    void Update() override;

    float FirstDelay = 10;
    float SecondDelay = 5;
    Ref<GameObject> First;
    Ref<GameObject> Second;
    Ref<GameObject> Rocket;
    std::vector<Ref<GameObject>> sameObjects;
    Vec3 temp;

private:
    Routine TestSequence();
    Routine WaitSequence();
    void FindPlayers();
};

} // namespace bd
