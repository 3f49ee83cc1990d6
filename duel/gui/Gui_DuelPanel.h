#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class AvatarIcon;
class SpellInstance;

// The duel panel beside the play zone: both sides' portraits and the spell caster.
class Gui_DuelPanel final : public Component {
    BD_TYPE(Gui_DuelPanel, Component)

public:
    // One side's part of the panel.
    struct PlayerGui {
        Ref<AvatarIcon> avatar;
    };

    Gui_DuelPanel() = default;

    // Takes the spell caster on the panel's object (or below it) when none was set.
    void Awake() override;

    PlayerGui playerGui;
    PlayerGui enemyGui;
    Ref<SpellInstance> spellInstance;
};

} // namespace bd
