#include "tests/support/Statics.h"

#include "engine/core/World.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"

namespace bd::test {

void ResetStatics() {
    World::Reset();
    // Scenes a test registered would stand in for the game's own, which register only when missing.
    SceneManager::ClearScenes();
    DebugDraw::enabled = false;
    DebugDraw::Clear();
    Graphics::vSyncCount = 1;
}

} // namespace bd::test
