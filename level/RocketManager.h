#pragma once

#include "engine/core/Ref.h"
#include "foundation/SingletonPrefab.h"

#include <vector>

namespace bd {

class DuelEnemyRocketSlide;
class Rocket;

// The level scene's register of launchers: the player's launcher first, the duel opponent's
// second. It names the current launcher, drives it after the frame's updates and runs the
// whole-set operations.
class RocketManager final : public SingletonPrefab<RocketManager> {
    BD_TYPE(RocketManager, SingletonPrefab<RocketManager>)

public:
    RocketManager() = default;

    // Registers the single instance, asks for a ball check and collects the launchers.
    void Awake() override;

    // Every launcher in the scene, the player's first; throws when there is none.
    void CollectRockets();
    // The player's launcher, or the opponent's (none with one launcher).
    Rocket* GetRocket(bool is_player) const;
    // The current launcher's step, once the level is loaded; in a network game the opponent's
    // position and ball from the server.
    void UpdateRockets();
    void FilterInvalidBalls();
    // The sliding launchers' ranges from the play zone.
    void InitSlideRockets();
    // Every launcher's after-level-init step, when a manager exists.
    static void OnLevelInit();
    // The turn passes to the next player-controlled launcher.
    void NextRocket();
    // Balls cleared with their effect, every launcher disabled.
    void DisableRockets();
    static void HideAllRocets();
    static void ShowAllRockets();

    std::vector<Ref<Rocket>> rockets;
    Ref<DuelEnemyRocketSlide> enemyRocket;

private:
    void ApplyNetEnemyPosition();
};

} // namespace bd
