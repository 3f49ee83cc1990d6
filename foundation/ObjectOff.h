#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace bd {

// A key-driven object adjuster: four keys grow or shrink the object's scale, or, with pad 1's
// button 3 held, move it; a red label shows its position and scale.
class ObjectOff final : public Component {
    BD_TYPE(ObjectOff, Component)

public:
    void Update() override;
    void OnGUI() override;

    // "Position:" and the world position, a line break, "LocalScale:" and the local scale.
    std::string LabelText() const;

    KeyCode KeyCODE1 = PadButtonKey(0, 10);
    KeyCode KeyCODE2 = PadButtonKey(0, 11);
    KeyCode KeyCODE3 = PadButtonKey(0, 12);
    KeyCode KeyCODE4 = PadButtonKey(0, 13);
    Rect posConsole{10, 10, 300, 60};
    std::string ss;
};

// A vector in the engine's default text form: "(1.0, -2.5, 0.0)", one decimal.
std::string VectorText(Vec3 v);

} // namespace bd
