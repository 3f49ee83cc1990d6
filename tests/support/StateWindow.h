#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/states/GameState.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

namespace bd::test {

// Pushes `state` and runs until its window `go` has slid in; answers the window's T, or none.
template <class T> T* OpenStateWindow(GameState& state, const Ref<GameObject>& go, float frame = 1.0f / 60) {
    States::root.PushState(&state);
    GameRun::Run(frame);
    T* w = go.get() ? go->GetComponent<T>() : nullptr;
    if (!w) return nullptr;
    GameRun::RunUntil([w] { return !w->showSlideInProgress; }, 3);
    GameRun::Run(2 * frame);
    return w;
}

} // namespace bd::test
