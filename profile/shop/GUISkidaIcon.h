#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExBase.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <string>

namespace bd {

// A discount badge: a background tinted by the size of the discount under its text, and an optional
// "sale" marker beside it. An empty text draws no badge.
class GUISkidaIcon final : public GuiExBase {
public:
    void Init();
    void UpdateStyles();
    // The text is `formatStr` with {0} replaced by the percentage; 0 or less empties it.
    void SetProcent(int procent, const std::string& formatStr);
    using GuiExBase::Draw;
    void Draw(float offsetX, float offsetY) override;
    std::unique_ptr<GuiExBase> Clone() const override;
    GUISkidaIcon Cloned() const;

    GuiIcon icon;
    GuiExLabel label;
    Color smallSaleColor{0.3f, 0.7f, 0.25f, 1};
    Color bigSaleColor{0.95f, 0.55f, 0.1f, 1};
    Color veryBigSaleColor{0.9f, 0.15f, 0.1f, 1};
    float bigSaleValue = 30;
    float veryBigSaleValue = 50;
    GuiExLabel saleLabel;
    bool enableSaleLabel = false;
};

} // namespace bd
