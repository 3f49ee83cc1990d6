#pragma once

namespace bd {

class SkeletonAnimation;

// The reactions both duel characters share; each character passes its own side and its memory.
namespace BattleAnimations {

inline constexpr const char* kOuch = "ouch";
inline constexpr const char* kAttack = "attack";
inline constexpr const char* kWin = "win";
inline constexpr const char* kLose = "lose";
inline constexpr const char* kIdle = "idle1";

// What a character remembers of the duel between frames.
struct Memory {
    int& ownLife;
    int& otherLife;
    int& ownShootCount;
    bool& toIdle;
    bool& toLoose;
    bool& win;
};

// Both lives from the running duel; false (nothing read) before its numbers exist.
bool ReadLives(bool ownIsPlayer, int& ownLife, int& otherLife);
// One frame of reactions of the character of side `ownIsPlayer`; nothing without a duel.
void React(SkeletonAnimation* uac, bool ownIsPlayer, Memory m);

} // namespace BattleAnimations

} // namespace bd
