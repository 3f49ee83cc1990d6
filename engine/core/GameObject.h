#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

// A scene object: a name, a tag, a layer, a transform and components.
class GameObject final : public Object {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo info{"GameObject", &Object::StaticType()};
        return info;
    }
    const TypeInfo& GetType() const override { return StaticType(); }

    // Creates an object in the current scene (or under `parent`); owned by the world.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    std::string tag = "Untagged";
    int layer = 0;
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeCache_ >= 0 ? activeCache_ != 0 : WorkOutActive(); }
    void SetActive(bool on);
    // True once Destroy was called on it or an ancestor.
    bool IsDestroying() const { return destroying_; }
    // Index of the scene the object belongs to; kept objects survive scene loads.
    int sceneIndex() const { return sceneIndex_; }
    bool keepOnLoad() const { return keepOnLoad_; }
    // Non-zero while the object belongs to a scene still being built (World::Stage).
    uint32_t stage() const { return stage_; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // First component of type T (or derived from it) that is not being destroyed.
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroying_ && c->GetType().IsA(T::StaticType())) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroying_ && c->GetType().IsA(T::StaticType())) out.push_back(static_cast<T*>(c.get()));
        return out;
    }
    // Searches this object, then its children depth first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* c = GetComponent<T>()) return c;
        for (Transform* child : transform_.children())
            if (T* c = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Delivers `name` to every enabled component of this object, then of each parent in turn.
    void SendMessageUpwards(std::string_view name);

    // Re-delivers enable and disable callbacks after the active state may have changed.
    void RefreshActiveState();

private:
    friend class World;
    friend class Component;
    friend class Transform;
    GameObject(std::string name);
    // The active flag of this object and everything under it is to be worked out again.
    void ForgetActive();
    bool WorkOutActive() const;
    void Attach(std::unique_ptr<Component> c);
    void RefreshComponent(Component& c, bool objectActive);

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy())
            for (T* c : GetComponents<T>())
                out.push_back(c);
        for (Transform* child : transform_.children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    mutable int8_t activeCache_ = -1; // activeInHierarchy: 1, 0, or -1 when unknown
    bool destroying_ = false;
    bool keepOnLoad_ = false;
    int sceneIndex_ = -1;
    uint32_t stage_ = 0;
    uint64_t creationOrder_ = 0;
};

template <class T> T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

} // namespace bd
