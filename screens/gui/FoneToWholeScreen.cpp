/*
 * Scales the background from the screen's aspect and places side objects from the x recorded in
 * Awake. Using the recorded x, not the current one, keeps repeated calls from adding up.
 */
#include "screens/gui/FoneToWholeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace bd {

void FoneToWholeScreen::Awake() {
    initXScalePos.clear();
    // An empty entry still records 0, so both lists keep matching indexes.
    for (const Ref<GameObject>& go : xScaleObjects)
        initXScalePos.push_back(go ? go->transform().localPosition().x : 0.0f);
    UpdateScale();
}

void FoneToWholeScreen::UpdateScale() {
    if (refHeight <= 0 || Screen::height <= 0) return;
    const float refAspect = static_cast<float>(refWidth) / static_cast<float>(refHeight);
    const float screenAspect = static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    // At 1920 × 1080 reference, a 2400 × 1080 screen gives k = 1.25, and a recorded x of 4 becomes
    // 5.
    const float k = refAspect >= screenAspect ? 1.0f : screenAspect / refAspect;
    transform().SetLocalScale({k, k, k});
    for (size_t i = 0; i < xScaleObjects.size() && i < initXScalePos.size(); ++i) {
        GameObject* go = xScaleObjects[i].get();
        if (!go) continue;
        Vec3 p = go->transform().localPosition();
        p.x = k * initXScalePos[i];
        go->transform().SetLocalPosition(p);
    }
}

} // namespace bd
