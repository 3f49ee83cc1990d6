/*
 * Rebuilds the view rectangle for the design aspect and for the real one, then shifts the object
 * by way of its anchor.
 */
#include "screens/gui/ScreenAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/ExtensionMethods.h"

namespace bd {

void ScreenAnchor::Start() {
    const Camera* camera = forceCamera ? forceCamera.get() : Camera::main();
    if (!camera || baseHeight == 0) return;
    const float h = 2 * camera->orthographicSize;
    const float referenceWidth = static_cast<float>(baseWidth) / static_cast<float>(baseHeight) * h;
    // With orthographicSize 5, h is 10: a 4:3 base gives width 13.33 and a 16:9 camera 17.78, so a
    // right-hand anchor moves from 6.67 to 8.89. The height is shared, so anchors do not move
    // vertically.
    const float actualWidth = camera->aspect() * h;
    const Rect reference(-referenceWidth / 2, -h / 2, referenceWidth, h);
    const Rect actual(-actualWidth / 2, -h / 2, actualWidth, h);
    transform().SetPosition(
        ExtensionMethods::RecalcRectPos(reference, actual, anchor, transform().position()));
}

} // namespace bd
