#include "engine/gui/GUIPresenter.h"

#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIState.h"
#include "engine/gui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

#include <vector>

namespace bd {

namespace {

struct PresenterState {
    bool installed = false;
    std::vector<int> hooks;
    bool held[GUIInput::kButtons] = {}; // mouse buttons down after the last event fed
    Vec2 mouse{-100000, -100000};       // screen pixels, y down, at the end of the last frame
};

PresenterState& P() {
    static PresenterState p;
    return p;
}

// The input of this frame as the GUI wants it: one event per input event, in order, screen pixels, y down.
void FeedInput() {
    PresenterState& p = P();
    GUI::screenSize = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    GUIInput in;
    // Events before the first mouse event of the frame have the mouse where the last frame left it.
    Vec2 mouse = p.mouse;
    auto push = [&](EventType type, int button) -> Event& {
        Event ev;
        ev.type = type;
        ev.button = button;
        ev.screenMouse = mouse;
        in.events.push_back(ev);
        return in.events.back();
    };
    for (const InputEvent& e : Input::frameEvents()) {
        bool button = e.button >= 0 && e.button < GUIInput::kButtons;
        switch (e.type) {
        case InputEventType::MouseDown:
        case InputEventType::MouseUp: {
            bool down = e.type == InputEventType::MouseDown;
            mouse = e.position;
            if (button) p.held[e.button] = down;
            push(down ? EventType::MouseDown : EventType::MouseUp, e.button);
            break;
        }
        case InputEventType::MouseMove: {
            mouse = e.position;
            int drag = -1;
            for (int b = 0; b < GUIInput::kButtons && drag < 0; ++b)
                if (p.held[b]) drag = b;
            EventType type = drag >= 0 ? EventType::MouseDrag : EventType::MouseMove;
            // Moves in a row make one event at the last position.
            if (!in.events.empty() && in.events.back().type == type &&
                in.events.back().button == std::max(0, drag))
                in.events.back().screenMouse = mouse;
            else
                push(type, std::max(0, drag));
            break;
        }
        case InputEventType::MouseWheel:
            // The wheel's y is away from the user; the GUI's is toward, as the content moves.
            push(EventType::ScrollWheel, 0).delta = {e.delta.x, -e.delta.y};
            break;
        case InputEventType::KeyDown:
            push(EventType::KeyDown, 0).keyCode = static_cast<int>(e.key);
            break;
        case InputEventType::KeyUp:
            push(EventType::KeyUp, 0).keyCode = static_cast<int>(e.key);
            break;
        case InputEventType::Text:
            push(EventType::KeyDown, 0).character = static_cast<uint32_t>(e.character);
            break;
        default:
            break;
        }
    }
    Vec3 m = Input::mousePosition();
    in.mousePosition = {m.x, static_cast<float>(Screen::height) - m.y};
    p.mouse = in.mousePosition;
    for (int b = 0; b < GUIInput::kButtons; ++b) {
        in.buttonHeld[b] = Input::GetMouseButton(b);
        p.held[b] = in.buttonHeld[b];
    }
    GUISystem::SetInput(in);
}

void Present() {
    AppendDrawList(Graphics::GuiList(), GUISystem::FrameDrawList());
    // A focused field takes the keyboard from the game and asks for typed text.
    bool text = GUISystem::WantsText();
    Input::SetKeyboardTaken(text);
    Input::SetTextInput(text);
}

} // namespace

void GUIPresenter::Install() {
    PresenterState& p = P();
    if (p.installed) return;
    p.installed = true;
    World& w = World::Get();
    p.hooks.push_back(w.AddHook(FramePhase::AfterLateUpdate, FeedInput));
    GUISystem::Install();
    p.hooks.push_back(w.AddHook(FramePhase::GUI, Present));
    // A reset world has no presenter until it is installed again.
    static bool listening = false;
    if (!listening) {
        listening = true;
        w.AddResetListener([] {
            PresenterState& s = P();
            for (int id : s.hooks)
                World::Get().RemoveHook(id);
            s = PresenterState{};
        });
    }
}

} // namespace bd
