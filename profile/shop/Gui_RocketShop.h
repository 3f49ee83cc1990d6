#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/GuiScroller.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <memory>
#include <vector>

namespace bd {

class Gui_StartDuelInfo;
class RocketParams;

// The launcher skins as a horizontal strip of cells: the default launcher first, then every extended
// launcher of the shop tables. Owned skins are chosen, others bought for gold after the confirmation;
// in the standalone build and the premium edition only owned skins are offered.
class Gui_RocketShopBase : public Gui_WindowBase2 {
    BD_TYPE(Gui_RocketShopBase, Gui_WindowBase2)

public:
    // One cell.
    struct RocketItem {
        const RocketParams* rocketParams = nullptr;
        GuiIcon icon;
        GuiExLabel label;
        GuiExButton button;
        GuiExButton selectButton;
        bool owned = false;
    };

    // Builds the cells and centres a short strip.
    virtual void Init();
    void FocusTo(int index, bool atCenter);
    static bool IsAvaliableRocket(const RocketParams& params);
    // A new cell for `params` copying the default cell's parts.
    std::unique_ptr<RocketItem> CloneRocketItem(const RocketParams* params) const;
    void InitRocketItem(RocketItem& item) const;
    // Asks for `price` and buys the skin of cell `rocketIndex` on yes.
    void DoBuy(int rocketIndex, int price);
    virtual void SelectRocket(int index) = 0;
    virtual void OnClose() {}
    // The cells; an entry is empty for a skin that is not offered.
    const std::vector<std::unique_ptr<RocketItem>>& GetRockets() const { return rockets; }

    // --- Set on the template
    GuiIcon currentMarker;
    GuiExLabel currentMarkerLabel;
    GuiIcon absentRocketIcon;
    Color disabledRocketColor{0.5f, 0.5f, 0.5f, 1};
    // The default launcher's cell, the pattern of the others.
    RocketItem commonRocket;
    GuiScroller scroller;

    // --- Run time
    bool rocketEnabled = true;
    int currentRocket = -1;
    std::vector<std::unique_ptr<RocketItem>> rockets;
    // The scroller's rectangle as set on the template.
    Rect templateScrollRect{};
    bool buying = false;

protected:
    void Start() override;
    void OnClientRect() override;
    virtual void DrawCell(int i) = 0;
    // Whether the skins not owned are out of reach in this build.
    static bool OnlyOwned();
    // The shared start of both strips.
    void StartStrip(GameState* parent);
    // The shared part of the cell drawing: the absent icon (answers false) or marker and tint.
    bool DrawCellBack(int i, float x);
    void DrawCellFront(const RocketItem& item, float x);

private:
    Routine Buy(int rocketIndex, int price);
};

// The strip under the duel start window: the chosen skin goes on the player's duel launcher when the
// duel start window closes.
class Gui_RocketShop final : public Gui_RocketShopBase {
    BD_TYPE(Gui_RocketShop, Gui_RocketShopBase)

public:
    void Init() override;
    void SelectRocket(int index) override;
    void OnClose() override;

    // The window that owns the strip; may be none.
    Gui_StartDuelInfo* duelInfo = nullptr;

protected:
    void Start() override;
    void Update() override;
    void OnShowSlideComplete() override;
    void DrawCell(int i) override;
};

} // namespace bd
