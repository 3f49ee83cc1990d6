#pragma once

#include "engine/core/Math.h"
#include "engine/gui/Event.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bd {

// A clip rectangle in absolute GUI coordinates, with the matrix it was opened under.
struct GUIClip {
    Rect rect;
    Mat4 matrix;
};

// A window of GUI::Window as the GUI keeps it between passes.
struct GUIWindowState {
    uint32_t component = 0; // the component whose OnGUI opens it
    Rect rect;              // absolute GUI coordinates
    Mat4 matrix;
    std::vector<GUIClip> clips; // the groups open around it
    int passSeen = -1;          // the last pass (of the frame) that opened it
    DrawList drawn;             // what it drew in this Repaint
    Vec2 grab;                  // DragWindow: the mouse in window coordinates at the press
};

// The open scroll view: its id, the clip of its view and the scroll that will be handed back.
struct GUIScrollView {
    int id = 0;
    Rect clip; // the visible part, in the coordinates around the view
    Vec2 scroll;
    Vec2 maxScroll;
};

// The text being edited in the focused field.
struct GUITextEdit {
    int id = 0;       // the field that holds it; 0 when no field has focus
    size_t caret = 0; // byte offset into `text`, always on a character boundary
    std::string text;
    float blinkStart = 0; // real time of the last edit or caret move
    bool seen = false;    // the field was called this frame
    float scrollX = 0;    // a single line scrolled to keep the caret in view
};

// The GUI's run-time state between its calls; internal to engine/gui.
struct GUIState {
    static constexpr uint64_t kNoWindow = 0;

    static GUIState& Get();

    Event event;
    std::vector<Vec2> offsets;  // origins of the open groups, absolute GUI coordinates
    std::vector<GUIClip> clips; // one per open group
    DrawList drawList;          // the frame's GUI drawing
    uint32_t componentKey = 0;  // seeds the control ids of the component whose pass runs
    int nextControl = 0;
    int passIndex = 0;   // counts the passes of the frame
    bool inPass = false; // a component's OnGUI runs

    // Windows by key (component and id), their order back to front, the one whose function runs and
    // the front one under the mouse of this event (both kNoWindow for the component's own controls).
    std::map<uint64_t, GUIWindowState> windows;
    std::vector<uint64_t> windowOrder;
    uint64_t currentWindow = kNoWindow;
    uint64_t mouseWindow = kNoWindow;

    std::vector<GUIScrollView> scrollViews;
    std::map<int, Vec2> pendingScroll; // scroll set by wheel or bars, handed back by the next Begin

    // Keyboard focus by name: names given in this pass, the name for the next control, a name to focus.
    std::map<std::string, int> controlNames;
    std::string nextControlName;
    std::optional<std::string> focusRequest;
    GUITextEdit edit;
    bool pressInField = false; // the press of this pass landed in a text field
    Vec2 dragGrab;             // offset of the mouse into a dragged scroll bar thumb

    Vec2 offset() const { return offsets.empty() ? Vec2{} : offsets.back(); }
    const GUIClip* clip() const { return clips.empty() ? nullptr : &clips.back(); }
    // The screen clip of the innermost group (bounding box through its matrix).
    std::optional<Rect> ScreenClip() const;
    // True when the screen point lies inside every open group and area, and no window of the running
    // component lies over it in front of the controls now being called.
    bool MouseVisible(Vec2 screen) const;
    void ResetPassState();
    static uint64_t WindowKey(uint32_t component, int id);
};

// Appends the triangles, commands and labels of `from` to `to`.
void AppendDrawList(DrawList& to, const DrawList& from);

} // namespace bd
