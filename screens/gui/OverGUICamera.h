#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace bd {

class GameObject;

// On the camera that draws objects above the GUI: its layer is left out of the main camera, and the
// camera draws once more after the GUI every frame while the component is enabled. The gamepad
// manager switches its object on and off.
class OverGUICamera final : public Component {
    BD_TYPE(OverGUICamera, Component)

public:
    // Takes the layer out of the main camera's mask and works out layerIndex.
    void Start() override;
    // Asks this object's camera to draw over the GUI in this frame.
    void LateUpdate() override;

    // The layer of this object and all its descendants becomes layerIndex.
    void SetLayerToAllChilds();
    void SetOverGuiLayer(GameObject* root);
    static void SetLayerRecurcieve(GameObject* root, int layer);
    // Re-parents `child` under this object; a local z at or below 0 becomes attachChildZ.
    void AttachChild(GameObject* child);
    // AttachChild, then this object's whole tree goes to the over-GUI layer.
    void Take(GameObject* obj);
    // The world point of a GUI position seen through this camera, less the camera's local z.
    Vec3 ConverGuiToWold(Vec3 guiPos) const;

    uint32_t overGuiLayer = 0;
    bool autoSetLayetToChild = false;
    float attachChildZ = 1;
    // The lowest layer of overGuiLayer (bits 0 to 30).
    int layerIndex = 0;
};

} // namespace bd
