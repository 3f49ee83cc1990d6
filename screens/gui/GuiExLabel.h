#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExBase.h"
#include "screens/gui/TextStyle.h"

#include <string>

namespace bd {

// A text label with an optional shadow, drawn by its owner at an offset.
class GuiExLabel : public GuiExBase {
public:
    // Builds the style from the game skin and fetches the text of locID.
    virtual void Init();
    // Applies the text settings; a rectangle of width or height 0 is sized to the text.
    virtual void UpdateStyle();
    // Init() then UpdateStyle().
    void InitUpdate();
    // Width 0: the size of " text " plus 5 each way. Height 0: the smaller of the width and the text's
    // width, and the wrapped height at that width.
    void UpdateRectToText();

    using GuiExBase::Draw;
    // Nothing for an empty text; the shadow first, then the text, in their colours.
    void Draw(float offsetX, float offsetY) override;
    void Draw(const std::string& newText, Vec2 offset);
    void Draw(const std::string& newText);
    std::unique_ptr<GuiExBase> Clone() const override;
    // A copy whose style builds itself at first use.
    GuiExLabel Cloned() const;

    std::string text;
    // Localization key of the text; empty keeps `text`.
    std::string locID;
    // Rectangle relative to the owner.
    Rect rect{0, 0, 100, 100};
    TextStyle style;
    bool enableShadow = false;
    Color color = Color::White();
    Color shadowColor = Color::Black();
    Vec2 shadowOffset{1, 1};
};

} // namespace bd
