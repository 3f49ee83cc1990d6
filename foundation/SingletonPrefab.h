#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Utils.h"

#include <string>

namespace bd {

// Base of a scene component that exists once: found in the loaded scenes, else made from the
// resource template named after T. Derive with BD_TYPE(RocketManager, SingletonPrefab<RocketManager>).
template <class T> class SingletonPrefab : public Component {
public:
    // Set in the object's template: the object belongs in a running game only.
    bool singletonInGameOnly = false;

    // The stored T; searches, then instantiates the template when it is absent. Throws the
    // error of Utils::InstantiateResource when there is no such template.
    static T* instance() {
        if (!_instance.alive())
            if (T* found = World::FindObjectOfType<T>()) InitInstance(found);
        if (!_instance.alive()) {
            const std::string type(T::StaticType().name);
            GameObject* made = Utils::InstantiateResource(type);
            ExtensionMethods::RemoveCloneFromName(made);
            _instance = Ref<T>(made->GetComponent<T>());
            if (!_instance.alive()) {
                Log::Error("An instance of " + type + " not found.");
                return nullptr;
            }
        }
        return _instance.get();
    }

    // Stores `candidate` unless another instance is stored already.
    static void InitInstance(T* candidate) {
        if (_instance.alive() && _instance.get() != candidate) {
            Log::Error("Another instance present!");
            return;
        }
        _instance = Ref<T>(candidate);
    }

    // True when an instance is stored and alive; never searches or creates.
    static bool IsInstanced() { return _instance.alive(); }

    // Stores the one live T; logs an error when there is none or more than one.
    void CheckMultipleInstances() const {
        auto all = World::FindObjectsOfType<T>();
        const std::string type(T::StaticType().name);
        if (all.empty())
            Log::Error("Zero instances of Singleton " + type);
        else if (all.size() > 1)
            Log::Error("Multiple instances of Singleton " + type + "founded!");
        else
            InitInstance(all.front());
    }

private:
    static inline Ref<T> _instance;
};

} // namespace bd
