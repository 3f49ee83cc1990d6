/*
 * Draws a horizontal strip of launcher skins and lets the player choose an owned one or buy
 * another for gold. StartStrip lays out the window, then calls the virtual Init, which rebuilds
 * the cells from the profile and ShopDB. While drawing, DrawCell turns a press into SelectRocket
 * for an owned skin or DoBuy for another, and a confirmed purchase rebuilds the cells and selects
 * the bought one. One index means the same cell for the scroller, currentRocket and the purchase,
 * so a skin that is not offered keeps an empty entry.
 */
#include "profile/shop/Gui_RocketShop.h"

#include "duel/gui/Gui_StartDuelInfo.h"
#include "engine/gui/GUI.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/SoundButton.h"
#include "foundation/TemplateSetSwitcher.h"
#include "level/RocketParams.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

// --- Both strips

bool Gui_RocketShopBase::OnlyOwned() {
    return Edition::DesktopOrPremium();
}

// Ownership is tested first, so a bought skin stays offered below its level and in the editions
// that offer nothing else. Without a profile nothing is available.
bool Gui_RocketShopBase::IsAvaliableRocket(const RocketParams& params) {
    const Profile* p = Profile::current.get();
    if (!p) return false;
    if (p->IsRocketBuyed(params.rocketName)) return true;
    if (OnlyOwned()) return false;
    return p->cur_level >= params.avaliableFrom;
}

void Gui_RocketShopBase::Start() {
    Gui_WindowBase2::Start();
}

void Gui_RocketShopBase::StartStrip(GameState* parent) {
    rocketEnabled = true;
    fromSide = ANCHOR::MIDDLE_BOTTOM;
    windowRect.x = (AspectKeeper::actualNativeSize.x - windowRect.width) * 0.5f;
    // Kept before Init, which may narrow and shift scroller.scrollRect to fit the cells.
    templateScrollRect = scroller.scrollRect;
    Gui_WindowBase2::Start();
    parentState = parent;
    // Virtual: Gui_RocketShop's Init sets currentRocket here, so the centring below has to come
    // after it.
    Init();
    FocusTo(currentRocket, true);
}

std::unique_ptr<Gui_RocketShopBase::RocketItem>
Gui_RocketShopBase::CloneRocketItem(const RocketParams* params) const {
    auto item = std::make_unique<RocketItem>();
    item->rocketParams = params;
    item->icon = commonRocket.icon;
    item->label = commonRocket.label.Cloned();
    item->button = commonRocket.button.Cloned();
    item->selectButton = commonRocket.selectButton.Cloned();
    return item;
}

void Gui_RocketShopBase::InitRocketItem(RocketItem& item) const {
    const Profile* p = Profile::current.get();
    const RocketParams* params = item.rocketParams;
    const std::string name = params ? params->rocketName : std::string();
    // A cell without params has no name to look up and counts as owned, even without a profile.
    item.owned = name.empty() || (p && p->IsRocketBuyed(name));
    if (params) {
        item.icon.texture = params->iconTexture;
        item.label.locID = params->nameLocID;
    }
    if (!item.owned && params) {
        item.button.label.locID.clear();
        item.button.label.text = std::to_string(ShopDB::GetServiceParam(params->service));
    }
    item.label.InitUpdate();
    item.button.InitUpdate();
    item.selectButton.InitUpdate();
}

void Gui_RocketShopBase::Init() {
    rockets.clear();
    auto common = std::make_unique<RocketItem>(commonRocket);
    common->owned = true;
    rockets.push_back(std::move(common));
    // Cell 0 is the default launcher, so table entry k is cell k + 1, whether it is offered or
    // not.
    for (const Ref<RocketParams>& params : ShopDB::adwancedRockets) {
        const RocketParams* r = params.get();
        if (r && IsAvaliableRocket(*r))
            rockets.push_back(CloneRocketItem(r));
        else
            rockets.push_back(nullptr);
    }
    for (auto& item : rockets)
        if (item) InitRocketItem(*item);
    // A strip narrower than its rectangle is centred in it.
    scroller.scrollRect = templateScrollRect;
    const float width = static_cast<float>(rockets.size()) * scroller.oneRecordSize;
    // Four cells of 100 in a rectangle 600 wide give a width of 400: x moves right by 100 and the
    // rectangle shrinks to 400. The template's rectangle is restored first, so a rebuild does not
    // start from an already narrowed one.
    if (width < scroller.scrollRect.width) {
        scroller.scrollRect.x += (scroller.scrollRect.width - width) * 0.5f;
        scroller.scrollRect.width = width;
    }
    scroller.Init(static_cast<int>(rockets.size()));
}

// A negative index means no cell and leaves the scroller as it is. Without centring, a cell hidden
// past the bottom or right edge is placed with 1, any other with 0.
void Gui_RocketShopBase::FocusTo(int index, bool atCenter) {
    if (index < 0) return;
    if (atCenter)
        scroller.SetVisibleCell(index, 0.5f, 0);
    else if (scroller.IsCellHiddenByBottomRight(index))
        scroller.SetVisibleCell(index, 1, 0.5f);
    else
        scroller.SetVisibleCell(index, 0, 0.5f);
}

void Gui_RocketShopBase::DoBuy(int rocketIndex, int price) {
    // A price of 0 or less starts no purchase, and `buying` keeps a second confirmation from
    // opening while one is awaited.
    if (price <= 0 || buying) return;
    StartRoutine(Buy(rocketIndex, price));
}

Routine Gui_RocketShopBase::Buy(int rocketIndex, int price) {
    buying = true;
    // The lambda keeps the index, not a cell pointer, because Init replaces the cells; the entry
    // is looked up once the player has agreed. Init has to run before SelectRocket to refresh
    // `owned`: if the purchase did not go through, the cell is still not owned and the selection
    // is refused.
    co_await Gui_GoldWasteConfirm::AskToSpend(price, [this, rocketIndex] {
        const RocketItem* item = rocketIndex >= 0 && rocketIndex < static_cast<int>(rockets.size())
                                     ? rockets[rocketIndex].get()
                                     : nullptr;
        if (!item || !item->rocketParams) return;
        if (GameManager* gm = GameManager::instance.get()) gm->TryBuyRocket(item->rocketParams->rocketName);
        Init();
        SelectRocket(rocketIndex);
    });
    buying = false;
}

void Gui_RocketShopBase::OnClientRect() {
    scroller.UpdateSliding();
    GUI::BeginGroup(scroller.scrollRect);
    const bool wasEnabled = GUI::enabled;
    // rocketEnabled can switch the cells off but not on when the GUI is already disabled; the old
    // value is put back after the loop.
    GUI::enabled = wasEnabled && rocketEnabled;
    for (int i = 0; i < static_cast<int>(rockets.size()); ++i)
        DrawCell(i);
    GUI::enabled = wasEnabled;
    GUI::EndGroup();
}

// Has to run before a cell is dereferenced: false covers the empty entries and means the cell is
// finished. The marker is drawn here so that it lies under the buttons and the picture.
bool Gui_RocketShopBase::DrawCellBack(int i, float x) {
    const RocketItem* item = rockets[i].get();
    if (!item || !item->icon.texture || (!item->owned && OnlyOwned())) {
        absentRocketIcon.Draw(x, 0);
        return false;
    }
    if (i == currentRocket) currentMarkerLabel.Draw(x, 0);
    return true;
}

void Gui_RocketShopBase::DrawCellFront(const RocketItem& item, float x) {
    // Works on copies, so the tint for a skin not owned does not reach the stored cell.
    GuiIcon icon = item.icon;
    if (!item.owned) icon.color = disabledRocketColor;
    icon.Draw(x, 0);
    GuiExLabel label = item.label;
    label.Draw(x, 0);
}

// --- The duel start strip

void Gui_RocketShop::Start() {
    StartStrip(&States::duel_start_info);
    // Needs the cell count, so it follows StartStrip.
    if (duelInfo) duelInfo->InitRocketsJoyRow(static_cast<int>(rockets.size()));
}

void Gui_RocketShop::Update() {
    Gui_WindowBase2::Update();
    scroller.Update();
}

void Gui_RocketShop::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
}

void Gui_RocketShop::Init() {
    Gui_RocketShopBase::Init();
    const Profile* p = Profile::current.get();
    const std::string cur = p ? p->GetCurRocket() : std::string();
    int remembered = -1;
    for (int i = 0; i < static_cast<int>(rockets.size()); ++i) {
        const RocketItem* item = rockets[i].get();
        if (!item) continue;
        const std::string name = item->rocketParams ? item->rocketParams->rocketName : std::string();
        if (name == cur) remembered = i;
    }
    // Cleared because SelectRocket ignores the cell that is already current, and after a rebuild
    // the icon in duelInfo has to be set again. If no cell matches the profile's skin,
    // `remembered` is -1 and no cell becomes current.
    currentRocket = -1;
    SelectRocket(remembered);
}

void Gui_RocketShop::SelectRocket(int index) {
    if (index < 0 || index >= static_cast<int>(rockets.size())) return;
    // Scrolls before the other checks, so a half hidden cell comes into view even when it is
    // already current.
    if (!scroller.IsCellFullVisible(index)) FocusTo(index, false);
    RocketItem* item = rockets[index].get();
    if (index == currentRocket || !item || !item->owned) return;
    currentRocket = index;
    if (Profile* p = Profile::current.get()) {
        p->curRocket = item->rocketParams ? item->rocketParams->rocketName : "";
        GameManager::SaveProfile();
    }
    if (duelInfo) duelInfo->playerRocketIcon.texture = item->icon.texture;
}

// A selection changes the profile and the icon at once; the launcher itself is replaced only here,
// however many skins were tried.
void Gui_RocketShop::OnClose() {
    TemplateSetSwitcher::ReplaceDuelPlayerRocket();
}

void Gui_RocketShop::DrawCell(int i) {
    const float x = scroller.GetScrolledValue(i);
    if (!DrawCellBack(i, x)) return;
    RocketItem& item = *rockets[i];
    // Read for owned and unowned cells alike, so the gamepad row both chooses and buys.
    const bool joyPress = duelInfo && SoundButton::BtnSnd(duelInfo->IsRocketRowPressed(i));
    if (item.owned) {
        item.selectButton.Draw(x, 0);
        if (item.selectButton.lastPressed || joyPress) SelectRocket(i);
    } else {
        item.button.Draw(x, 0);
        if ((item.button.lastPressed || joyPress) && item.rocketParams)
            DoBuy(i, ShopDB::GetServiceParam(item.rocketParams->service));
    }
    DrawCellFront(item, x);
}

} // namespace bd
