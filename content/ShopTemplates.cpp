/*
 * Builds the gold and upgrade-reset confirmations and the discount dialog in code and registers
 * them as templates. Each builder creates an object under its window's kTemplate name, adds the
 * window and lays out labels, icons and buttons inside the frame, whose inner width is 48 less
 * than the window's. Register connects the builders with Resources and also has the duel's heart
 * registered.
 */
#include "content/ShopTemplates.h"

#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/duel/DieHeartTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/shop/Gui_DiscountDialog.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/Gui_ResetUpgradesConfirm.h"

#include <string>

namespace bd {

namespace {

using namespace kit;

// The modal confirmations lie in front of the windows they are asked from.
constexpr int kModalDepth = -200;

// Icon and button are centred on the inner width of 472: 196 + 40 and 136 + 100 both give 236.
GameObject* GoldWasteConfirm() {
    GameObject* go = GameObject::Create(Gui_GoldWasteConfirm::kTemplate);
    auto* w = Window<Gui_GoldWasteConfirm>(go, Rect(0, 0, 520, 330));
    w->guiDepth = kModalDepth;
    w->text = Label(Rect(0, 10, 472, 100), "GOLD_WASTE_QUESTION", 26);
    w->icon = Icon(Rect(196, 110, 80, 80), "Icons/Coin");
    w->yesButton = Button(Rect(136, 200, 200, 64), "DIALOG_YES");
    return go;
}

// Both buttons take the same rectangle, so they have to be moved together; only steamYesButton has
// a caption here.
GameObject* ResetUpgradesConfirm() {
    GameObject* go = GameObject::Create(Gui_ResetUpgradesConfirm::kTemplate);
    auto* w = Window<Gui_ResetUpgradesConfirm>(go, Rect(0, 0, 560, 330));
    w->guiDepth = kModalDepth;
    w->text = Label(Rect(0, 10, 512, 100), "RESET_UPGRADES_QUESTION", 26);
    w->icon = Icon(Rect(216, 110, 80, 80), "Icons/Crystal");
    w->steamYesButton = Button(Rect(156, 200, 200, 64), "DIALOG_YES");
    w->yesButton = Button(Rect(156, 200, 200, 64), "");
    return go;
}

// Coins stand on the left and lives on the right. The lives take two lines: the default count at y
// = 90, and the plus with the extension at y = 130, where the plus ends at x = 410 and the
// extension begins.
GameObject* DiscountDialog() {
    GameObject* go = GameObject::Create(Gui_DiscountDialog::kTemplate);
    auto* w = Window<Gui_DiscountDialog>(go, Rect(0, 0, 620, 380), "DISCOUNT_HEADER");
    // The window's 620 less the frame's 48; it has to follow any change of the width.
    const float inner = 572;
    w->messageLabel = Label(Rect(0, 10, inner, 80), "DISCOUNT_OFFER", 24);
    w->coinIcon = Icon(Rect(70, 100, 64, 64), "Icons/Coin");
    w->coinCountLabel = Label(Rect(140, 100, 140, 64), "DISCOUNT_GOLD", 26, TextAnchor::MiddleLeft);
    w->lives10Icon = Icon(Rect(290, 100, 64, 64), "Icons/Heart");
    w->livesDefLabel = Label(Rect(360, 90, 200, 40), "DISCOUNT_LIVES", 24, TextAnchor::MiddleLeft);
    w->specPlusLabel = Label(Rect(360, 130, 50, 40), "DISCOUNT_PLUS", 24, TextAnchor::MiddleLeft);
    w->livesExtLabel = Label(Rect(410, 130, 150, 40), "DISCOUNT_LIVES_EXT", 24, TextAnchor::MiddleLeft);
    w->warningLabel =
        Label(Rect(0, 170, inner, 40), "DISCOUNT_WARNING", 20, TextAnchor::MiddleCenter, kWarning);
    w->btnYes = Button(Rect((inner - 220) * 0.5f, 236, 220, 64), "DISCOUNT_YES");
    w->btnNo = Button(Rect(inner * 0.5f - 230, 236, 200, 64), "DIALOG_NO");
    return go;
}

} // namespace

void ShopTemplates::Register() {
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add(Gui_GoldWasteConfirm::kTemplate, GoldWasteConfirm);
    add(Gui_ResetUpgradesConfirm::kTemplate, ResetUpgradesConfirm);
    add(Gui_DiscountDialog::kTemplate, DiscountDialog);
    // The heart has its own Register, which the check in `add` does not cover.
    DieHeartTemplate::Register();
}

} // namespace bd
