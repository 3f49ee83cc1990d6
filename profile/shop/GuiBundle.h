#pragma once

#include "engine/core/Math.h"
#include "profile/shop/GUIBundleIcon.h"
#include "profile/shop/GUISkidaIcon.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/GuiExBase.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

// One row of the bundles shop: the bonus icons climbing to the right (or a crystal pack's picture and
// count), the contents text, the price button, the discount badge and an optional highlight band.
class GuiBundle final : public GuiExBase {
public:
    void Init();
    bool IsInited() const { return isInited; }
    // Gold per crystal of the base crystal pack; the crystal packs' savings are counted from it.
    static void SetCrystalCost(float cost) { crystalCost = cost; }
    // A key shows the highlight band with its text; an empty key hides it.
    void SetBacklight(const std::string& locId);
    // Fills the row from `bundle`; none leaves it uninited (drawn as nothing).
    void InitContent(const ShopDB::Bundle* bundle);
    void InitIcons(const ShopDB::Bundle& bundle);
    // Each bonus as "x<count> <short name>" with the count coloured by piecesColor, up to three on
    // their own lines, four to six two per line, more on one line; empty for a crystal pack.
    std::string GetDescText(const ShopDB::Bundle& bundle);
    void UpdateStyles();
    using GuiExBase::Draw;
    void Draw(float offsetX, float offsetY) override;
    std::unique_ptr<GuiExBase> Clone() const override;
    // A deep copy, not yet inited.
    GuiBundle Cloned() const;
    // Answers whether the price button was pressed in the last drawing pass.
    bool Pressed() const { return button.lastPressed; }

    Rect rect{};
    std::vector<GUIBundleIcon> icons;
    Vec2 iconsZoneSize{};
    float minIconOffsetX = 0;
    GuiIcon crystalIcon;
    GuiExLabel countLabel;
    GuiExLabel desc;
    Color piecesColor = Color::White();
    GuiExButton button;
    GUISkidaIcon skidka;
    GuiIcon separatorIcon;
    GuiExLabel backlightFone;
    GuiExLabel backlightLabel;
    bool isInited = false;
    static inline float crystalCost = 0;

private:
    // Where the first icon stood before the layout moved it.
    std::optional<Vec2> iconsOrigin_;
};

} // namespace bd
