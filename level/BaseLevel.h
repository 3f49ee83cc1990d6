#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace bd {

class Bonus_Coin;

// Level kinds.
enum class LEVEL_TYPE : int32_t { NOTINIT = 0, DUEL = 1, PLANE = 2, MELODY = 3, ROULETTE = 4, CANDLES = 5 };

// The base of every playable level. Only the members used so far.
class BaseLevel : public Component {
    BD_TYPE(BaseLevel, Component)

public:
    BaseLevel() = default;

    // The current level: set at creation, cleared at destruction.
    static Ref<BaseLevel> instance;

    void Awake() override;
    void OnDestroy() override;

    virtual LEVEL_TYPE GetLevelType() const { return LEVEL_TYPE::NOTINIT; }
    // Pays a caught coin (its money and sound); nothing yet.
    void OnCatchCoin(Bonus_Coin* coin);

    // The play zone in world units.
    Rect playZoneRect;
    // The waiting step has run; launchers are driven only after it.
    bool level_loaded = false;
    // The level's number when the scene sets it, in place of the one its scene index gives; 0 for none.
    int32_t overrideLevelNum = 0;
};

} // namespace bd
