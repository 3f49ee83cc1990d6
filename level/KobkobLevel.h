#pragma once

#include "level/BaseLevel.h"

#include <string>

namespace bd {

class Bonus;

// The classic road level. Only the members used so far.
class KobkobLevel final : public BaseLevel {
    BD_TYPE(KobkobLevel, BaseLevel)

public:
    KobkobLevel() = default;

    // The current classic level.
    static Ref<KobkobLevel> instance;

    void Awake() override;
    void OnDestroy() override;

    LEVEL_TYPE GetLevelType() const override { return LEVEL_TYPE::DUEL; }
    // The current launcher takes the bonus's ball as its first ball; nothing yet.
    void ReplaceFirstBallWith(Bonus* bonus);

    // Effects shown when a time bomb comes on screen and leaves it.
    std::string timeBombFXShow = "FX/FX_TimeBomb_Show";
    std::string timeBombFXHide = "FX/FX_TimeBomb_Hide";
};

} // namespace bd
