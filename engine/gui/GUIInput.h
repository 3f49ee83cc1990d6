#pragma once

#include "engine/core/Math.h"
#include "engine/gui/Event.h"

#include <cstdint>
#include <vector>

namespace bd {

// A key that went down this frame.
struct GUIKeyPress {
    int keyCode = 0;
    uint32_t character = 0;
};

// What the GUI is told of the input in one frame; the presenter fills it from the input module before
// the frame, tests set it directly. Events, presses, releases, keys and scroll are used up by the frame.
struct GUIInput {
    static constexpr int kButtons = 3;

    Vec2 mousePosition{-100000, -100000}; // screen pixels, y down, at the end of the frame
    // The frame's events in the order they came, each with its own mouse position. When empty, the
    // fields below make the events: presses, a drag, releases, keys, then the wheel.
    std::vector<Event> events;
    bool buttonDown[kButtons] = {}; // went down this frame
    bool buttonUp[kButtons] = {};   // went up this frame
    bool buttonHeld[kButtons] = {}; // held at the end of the frame
    std::vector<GUIKeyPress> keys;
    Vec2 scroll{};
};

} // namespace bd
