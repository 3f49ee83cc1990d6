#pragma once

#include "foundation/Utils.h"
#include "profile/Profile.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace bd::wire {

// Checks the readers make on values of the game server.
inline bool IsSocialType(uint8_t type) {
    return type <= static_cast<uint8_t>(SOCIAL_TYPE::STEAM);
}

// A level of the multiplayer level list, numbered from 1.
inline bool IsNetLevel(int32_t level) {
    return level >= 1 && level <= Utils::CalcMultiplayerLevels();
}

inline bool IsPrintableAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

} // namespace bd::wire
