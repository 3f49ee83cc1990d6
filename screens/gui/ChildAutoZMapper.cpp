/*
 * Writes rising local z values to children in list order, leaving x and y alone. Start picks the
 * parents, and skipObjects counts at both levels: a skipped direct child also keeps its own
 * children unmapped.
 */
#include "screens/gui/ChildAutoZMapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace bd {

bool ChildAutoZMapper::IsSkipped(const Transform* t) const {
    for (const Ref<GameObject>& go : skipObjects)
        if (go && &go->transform() == t) return true;
    return false;
}

// The step divides the range by every child, skipped ones included.
void ChildAutoZMapper::MapChildren(Transform& parent) const {
    if (parent.childCount() == 0) return;
    // With a range of 10 and four children, one skipped, the others get 0, 2.5 and 5.
    const float step = mapRangeZ / static_cast<float>(parent.childCount());
    float z = 0;
    for (Transform* child : parent.children()) {
        if (IsSkipped(child)) continue;
        Vec3 p = child->localPosition();
        p.z = z;
        child->SetLocalPosition(p);
        z += step;
    }
}

void ChildAutoZMapper::Start() {
    if (!useChildChilds) {
        MapChildren(transform());
        return;
    }
    for (Transform* child : transform().children())
        if (!IsSkipped(child)) MapChildren(*child);
}

} // namespace bd
