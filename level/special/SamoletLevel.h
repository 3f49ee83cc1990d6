#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "level/BaseLevel.h"
#include "level/special/SamoletCtrl.h"

namespace bd {

class VoronSpawner;

// The plane level: a side-view shooter. Won when every crow has left the field while the plane is
// alive; lost at the end of the plane's fall.
class SamoletLevel final : public BaseLevel {
    BD_TYPE(SamoletLevel, BaseLevel)
public:
    // The running plane level: set at creation, cleared when the level object is disabled.
    static inline Ref<SamoletLevel> instance;

    // The player's plane.
    Ref<SamoletCtrl> samolet;
    Ref<VoronSpawner> voron_spawner;
    int voronsKilledByPlayer = 0;
    int voronsOut = 0;
    // Scale of the coins the crows drop, before the factor 1.4.
    Vec3 rewardScale{1, 1, 1};

    SamoletCtrl* GetSamolet() const { return samolet.get(); }
    // Disables the plane and its gun; with reset_rotation the plane's rotation becomes the identity.
    void DisableSamolet(bool reset_rotation);
    void OnSamoletDie();
    // Any ball (shot, coin) still active in the scene.
    static bool AnyBallActive();

    LEVEL_TYPE GetLevelType() const override { return LEVEL_TYPE::PLANE; }
    void OnCreate() override;
    void OnLevelLoaded() override;
    void OnUpdate() override;
    void OnPaused(bool pause_flag) override;
    void OnLevelStartPlay() override;
    Routine Cor_OnLevelEnd() override;
    void ForceWin() override;
    void OnDisable() override;
};

} // namespace bd
