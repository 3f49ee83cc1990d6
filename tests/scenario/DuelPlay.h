#pragma once

#include "level/LevelState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bd {

// One duel level played headless from the command line's start by the scripted player, whose
// target and colour come from the duel's shot search for the player's side.
struct DuelPlayer {
    // The player's side of the search (a BestBallFinder::LEVEL value); the mercy rule never spares
    // the opponent.
    int32_t search = 4;
    // Aim noise: the share of shots (0 to 1) whose aimed ball is missed by 2 or 3 balls along its
    // chain, either way; drawn from its own generator seeded with the play's seed.
    float missShare = 0;
    // While a chain's head is this close to the hole (route distance), the player leaves the search
    // and shoots to hold the chains back; 0 never.
    float guardDistance = 0;
    // Presses the attack: unless the search found a chain reaction, whenever a launcher ball is red
    // and a run of two or more red chain balls has a free shot line, the longest such run is the
    // target (nearest the hole among equals).
    bool pressAttack = false;
    // The opponent's search in place of the level's (a BestBallFinder::LEVEL value).
    std::optional<int32_t> opponentSearch;
};

// The strong player: the VERYHARD search, no noise, guarding the hole from 4 units, pressing the
// attack.
DuelPlayer StrongPlayer();
// A newcomer's stand-in: the MIDDLE_50 search, one shot in four aimed 2 or 3 balls off, guarding
// the hole only from 2 units.
DuelPlayer Newcomer();

struct DuelPlayResult {
    LevelState::Result result = LevelState::Result::NONE;
    // The player's turns (what the stars count), shots and stars.
    int steps = 0;
    int shots = 0;
    int stars = 0;
    int frames = 0;
    int playerLife = -1;
    int enemyLife = -1;
    int enemyStartLife = -1;
    // The opponent's turns begun, and the player's life it took in them.
    int enemyTurns = 0;
    int lifeTakenInEnemyTurns = 0;
    // Spells cast by each side.
    int playerSpells = 0;
    int enemySpells = 0;
    // The first frame the opponent's life was 0, -1 when never.
    int enemyDeadFrame = -1;
    // The first frame a chain ball reached the hole, -1 when never.
    int reachEndFrame = -1;
    // The first frame the level had its result, -1 when never.
    int endFrame = -1;
    bool enemyTurn = false;
    // Empty for a win with at least one star; else what went wrong.
    std::string problem;
};

// Ten minutes of play at 1/60 s a frame.
constexpr int kMaxDuelFrames = 36000;

// Plays shipped level `n` (or, when `file` is given, the level file standing in for it) with the
// engine's random numbers seeded with `seed`, until its outro is over or the frames run out.
DuelPlayResult PlayDuel(int n, uint32_t seed, const DuelPlayer& player, const std::string& file = "");

} // namespace bd
