/*
 * Creates game objects, attaches components and turns changes of active state into component
 * callbacks. SetActive drops the cached flags of the subtree first, then RefreshActiveState walks
 * it and RefreshComponent compares what each component should have with what it was last told.
 */
#include "engine/core/GameObject.h"

#include "engine/core/PassLists.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace bd {

GameObject::GameObject(std::string n) : transform_(this) {
    name = std::move(n);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    World& w = World::Get();
    raw->sceneIndex_ = w.currentSceneIndex;
    // The world owns the object from here on; raw stays as the plain pointer to it.
    w.Register(std::move(go));
    if (parent) {
        raw->transform_.SetParent(parent, false);
        raw->sceneIndex_ = parent->gameObject()->sceneIndex_;
    }
    return raw;
}

bool GameObject::WorkOutActive() const {
    const Transform* p = transform_.parent();
    // An object that is itself off is answered without asking its parent. Otherwise the parent's
    // flag is worked out and cached first, so a cached 1 means that the ancestors are cached too,
    // and ForgetActive can stop where the flag is unknown.
    activeCache_ = activeSelf_ && (!p || p->gameObject()->activeInHierarchy()) ? 1 : 0;
    return activeCache_ != 0;
}

void GameObject::ForgetActive() {
    World::TouchLookups();
    if (activeCache_ < 0) return; // its children were forgotten with it
    activeCache_ = -1;
    for (Transform* child : transform_.children())
        child->gameObject()->ForgetActive();
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    World::TouchLookups();
    activeSelf_ = on;
    ForgetActive();
    RefreshActiveState();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    if (!raw->counted_) {
        raw->counted_ = &raw->GetType();
        raw->counted_->CountLive(1);
    }
    World::TouchLookups();
    components_.push_back(std::move(c));
    World& w = World::Get();
    PassLists::Get().Add(raw, creationOrder_);
    // During an instantiate the object is only queued. Otherwise Awake and OnEnable can run before
    // AddComponent returns.
    if (w.InInstantiate()) {
        w.QueueAwake(this);
        return;
    }
    RefreshComponent(*raw, activeInHierarchy());
}

void GameObject::RefreshComponent(Component& c, bool objectActive) {
    if (c.destroying_ || destroying_) return;
    if (World::Get().InInstantiate()) return;
    if (objectActive && !c.awoken_) {
        // Set before the call, like enableDelivered_ below, so that a callback that leads back
        // here does not get the same callback twice.
        c.awoken_ = true;
        World::SafeCall(&c, "Awake", [&c] { c.Awake(); });
        if (c.destroying_) return;
    }
    // Read after Awake: a component that disables itself there gets no OnEnable.
    bool want = objectActive && c.enabled_ && c.awoken_;
    if (want && !c.enableDelivered_) {
        c.enableDelivered_ = true;
        if (!c.started_) World::Get().QueueStart(&c);
        World::SafeCall(&c, "OnEnable", [&c] { c.OnEnable(); });
    } else if (!want && c.enableDelivered_) {
        c.enableDelivered_ = false;
        World::SafeCall(&c, "OnDisable", [&c] { c.OnDisable(); });
        // An object that goes inactive stops its routines.
        if (!objectActive) RoutineScheduler::StopAll(&c);
    }
}

void GameObject::RefreshActiveState() {
    bool active = activeInHierarchy();
    // Components may add components while we walk: index, do not iterate.
    for (size_t i = 0; i < components_.size(); ++i)
        RefreshComponent(*components_[i], active);
    auto kids = transform_.children();
    for (Transform* k : kids)
        k->gameObject()->RefreshActiveState();
}

} // namespace bd

namespace bd {

// The enabled test is made while gathering, so a component switched off by an earlier receiver
// still gets the message.
void GameObject::SendMessageUpwards(std::string_view name) {
    // Gathered first: a receiver may destroy objects or add components.
    std::vector<Ref<Component>> receivers;
    for (Transform* t = &transform(); t; t = t->parent())
        for (const std::unique_ptr<Component>& c : t->gameObject()->Components())
            if (c && c->isActiveAndEnabled() && !c->IsDestroying()) receivers.emplace_back(c.get());
    for (const Ref<Component>& r : receivers)
        if (Component* c = r.get()) c->OnMessage(name);
}

} // namespace bd
