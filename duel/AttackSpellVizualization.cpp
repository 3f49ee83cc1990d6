/*
 * Finds the launcher above it and stops its emitter once, then clears the emission value on each
 * update.
 */
#include "duel/AttackSpellVizualization.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "level/Rocket.h"

namespace bd {

void AttackSpellVizualization::Start() {
    rocket = gameObject()->GetComponentInParent<Rocket>();
    if (ParticleSystem* fx = fxEmitter.get()) fx->Stop();
}

void AttackSpellVizualization::Update() {
    cur_emission = 0;
}

} // namespace bd
