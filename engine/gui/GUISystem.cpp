/*
 * Turns a frame's input into events and runs the components' OnGUI once or more per event: a
 * Layout pass before each input event, then a last Layout and Repaint. SystemState keeps the input
 * and the outcome flags between calls, while GUIState carries the current event, windows, text
 * edit and draw list that controls work on. RunFrame clears the draw list and flags when it starts
 * and the one-shot input when it ends, so input has to be set before it and results read after it.
 */
#include "engine/gui/GUISystem.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUIState.h"

#include <algorithm>
#include <functional>

namespace bd {

namespace {

// Both press flags concern the left button. pressTaken needs a MouseDown that a control or window
// used, while pressUsed is also set when a control still holds the mouse at the end of the frame.
struct SystemState {
    GUIInput input;
    Vec2 lastMouse{-100000, -100000};
    bool haveLastMouse = false;
    bool pressTaken = false;
    std::vector<EventType> passes;
    bool pressUsed = false;
};

SystemState& S() {
    static SystemState s;
    return s;
}

// The GUI fields are static and shared, so without this one component's colours, matrix or skin
// would leak into the next. The depth is loaded from the component here, and RunFrame writes it
// back after OnGUI.
void ResetGUIState(Component* c) {
    GUI::matrix = Mat4::Identity();
    GUI::color = Color::White();
    GUI::backgroundColor = Color::White();
    GUI::contentColor = Color::White();
    GUI::enabled = true;
    GUI::depth = c->guiDepth;
    GUI::skin = GUISkin::Default();
    GUI::changed = false;
}

} // namespace

void GUISystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().AddHook(FramePhase::GUI, [] { RunFrame(); });
    // The two control ids live outside GUIState, so replacing that state does not clear them. Left
    // alone, they would point at controls of the world before the reset.
    World::Get().AddResetListener([] {
        S() = SystemState{};
        GUIState& st = GUIState::Get();
        st = GUIState{};
        GUI::hotControl = 0;
        GUI::keyboardControl = 0;
        GUILayout::BeginFrame();
    });
}

void GUISystem::SetInput(const GUIInput& input) {
    S().input = input;
}

GUIInput& GUISystem::input() {
    return S().input;
}

const DrawList& GUISystem::FrameDrawList() {
    return GUIState::Get().drawList;
}

bool GUISystem::PressTaken() {
    return S().pressTaken;
}

const std::vector<EventType>& GUISystem::LastPasses() {
    return S().passes;
}

void GUISystem::BuildEvents(std::vector<Event>& out) {
    SystemState& s = S();
    const GUIInput& in = s.input;
    // Ready-made events replace the derived ones entirely: buttons, keys, scroll and mouse
    // movement add nothing in such a frame.
    if (!in.events.empty()) {
        out = in.events;
        return;
    }
    auto make = [&](EventType t, int button) {
        Event e;
        e.type = t;
        e.button = button;
        e.screenMouse = in.mousePosition;
        return e;
    };
    for (int b = 0; b < GUIInput::kButtons; ++b)
        if (in.buttonDown[b]) out.push_back(make(EventType::MouseDown, b));
    // The first frame has no earlier position to compare with, so it never yields a drag.
    bool moved = s.haveLastMouse && !(in.mousePosition == s.lastMouse);
    if (moved) {
        // A drag needs a button that was already down before this frame.
        for (int b = 0; b < GUIInput::kButtons; ++b) {
            if (in.buttonDown[b]) continue;
            if (in.buttonHeld[b] || in.buttonUp[b]) {
                // One drag at most is sent per frame, for the lowest button that qualifies. A
                // button released this frame still counts, so its control sees the final position
                // before the MouseUp that follows.
                out.push_back(make(EventType::MouseDrag, b));
                break;
            }
        }
    }
    for (int b = 0; b < GUIInput::kButtons; ++b)
        if (in.buttonUp[b]) out.push_back(make(EventType::MouseUp, b));
    for (const GUIKeyPress& k : in.keys) {
        Event e = make(EventType::KeyDown, 0);
        e.keyCode = k.keyCode;
        e.character = k.character;
        out.push_back(e);
    }
    if (!(in.scroll == Vec2{})) {
        Event e = make(EventType::ScrollWheel, 0);
        e.delta = in.scroll;
        out.push_back(e);
    }
}

namespace {

// The front window of the running component under the mouse of this event.
uint64_t WindowUnderMouse(const GUIState& st, Vec2 screen) {
    // The order runs from back to front, so walking it in reverse finds the front window first.
    for (auto it = st.windowOrder.rbegin(); it != st.windowOrder.rend(); ++it) {
        auto w = st.windows.find(*it);
        if (w == st.windows.end() || w->second.component != st.componentKey) continue;
        const GUIWindowState& win = w->second;
        // The point is taken into the window's own space, so the test holds under a scaled matrix:
        // at scale 2, screen x 100 is tested as 50.
        Vec2 p = win.matrix.Inverse().MultiplyPoint(Vec3(screen)).xy();
        if (!win.rect.Contains(p)) continue;
        bool clipped = false;
        for (const GUIClip& c : win.clips)
            clipped |= !c.rect.Contains(c.matrix.Inverse().MultiplyPoint(Vec3(screen)).xy());
        if (!clipped) return *it;
    }
    return GUIState::kNoWindow;
}

// Removing the key before appending keeps it in the order once.
void BringToFront(GUIState& st, uint64_t key) {
    auto& order = st.windowOrder;
    order.erase(std::remove(order.begin(), order.end(), key), order.end());
    order.push_back(key);
}

} // namespace

void GUISystem::RunFrame() {
    SystemState& s = S();
    GUIState& st = GUIState::Get();
    st.drawList.Clear();
    s.passes.clear();
    s.pressTaken = false;
    s.pressUsed = false;
    // passIndex keeps growing across frames, which lets the clean-up below spot stale windows. If
    // it stands at 40 here, firstPass is 41, and a window last seen in pass 40 is dropped.
    const int firstPass = st.passIndex + 1;
    st.edit.seen = false;

    std::vector<Component*> found;
    World::Get().CollectGUIComponents(found);
    // Back to front: larger depth first; equal depths keep their call order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Component* a, const Component* b) { return a->guiDepth > b->guiDepth; });
    // An OnGUI call may destroy components while this list is still to be walked in later passes.
    // Each visit therefore resolves its Ref again and skips what is gone, being destroyed or
    // inactive.
    std::vector<Ref<Component>> order(found.begin(), found.end());

    std::vector<Event> events;
    BuildEvents(events);
    GUILayout::BeginFrame();

    auto runPass = [&](const Event& ev) {
        s.passes.push_back(ev.type);
        ++st.passIndex;
        st.pressInField = false;
        bool input = ev.type != EventType::Layout && ev.type != EventType::Repaint;
        st.event = ev;
        // Returns false to stop the pass, which happens just for an input event that was used.
        // Layout and Repaint reach the remaining components even if one of them calls Use.
        auto visit = [&](const Ref<Component>& ref) {
            Component* c = ref.get();
            if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) return true;
            st.event.type = ev.type; // the same event, not yet used
            ResetGUIState(c);
            st.ResetPassState();
            st.componentKey = static_cast<uint32_t>(c->GetInstanceID());
            // Needs componentKey from the line above, as the search accepts windows of that
            // component alone. It runs before OnGUI, so it relies on window rectangles stored by
            // earlier passes.
            st.mouseWindow = WindowUnderMouse(st, ev.screenMouse);
            if (ev.type == EventType::MouseDown && st.mouseWindow != GUIState::kNoWindow)
                BringToFront(st, st.mouseWindow);
            GUILayout::BeginPass(c, ev.type == EventType::Layout);
            st.inPass = true;
            World::SafeCall(c, "OnGUI", [c] { c->OnGUI(); });
            st.inPass = false;
            GUILayout::EndPass();
            // A press on a window's empty part stops there.
            if (ev.type == EventType::MouseDown && st.mouseWindow != GUIState::kNoWindow &&
                st.windows.count(st.mouseWindow))
                st.event.Use();
            // Window contents are appended after the component's own drawing and from back to
            // front, so the front window ends on top. The passSeen test leaves out windows that
            // were not opened in this pass.
            if (ev.type == EventType::Repaint)
                for (uint64_t key : st.windowOrder) {
                    auto w = st.windows.find(key);
                    if (w != st.windows.end() && w->second.component == st.componentKey &&
                        w->second.passSeen == st.passIndex)
                        AppendDrawList(st.drawList, w->second.drawn);
                }
            // OnGUI may have destroyed the component, so the pointer taken before the call is not
            // reused.
            if (Component* still = ref.get()) still->guiDepth = GUI::depth;
            bool used = st.event.type == EventType::Used;
            if (used && ev.type == EventType::MouseDown && ev.button == 0) s.pressUsed = true;
            return !(input && used);
        };
        // Input reaches the front first; drawing starts at the back.
        if (input) {
            for (auto it = order.rbegin(); it != order.rend(); ++it)
                if (!visit(*it)) break;
        } else {
            for (auto& r : order)
                if (!visit(r)) break;
        }
        if (ev.type == EventType::MouseDown && ev.button == 0 && st.event.type == EventType::Used)
            s.pressTaken = true;
        // A press anywhere but in a text field ends the edit, whatever control took it.
        if (ev.type == EventType::MouseDown && ev.button == 0 && !st.pressInField &&
            GUI::keyboardControl != 0 && st.edit.id == GUI::keyboardControl) {
            GUI::keyboardControl = 0;
            st.edit = {};
        }
        // A release nobody took frees the mouse, so no control stays pressed for good.
        if (ev.type == EventType::MouseUp && ev.button == 0) GUI::hotControl = 0;
    };

    Event layout;
    layout.type = EventType::Layout;
    // Handling one event can change what the next OnGUI shows, so each gets a fresh Layout. A
    // press and release in one frame without movement runs Layout, MouseDown, Layout, MouseUp,
    // Layout, Repaint.
    for (const Event& e : events) {
        layout.screenMouse = e.screenMouse;
        runPass(layout);
        runPass(e);
    }
    layout.screenMouse = s.input.mousePosition;
    runPass(layout);
    Event repaint = layout;
    repaint.type = EventType::Repaint;
    runPass(repaint);

    // Windows no pass opened are gone; so is the focus of a field that was not drawn.
    for (auto it = st.windows.begin(); it != st.windows.end();) {
        if (it->second.passSeen < firstPass) {
            uint64_t key = it->first;
            st.windowOrder.erase(std::remove(st.windowOrder.begin(), st.windowOrder.end(), key),
                                 st.windowOrder.end());
            it = st.windows.erase(it);
        } else {
            ++it;
        }
    }
    if (GUI::keyboardControl != 0 && st.edit.id == GUI::keyboardControl && !st.edit.seen) {
        GUI::keyboardControl = 0;
        st.edit = {};
    }
    if (GUI::hotControl != 0) s.pressUsed = true;

    st.ResetPassState();
    st.event = layout;
    GUI::matrix = Mat4::Identity();
    GUI::color = Color::White();
    GUI::backgroundColor = Color::White();
    GUI::contentColor = Color::White();
    GUI::enabled = true;

    s.lastMouse = s.input.mousePosition;
    s.haveLastMouse = true;
    GUIInput& in = s.input;
    // Presses, releases, keys and scroll count once, so a further frame without new input does not
    // repeat them. Mouse position and held buttons stay.
    in.events.clear();
    for (int b = 0; b < GUIInput::kButtons; ++b)
        in.buttonDown[b] = in.buttonUp[b] = false;
    in.keys.clear();
    in.scroll = {};
}

bool GUISystem::PressUsed() {
    return S().pressUsed;
}

// keyboardControl alone could name a control that is not a text field, so the edit must carry the
// same id. After FocusControl finds a known name this stays false until the field is next called,
// because that clears the edit.
bool GUISystem::WantsText() {
    const GUIState& st = GUIState::Get();
    return GUI::keyboardControl != 0 && st.edit.id == GUI::keyboardControl;
}

} // namespace bd
