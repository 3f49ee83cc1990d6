/*
 * Gives both virtuals bodies that throw, so a kind lacking an override fails at the call.
 */
#include "road/SpawnerBase.h"

#include <stdexcept>

namespace bd {

bool SpawnerBase::IsEmpty() {
    throw std::logic_error("not implemented");
}

void SpawnerBase::Spawn(const std::vector<Ball*>& /*balls*/, Vec3 /*spawn_pos*/) {
    throw std::logic_error("not implemented");
}

} // namespace bd
