#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/SingletonPrefab.h"
#include "level/Rocket.h"

#include <vector>

namespace bd {

// The launchers of a level scene. Only the members called so far; the per-launcher work waits for
// the launcher's own steps.
class RocketManager : public SingletonPrefab<RocketManager> {
    BD_TYPE(RocketManager, SingletonPrefab<RocketManager>)

public:
    // The player's launcher first, the duel opponent's second.
    std::vector<Ref<Rocket>> rockets;

    // true: rockets[0]; false: rockets[1], or none with fewer than two.
    Rocket* GetRocket(bool is_player) const {
        const size_t index = is_player ? 0 : 1;
        return index < rockets.size() ? rockets[index].get() : nullptr;
    }
    // Drives the current launcher after the frame's updates; nothing yet.
    void UpdateRockets() {}
    // Lays out the sliding launchers in the play zone; nothing yet.
    void InitSlideRockets() {}
    // Every launcher's after-level-init step; nothing yet.
    static void OnLevelInit() {}
    // Every launcher loses its balls and is disabled; nothing yet.
    void DisableRockets() {}
    // Deactivates / activates every launcher's object when a manager exists.
    static void HideAllRocets() { SetAllActive(false); }
    static void ShowAllRockets() { SetAllActive(true); }

private:
    static void SetAllActive(bool on) {
        RocketManager* manager = World::FindObjectOfType<RocketManager>();
        if (!manager) return;
        for (const Ref<Rocket>& r : manager->rockets)
            if (Rocket* rocket = r.get()) rocket->gameObject()->SetActive(on);
    }
};

} // namespace bd
