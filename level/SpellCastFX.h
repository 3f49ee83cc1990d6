#pragma once

#include "duel/Spell.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

#include <string>

namespace bd {

// The spell-cast effect of a launcher: a cast of `targetSpell` by this launcher's side, made
// after a ball collapse, shows `fxPrefab` at `spawnPos` (or where the spell started).
class SpellCastFX final : public Component {
    BD_TYPE(SpellCastFX, Component)

public:
    SpellCastFX() = default;

    void Start() override;
    void OnDestroy() override;

    SpellType targetSpell = SpellType::NONE;
    // Template of the effect.
    std::string fxPrefab;
    // Where the effect appears; none: the spell's own start point.
    Ref<GameObject> spawnPos;
    // The launcher this sits on is the player's; set at the start.
    bool isPlayerRocket = false;

private:
    void OnSpellCast(bool is_player, const Spell& spell, Vec3 fromPos, bool afterBallCollapse);

    EventSubscription spellCastSub_;
};

} // namespace bd
