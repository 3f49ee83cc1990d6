#pragma once

#include "foundation/SoundDB.h"
#include "road/Bonus.h"

#include <string>

namespace bd {

class StarsDB;

// What the level base asks of the game manager, the build flags and the network client, in one place.
// Answers as the game manager's own queries do.
class BaseLevelServices final {
public:
    BaseLevelServices() = delete;

    // A server game is on (game id above 0) / and it is not a bot game.
    static bool IsMutliPlayerGame();
    static bool IsActiveNetGame();
    // The loaded scene holds a duel component.
    static bool HasDuel();
    // Build flags: the desktop store build, the TV build.
    static bool IsSteamBuild();
    static bool IsAppleTVBuild();
    // The game manager's cheat switch (set by the credits window); off until the game manager has one.
    static bool IsCheatSwitchOn();
    // The number of all levels: the blob levels plus the 91 scene levels.
    static int AllLevelsCount();
    // The shop's money value of a coin kind (1 for any other kind).
    static int GetCointAmmount(COINT_TYPE kind);
    // Splits an amount of coin value in `coins` into coins, sapphires and diamonds of the same value.
    static void ChangeCoins(int& coins, int& sapphires, int& diamonds);
    // The stars table, loaded on first use; null when the asset is missing.
    static const StarsDB* Stars();
    // Plays a clip of the sound table once, when the table and the clip exist.
    static void PlaySound(std::string SoundDB::*clip);
    // Hides the options button of a level.
    static void HideOptionsButton();
};

} // namespace bd
