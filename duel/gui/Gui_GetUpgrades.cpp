/*
 * Draws one row per entry of spellTypes and turns mouse and gamepad presses into purchases, sales,
 * help and a reset. Drawing works from caches (levels, cost states, full life, shown balance) that
 * CommitChanges refills, while BuyUsable compares prices with the profile's own balance. Presses
 * go through Buy and Downgrade to States::get_upgrades, which does the trade. The rows share one
 * set of button objects, so each row sets them up, draws them and reads the result before the next
 * row does.
 */
#include "duel/gui/Gui_GetUpgrades.h"

#include "duel/gui/Gui_EnemyStatsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "net/FBHelper.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_ResetUpgradesConfirm.h"
#include "profile/shop/ShopDB.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/states/States.h"
#include "tutorial/TutorialTooltip.h"

#include <string>

namespace bd {

namespace {

// Shifts a rectangle and keeps its size: (5, 10, 40, 20) moved by (100, 80) becomes (105, 90, 40,
// 20).
Rect Moved(Rect r, Vec2 by) {
    return Rect(r.x + by.x, r.y + by.y, r.width, r.height);
}

// Null without a game manager or a database. CommitChanges then gives each row cost 0, so the rows
// show question marks.
const UpgradesDB* Upgrades() {
    const GameManager* gm = GameManager::instance.get();
    return gm ? gm->upgradesDB.get() : nullptr;
}

// Downgrade plays this too, so a sale sounds like a purchase. Nothing plays without a sound
// database or with an empty sound name.
void PlayBuySound() {
    if (SoundDB::instance && !SoundDB::instance->buySound.empty())
        SoundManager::Play(SoundDB::instance->buySound);
}

// The first text of the effect's object or its children.
SpriteText* FindText(GameObject* go) {
    if (auto* text = go->GetComponent<SpriteText>()) return text;
    return go->GetComponentInChildren<SpriteText>(true);
}

} // namespace

// --- Start ----------------------------------------------------------------------------------------

void Gui_GetUpgrades::Awake() {
    Gui_WindowBase2::Awake();
    // The tooltips stay hidden until a help button shows one.
    for (const Ref<TutorialTooltip>& t : tooltip)
        if (TutorialTooltip* tt = t.get()) tt->gameObject()->SetActive(false);
}

void Gui_GetUpgrades::Start() {
    // A nonzero value keeps DrawBalance from drawing the crystal button, and the gamepad control
    // is skipped further down to match.
    disableBuyCrystals = ShopDB::GetServiceValue(ShopDB::SERVICE_INDEXES::DISABLE_BUY_CRYSTALLS) != 0;
    Gui_WindowBase2::Start();
    const GameManager* gm = GameManager::instance.get();

    if (Edition::Desktop()) {
        // The window is scaled about its centre on the desktop, so tooltip positions get the same
        // mapping. With width 1000 and scale 0.8, x = 200 becomes 100 + 160 = 260. The result
        // overwrites the input, so this may run only once per tooltip.
        const Vec2 size{windowRect.width, windowRect.height};
        for (const Ref<TutorialTooltip>& t : tooltip)
            if (TutorialTooltip* tt = t.get())
                tt->overrideGuiPos =
                    Vec2{(size.x - size.x * localScale) * 0.5f + tt->overrideGuiPos.x * localScale,
                         (size.y - size.y * localScale) * 0.5f + tt->overrideGuiPos.y * localScale};
    }
    // The swap comes before healthStyle.InitUpdate, so that call sees the new font size. The life
    // effects are centred on healthFoneRect and follow the swap.
    if (gm && !gm->IsHD()) {
        healthFoneRect = healthFoneRectMobile;
        healthRect = healthRectMobile;
        healthStyle.fontSize = healthTextSizeMobile;
    }

    ammountValueStyle.baseStyle = baseNumberStyleName;
    levelLabelStyle.baseStyle = baseTextStyleName;
    for (TextStyle* s : {&ammountValueStyle, &levelLabelStyle, &healthStyle})
        s->InitUpdate();
    localValue.InitUpdate();
    for (GuiExButton* b : {&buyUpgradeButton, &DowngradeButton, &helpButton, &buyCrystalls, &resetUpgrades})
        b->InitUpdate();
    // DrawRow sets the shared buttons' icon to null for rows that can't use them. Without these
    // copies the template's icons would be lost after the first such row.
    buyIcon_ = buyUpgradeButton.icon.texture;
    downgradeIcon_ = DowngradeButton.icon.texture;

    // The panel is made inactive under this window and gets its parent reference before anything
    // shows it. OnShowSlideComplete brings it in later.
    if (States::get_upgrades.FromRestartLevel && !EnemyStatsPanelPrefub.empty()) {
        if (GameObject* go = Resources::Instantiate(EnemyStatsPanelPrefub, &transform())) {
            go->SetActive(false);
            if (auto* panel = go->GetComponent<Gui_EnemyStatsPanel>()) {
                panel->parentWindow = Ref<Gui_GetUpgrades>(this);
                EnemyStatsPanel = Ref<Gui_EnemyStatsPanel>(panel);
            }
        } else {
            Log::Error("Not found " + EnemyStatsPanelPrefub);
        }
    }

    // Only the drawn text is localized. The raw keys in spellLabels stay in use as gamepad control
    // names.
    localizedSpellLabels.clear();
    for (const std::string& key : spellLabels)
        localizedSpellLabels.push_back(LocDB::Get(key));
    // An empty crystal list leaves the button drawn but disabled, unlike disableBuyCrystals, which
    // removes it.
    enableBuyCrystals = !ShopDB::crystals.empty();

    if (tutorMode) SetTutorMode(true);
    if (disableBuyCrystals) SetJoySkip("Crystals", true);
    JoyManager::ScaleCurControlls(localScale);

    parentState = &States::get_upgrades;
    // Fills the caches for the first draw and sets the balance directly instead of counting up to
    // it.
    CommitChanges(false);
}

// The close button and its gamepad control change together, so the gamepad can't reach a button
// that isn't drawn.
void Gui_GetUpgrades::SetTutorMode(bool on) {
    tutorMode = on;
    needCloseBtn = !on;
    SetJoySkip("Close", on);
}

// --- Data -----------------------------------------------------------------------------------------

int Gui_GetUpgrades::CurrentCrystals() const {
    const Profile* p = Profile::current.get();
    return p ? p->crystals : 0;
}

// Both row vectors are sized to spellTypes, so one index serves the spell, its level and its cost.
// Call this after any change to the profile's upgrades or crystals, or the rows keep showing old
// values.
void Gui_GetUpgrades::CommitChanges(bool needTween) {
    const Profile* p = Profile::current.get();
    const int crystals = CurrentCrystals();
    // The counter gets the field's address and changes it over time, so dataAmmountValue lags
    // behind the balance. Decisions about prices use CurrentCrystals instead.
    if (needTween)
        GameManager::TweenCounter(this, &dataAmmountValue, crystals);
    else
        dataAmmountValue = crystals;
    const GameManager* gm = GameManager::instance.get();
    dataUlmaHealth = gm ? gm->GetFullPlayerLife() : 0;

    const UpgradesDB* db = Upgrades();
    dataSpellLevels.assign(spellTypes.size(), 0);
    dataSpellCosts.assign(spellTypes.size(), 0);
    int sum = 0;
    for (size_t i = 0; i < spellTypes.size(); ++i) {
        const SpellType spell = spellTypes[i];
        dataSpellLevels[i] = p ? p->currentShopUpgrades.GetCurrent(spell) : 0;
        sum += dataSpellLevels[i];
        // Costs of {0, 120, -1} would give one row of question marks, one with a buy button
        // reading 120, and one with its level in localValueMaxColor and no buy button.
        if (!db || !db->IsUpgradeEnabled(spell))
            dataSpellCosts[i] = 0;
        else
            dataSpellCosts[i] = db->IsCanUpgrade(spell) ? db->GetSpellUpgradeCost(spell) : -1;
    }
    // One bought level among the listed spells is enough to enable the reset.
    enableResetUpgrades = sum > 0;
    // Has to come last, because the flags are worked out from the costs and enableResetUpgrades
    // set above.
    UpdateJoySkipFlags();
}

// An index without data gives the same 0 as a spell that isn't open, so a row drawn before the
// first CommitChanges shows question marks and offers no buttons.
int Gui_GetUpgrades::CostOf(int row) const {
    return row >= 0 && row < static_cast<int>(dataSpellCosts.size())
               ? dataSpellCosts[static_cast<size_t>(row)]
               : 0;
}

// The states 0 and -1 both fail the first test. A price of 120 is usable with 120 crystals and not
// with 119.
bool Gui_GetUpgrades::BuyUsable(int row) const {
    const int cost = CostOf(row);
    return cost > 0 && CurrentCrystals() >= cost;
}

bool Gui_GetUpgrades::DowngradeUsable(int row) const {
    return row >= 0 && row < static_cast<int>(spellTypes.size()) &&
           States::get_upgrades.CheckDowngrade(spellTypes[static_cast<size_t>(row)]);
}

// Rows are drawn relative to the client area, but gamepad positions need its offset added. With
// client (10, 40), startPos (20, 100) and a pitch of 80, a local corner (300, 5) in row 2 lands at
// (330, 305).
Rect Gui_GetUpgrades::RowRect(int row, Rect local) const {
    const Vec2 client = clientArea().position();
    return Rect(client.x + startPos.x + local.x,
                client.y + startPos.y + static_cast<float>(row) * static_cast<float>(offsetNextRow) + local.y,
                local.width, local.height);
}

int Gui_GetUpgrades::RowOf(SpellType spell) const {
    for (size_t i = 0; i < spellTypes.size(); ++i)
        if (spellTypes[i] == spell) return static_cast<int>(i);
    return -1;
}

// --- Gamepad --------------------------------------------------------------------------------------

void Gui_GetUpgrades::SetJoySkip(const std::string& control, bool skip) {
    // Only maps named kJoyMap are touched, so other maps under this window keep their flags. The
    // cursor is invalidated only when SetSkipFlag returns true.
    for (JoyMap* map : gameObject()->GetComponentsInChildren<JoyMap>(true))
        if (map->gameObject()->name == kJoyMap && map->SetSkipFlag(control, skip))
            JoyManager::InvalidateCursor();
}

// For a label "A" the controls are "A", "ADOWN" and "A_HELP". DrawRow builds the same names, so a
// change to a suffix has to be made in both places.
void Gui_GetUpgrades::UpdateJoySkipFlags() {
    for (size_t i = 0; i < spellLabels.size() && i < spellTypes.size(); ++i) {
        const int row = static_cast<int>(i);
        const std::string& name = spellLabels[i];
        SetJoySkip(name, !BuyUsable(row));
        SetJoySkip(name + "DOWN", !DowngradeUsable(row));
        SetJoySkip(name + "_HELP", CostOf(row) == 0);
    }
    SetJoySkip("Reset", !enableResetUpgrades);
}

// --- Drawing --------------------------------------------------------------------------------------

void Gui_GetUpgrades::OnClientRect() {
    DrawBalance();
    for (size_t i = 0; i < spellTypes.size(); ++i) {
        const Vec2 pos{startPos.x, startPos.y + static_cast<float>(i) * static_cast<float>(offsetNextRow)};
        DrawRow(static_cast<int>(i), pos);
    }
    DrawHealth();

    // GUI::enabled is shared by all drawing, so it is narrowed for this button and then restored.
    // The gamepad press is read while it is narrowed, which makes a disabled reset ignore the
    // gamepad too.
    const bool wasEnabled = GUI::enabled;
    GUI::enabled = wasEnabled && enableResetUpgrades;
    resetUpgrades.Draw();
    UpdateJoyControlPos("Reset", Moved(resetUpgrades.buttonRect, clientArea().position()));
    const bool reset =
        resetUpgrades.lastPressed || (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed("Reset")));
    GUI::enabled = wasEnabled;
    if (reset) {
        // A second press replaces the routine still waiting for an answer, so resetRoutine_ tracks
        // a single one.
        StopRoutine(resetRoutine_);
        resetRoutine_ = StartRoutine(TryResetUpgrades());
    }
}

void Gui_GetUpgrades::DrawBalance() {
    const GUIStyle* fone = GUI::skin ? GUI::skin->FindStyle(ammountValueFoneStyle) : nullptr;
    if (fone) GUI::Label(ammountValueFoneRect, GUIContent(), *fone);
    GUI::Label(ammountValueRect, GUIContent(std::to_string(dataAmmountValue)), ammountValueStyle);
    if (mainCristalTexture) GUI::DrawTexture(mainCristalRect, mainCristalTexture);

    // Everything below belongs to the crystal button, which the desktop edition doesn't have.
    if (disableBuyCrystals || Edition::Desktop()) return;
    const bool wasEnabled = GUI::enabled;
    GUI::enabled = wasEnabled && enableBuyCrystals;
    buyCrystalls.Draw();
    const bool pressed =
        buyCrystalls.lastPressed || (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed("Crystals")));
    GUI::enabled = wasEnabled;
    if (!pressed) return;
    HideTooltips();
    const Profile* p = Profile::current.get();
    AnalyticManager::Analytics("Soft_Menu", "Level=" + Utils::GetLevelStr(p ? p->cur_level : 0));
    State_BuyBundles::Show(true);
}

// Draws row `i` at `pos` and acts on its presses. `cost` is read once: a purchase in the middle of
// the row may refill the caches, and the rest of the row still follows the cost it began with.
void Gui_GetUpgrades::DrawRow(int i, Vec2 pos) {
    const size_t row = static_cast<size_t>(i);
    const SpellType spell = spellTypes[row];
    const int cost = CostOf(i);
    const std::string label = row < spellLabels.size() ? spellLabels[row] : std::string();
    // Rows 0 to 4 get a separator, so in a list of six the last row has none.
    if (i <= 4 && separatorTexture) GUI::DrawTexture(Moved(separatorRect, pos), separatorTexture);
    // A spell that isn't open gets no icon, level or buttons. UpdateJoySkipFlags skips its buy and
    // help controls by the same cost.
    if (cost == 0) {
        if (questionTexture) {
            GUI::DrawTexture(Moved(localQuestionRect1, pos), questionTexture);
            GUI::DrawTexture(Moved(localQuestionRect2, pos), questionTexture);
        }
        return;
    }

    if (row < spellIcons.size() && spellIcons[row])
        GUI::DrawTexture(Moved(localSpellIconRect, pos), spellIcons[row]);
    localValue.rect = localValueRect;
    localValue.color = cost == -1 ? localValueMaxColor : Color::White();
    // The stored level counts bought upgrades, so a spell with none is shown as level 1.
    localValue.Draw(std::to_string(dataSpellLevels[row] + 1), pos);
    if (row < localizedSpellLabels.size())
        GUI::Label(Moved(localLabelRect, pos), GUIContent(localizedSpellLabels[row]), levelLabelStyle);

    const bool wasEnabled = GUI::enabled;
    if (cost > 0) {
        const bool usable = BuyUsable(i);
        GUI::enabled = wasEnabled && usable;
        buyUpgradeButton.buttonRect = localButtonRect;
        buyUpgradeButton.label.text = std::to_string(cost);
        buyUpgradeButton.icon.texture = usable && showArrows ? buyIcon_ : nullptr;
        buyUpgradeButton.Draw(pos.x, pos.y);
        UpdateJoyControlPos(label, RowRect(i, localButtonRect));
        const bool pressed = buyUpgradeButton.lastPressed ||
                             (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed(label)));
        // Restored before Buy runs, so neither the purchase nor the help button below inherits
        // this button's disabled state.
        GUI::enabled = wasEnabled;
        if (pressed) {
            HideTooltips();
            Buy(spell);
        }
    }

    helpButton.buttonRect = localButtonHelpRect;
    helpButton.Draw(pos.x, pos.y);
    UpdateJoyControlPos(label + "_HELP", RowRect(i, localButtonHelpRect));
    if (helpButton.lastPressed ||
        (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed(label + "_HELP"))))
        OnClickHelpButton(i);

    // The row position is already part of this rectangle, hence the draw offset of 0. With
    // localButtonRect.x = 500 and pos.x = 20 the button stands at 370.
    const Rect downRect = Moved(localButtonRect, Vec2{pos.x - kDowngradeShift, pos.y});
    const bool downUsable = DowngradeUsable(i);
    GUI::enabled = wasEnabled && downUsable;
    DowngradeButton.buttonRect = downRect;
    DowngradeButton.icon.texture = downUsable && showArrows ? downgradeIcon_ : nullptr;
    DowngradeButton.Draw(0, 0);
    // RowRect adds the row's position itself, so it takes the row-relative rectangle. Passing
    // downRect would count the position twice.
    UpdateJoyControlPos(label + "DOWN", RowRect(i, Moved(localButtonRect, Vec2{-kDowngradeShift, 0})));
    const bool down = DowngradeButton.lastPressed ||
                      (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed(label + "DOWN")));
    GUI::enabled = wasEnabled;
    if (down) {
        HideTooltips();
        Downgrade(spell);
    }
}

void Gui_GetUpgrades::DrawHealth() {
    if (healthFoneTexture) GUI::DrawTexture(healthFoneRect, healthFoneTexture);
    GUI::Label(healthRect, GUIContent(std::to_string(dataUlmaHealth)), healthStyle);
}

// --- Purchases ------------------------------------------------------------------------------------

void Gui_GetUpgrades::Buy(SpellType spell) {
    PlayBuySound();
    States::get_upgrades.TryBuy(spell);
    if (!States::get_upgrades.FromRestartLevel) PlayBuyFx(spell);
    wasUpgrate = true;
    UpdateJoySkipFlags();
    if (tutorMode) SetTutorMode(false);
}

// Follows the same steps as Buy but leaves tutorMode alone, since only a purchase brings the close
// button back.
void Gui_GetUpgrades::Downgrade(SpellType spell) {
    PlayBuySound();
    States::get_upgrades.TryDowngrade(spell);
    if (!States::get_upgrades.FromRestartLevel) PlayDowngradeFx(spell);
    wasUpgrate = true;
    UpdateJoySkipFlags();
}

// The levels, costs and balance are read again only when the confirmation calls back. The callback
// captures `this`, so the window has to outlive the question.
Routine Gui_GetUpgrades::TryResetUpgrades() {
    co_await Gui_ResetUpgradesConfirm::AskToReset([this] { CommitChanges(true); });
}

// --- Effects --------------------------------------------------------------------------------------

void Gui_GetUpgrades::PlayBuyFx(SpellType spell) {
    // Ordinary spells flash over their level number, and a spell without a row gets no effect. The
    // heroine's life has its own effect over the life display, with the gained amount as text.
    if (spell != SpellType::ULMAHEALTH) {
        const int row = RowOf(spell);
        if (row < 0) return;
        const Vec2 pos{startPos.x, startPos.y + static_cast<float>(row) * static_cast<float>(offsetNextRow)};
        PlayFx(Moved(localValueRect, pos).center(), levelUpPS);
        return;
    }
    const GameManager* gm = GameManager::instance.get();
    if (GameObject* fx = PlayFx(healthFoneRect.center(), addLifePS))
        if (SpriteText* text = FindText(fx))
            text->text = "+" + std::to_string(gm ? gm->GetCurUpgradeLifeStep() : 0);
}

// A sale of an ordinary spell looks the same as a purchase. Only the life effect differs, by its
// minus sign and the downgrade step.
void Gui_GetUpgrades::PlayDowngradeFx(SpellType spell) {
    if (spell != SpellType::ULMAHEALTH) {
        PlayBuyFx(spell);
        return;
    }
    const GameManager* gm = GameManager::instance.get();
    if (GameObject* fx = PlayFx(healthFoneRect.center(), addLifePS))
        if (SpriteText* text = FindText(fx))
            text->text = "-" + std::to_string(gm ? gm->GetCurDowngradeLifeStep() : 0);
}

// Goes from client-area units to window units, then to the screen, then to a world point for the
// over-GUI camera.
GameObject* Gui_GetUpgrades::PlayFx(Vec2 guiPos, const std::string& effect) {
    OverGUICamera* root = overGuiRoot.get();
    if (!root || effect.empty()) return nullptr;
    const Vec2 client = clientArea().position();
    Vec3 point{guiPos.x + client.x, guiPos.y + client.y, 0};
    if (Edition::Desktop()) {
        // The window is drawn scaled about its centre.
        const Vec2 centre{windowRect.width * 0.5f, windowRect.height * 0.5f};
        // With windowRect.x = 100, width 1000 and scale 0.8, x = 700 gives 100 + 500 + 200 * 0.8 =
        // 760.
        point.x = windowRect.x + centre.x + (point.x - centre.x) * localScale;
        point.y = windowRect.y + centre.y + (point.y - centre.y) * localScale;
    } else {
        point.x += windowRect.x;
        point.y += windowRect.y;
    }
    Vec3 at = AspectKeeper::GameGUIToWorld(root->GetComponent<Camera>(), point);
    // The converted depth is replaced, so the effect stands 5 units along z from the over-GUI
    // root.
    at.z = root->transform().position().z + 5;
    GameObject* go = Resources::Instantiate(effect);
    if (!go) return nullptr;
    go->transform().SetPosition(at);
    go->transform().SetParent(&root->transform(), true);
    // Runs after SetParent, so that the new effect is among the children that get the layer.
    root->SetLayerToAllChilds();
    return go;
}

// --- Tooltips -------------------------------------------------------------------------------------

int Gui_GetUpgrades::ShownTooltip() const {
    for (size_t i = 0; i < tooltip.size(); ++i)
        if (const TutorialTooltip* tt = tooltip[i].get(); tt && tt->gameObject()->activeSelf())
            return static_cast<int>(i);
    return -1;
}

void Gui_GetUpgrades::HideTooltips() {
    for (const Ref<TutorialTooltip>& t : tooltip)
        if (TutorialTooltip* tt = t.get()) tt->gameObject()->SetActive(false);
}

// An index outside the list, such as -1, leaves `chosen` null, and the loop below then hides every
// tooltip.
void Gui_GetUpgrades::OnClickHelpButton(int index) {
    const bool valid = index >= 0 && index < static_cast<int>(tooltip.size());
    TutorialTooltip* chosen = valid ? tooltip[static_cast<size_t>(index)].get() : nullptr;
    // A click on the help button of the tooltip its own press just hid counts as hiding it.
    const bool shown = chosen && (chosen->gameObject()->activeSelf() || pressHidden_ == index);
    // The remembered row counts for one click only, so the next click on the same button shows the
    // tooltip again.
    pressHidden_ = -1;
    if (shown) {
        chosen->gameObject()->SetActive(false);
        return;
    }
    for (size_t i = 0; i < tooltip.size(); ++i)
        if (TutorialTooltip* tt = tooltip[i].get()) tt->gameObject()->SetActive(tt == chosen);
    if (chosen) chosen->UpdateWindowPosAndSize();
    // Ends the previous timer, which would cut the new tooltip short: with a show time of 1 s, one
    // opened at 10.0 would hide its successor, opened at 10.8, at 11.0. The call isn't limited to
    // the timer, so it also ends other routines running on this window.
    StopAllRoutines();
    StartRoutine(AutoHideTooltips());
}

Routine Gui_GetUpgrades::AutoHideTooltips() {
    const float end = Time::realtimeSinceStartup + tooltipShowTime;
    while (true) {
        // Waiting first keeps the frame of the opening click out of the mouse test.
        co_await NextFrame{};
        const bool held = Input::GetMouseButton(0);
        if (held || Time::realtimeSinceStartup > end) {
            if (held) {
                // Must be read before HideTooltips, after which ShownTooltip returns -1. A timeout
                // records nothing, so a later click simply shows the tooltip.
                pressHidden_ = ShownTooltip();
                pressHiddenFrame_ = Time::frameCount;
            }
            HideTooltips();
            co_return;
        }
    }
}

// Ends the life of pressHidden_. If a press in frame 100 hides row 2 and is released in frame 106,
// the value survives the release frame for the click to use and is cleared in frame 107.
void Gui_GetUpgrades::Update() {
    Gui_WindowBase2::Update();
    // The press that hid a tooltip is over without a click on its help button, or a new press began.
    const bool over = !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0);
    // The frame check keeps the press that hid the tooltip from counting as a new one, whichever
    // of this method and the routine runs first in that frame.
    const bool newPress = Input::GetMouseButtonDown(0) && pressHiddenFrame_ != Time::frameCount;
    if (over || newPress) pressHidden_ = -1;
}

// --- Slide and closing ----------------------------------------------------------------------------

void Gui_GetUpgrades::OnShowSlideComplete() {
    // Waiting for the window's own slide keeps two slides from moving it at the same time.
    Gui_WindowBase2::OnShowSlideComplete();
    if (Gui_EnemyStatsPanel* panel = EnemyStatsPanel.get(); panel && States::get_upgrades.FromRestartLevel)
        panel->ShowBeside(*this);
}

// The rows need no call here, because DrawRow places their controls again at each draw.
void Gui_GetUpgrades::OnPairSlideComplete() {
    UpdateJoyControlPos("Reset", Moved(resetUpgrades.buttonRect, clientArea().position()));
    UpdateJoyClosePos();
}

// wasUpgrate is read after OnReturn, so the window must still exist at that point. The save
// request captures nothing and may complete after the window is gone.
void Gui_GetUpgrades::OnEscape() {
    States::get_upgrades.OnReturn();
    if (wasUpgrate && FBAlgoritm::IsSocailLoggedOk())
        RequestObject::WaitConnection([] { GameManager::saveUserInfo = true; }, {});
}

} // namespace bd
