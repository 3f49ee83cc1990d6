#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bd {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;
class Collider;
struct Collision;

// A behaviour attached to a game object. Override the callbacks the component needs.
class Component : public Object {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo info{"Component", &Object::StaticType()};
        return info;
    }
    const TypeInfo& GetType() const override { return StaticType(); }
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    // The component's own switch; callbacks run only while it is on and its object is active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    // True once Destroy was called on it or its object.
    bool IsDestroying() const { return destroying_; }

    template <class T> T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { skip_ |= kSkipUpdate; }
    virtual void LateUpdate() { skip_ |= kSkipLateUpdate; }
    virtual void FixedUpdate() { skip_ |= kSkipFixedUpdate; }
    virtual void OnGUI() { skip_ |= kSkipGUI; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Debug drawings (DebugDraw) of the frame; asked only while the debug layer is on.
    virtual void OnDrawGizmos() {}

    // Physics reports, made once per fixed step (engine/physics), to the components of both objects.
    // `other` is the other collider; a collision carries it with the first contact point.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Pointer reports (engine/physics PointerEvents) on the components of the object whose collider is
    // the front-most under the mouse (or touch 0). Up goes to the pressed object wherever the release
    // happens; up-as-button only when it happens over that same collider; drag every frame while pressed.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseDrag() {}

    // A named message (GameObject::SendMessageUpwards); components that do not know it ignore it.
    virtual void OnMessage(std::string_view /*name*/) {}

    // Starts a timed sequence owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls `fn` after `delay` seconds of game time (repeating every `repeat` seconds if > 0).
    void Invoke(std::string_view name, std::function<void()> fn, float delay, float repeat = 0);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Which callbacks a component does not override; learnt on their first call.
    static constexpr uint8_t kSkipUpdate = 1, kSkipLateUpdate = 2, kSkipFixedUpdate = 4, kSkipGUI = 8;
    uint8_t skipMask() const { return skip_; }

    // Depth of this component's GUI pass; lower depth is in front.
    int guiDepth = 0;

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    // The type counted live when it was attached.
    const TypeInfo* counted_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;
    bool destroying_ = false;
    uint8_t skip_ = 0;
};

} // namespace bd
