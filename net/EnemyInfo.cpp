/*
 * Renders an opponent record as one line of text, strings verbatim and numbers through
 * std::to_string.
 */
#include "net/EnemyInfo.h"

namespace bd {

std::string EnemyInfo::ToString() const {
    return "EnemyInfo[name=" + name + ";socialId=" + socialId + ";score=" + std::to_string(score) +
           ";level=" + std::to_string(level) + ";step=" + std::to_string(step) +
           ";rating=" + std::to_string(rating) + "]";
}

} // namespace bd
