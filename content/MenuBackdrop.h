#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

#include <vector>

namespace bd {

// The main menu's moving backdrop, drawn in code behind the menu: a night-blue gradient with a slow
// chain of shaded balls winding across the screen, rolling on real time.
class MenuBackdrop final : public Component {
    BD_TYPE(MenuBackdrop, Component)

public:
    // Balls in the chain and their size in reference units.
    int balls = 22;
    float ballSize = 58;
    // Reference units per second along the chain's path.
    float speed = 38;

protected:
    void Awake() override;
    void OnGUI() override;

private:
    TexturePtr gradient_;
    std::vector<TexturePtr> ballFrames_;
};

} // namespace bd
