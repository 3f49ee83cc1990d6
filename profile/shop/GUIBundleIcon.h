#pragma once

#include "engine/core/Math.h"
#include "profile/BONUS.h"
#include "screens/gui/GuiExBase.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiExSprite.h"
#include "screens/gui/GuiIcon.h"

#include <memory>

namespace bd {

// A bonus's picture on its background with its count (and its strength for the attack and the heal),
// placed at `pos` inside its owner.
class GUIBundleIcon final : public GuiExBase {
public:
    void Init();
    void UpdateStyle();
    // The picture of the kind, the count, and the strength of the attack or the heal (empty for others).
    void SetBonus(BONUS bonus, int count);
    // `pos` plus the background's place.
    Vec2 GetFonePos() const;
    using GuiExBase::Draw;
    // The picture, then the numbers over it.
    void Draw(float offsetX, float offsetY) override;
    // The background and the kind's picture.
    void DrawPicture(float offsetX, float offsetY);
    // The strength and the count with its badge; a row of overlapping icons draws them after every
    // picture, so no icon covers another's numbers.
    void DrawNumbers(float offsetX, float offsetY);
    std::unique_ptr<GuiExBase> Clone() const override;
    GUIBundleIcon Cloned() const;

    Vec2 pos{};
    GuiIcon fone;
    GuiExSprite spriteIcon;
    GuiIcon countFone;
    GuiExLabel countLabel;
    GuiExLabel bonusValue;
    BONUS settedBonus = BONUS::NONE;
    int settedCount = 0;
};

} // namespace bd
