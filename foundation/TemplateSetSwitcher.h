#pragma once

#include "engine/core/Component.h"
#include "level/LEVEL_TYPE.h"

namespace bd {

// Swaps a level scene's screen-mode pieces for the variants of the current screen mode. Only the
// members called so far.
class TemplateSetSwitcher final : public Component {
    BD_TYPE(TemplateSetSwitcher, Component)

public:
    // Activates the template set of a level of kind `levelType`; nothing yet.
    static void Activate(LEVEL_TYPE /*levelType*/) {}
};

} // namespace bd
