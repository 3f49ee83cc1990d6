#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExBase.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <memory>
#include <string>

namespace bd {

// One row of the records panel: place, picture, frame, name and score, drawn at its offset.
class GuiOneRecord final : public GuiExBase {
public:
    // Rows from this place on show no number.
    static constexpr int kLastNumberShown = 98;

    void Init();
    void UpdateStyle();

    using GuiExBase::Draw;
    // The place (up to kLastNumberShown), the picture, its frame, the name and the score at pos + offset.
    void Draw(float offsetX, float offsetY) override;
    std::unique_ptr<GuiExBase> Clone() const override;
    // A copy whose labels build their styles at first use.
    GuiOneRecord Cloned() const;

    Vec2 pos{};
    GuiExLabel number;
    GuiIcon avatar;
    GuiIcon ramka;
    GuiExLabel nick;
    GuiExLabel score;
    int numberInt = 0;
    // The player's social id; empty by default.
    std::string id;
};

} // namespace bd
