#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <string>

namespace bd {

class AudioSource;
class Ball;
class SamoletCtrl;
class Transform;

// The plane's gun: charges while the fire input is held and fires a fireball on release, whose
// damage, size and blast grow with the charge. Draws its charge bar.
class SamoletGun final : public Component {
    BD_TYPE(SamoletGun, Component)

public:
    // A child of the plane: lives as long as the gun.
    Transform* firePoint = nullptr;
    std::string fireParticleFX;
    // Template of the shot's visual (a FireBall).
    std::string fireBallVisual;
    Vec2 damageRange{1, 10};
    Vec2 scaleRange{0.3f, 1.5f};
    Ref<AudioSource> chargeSound;
    float chargeSoundFromK1 = 0.5f;
    float chargeSoundStartVolume = 0;
    Vec2 chargeSoundPitchRange{1, 3};
    float chargeSpeed = 1;
    TexturePtr progressFone;
    TexturePtr progressFill;
    Vec2 progressPosition;
    Rect progress_fone_rect;
    Rect progress_fill_rect;
    Rect progress_fill_mask_rect;
    float currentCharge = 0;
    float bigSoundRange = 0.5f;
    Ref<SamoletCtrl> samoletController;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    // Fire handling for one frame with the fire input held or not.
    void UpdateFire(bool held);
    // Charging sound volume and pitch from the charge.
    void UpdateChargeSound();
    void DisableSound();
    // Fires one shot with charge k1; answers its ball.
    Ball* CreateBullet(float k1);

    static constexpr float kShotScaleFactor = 1.4f;
};

} // namespace bd
