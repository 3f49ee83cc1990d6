/*
 * Turns the pointer's state into mouse callbacks on the object under it. Install registers Process
 * with the frame loop, and each run reads the pointer, finds the front-most object, settles press,
 * drag or release, and then hover. The pressed object, the last hovered object and the button's
 * state must last between frames, so they sit in one shared State.
 */
#include "engine/physics/PointerEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

#include <vector>

namespace bd {

namespace {

struct State {
    bool installed = false;
    bool held = false; // the pointer's button as last seen
    Ref<GameObject> pressed;
    Ref<GameObject> last;
};

State& S() {
    static State s;
    return s;
}

// The pointer this frame: the left mouse button, or touch 0 when the mouse does nothing.
struct Pointer {
    Vec3 position;
    bool down = false;
    bool up = false;
    bool held = false;
};

// The touch is read only when the mouse shows no press, hold or release. A touch counts as held in
// each phase but Ended and Canceled, so its first frame has both down and held set.
Pointer ReadPointer() {
    Pointer p;
    p.position = Input::mousePosition();
    p.down = Input::GetMouseButtonDown(0);
    p.up = Input::GetMouseButtonUp(0);
    p.held = Input::GetMouseButton(0);
    if (p.down || p.up || p.held || Input::touchCount() == 0) return p;
    const Touch t = Input::GetTouch(0);
    p.position = Vec3{t.position.x, t.position.y, 0};
    p.down = t.phase == TouchPhase::Began;
    p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.held = !p.up;
    return p;
}

// Cameras are tried from the back of the list, and the first with a hit wins, even if another
// camera's object is nearer. A camera that hits nothing lets the next one try.
GameObject* FrontHit(Vec3 screen) {
    PhysicsWorld* physics = PhysicsWorld::Existing();
    if (!physics) return nullptr;
    std::vector<Camera*> cameras = Camera::allCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera* cam = *it;
        if (!cam->pixelRect().Contains(Vec2{screen.x, screen.y})) continue;
        Ray ray;
        ray.origin = cam->ScreenToWorldPoint(Vec3{screen.x, screen.y, cam->nearClipPlane});
        ray.direction = cam->transform().forward();
        // The ray starts on the near plane, so planes at 1 and 100 leave 99 units to search.
        const float length = cam->farClipPlane - cam->nearClipPlane;
        if (auto hit = physics->Pick(ray, length, cam->cullingMask)) return hit->collider->gameObject();
    }
    return nullptr;
}

// Calls `fn` on every running component of the object.
template <class Fn> void Send(const Ref<GameObject>& target, const char* what, Fn fn) {
    GameObject* go = target.get();
    if (!go) return;
    // The components are gathered as Refs first, because a callback may change the object's
    // component list or destroy a component; each is looked up again just before its call.
    std::vector<Ref<Component>> comps;
    for (auto& c : go->Components())
        comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        World::SafeCall(c, what, [c, &fn] { fn(*c); });
    }
}

} // namespace

void PointerEvents::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    World::Get().AddHook(FramePhase::Pointer, [] { PointerEvents::Process(); });
    // A reset clears the pointer state but leaves `installed` set, so the hook is not added twice.
    World::Get().AddResetListener([] {
        State& st = S();
        st.held = false;
        st.pressed.reset();
        st.last.reset();
    });
}

void PointerEvents::Process() {
    State& s = S();
    const Pointer p = ReadPointer();
    const Ref<GameObject> current(FrontHit(p.position));
    // A press the GUI took, and its release, stay with the GUI.
    const bool down = p.down && !GUISystem::PressTaken();

    auto press = [&] {
        s.pressed = current;
        Send(current, "OnMouseDown", [](Component& c) { c.OnMouseDown(); });
    };
    // The press is cleared before the callbacks run. With nothing pressed, as after a press the
    // GUI took, a release sends nothing.
    auto release = [&] {
        Ref<GameObject> was = s.pressed;
        s.pressed.reset();
        if (!was) return;
        if (was == current) Send(was, "OnMouseUpAsButton", [](Component& c) { c.OnMouseUpAsButton(); });
        Send(was, "OnMouseUp", [](Component& c) { c.OnMouseUp(); });
    };
    if (p.down && p.up) {
        // Both in one frame: a release of the old press first, or a quick click.
        if (s.held) {
            release();
            if (down) press();
        } else {
            if (down) press();
            release();
        }
    } else if (p.down) {
        if (down) press();
    } else if (p.up) {
        release();
    } else if (s.pressed) {
        Send(s.pressed, "OnMouseDrag", [](Component& c) { c.OnMouseDrag(); });
    }
    // Stored only now, since the branches above need the previous frame's value to tell
    // release-then-press from a quick click.
    s.held = p.held;

    if (current == s.last) {
        Send(current, "OnMouseOver", [](Component& c) { c.OnMouseOver(); });
    } else {
        // Moving from A to B sends Exit to A, then Enter and Over to B, all in one frame.
        Send(s.last, "OnMouseExit", [](Component& c) { c.OnMouseExit(); });
        Send(current, "OnMouseEnter", [](Component& c) { c.OnMouseEnter(); });
        Send(current, "OnMouseOver", [](Component& c) { c.OnMouseOver(); });
    }
    s.last = current;
}

} // namespace bd
