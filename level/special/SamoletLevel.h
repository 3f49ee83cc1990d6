#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/special/SamoletCtrl.h"

namespace bd {

// The plane level: the running instance and the player's plane.
class SamoletLevel final : public Component {
    BD_TYPE(SamoletLevel, Component)
public:
    // The running plane level: set at creation, cleared when the level object is disabled.
    static inline Ref<SamoletLevel> instance;

    // The player's plane.
    Ref<SamoletCtrl> samolet;

    void Awake() override { instance = this; }
    void OnDisable() override {
        if (instance.get() == this) instance.reset();
    }
};

} // namespace bd
