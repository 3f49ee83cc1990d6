#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace bd {

class GameObject;

// The map's large backdrop: at start the resource template `mapFonePrefabName` is made under this
// object at its origin and the preview shown before it goes.
class MapFone final : public Component {
    BD_TYPE(MapFone, Component)

public:
    std::string mapFonePrefabName;
    Ref<GameObject> previewMap;

    void Start() override;
};

} // namespace bd
