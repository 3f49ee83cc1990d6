/*
 * Shows a scrolled column of bonus bundles or crystal packs for gold, with the player's stock
 * above it. InitContent fills data_bundles and guiBundles in the same order, so one index names
 * the offer and its row. A press in OnClientRect starts BuyBundle, which waits for the gold
 * confirmation, buys through States::buy_bundles and leaves the row in playFXSellIndex. Update
 * picks that index up, refreshes the stock and plays the effects; it also rebuilds everything when
 * forceInitContent is set.
 */
#include "profile/shop/Gui_SellBundles.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/JoyMapScroller.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/states/States.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace bd {

namespace {

int Held(BONUS bonus) {
    const Profile* p = Profile::current.get();
    return p ? p->GetBonuses(static_cast<int>(bonus)) : 0;
}

// Local day, 1 to 31, by the game's clock. The cast is there because to_time_t takes a time point
// in the system clock's own duration.
int DayOfMonth() {
    const auto now = std::chrono::time_point_cast<std::chrono::system_clock::duration>(GameManager::Now());
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_mday;
}

// Depth first: the object's own text wins, then the first one found among its children. `go` must
// not be null.
SpriteText* FindText(GameObject* go) {
    if (auto* text = go->GetComponent<SpriteText>()) return text;
    for (Transform* child : go->transform().children())
        if (SpriteText* text = FindText(child->gameObject())) return text;
    return nullptr;
}

} // namespace

void Gui_SellBundles::Start() {
    Gui_WindowBase2::Start();
    crystalCount.InitUpdate();
    UpdateCrystalsInventory(false);
    // The reference icon and the reference row are initialised before the calls that clone them,
    // and the rows are built before the scroller asks for their count.
    refBonusIcon.Init();
    InitBonusInventory();
    referenceBundle.Init();
    refBonusFone.InitUpdate();
    InitContent();
    scroller.Init(static_cast<int>(guiBundles.size()));
    if (JoyMapScroller* joy = jMapScroller.get()) joy->Init(&scroller, static_cast<int>(guiBundles.size()));
}

void Gui_SellBundles::InitBonusInventory() {
    bonusIcons.clear();
    const Profile* p = Profile::current.get();
    const std::vector<BONUS> kinds = ShopDB::GetValidBonuses(p ? p->cur_level : 0);
    for (size_t i = 0; i < kinds.size(); ++i) {
        GUIBundleIcon icon = refBonusIcon.Cloned();
        // With an offset of 50 the third icon, i = 2, stands 100 to the right of the reference.
        icon.pos.x += nextBonusIconOffset * static_cast<float>(i);
        icon.SetBonus(kinds[i], Held(kinds[i]));
        icon.Init();
        bonusIcons.push_back(std::move(icon));
    }
}

void Gui_SellBundles::InitContent() {
    data_bundles = sellCrystals ? ShopDB::GetCrystalsSet() : ShopDB::GetBundlesSet();
    guiBundles.clear();
    if (data_bundles.empty()) return;
    // The first pack sets the gold price of one crystal before the rows are filled: 100 gold for
    // 50 crystals gives 2. The casts keep fractions, and a pack without crystals is skipped to
    // avoid dividing by zero.
    if (sellCrystals && data_bundles.front().crystals > 0)
        GuiBundle::SetCrystalCost(static_cast<float>(data_bundles.front().crystalPriceOrBundleDiscount) /
                                  static_cast<float>(data_bundles.front().crystals));
    for (const ShopDB::Bundle& bundle : data_bundles) {
        GuiBundle row = referenceBundle.Cloned();
        // The row gets the address of an element of the member vector, so the rows are to be
        // rebuilt whenever data_bundles is replaced.
        row.InitContent(&bundle);
        guiBundles.push_back(std::move(row));
    }
    if (!sellCrystals) {
        bool anySale = false;
        for (const ShopDB::Bundle& bundle : data_bundles)
            anySale = anySale || bundle.isSale();
        // The two badges appear only when no bundle is on sale. The early return above guarantees
        // that there is a last row to mark.
        if (!anySale) {
            const int n = static_cast<int>(guiBundles.size());
            guiBundles.back().SetBacklight("BEST_PROFIT");
            // The day picks one row other than the last, the same for the whole day. On day 7 with
            // five rows, 7 ^ 106 is 109 and 109 % 4 is 1, so the second row is marked. A single
            // row is left out, as the remainder by zero is undefined.
            if (n > 1)
                guiBundles[static_cast<size_t>((DayOfMonth() ^ 106) % (n - 1))].SetBacklight("MOST_POPULAR");
        }
    }
    UpdateStyles();
}

void Gui_SellBundles::UpdateStyles() {
    for (GuiBundle& row : guiBundles)
        if (row.IsInited()) row.UpdateStyles();
}

void Gui_SellBundles::UpdateCrystalsInventory(bool needTween) {
    const Profile* p = Profile::current.get();
    const int crystals = p ? p->crystals : 0;
    if (!needTween) {
        crystalsCountProp = crystals;
    } else {
        // Read before the tween is started on the same counter. Going from 120 to 170 crystals
        // shows "+50"; a fall moves the counter without an effect.
        const int before = crystalsCountProp;
        GameManager::TweenCounter(this, &crystalsCountProp, crystals);
        if (crystals > before)
            PlayFx(Vec2{crystalIcon.rect.x + crystalFxOffset.x, crystalIcon.rect.y + crystalFxOffset.y},
                   addCrystalFX, crystals - before);
    }
    crystalCount.text = std::to_string(crystalsCountProp);
}

// Compares the profile with the count each icon last showed. An icon whose count did not grow is
// left as it is, so a bundle of several kinds plays one effect for each kind that gained.
void Gui_SellBundles::UpdateBonusCounts() {
    for (GUIBundleIcon& icon : bonusIcons) {
        const int now = Held(icon.settedBonus);
        if (now <= icon.settedCount) continue;
        const int gain = now - icon.settedCount;
        icon.SetBonus(icon.settedBonus, now);
        PlayFx(Vec2{icon.pos.x + bonusFxOffset.x, icon.pos.y + bonusFxOffset.y}, addBonusFX, gain);
    }
}

GameObject* Gui_SellBundles::PlayFx(Vec2 guiPos, const std::string& fx, int value) {
    OverGUICamera* cam = overGuiCamera.get();
    if (!cam || fx.empty()) return nullptr;
    // `guiPos` is relative to the window, so the window's corner is added before the conversion to
    // world space.
    const Vec3 guiPoint{windowRect.x + guiPos.x, windowRect.y + guiPos.y, 0};
    Vec3 at = AspectKeeper::GameGUIToWorld(cam->GetComponent<Camera>(), guiPoint);
    // Puts the effect 5 units past the camera along z.
    at.z = cam->transform().position().z + 5;
    GameObject* go = Resources::Instantiate(fx);
    if (!go) return nullptr;
    go->transform().SetPosition(at);
    // True keeps the world position just set. The layer call follows the parenting so that the new
    // object is among the camera's children.
    go->transform().SetParent(&cam->transform(), true);
    cam->SetLayerToAllChilds();
    if (SpriteText* text = FindText(go)) text->text = "+" + std::to_string(value);
    return go;
}

void Gui_SellBundles::ShowBuyCrystalsFX(int /*index*/) {
    UpdateCrystalsInventory(true);
}

void Gui_SellBundles::ShowBuyBundlesFX(int /*index*/) {
    if (SoundDB::instance) SoundManager::Play(SoundDB::instance->buyBundle);
    UpdateBonusCounts();
}

void Gui_SellBundles::Update() {
    Gui_WindowBase2::Update();
    // Cleared before the work, so one request gives one rebuild. The scroller is initialised again
    // because the number of rows may have changed.
    if (forceInitContent) {
        forceInitContent = false;
        InitContent();
        InitBonusInventory();
        scroller.Init(static_cast<int>(guiBundles.size()));
    }
    scroller.Update();
    if (playFXSellIndex >= 0) {
        if (sellCrystals)
            ShowBuyCrystalsFX(playFXSellIndex);
        else
            ShowBuyBundlesFX(playFXSellIndex);
        playFXSellIndex = -1;
    }
    // Copied on each update because a running tween changes the number between purchases.
    crystalCount.text = std::to_string(crystalsCountProp);
}

void Gui_SellBundles::DrawCrystalInventory() {
    crystalIcon.Draw();
    crystalCount.Draw();
}

void Gui_SellBundles::DrawBonusInventory() {
    refBonusFone.Draw();
    for (GUIBundleIcon& icon : bonusIcons)
        icon.Draw();
}

void Gui_SellBundles::OnClientRect() {
    if (sellCrystals)
        DrawCrystalInventory();
    else
        DrawBonusInventory();
    const bool wasEnabled = GUI::enabled;
    // Rows react only while the shop's state is current; the stock above is drawn before this
    // limit applies.
    GUI::enabled = wasEnabled && States::buy_bundles.is_current();
    scroller.UpdateSliding();
    GUI::BeginGroup(scroller.scrollRect);
    if (drawReference) {
        // Forced so that the layout aid treats the reference row as ready to draw. No press is
        // handled in this branch.
        referenceBundle.isInited = true;
        referenceBundle.Draw(0, scroller.GetScrolledValue(0));
        const Color saved = GUI::color;
        GUI::color = Color{1, 1, 1, 0.1f};
        const Rect zone(referenceBundle.rect.x, referenceBundle.rect.y + scroller.GetScrolledValue(0),
                        referenceBundle.iconsZoneSize.x, referenceBundle.iconsZoneSize.y);
        GUI::Box(zone, GUIContent());
        GUI::color = saved;
    } else {
        for (int i = 0; i < static_cast<int>(guiBundles.size()); ++i) {
            GuiBundle& row = guiBundles[static_cast<size_t>(i)];
            row.Draw(0, scroller.GetScrolledValue(i));
            bool pressed = row.IsInited() && row.Pressed();
            // The gamepad is asked only if the row's own button was not pressed and the GUI is
            // enabled.
            if (!pressed && GUI::enabled)
                if (JoyMapScroller* joy = jMapScroller.get()) pressed = joy->IsPressedRow("Buy", i);
            if (pressed) StartRoutine(BuyBundle(i));
        }
    }
    GUI::EndGroup();
    GUI::enabled = wasEnabled;
}

void Gui_SellBundles::OnPressBundle(int index) {
    StartRoutine(BuyBundle(index));
}

// Runs across several frames, since it waits for the player's answer. An index out of range, a
// price of 0 or less, a refusal or a failed purchase ends it with no effect and no analytics
// event.
Routine Gui_SellBundles::BuyBundle(int index) {
    if (index < 0 || static_cast<size_t>(index) >= data_bundles.size()) co_return;
    // A copy, because Update may rebuild data_bundles while the confirmation is open.
    const ShopDB::Bundle bundle = data_bundles[static_cast<size_t>(index)];
    int drop = -1;
    const int price = ShopDB::GetBundlePrice(bundle, drop);
    if (price <= 0) co_return;
    bool yes = false;
    // Capturing `yes` by reference works because the coroutine's locals live on while it is
    // suspended.
    co_await Gui_GoldWasteConfirm::AskToSpend(price, [&yes] { yes = true; });
    if (!yes) co_return;
    const Profile* p = Profile::current.get();
    // Read before the purchase, so the analytics event reports the gold held before paying.
    const int goldBefore = p ? p->goldMoney : 0;
    if (!States::buy_bundles.BuyBundle(bundle)) co_return;
    playFXSellIndex = index;
    const std::string level = AnalyticManager::LevelText(p ? p->cur_level : 0);
    if (sellCrystals)
        AnalyticManager::Analytics("Soft_Buy" + Profile::GetSplitGroup(),
                                   "Count=" + std::to_string(bundle.crystals) + ",Level=" + level +
                                       ",Gold=" + AnalyticManager::RoundedGold(goldBefore));
    else
        AnalyticManager::Analytics("Bundles_Buy" + Profile::GetSplitGroup(),
                                   "ID=" + std::to_string(bundle.serverCode) + ",Level=" + level +
                                       ",Gold=" + AnalyticManager::RoundedGold(goldBefore));
}

void Gui_SellBundles::OnEscape() {
    // Cancel is ignored while another state is current.
    if (States::buy_bundles.is_current()) States::buy_bundles.OnReturn();
}

} // namespace bd
