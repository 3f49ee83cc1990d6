#include "tests/support/Statics.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace bd::test {

void ResetStatics() {
    // Art made ahead on worker threads reads and writes the data folder a test may change next.
    Prefetch::WaitAll();
    World::Reset();
    // Scenes a test registered would stand in for the game's own, which register only when missing.
    SceneManager::ClearScenes();
    // The engine's random numbers from the seed they start from (engine/random/Random.cpp).
    Random::InitState(12345u);
    // A quit a test asked for (or a signal it sent) would stop the next test's frames.
    Application::ClearQuitRequest();
    // The window's size: GUI scales follow it.
    Screen::Reset();
    DebugDraw::enabled = false;
    DebugDraw::Clear();
    Graphics::vSyncCount = 1;
}

} // namespace bd::test
