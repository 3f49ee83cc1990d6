#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace bd {

class GameObject;

// On a flock of ravens (its children): at start a flock of more than three loses some ravens at
// random; when its flight is over (`bl`, set by the flight's clip) the whole copy, its parent, goes.
class ManyRavenOnOff final : public Component {
    BD_TYPE(ManyRavenOnOff, Component)

public:
    std::vector<Ref<GameObject>> Ravens;
    bool bl = false;

    void Start() override;
    void Update() override;

private:
    Routine ThinOut();
};

} // namespace bd
