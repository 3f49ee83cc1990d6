#include "duel/SpellInstance.h"

#include "duel/Spell.h"

namespace bd {

void SpellInstance::ActivateComboShots(bool /*is_player*/, int /*count*/, Vec3 /*position*/) {}

void SpellInstance::AddShots(bool /*is_player*/, int /*count*/) {}

void SpellInstance::AdjustLowRes(GameObject* /*object*/) {}

void SpellInstance::CastSpell(bool /*is_player*/, const Spell& /*spell*/, Vec3 /*position*/,
                              bool /*afterBallCollapse*/) {}

} // namespace bd
