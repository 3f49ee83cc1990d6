#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace bd {

class AudioSource;
class Collider;
class SamoletGun;
class VoronCtrl;
struct Collision;

// The player's plane of a plane level: keeps its x, moves up and down by pointer or keys, tilts as it
// climbs or dives, and takes the crows' ramming.
class SamoletCtrl final : public Component {
    BD_TYPE(SamoletCtrl, Component)
public:
    float moveSpeed = 4;
    // Follows the pointer's height (true, once the pointer moves) or the vertical input axis.
    bool use_mouse = false;
    float moveRangeUp = 1;
    float moveRangeDown = 1;
    float maxPitchAngle = 5;
    float pitchSpeed = 5;
    float voronCollidePeriod = 0.1f;
    float life = 1;
    float collideDamage = 1;
    std::string hitParticles;
    Ref<AudioSource> engineSound;
    Vec2 enginePitchRange{1, 1};
    Ref<SamoletGun> gun;
    // Engine sound volume before the global sound volume; dialogs tween it.
    float engineSoundVolume = 1;
    float last_voron_collide_timer = 0;
    bool is_die = false;
    bool is_pos_ragned = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsCanUpdate() const;
    bool NeedShake() const;
    void MoveToY(float target_y);
    void Move(bool up);
    // The pointer step and the key step; each answers the move direction.
    float PointerStep();
    float KeyStep();
    // The pointer moved this frame, sideways or up and down.
    static bool PointerMoved();
    // Tilt and engine pitch for move direction d.
    void UpdatePitch(float d);
    void OnVoronCillide(VoronCtrl* vc);
    // Marks of the fall animation.
    void OnFlightDown();
    void OnDieEnd();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void OnContact(Collider* other);
    void CutToRange(float& y);
};

} // namespace bd
