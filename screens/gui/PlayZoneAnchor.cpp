/*
 * Without a level the object stays where it was; otherwise its current world position is
 * recalculated once, from the default zone to the play zone.
 */
#include "screens/gui/PlayZoneAnchor.h"

#include "engine/core/Transform.h"
#include "foundation/ExtensionMethods.h"
#include "level/BaseLevel.h"

namespace bd {

void PlayZoneAnchor::Start() {
    const BaseLevel* level = BaseLevel::instance.get();
    if (!level) return;
    transform().SetPosition(ExtensionMethods::RecalcRectPos(level->GetDefault43(), level->playZoneRect,
                                                            anchor, transform().position()));
}

} // namespace bd
