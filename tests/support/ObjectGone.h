#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bd::test {

// Destroyed, or on its way: a destroyed object is freed at the end of its frame, so tests watch it
// through a handle.
inline bool Gone(const Ref<GameObject>& go) {
    return !go.alive() || go->IsDestroying();
}

} // namespace bd::test
