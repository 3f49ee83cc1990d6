#pragma once

#include "engine/core/Component.h"

namespace bd {

// The player's plane of a plane level: the volume of its engine sound.
class SamoletCtrl final : public Component {
    BD_TYPE(SamoletCtrl, Component)
public:
    // Engine sound volume before the global sound volume; dialogs tween it.
    float engineSoundVolume = 1;
};

} // namespace bd
