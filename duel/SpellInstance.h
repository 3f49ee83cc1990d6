#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bd {

class GameObject;
class Spell;

// What the duel calls to cast spells and show their flying icons; lives on the duel panel. Every call
// changes nothing: no icon is shown and no spell takes effect.
class SpellInstance final : public Component {
    BD_TYPE(SpellInstance, Component)

public:
    SpellInstance() = default;

    // Shows the combo icon for `count` chained collapses near `position`; changes no game state.
    void ActivateComboShots(bool is_player, int count, Vec3 position);
    // Gives that side `count` extra shots, with the add-shots icon.
    void AddShots(bool is_player, int count);
    // Thins the particle effects under `object` on devices without high-quality particles.
    void AdjustLowRes(GameObject* object);
    // Casts `spell` for a side with its effect starting at `position`.
    void CastSpell(bool is_player, const Spell& spell, Vec3 position, bool afterBallCollapse);

    // Spells cast and not yet landed; the duel waits for them.
    int spells_count = 0;
};

} // namespace bd
