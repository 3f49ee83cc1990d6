/*
 * Builds the two info panels of the game manager's template in code. Build makes a root object,
 * takes two panels of the same layout from MakePanel and then gives each its own icon and text.
 * The component on the root receives pointers to both panels, so they are made before it is filled
 * in.
 */
#include "content/LifeMoneyTemplate.h"

#include "content/GameSkin.h"
#include "content/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "profile/LifeMoney.h"
#include "screens/gui/Gui_InfoPlusPanel.h"

#include <string>

namespace bd {

namespace {

constexpr float kWidth = 190, kHeight = 56;

// Both panels share this layout; only the name and the left edge differ. The icon spans -10 to 54
// across, so it sticks out to the left, and the text rect starts at 54, where the icon ends.
Gui_InfoPlusPanel* MakePanel(GameObject& parent, const std::string& name, float x) {
    auto* panel = GameObject::Create(name, &parent.transform())->AddComponent<Gui_InfoPlusPanel>();
    panel->anchor = ANCHOR::LEFT_TOP;
    panel->mainRect = {x, 8, kWidth, kHeight};
    panel->foneStyle = GameSkin::kInfoPanelFone;
    panel->centerTextStyle = GameSkin::kInfoPanelText;
    panel->centerTextRect = {54, 0, 92, kHeight};
    panel->buttonStyle = GameSkin::kInfoPanelPlus;
    panel->buttonRect = {kWidth - 46, 8, 40, 40};
    panel->iconRect = {-10, -4, 64, 64};
    panel->clickToFone = true;
    return panel;
}

} // namespace

LifeMoney* LifeMoneyTemplate::Build(GameObject& parent) {
    Art::Init();
    GameObject* root = GameObject::Create("LifeMoney", &parent.transform());
    Gui_InfoPlusPanel* money = MakePanel(*root, "MoneyPanel", 40);
    money->icon = money->iconNet = Art::Texture("Gui/GoldIcon");
    money->enableIconLabel = false;
    money->centerText = "0";

    // Starts at 40 + 190 + 20 = 250, which keeps a gap of 20 after the money panel whatever kWidth
    // is.
    Gui_InfoPlusPanel* life = MakePanel(*root, "LifePanel", 40 + kWidth + 20);
    life->icon = life->iconNet = Art::Texture("Gui/HeartIcon");
    // Both labels take the icon's rect, so their text is centred on the heart.
    for (GuiExLabel* label : {&life->iconLabel, &life->iconLabelNet}) {
        label->rect = life->iconRect;
        label->style.fontSize = 26;
        label->style.fontStyle = FontStyle::Bold;
        label->style.textAnchor = TextAnchor::MiddleCenter;
        label->style.wordWrap = false;
        label->enableShadow = true;
    }

    auto* panels = root->AddComponent<LifeMoney>();
    panels->moneyPanel = money;
    panels->lifePanel = life;
    panels->zeroLeftOffset = 10;
    panels->guiDepth = 5;
    return panels;
}

} // namespace bd
