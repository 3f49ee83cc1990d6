#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class ParticleSystem;
class Rocket;

// A launcher's attack-effect slot: it keeps its launcher and an emission value that goes back to 0
// every frame; its emitter shows nothing.
class AttackSpellVizualization final : public Component {
    BD_TYPE(AttackSpellVizualization, Component)

public:
    AttackSpellVizualization() = default;

    void Start() override;
    void Update() override;

    Ref<ParticleSystem> fxEmitter;
    int cur_emission = 0;
    Ref<Rocket> rocket;
};

} // namespace bd
