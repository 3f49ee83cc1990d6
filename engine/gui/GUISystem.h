#pragma once

#include "engine/gui/Event.h"
#include "engine/gui/GUIInput.h"

#include <vector>

namespace bd {

class DrawList;

// Runs the GUI passes of each frame at FramePhase::GUI over the world's components with an OnGUI,
// turning the frame's input into events and filling the frame's draw list. Main thread only.
class GUISystem final {
public:
    // Hooks the GUI into the frame loop; safe to call more than once.
    static void Install();
    // The input of the coming frame (screen pixels, y down); used up by that frame's passes.
    static void SetInput(const GUIInput& input);
    static GUIInput& input();
    // Runs every pass of one frame now; the frame hook calls it.
    static void RunFrame();
    // The GUI drawing of the last frame.
    static const DrawList& FrameDrawList();
    // True when a control used the last frame's left-button press: it reaches nothing behind the GUI.
    static bool PressTaken();
    // The events of the last frame, in the order they were passed (Layout passes included).
    static const std::vector<EventType>& LastPasses();
    // True when a left press of the last frame went to a control, or a control holds the mouse: the
    // scene should not act on that press.
    static bool PressUsed();
    // True while a text field has keyboard focus: typed text is wanted, keys are the field's.
    static bool WantsText();

private:
    static void BuildEvents(std::vector<Event>& out);
};

} // namespace bd
