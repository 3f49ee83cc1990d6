/*
 * Sells a single bonus of the kind in data_bonusType. Start prepares the parts and InitContent
 * fills them with the price, discount and description from ShopDB. OnClientRect draws them and
 * turns a press into a bundle of one bonus, handed to States::buy_bonus, which also has to be the
 * current state for the button to work.
 */
#include "profile/shop/Gui_SellBonus.h"

#include "engine/gui/GUI.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so replacing "15" with "150" does not match its
    // own result. `what` must not be empty, as an empty text matches at every position.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

void Gui_SellBonus::Start() {
    Gui_WindowBase2::Start();
    bonusTopIcon.Init();
    InitContent();
    desc.style.Init();
    buyButon1.Init();
    skidka.Init();
    UpdateStyles();
}

void Gui_SellBonus::InitContent() {
    // Reset first, so a discount from an earlier call does not survive when there is none now.
    dropPrice = -1;
    bonusCost = ShopDB::GetBonusPrice(data_bonusType, dropPrice);
    if (dropPrice > 0) {
        Gui_BuyGold::dropPricePresented = true;
        skidka.SetProcent(dropPrice, kBadgeFormat);
        skidka.enableSaleLabel = false;
    } else {
        skidka.SetProcent(0, kBadgeFormat);
    }
    // Comes before the description, which takes the strength from this icon's bonusValue.
    bonusTopIcon.SetBonus(data_bonusType, 1);
    desc.text = LocDB::Get(ShopDB::GetBonusDescLocID(data_bonusType));
    if (data_bonusType == BONUS::ATTACK || data_bonusType == BONUS::LIFE)
        desc.text = ReplaceAll(desc.text, "15", bonusTopIcon.bonusValue.text);
    SetPrice(buyButon1, bonusCost);
}

void Gui_SellBonus::SetPrice(GuiExButton& button, int price) {
    button.label.text = std::to_string(price);
}

void Gui_SellBonus::UpdateStyles() {
    bonusTopIcon.UpdateStyle();
    desc.UpdateStyle();
    buyButon1.UpdateStyles();
    skidka.UpdateStyles();
}

void Gui_SellBonus::OnClientRect() {
    const bool wasEnabled = GUI::enabled;
    GUI::enabled = wasEnabled && States::buy_bonus.is_current();
    bonusTopIcon.Draw();
    desc.Draw();
    buyButon1.Draw();
    const bool pressed =
        buyButon1.lastPressed || (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed("BuyBonus")));
    if (dropPrice > 0) skidka.Draw();
    GUI::enabled = wasEnabled;
    // The purchase starts after the drawing is done and GUI::enabled is restored.
    if (pressed) OnPressBonus(0);
}

void Gui_SellBonus::OnPressBonus(int /*index*/) {
    ShopDB::Bundle bundle;
    bundle.bonuses = {{data_bonusType, 1}};
    States::buy_bonus.Buy(bundle, dropPrice);
}

void Gui_SellBonus::OnEscape() {
    if (States::buy_bonus.is_current()) States::buy_bonus.OnReturn();
}

void Gui_SellBonus::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    // The flag is static and outlives this window, so the mark set by InitContent is taken back
    // here.
    Gui_BuyGold::dropPricePresented = false;
}

} // namespace bd
