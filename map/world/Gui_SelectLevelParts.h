#pragma once

// Small helpers the map window's source files share.

#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"

#include <string>

namespace bd::select_level_parts {

inline void PlaySound(std::string SoundDB::*clip) {
    if (const SoundDB* db = SoundDB::instance; db && !(db->*clip).empty()) SoundManager::Play(db->*clip);
}

} // namespace bd::select_level_parts
