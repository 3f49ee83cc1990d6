#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <functional>

namespace bd {

class Sprite;

// A scanner sweep drawn over a sprite by the scanner material: a light band that crosses the sprite
// once while `progress` runs from 0 to 1. Without `scanerMaterial` it does nothing.
class ScanerFX final : public Component {
    BD_TYPE(ScanerFX, Component)
public:
    MaterialPtr oldMaterial;
    MaterialPtr scanerMaterial;
    float progress = 0;
    float range = 1;
    Vec4 pos_offset{0.5f, 0.5f, 0, 1};
    Vec4 neg_offset{-0.5f, -0.5f, 0, 1};
    float timer = 0;
    // Duration of the sweep; 0 means no timed sweep.
    float time_len = 0;
    bool delegateStarted = false;
    // Share of time_len after which OnDoneFX is called.
    float timeDelegate = 0;
    Ref<Sprite> sprite;
    std::function<void(Sprite*)> OnDoneFX;

    // Arms a timed sweep; the caller enables the component.
    void StartFX(float time, std::function<void(Sprite*)> onDoneFunc, float timeD);
    void SetScanerMaterial();
    void RestoreOldMaterial();
    void UpdateMatrix();
    void UpdateTimer(float dt);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace bd
