#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"

#include <string>

namespace bd {

// Base of a scene component that registers itself when created; the newest one wins, and the
// destruction of any T clears the registry. A T overriding Awake or OnDestroy must call the base.
template <class T> class InstanceComponent : public Component {
public:
    static T* Instance() { return instance.get(); }

    void Awake() override {
        if (T* old = instance.get())
            Log::Error(std::string(T::StaticType().name) + " allready exist", old->gameObject());
        instance = Ref<T>(static_cast<T*>(this));
    }

    void OnDestroy() override { instance.reset(); }

private:
    static inline Ref<T> instance;
};

} // namespace bd
