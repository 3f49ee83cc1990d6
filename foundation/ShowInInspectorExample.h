#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace bd {

// A class-wide int, text and 2D vector; the vector is written through a property that keeps it
// within length 10.
class ShowInInspectorExample final : public Component {
    BD_TYPE(ShowInInspectorExample, Component)

public:
    static constexpr float kMaxLength = 10;

    static int intTest;
    static std::string stringTest;

    static Vec2 vector2PropertyTest() { return vector2Test; }
    // Stores `v`, scaled down to length 10 when it is longer.
    static void SetVector2PropertyTest(Vec2 v);

private:
    static Vec2 vector2Test;
};

} // namespace bd
