#pragma once

#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

namespace bd {

// One named virtual axis or button and what drives it. As a button it is down while any of its
// positive controls is; as an axis it is -1..1.
struct InputAxis {
    enum class Mouse { None, X, Y };

    std::string name;
    KeyCode negative = KeyCode::None, positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
    int padNegative = -1, padPositive = -1; // pad buttons (any pad)
    int padAxis = -1;                       // pad axis index (any pad), see InputEvent
    Mouse mouse = Mouse::None;
    float sensitivity = 3;   // units per second toward a pressed key's value (GetAxis only)
    float gravity = 3;       // units per second back to 0
    float dead = 0.19f;      // pad stick dead zone
    float mouseScale = 0.1f; // axis units per pixel of mouse motion
    bool snap = true;        // a reversed key jumps to 0 first

    // The game's axes: "Horizontal", "Vertical", "Mouse X", "FireJoy", "Fire2", "Fire3", "Fire4", "Y".
    static std::vector<InputAxis> Defaults();
};

} // namespace bd
