/*
 * Runs the shared strip under the net_main state: owned cells are drawn without acting on a press,
 * while a press on another cell starts the purchase in the base class, which ends in SelectRocket
 * here.
 */
#include "profile/shop/Gui_RocketShopP2.h"

#include "foundation/GameManager.h"
#include "level/RocketParams.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

namespace bd {

void Gui_RocketShopP2::Start() {
    SelectedRocketP1 = -1;
    SelectedRocketP2 = -1;
    // Init chooses no cell in this strip, so with currentRocket at -1 the centring in StartStrip
    // does nothing.
    StartStrip(&States::net_main);
}

void Gui_RocketShopP2::OnDestroy() {
    Gui_RocketShopBase::OnDestroy();
}

void Gui_RocketShopP2::Init() {
    // Both copies start again from the untinted template icon: blue for the first player, red for
    // the second.
    SelectedIconRocketP1 = SelectedIconRocket;
    SelectedIconRocketP1.color = Color{0, 0, 1, 1};
    SelectedIconRocketP2 = SelectedIconRocket;
    SelectedIconRocketP2.color = Color{1, 0, 0, 1};
    Gui_RocketShopBase::Init();
    // The default cell shows the default launcher's picture.
    if (!rockets.empty() && rockets[0] && !rockets[0]->icon.texture)
        rockets[0]->icon.texture = commonRocket.icon.texture;
}

void Gui_RocketShopP2::SelectRocket(int index) {
    if (index < 0 || index >= static_cast<int>(rockets.size())) return;
    const RocketItem* item = rockets[index].get();
    // After a purchase that did not go through, the rebuilt cell is still not owned and the
    // profile keeps its skin.
    if (!item || !item->owned) return;
    currentRocket = index;
    if (Profile* p = Profile::current.get()) {
        p->curRocket = item->rocketParams ? item->rocketParams->rocketName : "";
        GameManager::SaveProfile();
    }
}

void Gui_RocketShopP2::DrawCell(int i) {
    const float x = scroller.GetScrolledValue(i);
    if (!DrawCellBack(i, x)) return;
    RocketItem& item = *rockets[i];
    if (item.owned) {
        item.selectButton.Draw(x, 0);
    } else {
        item.button.Draw(x, 0);
        if (item.button.lastPressed && item.rocketParams)
            DoBuy(i, ShopDB::GetServiceParam(item.rocketParams->service));
    }
    DrawCellFront(item, x);
}

} // namespace bd
