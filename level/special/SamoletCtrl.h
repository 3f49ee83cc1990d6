#pragma once

#include "engine/core/Component.h"

namespace bd {

// The player's plane of a plane level. Only the members used so far.
class SamoletCtrl final : public Component {
    BD_TYPE(SamoletCtrl, Component)
public:
    // Engine sound volume before the global sound volume; dialogs tween it.
    float engineSoundVolume = 1;
};

} // namespace bd
