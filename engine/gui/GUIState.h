#pragma once

#include "engine/core/Math.h"
#include "engine/gui/Event.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace bd {

// A clip rectangle in absolute GUI coordinates, with the matrix it was opened under.
struct GUIClip {
    Rect rect;
    Mat4 matrix;
};

// The GUI's run-time state between its calls; internal to engine/gui.
struct GUIState {
    static GUIState& Get();

    Event event;
    std::vector<Vec2> offsets;  // origins of the open groups, absolute GUI coordinates
    std::vector<GUIClip> clips; // one per open group
    DrawList drawList;          // the frame's GUI drawing
    uint32_t componentKey = 0;  // seeds the control ids of the component whose pass runs
    int nextControl = 0;

    Vec2 offset() const { return offsets.empty() ? Vec2{} : offsets.back(); }
    const GUIClip* clip() const { return clips.empty() ? nullptr : &clips.back(); }
    // The screen clip of the innermost group (bounding box through its matrix).
    std::optional<Rect> ScreenClip() const;
    void ResetPassState();
};

} // namespace bd
