#pragma once

#include "profile/BONUS.h"
#include "profile/shop/GUIBundleIcon.h"
#include "profile/shop/GUISkidaIcon.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

namespace bd {

// The in-level bonus shop, made from "Gui_SellBonus": one bonus of the kind on sale with its
// description and price, bought at once by its button (no gold confirmation). Cancel closes it.
class Gui_SellBonus final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SellBonus, Gui_WindowBase2)

public:
    static constexpr const char* kBadgeFormat = "-{0}%";

    // The kind on sale, set by the state before the first frame.
    BONUS data_bonusType = BONUS::NONE;
    GUIBundleIcon bonusTopIcon;
    GuiExLabel desc;
    GUISkidaIcon skidka;
    GuiExButton buyButon1;
    int bonusCost = 0;
    // Discount in percent; -1 or 0 for none.
    int dropPrice = -1;

    // Price, discount, picture and description of the kind on sale; the strength of the attack and of
    // the heal replaces every "15" of their descriptions.
    void InitContent();
    static void SetPrice(GuiExButton& button, int price);
    // Buys one bonus of the kind through the bonus state.
    void OnPressBonus(int index);
    void UpdateStyles();

    // Leaves the shop through its state.
    void OnEscape() override;

protected:
    void Start() override;
    void OnClientRect() override;
    void OnDestroy() override;
};

} // namespace bd
