#pragma once

#include "screens/gui/GuiExButton.h"

namespace bd {

// A button shown pressed (tinted pressColor, with pressIcon) while `press` is set. It never changes
// `press` itself: its owner does, usually from lastPressed.
class GuiExToogleButton final : public GuiExButton {
public:
    using GuiExBase::Draw;
    void Draw(float offsetX, float offsetY) override;
    std::unique_ptr<GuiExBase> Clone() const override;

    GuiIcon pressIcon;
    bool press = false;
    Color pressColor = Color::White();

protected:
    void DrawButton(Rect realButtonRect) override;
};

} // namespace bd
