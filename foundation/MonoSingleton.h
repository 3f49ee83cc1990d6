#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <string>

namespace bd {

// Base of a scene component that is found, or made on a new object kept across scene loads.
// Once a T has been destroyed, Instance() answers null for the rest of the run.
// A T that overrides OnDestroy must call MonoSingleton<T>::OnDestroy().
template <class T> class MonoSingleton : public Component {
public:
    static T* Instance() {
        if (s_IsDestroyed) return nullptr;
        if (!s_Instance.alive()) {
            s_Instance = Ref<T>(World::FindObjectOfType<T>());
            if (!s_Instance.alive()) {
                GameObject* go = GameObject::Create(std::string(T::StaticType().name));
                World::DontDestroyOnLoad(go);
                s_Instance = Ref<T>(go->AddComponent<T>());
            }
            ListenForWorldReset();
        }
        return s_Instance.get();
    }

    void OnDestroy() override {
        if (T* live = s_Instance.get()) World::Destroy(live);
        s_Instance.reset();
        s_IsDestroyed = true;
        ListenForWorldReset();
    }

private:
    // A world reset ends the run: the next run starts with no instance and no destroyed flag.
    static void ListenForWorldReset() {
        static bool listening = false;
        if (listening) return;
        listening = true;
        World::Get().AddResetListener([] {
            s_Instance.reset();
            s_IsDestroyed = false;
        });
    }

    static inline Ref<T> s_Instance;
    static inline bool s_IsDestroyed = false;
};

} // namespace bd
