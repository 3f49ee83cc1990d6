/*
 * Takes the over-GUI layer away from the main camera and draws it again each frame through the
 * camera on this same object. Start works out layerIndex from the mask, and the layer setters hand
 * that number to whole object trees, so until Start has run they assign layer 0.
 */
#include "screens/gui/OverGUICamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "screens/gui/AspectKeeper.h"

namespace bd {

void OverGUICamera::Start() {
    if (Camera* main = Camera::main()) main->cullingMask &= ~overGuiLayer;
    layerIndex = 0;
    // A mask with bits 2 and 3 set gives 2; with none of bits 0 to 30 set the index stays 0.
    for (int bit = 0; bit <= 30; ++bit)
        if (overGuiLayer & (1u << bit)) {
            layerIndex = bit;
            break;
        }
    if (autoSetLayetToChild) SetLayerToAllChilds();
}

// Requested before the frame's GUI pass, the camera is drawn after it.
void OverGUICamera::LateUpdate() {
    if (Camera* camera = GetComponent<Camera>()) camera->Render();
}

void OverGUICamera::SetLayerRecurcieve(GameObject* root, int layer) {
    if (!root) return;
    root->layer = layer;
    for (Transform* child : root->transform().children())
        SetLayerRecurcieve(child->gameObject(), layer);
}

void OverGUICamera::SetLayerToAllChilds() {
    SetLayerRecurcieve(gameObject(), layerIndex);
}

void OverGUICamera::SetOverGuiLayer(GameObject* root) {
    SetLayerRecurcieve(root, layerIndex);
}

void OverGUICamera::AttachChild(GameObject* child) {
    if (!child) return;
    child->transform().SetParent(&transform());
    // Read after the re-parenting, so z is measured from this object: -2 becomes attachChildZ,
    // while 0.5 is kept.
    Vec3 p = child->transform().localPosition();
    if (p.z <= 0) {
        p.z = attachChildZ;
        child->transform().SetLocalPosition(p);
    }
}

void OverGUICamera::Take(GameObject* obj) {
    AttachChild(obj);
    SetLayerToAllChilds();
}

Vec3 OverGUICamera::ConverGuiToWold(Vec3 guiPos) const {
    Vec3 p = AspectKeeper::GameGUIToWorld(GetComponent<Camera>(), guiPos);
    p.z -= transform().localPosition().z;
    return p;
}

} // namespace bd
