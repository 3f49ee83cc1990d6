/*
 * Flies the player's plane. While play is allowed, Update runs either the pointer step or the key
 * step, which moves the plane within its range, and hands the step's direction to UpdatePitch for
 * the tilt and the engine pitch. The physics callbacks all lead through OnContact to
 * OnVoronCillide, where plane and crow damage each other under a cooldown. Once life falls below
 * zero, is_die stops the steering, the fall animation starts, and OnDieEnd reports the loss to the
 * level.
 */
#include "level/special/SamoletCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "level/BaseLevelServices.h"
#include "level/special/SamoletGun.h"
#include "level/special/SamoletLevel.h"
#include "level/special/VoronCtrl.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

void SamoletCtrl::Awake() {
    if (AudioSource* source = engineSound.get()) {
        // The source's own volume is kept as the base, since Update rewrites the source from it
        // each frame; scaling the source's current volume instead would compound the global
        // factor.
        engineSoundVolume = source->volume;
        source->volume = engineSoundVolume * SoundManager::realSoundVolume();
    }
}

void SamoletCtrl::Start() {
    if (AudioSource* source = engineSound.get()) source->Play();
}

bool SamoletCtrl::IsCanUpdate() const {
    return !is_die && Time::timeScale != 0 && States::play_level.is_current() && enabled();
}

// The exact comparison with 1 works because the gun caps its charge at 1.0f.
bool SamoletCtrl::NeedShake() const {
    const SamoletGun* g = gun.get();
    return last_voron_collide_timer > 0 || (g && g->currentCharge == 1);
}

void SamoletCtrl::Update() {
    if (AudioSource* source = engineSound.get())
        source->volume = engineSoundVolume * SoundManager::realSoundVolume();
    // A pointer moved while the plane waited (under the help, say) steers it once it flies.
    if (!use_mouse && !is_die && PointerMoved()) use_mouse = true;
    // The volume and pointer checks stand above this return so that they also run while the plane
    // waits.
    if (!IsCanUpdate()) return;
    const float d = use_mouse ? PointerStep() : KeyStep();
    if (last_voron_collide_timer > 0) last_voron_collide_timer -= GameManager::dt;
    UpdatePitch(d);
}

// The limits are world heights around y = 0, and moveRangeDown is a positive distance: with 1 and
// 1, a height of 1.3 becomes 1 and -1.3 becomes -1. The flag is only ever raised here, so callers
// clear it first.
void SamoletCtrl::CutToRange(float& y) {
    if (y > moveRangeUp) {
        y = moveRangeUp;
        is_pos_ragned = true;
    } else if (y < -moveRangeDown) {
        y = -moveRangeDown;
        is_pos_ragned = true;
    }
}

void SamoletCtrl::MoveToY(float t) {
    is_pos_ragned = false;
    // The target is cut, not the position, so a pointer beyond the range already levels the plane
    // on its way to the limit.
    CutToRange(t);
    Vec3 p = transform().position();
    if (t == p.y) return;
    const float step = moveSpeed * GameManager::dt;
    // The min and max stop the step at the target: at speed 4 and a 0.02 s step of 0.08, going
    // from 0.50 to 0.55 ends on 0.55 instead of swinging around it.
    p.y = t > p.y ? std::min(t, p.y + step) : std::max(t, p.y - step);
    transform().SetPosition(p);
}

void SamoletCtrl::Move(bool up) {
    Vec3 p = transform().position();
    p.y += (up ? 1 : -1) * moveSpeed * GameManager::dt;
    is_pos_ragned = false;
    CutToRange(p.y);
    transform().SetPosition(p);
}

float SamoletCtrl::PointerStep() {
    const Camera* camera = Camera::main();
    if (!camera) return 0;
    const float t = camera->ScreenToWorldPoint(Input::mousePosition()).y;
    const float d = t - transform().position().y;
    if (d != 0) MoveToY(t);
    // Keys take over only in a frame where the pointer rests; KeyStep hands control back when the
    // pointer moves with no key held.
    if (!PointerMoved() && InputManager::GetVertical() != 0) use_mouse = false;
    return d;
}

bool SamoletCtrl::PointerMoved() {
    return Input::GetAxis("Mouse X") != 0 || Input::GetAxis("Mouse Y") != 0;
}

float SamoletCtrl::KeyStep() {
    const float v = InputManager::GetVertical();
    if (v != 0)
        Move(v > 0);
    else if (PointerMoved())
        use_mouse = true;
    return v;
}

void SamoletCtrl::UpdatePitch(float d) {
    Vec3 e = transform().localEulerAngles();
    float a = e.z;
    // Brings the angle into (-180, 180], so that 355 becomes -5 and the tilt passes through level
    // instead of turning the long way round.
    while (a > 180)
        a -= 360;
    while (a <= -180)
        a += 360;
    const bool shaking = NeedShake();
    // A new random direction each frame replaces the real one, which makes the nose tremble.
    if (shaking) d = Random::value() > 0.5f ? -1.0f : 1.0f;
    float target = 0;
    float rate = pitchSpeed * GameManager::dt;
    if ((!shaking && d == 0) || is_pos_ragned) {
        rate *= 3;
    } else {
        target = d > 0 ? maxPitchAngle : -maxPitchAngle;
    }
    Utils::SmoothTimeChange(a, target, rate);
    e.z = a;
    transform().SetLocalEulerAngles(e);
    // The engine pitch is left alone here, or it would jump with the random direction.
    if (shaking) return;
    if (AudioSource* source = engineSound.get())
        source->pitch = d == 0 ? 1 : (d > 0 ? enginePitchRange.y : enginePitchRange.x);
}

void SamoletCtrl::OnContact(Collider* other) {
    if (is_die || !other) return;
    Transform* parent = other->transform().parent();
    VoronCtrl* crow = parent ? parent->gameObject()->GetComponent<VoronCtrl>() : nullptr;
    if (crow) OnVoronCillide(crow);
}

void SamoletCtrl::OnVoronCillide(VoronCtrl* vc) {
    if (is_die || last_voron_collide_timer > 0 || !vc) return;
    // Stay callbacks repeat while the bodies touch, so this timer spaces the hits. It runs down in
    // Update, and therefore stands still while play is halted.
    last_voron_collide_timer = voronCollidePeriod;
    const Vec3 mine = transform().position();
    const Vec3 theirs = vc->transform().position();
    if (!hitParticles.empty())
        Resources::Instantiate(hitParticles, Vec3{(mine.x + theirs.x) / 2, (mine.y + theirs.y) / 2, 0},
                               Quat::Identity());
    if (AudioSource* source = GetComponent<AudioSource>()) source->pitch = Random::Range(0.5f, 1.3f);
    vc->OnHit(collideDamage);
    life -= vc->collideDamage;
    // Zero life still flies: with life 1 and a crow's damage of 1, the first hit leaves 0 and the
    // second starts the fall.
    if (life >= 0) return;
    is_die = true;
    // The holder stands where the plane died, giving the fall animation a parent at that spot to
    // move the plane against.
    GameObject* holder = GameObject::Create("SamoletFall");
    holder->transform().SetPosition(mine);
    transform().SetParent(&holder->transform(), true);
    if (Animation* fall = GetComponent<Animation>()) fall->Play();
    if (Collider* shape = GetComponent<Collider>()) shape->SetEnabled(false);
    if (SamoletGun* g = gun.get()) g->DisableSound();
}

void SamoletCtrl::OnFlightDown() {
    BaseLevelServices::PlaySound(&SoundDB::airplaneDown);
}

void SamoletCtrl::OnDieEnd() {
    SamoletLevel* level = SamoletLevel::instance.get();
    if (!level) return;
    level->DisableSamolet(false);
    level->FinishLevel(LevelState::Result::LOOSE);
}

void SamoletCtrl::OnTriggerEnter(Collider& other) {
    OnContact(&other);
}
void SamoletCtrl::OnTriggerStay(Collider& other) {
    OnContact(&other);
}
void SamoletCtrl::OnCollisionEnter(const Collision& collision) {
    OnContact(collision.collider);
}
void SamoletCtrl::OnCollisionStay(const Collision& collision) {
    OnContact(collision.collider);
}

} // namespace bd
