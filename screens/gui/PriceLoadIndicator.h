#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExLabel.h"

namespace bd {

// A loading spinner drawn in its own drawing pass: a picture turning at `speed` degrees a second of
// real time under a still front picture, placed in the window that hands it its rectangle each frame.
// In the desktop-store build it scales itself as the windows do.
class PriceLoadIndicator final : public Component {
    BD_TYPE(PriceLoadIndicator, Component)

public:
    // Once: the drawing rectangle from `rect`, centred across the screen when asked.
    void Init();
    // The owning window calls it each frame with its own rectangle.
    void Update(const Rect& windowRect);

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    TexturePtr texture;
    TexturePtr textureFront;
    // Degrees per second.
    float speed = 1;
    Rect rect{0, 0, 100, 100};
    bool needCenterX = false;
    bool needProgressNumber = false;
    GuiExLabel progressNumber;

    Rect drawRect{};
    float angle = 0;
    bool inited = false;
    Rect winRe{0, 0, 100, 100};
};

} // namespace bd
