/*
 * Writes one log line per frame, with "null" for an unset reference.
 */
#include "foundation/TempTestReference.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace bd {

void TempTestReference::Update() {
    Log::Info("go=" + (go ? go->name : std::string("null")));
}

} // namespace bd
