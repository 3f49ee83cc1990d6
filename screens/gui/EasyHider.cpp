/*
 * Tweens the object by the offset; completing a running move first keeps part-way positions out of
 * the next target.
 */
#include "screens/gui/EasyHider.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace bd {

void EasyHider::SetHide(bool flag) {
    Transform& t = transform();
    Tweens::Complete(&t);
    const Vec3 to = t.localPosition() + (flag ? hideOffset : -hideOffset);
    Tweens::MoveLocalTo(t, to, timeToHide)->SetEase(hideEasy);
}

} // namespace bd
