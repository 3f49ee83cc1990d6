/*
 * Holds class-wide values and limits the vector on write.
 */
#include "foundation/ShowInInspectorExample.h"

namespace bd {

int ShowInInspectorExample::intTest = 0;
std::string ShowInInspectorExample::stringTest;
Vec2 ShowInInspectorExample::vector2Test;

void ShowInInspectorExample::SetVector2PropertyTest(Vec2 v) {
    // For example, (30, 40) has length 50 and becomes (6, 8).
    if (v.Length() > kMaxLength) v = v.Normalized() * kMaxLength;
    vector2Test = v;
}

} // namespace bd
