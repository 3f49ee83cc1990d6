#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace bd {

// The game's synthesised clips. Init registers them (Resources::Load<AudioClip>), each made, or read back
// from the data folder's cache, when it is first loaded:
// "Sounds/SFX/<name>" for every clip of the game's clip table, "Sounds/SFX/notes/<0..6>" for its notes,
// "Sounds/Music/<name>" for the music loops (the table's introMusic, menuMusic, mapMusic and the level
// loops Level1..Level3), "Sounds/Collapse/<COLOUR>" for each ball colour's collapse and
// "Sounds/Spells/<COLOUR>" for the spell each colour casts.
// A clip's name is the last part of its path.
class Sounds final {
public:
    // Registers every clip's maker; later calls do nothing. Main thread, at start-up.
    static void Init();
    static bool IsReady();

    // A registered clip by path; null when unknown.
    static AudioClipPtr Get(std::string_view path);
    // "Sounds/SFX/<name>", or "Sounds/Music/<name>" for the three music entries of the table.
    static std::string TablePath(std::string_view tableName);
    // "Sounds/Collapse/COLOR1_BLUE" ... for colours 0..13.
    static std::string CollapsePath(int type);
    // "Sounds/Spells/COLOR1_BLUE" ... for colours 0..13.
    static std::string SpellPath(int type);
    // The table's clip names (music included, the notes list excluded), in table order.
    static std::vector<std::string> TableNames();
};

} // namespace bd
