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

struct SystemState {
    GUIInput input;
    Vec2 lastMouse{-100000, -100000};
    bool haveLastMouse = false;
    bool pressTaken = false;
    std::vector<EventType> passes;
};

SystemState& S() {
    static SystemState s;
    return s;
}

void ResetGUIState(Component* c) {
    GUI::matrix = Mat4::Identity();
    GUI::color = Color::White();
    GUI::enabled = true;
    GUI::depth = c->guiDepth;
    GUI::skin = GUISkin::Default();
}

} // namespace

void GUISystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().AddHook(FramePhase::GUI, [] { RunFrame(); });
    World::Get().AddResetListener([] {
        S() = SystemState{};
        GUIState& st = GUIState::Get();
        st.drawList.Clear();
        st.ResetPassState();
        st.event = Event{};
        GUI::hotControl = 0;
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
    auto make = [&](EventType t, int button) {
        Event e;
        e.type = t;
        e.button = button;
        e.screenMouse = in.mousePosition;
        return e;
    };
    for (int b = 0; b < GUIInput::kButtons; ++b)
        if (in.buttonDown[b]) out.push_back(make(EventType::MouseDown, b));
    bool moved = s.haveLastMouse && !(in.mousePosition == s.lastMouse);
    if (moved) {
        // A drag needs a button that was already down before this frame.
        for (int b = 0; b < GUIInput::kButtons; ++b) {
            if (in.buttonDown[b]) continue;
            if (in.buttonHeld[b] || in.buttonUp[b]) {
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

void GUISystem::RunFrame() {
    SystemState& s = S();
    GUIState& st = GUIState::Get();
    st.drawList.Clear();
    s.passes.clear();
    s.pressTaken = false;

    std::vector<Component*> found;
    World::Get().CollectGUIComponents(found);
    // Back to front: larger depth first; equal depths keep their call order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Component* a, const Component* b) { return a->guiDepth > b->guiDepth; });
    std::vector<Ref<Component>> order(found.begin(), found.end());

    std::vector<Event> events;
    BuildEvents(events);
    GUILayout::BeginFrame();

    auto runPass = [&](const Event& ev) {
        s.passes.push_back(ev.type);
        bool input = ev.type != EventType::Layout && ev.type != EventType::Repaint;
        st.event = ev;
        auto visit = [&](const Ref<Component>& ref) {
            Component* c = ref.get();
            if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) return true;
            st.event.type = ev.type; // the same event, not yet used
            ResetGUIState(c);
            st.ResetPassState();
            st.componentKey = static_cast<uint32_t>(c->GetInstanceID());
            GUILayout::BeginPass(c, ev.type == EventType::Layout);
            World::SafeCall(c, "OnGUI", [c] { c->OnGUI(); });
            GUILayout::EndPass();
            if (Component* still = ref.get()) still->guiDepth = GUI::depth;
            bool used = st.event.type == EventType::Used;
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
        // A release nobody took frees the mouse, so no control stays pressed for good.
        if (ev.type == EventType::MouseUp && ev.button == 0) GUI::hotControl = 0;
    };

    Event layout;
    layout.type = EventType::Layout;
    layout.screenMouse = s.input.mousePosition;
    for (const Event& e : events) {
        runPass(layout);
        runPass(e);
    }
    runPass(layout);
    Event repaint = layout;
    repaint.type = EventType::Repaint;
    runPass(repaint);

    st.ResetPassState();
    st.event = layout;
    GUI::matrix = Mat4::Identity();
    GUI::color = Color::White();
    GUI::enabled = true;

    s.lastMouse = s.input.mousePosition;
    s.haveLastMouse = true;
    GUIInput& in = s.input;
    for (int b = 0; b < GUIInput::kButtons; ++b)
        in.buttonDown[b] = in.buttonUp[b] = false;
    in.keys.clear();
    in.scroll = {};
}

} // namespace bd
