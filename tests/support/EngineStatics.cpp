#include "tests/support/Statics.h"

#include "engine/core/World.h"

namespace bd::test {

void ResetStatics() {
    World::Reset();
}

} // namespace bd::test
