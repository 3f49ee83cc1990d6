#pragma once

#include <cstdint>
#include <string>

namespace bd {

// One level of the server's copy of a profile.
struct LevelInfo {
    int32_t level = 0;
    int32_t score = 0;
    // Steps, or the stars byte of the reply.
    int32_t step = 0;
    int32_t money = 0;

    // "LevelInfo[level=…;score=…;step=…]".
    std::string ToString() const {
        return "LevelInfo[level=" + std::to_string(level) + ";score=" + std::to_string(score) +
               ";step=" + std::to_string(step) + "]";
    }
};

} // namespace bd
