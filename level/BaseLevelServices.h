#pragma once

#include "foundation/SoundDB.h"

#include <string>

namespace bd {

class StarsDB;

// What the level base asks of the game manager that needs an answer also while no game manager runs
// (a level scene started on its own, tests): the neutral answer then.
class BaseLevelServices final {
public:
    BaseLevelServices() = delete;

    // The loaded scene holds a duel component.
    static bool HasDuel();
    // Build flags of the game manager: the desktop store build, the TV build; false without one.
    static bool IsSteamBuild();
    static bool IsAppleTVBuild();
    // The game manager's cheat switch; off without one.
    static bool IsCheatSwitchOn();
    // The number of all levels; 0 without a game manager.
    static int AllLevelsCount();
    // The game manager's stars table, else the asset "StarsDB" loaded by name; null when missing.
    static const StarsDB* Stars();
    // Plays a clip of the sound table once, when the table and the clip exist.
    static void PlaySound(std::string SoundDB::*clip);
};

} // namespace bd
