#pragma once

#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/resources/Asset.h"

#include <string>

namespace bd {

// Base of a data asset that registers itself when the engine loads it; the newest one wins,
// and the destruction of any T clears the registry. A T overriding OnLoaded must call the base.
template <class T> class InstanceAsset : public Asset {
public:
    ~InstanceAsset() override { instance.reset(); }

    static T* Instance() { return instance.get(); }

    void OnLoaded() override {
        if (T* old = instance.get()) Log::Error(std::string(T::StaticType().name) + " allready exist", old);
        instance = Ref<T>(static_cast<T*>(this));
    }

private:
    static inline Ref<T> instance;
};

} // namespace bd
