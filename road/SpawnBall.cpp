#include "road/SpawnBall.h"

namespace bd {

std::string SpawnBall::ToString() const {
    const char* flagName = flags == Flags::None ? "None" : flags == Flags::OneBomb ? "OneBomb" : nullptr;
    return "[SpawnBall] " + std::string(BallTypeName(type)) + " " +
           (flagName ? std::string(flagName) : std::to_string(static_cast<int32_t>(flags))) + " " +
           std::to_string(data);
}

} // namespace bd
