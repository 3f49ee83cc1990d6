#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "profile/shop/GUIBundleIcon.h"
#include "profile/shop/GuiBundle.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/GuiScroller.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>
#include <vector>

namespace bd {

class GameObject;
class JoyMapScroller;
class OverGUICamera;

// The bundles shop, made from "Gui_SellBundles": a scrolled column of bonus bundles under the player's
// stock of bonuses, or of crystal packs under the player's crystals (sellCrystals). A row's price
// button buys it for gold after the gold confirmation; a purchase shows "+N" at what grew.
class Gui_SellBundles final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SellBundles, Gui_WindowBase2)

public:
    static constexpr const char* kBadgeFormat = "-{0}%";

    // --- Set on the template (sellCrystals by the state before the first frame)
    bool sellCrystals = false;
    // Rebuild the rows and the stock on the next frame.
    bool forceInitContent = false;
    // Layout aid: only the reference row, with its icon zone boxed.
    bool drawReference = false;
    GuiBundle referenceBundle;
    GuiScroller scroller;
    GuiIcon crystalIcon;
    GuiExLabel crystalCount;
    GUIBundleIcon refBonusIcon;
    float nextBonusIconOffset = 0;
    GuiExLabel refBonusFone;
    Ref<JoyMapScroller> jMapScroller;
    Ref<OverGUICamera> overGuiCamera;
    // Templates of the "+N" effects.
    std::string addBonusFX, addCrystalFX;
    Vec2 bonusFxOffset{}, crystalFxOffset{};

    // --- Run time
    std::vector<ShopDB::Bundle> data_bundles;
    std::vector<GuiBundle> guiBundles;
    std::vector<GUIBundleIcon> bonusIcons;
    // The row bought in the last purchase; -1 for none.
    int playFXSellIndex = -1;
    // The crystals shown; crystalCount shows it every frame.
    int crystalsCountProp = 0;

    void InitContent();
    void InitBonusInventory();
    void UpdateCrystalsInventory(bool needTween);
    void UpdateBonusCounts();
    // The effect `fx` at the GUI point `guiPos` of the window, seen by the over-GUI camera, showing
    // "+" and `value`; none without the camera or the template.
    GameObject* PlayFx(Vec2 guiPos, const std::string& fx, int value);
    void ShowBuyCrystalsFX(int index);
    void ShowBuyBundlesFX(int index);
    void OnPressBundle(int index);
    Routine BuyBundle(int index);
    void UpdateStyles();
    void DrawCrystalInventory();
    void DrawBonusInventory();

    // Leaves the shop through its state.
    void OnEscape() override;

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
};

} // namespace bd
