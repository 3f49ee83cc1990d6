#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace bd {

class GameObject;
class Transform;

// Spreads the local z of its object's children (or of their children) evenly over mapRangeZ, once,
// when it starts, so that sprites stack in child order.
class ChildAutoZMapper final : public Component {
    BD_TYPE(ChildAutoZMapper, Component)

public:
    void Start() override;

    // Map the children of each direct child instead of the direct children.
    bool useChildChilds = false;
    float mapRangeZ = 0;
    // Objects left alone; a skipped child keeps its z and takes no step.
    std::vector<Ref<GameObject>> skipObjects;

private:
    bool IsSkipped(const Transform* t) const;
    void MapChildren(Transform& parent) const;
};

} // namespace bd
