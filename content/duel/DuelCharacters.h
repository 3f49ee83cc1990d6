#pragma once

#include "engine/anim/SkeletonData.h"

#include <memory>

namespace bd {

class GameObject;

// The duel level's characters and shot counters: the heroine beside the field's lower left corner
// by the player's launcher row, the level's opponent beside the upper right corner by the
// opponent's, each with the five animations and a head marker; a shot counter beside each launcher.
class DuelCharacters final {
public:
    DuelCharacters() = delete;

    static constexpr const char* kPlayerName = "PlayerCharacter";
    static constexpr const char* kEnemyName = "EnemyCharacter";
    static constexpr const char* kPlayerCounterName = "PlayerShootCounter";
    static constexpr const char* kEnemyCounterName = "EnemyShootCounter";
    // The portraits the characters are drawn after.
    static constexpr const char* kPlayerLook = "Avatar_Mira";
    static constexpr const char* kEnemyLook = "Avatar_Grumble";

    // Adds both characters and both counters to the scene being built.
    static void AddToScene();
    // Starts drawing the characters' pictures on worker threads.
    static void PrefetchArt();
    // One character of that side; the look follows the side's portrait once the duel runs.
    static GameObject* MakeCharacter(bool player);
    // A shot counter beside that side's launcher.
    static GameObject* MakeShootCounter(bool player);
    // The characters' animations, shared by both.
    static std::shared_ptr<const SkeletonData> Skeleton();
};

} // namespace bd
