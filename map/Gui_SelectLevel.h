#pragma once

#include "engine/core/Ref.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

class LevelPoint;
class Transform;

// The world-map screen: one in each map scene.
class Gui_SelectLevel final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SelectLevel, Gui_WindowBase2)

public:
    // The map window of the loaded map scene; none while there is no map window.
    static inline Ref<Gui_SelectLevel> instance;

    void Awake() override;
    // The screen is idle: nothing is moving or waiting to close.
    bool IsNotBusy() const;
    // Scrolls the map to a point.
    void FocusToPos(Transform* target);
    // A point was pressed, and released after a press that began on it.
    void OnSelectLevelPoint(LevelPoint* point);
    void ActivateLevlPoint(LevelPoint* point);
    // Places the upgrades button.
    void SetUpgradeButtonPos();
    // The player holds letters to open.
    bool IsHaveLetters() const;
    // The seasonal map: its scene object carries a SpecialLevels marker.
    bool isSpecialLevels() const;

    bool shopEnabled = false;
};

} // namespace bd
