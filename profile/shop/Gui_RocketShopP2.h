#pragma once

#include "profile/shop/Gui_RocketShop.h"

namespace bd {

// The second player's strip in the two-player set-up window of the network lobby: no cell is current
// until a skin is bought in it.
class Gui_RocketShopP2 final : public Gui_RocketShopBase {
    BD_TYPE(Gui_RocketShopP2, Gui_RocketShopBase)

public:
    void Init() override;
    void SelectRocket(int index) override;

    int SelectedRocketP1 = -1;
    int SelectedRocketP2 = -1;
    // Set on the template; the two tinted copies are made by Init.
    GuiIcon SelectedIconRocket;
    GuiIcon SelectedIconRocketP1;
    GuiIcon SelectedIconRocketP2;
    bool Keydown = true;
    int indexR = 0;
    float TimeRepeat = 0.4f;

protected:
    void Start() override;
    // No cancel, Enter or outside-click handling and no inertia.
    void Update() override {}
    void OnDestroy() override;
    void DrawCell(int i) override;
};

} // namespace bd
