#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <string>

namespace bd {

// Base of a scene component that exists once and is found, never made, on first read.
// Derive as `class BallManager final : public Singleton<BallManager>` with BD_TYPE(BallManager,
// Singleton<BallManager>).
template <class T> class Singleton : public Component {
public:
    // The live T of the loaded scenes, or null. A dead stored instance counts as absent and is searched
    // again; a miss is not searched again until the scenes change.
    static T* instance() {
        if (_instance.alive()) return _instance.get();
        const uint64_t stamp = World::LookupStamp();
        if (stamp == _missStamp) return nullptr;
        _instance = Ref<T>(World::FindObjectOfType<T>());
        if (!_instance.alive()) _missStamp = stamp;
        return _instance.get();
    }

    // Logs an error when more than one T is alive; changes nothing.
    void CheckMultipleInstances() const {
        if (World::FindObjectsOfType<T>().size() > 1)
            Log::Error("Multiple instances of Singleton " + std::string(T::StaticType().name) + " founded!");
    }

private:
    static inline Ref<T> _instance;
    static inline uint64_t _missStamp = 0;
};

} // namespace bd
