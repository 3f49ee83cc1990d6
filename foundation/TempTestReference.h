#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class GameObject;

// Logs its referenced object every frame.
class TempTestReference final : public Component {
    BD_TYPE(TempTestReference, Component)

public:
    void Update() override;

    Ref<GameObject> go;
};

} // namespace bd
