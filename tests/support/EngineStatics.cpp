#include "tests/support/Statics.h"

#include "engine/core/World.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"

namespace bd::test {

void ResetStatics() {
    World::Reset();
    DebugDraw::enabled = false;
    DebugDraw::Clear();
    Graphics::vSyncCount = 1;
}

} // namespace bd::test
