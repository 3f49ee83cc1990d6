#include "duel/gui/Gui_DuelPanel.h"

#include "duel/SpellInstance.h"
#include "engine/core/GameObject.h"

namespace bd {

void Gui_DuelPanel::Awake() {
    if (!spellInstance.alive()) spellInstance = gameObject()->GetComponentInChildren<SpellInstance>(true);
}

} // namespace bd
