#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace bd {

class Collider;
class MelodyLevel;
class ParticleSystem;
class PingSpriteColor;
struct Collision;

// A note crystal of the melody level: reports what touches it to the level and pings when played.
class MelodyCrystal final : public Component {
    BD_TYPE(MelodyCrystal, Component)

public:
    // Its note number, from 1.
    int id = 1;
    Ref<PingSpriteColor> okPing;
    Ref<PingSpriteColor> failPing;
    Ref<ParticleSystem> okEmitter;
    Ref<ParticleSystem> failEmitter;
    Ref<MelodyLevel> level;

    void Awake() override;
    // The right ping and emitter for a right (true) or wrong note.
    void Ping(bool is_ok);

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

} // namespace bd
