#include "foundation/RandomChangeMusic.h"

#include "engine/random/Random.h"

namespace bd {

AudioClipPtr RandomChangeMusic::ChooseMusic() const {
    if (ACLMP.size() < 2) return nullptr;
    return ACLMP[static_cast<size_t>(Random::Range(0, static_cast<int>(ACLMP.size())))];
}

} // namespace bd
