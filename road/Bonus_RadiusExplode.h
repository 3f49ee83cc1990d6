#pragma once

#include "road/Bonus.h"

namespace bd {

// A launcher ball that collapses every chain ball near the point it hits.
class Bonus_RadiusExplode final : public Bonus {
public:
    BONUS_TYPE GetBonusType() const override { return BONUS_TYPE::RADIUS_EXPLODE; }
    void OnCollision(Ball* with) override;
    void ActivateBonus() override;
    GameObject* CreatePointerFx() override { return nullptr; }
};

} // namespace bd
