/*
 * Forwards trigger and solid contacts to the melody level, which judges the hit and calls back
 * Ping for the feedback.
 */
#include "level/special/MelodyCrystal.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/ParticleSystem.h"
#include "level/PingSpriteColor.h"
#include "level/special/MelodyLevel.h"

namespace bd {

void MelodyCrystal::Awake() {
    // Looked up once; if no melody level is registered by now, later contacts are ignored.
    level = MelodyLevel::instance.get();
}

void MelodyCrystal::Ping(bool is_ok) {
    if (PingSpriteColor* ping = (is_ok ? okPing : failPing).get()) ping->Ping();
    if (ParticleSystem* ps = (is_ok ? okEmitter : failEmitter).get()) ps->Play();
}

void MelodyCrystal::OnTriggerEnter(Collider& other) {
    if (MelodyLevel* l = level.get()) l->OnCrystal(this, other.gameObject());
}

void MelodyCrystal::OnCollisionEnter(const Collision& collision) {
    MelodyLevel* l = level.get();
    if (l && collision.collider) l->OnCrystal(this, collision.collider->gameObject());
}

} // namespace bd
