/*
 * Runs the upgrades window and the trade of crystals for spell levels in the current profile.
 * TryBuy and TryDowngrade let a request through only while the state is current, and the private
 * methods then check the database and profile before they change anything. FromRestartLevel
 * decides how the screen closes: by popping the state, or by destroying the window and letting
 * Update pop the state afterwards. The profile is saved after a completed trade and again on exit.
 */
#include "screens/states/State_Upgrades.h"

#include "duel/DuelComponent.h"
#include "duel/SpellLevels.h"
#include "duel/gui/Gui_GetUpgrades.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

// The upgrade level of one of the six upgradable spells; null for any other kind.
int32_t* LevelOf(SpellLevels& levels, SpellType spell) {
    // The result points into the caller's own levels, so a change through it changes the profile
    // directly. Callers must handle null for the other spell kinds.
    switch (spell) {
    case SpellType::ATTACK:
        return &levels.attackLevel;
    case SpellType::LIFE:
        return &levels.lifeLevel;
    case SpellType::SHIELD:
        return &levels.shieldLevel;
    case SpellType::REFLECTION:
        return &levels.reflectLevel;
    case SpellType::POWERUP:
        return &levels.powerupLevel;
    case SpellType::ULMAHEALTH:
        return &levels.ulmaHealthLevel;
    default:
        return nullptr;
    }
}

} // namespace

void State_Upgrades::Show() {
    // Already up: nothing to show again.
    if (States::root.IsInStack(&States::get_upgrades)) return;
    // Must be set before the push, as OnReturn reads it to choose its way out; OnExit clears it.
    States::get_upgrades.FromRestartLevel = true;
    if (States::root.IsEmpty()) return;
    States::root.PushState(&States::get_upgrades);
}

void State_Upgrades::OnEnter() {
    GameState::OnEnter();
    GameObject* go = Utils::InstantiateResource(kTemplate);
    // A missing template or component leaves gui empty. The state is still entered, and Update
    // pops it because the reference is not alive.
    gui = Ref<Gui_GetUpgrades>(go ? go->GetComponent<Gui_GetUpgrades>() : nullptr);
    if (!gui) Log::Error("Not found Gui_GetUpgrades");
}

void State_Upgrades::Update() {
    GameState::Update();
    // This is also the normal way out after OnReturn inside a level, where only the window is
    // destroyed.
    if (!gui.alive()) PopState();
}

void State_Upgrades::OnReturn() {
    if (GameManager* gm = GameManager::instance.get()) gm->SaveSettings();
    if (!FromRestartLevel) {
        if (is_current()) PopState();
        return;
    }
    // Inside a level the duel is told of the change first, then the window goes. The state itself
    // stays on the stack until Update sees that the window is gone.
    if (DuelComponent* duel = DuelComponent::instance.get()) duel->OnPlayerRocketChanged();
    if (Gui_GetUpgrades* window = gui.get()) World::Destroy(window->gameObject());
}

void State_Upgrades::OnExit() {
    GameState::OnExit();
    GameManager::SaveProfile();
    // The state object outlives the visit, so the flag would otherwise still be set when the
    // screen is next opened from elsewhere.
    FromRestartLevel = false;
    // OnReturn may already have destroyed the window in this frame; a second destroy does nothing.
    if (Gui_GetUpgrades* window = gui.get()) World::Destroy(window->gameObject());
    gui.reset();
}

void State_Upgrades::TryBuy(SpellType spell) {
    if (!is_current()) {
        Log::Warning("GetUpgrades state not current");
        return;
    }
    BuyNextUpgrade(spell);
}

void State_Upgrades::TryDowngrade(SpellType spell) {
    if (!is_current()) {
        Log::Warning("GetUpgrades state not current");
        return;
    }
    Downgrade(spell);
}

void State_Upgrades::BuyNextUpgrade(SpellType spell) {
    const GameManager* gm = GameManager::instance.get();
    const UpgradesDB* db = gm ? gm->upgradesDB.get() : nullptr;
    Profile* p = Profile::current.get();
    if (!db || !p || !db->CanBuy(spell)) return;
    const int cost = db->GetSpellUpgradeCost(spell);
    // A cost of zero or less means no purchase. With 50 crystals a cost of 60 is refused, and a
    // cost of 50 goes through and leaves 0, so the balance cannot drop below zero here.
    if (cost <= 0 || p->crystals < cost) return;
    p->crystals -= cost;
    AnalyticManager::AnalyticsTrack(spell);
    const int32_t* level = LevelOf(p->currentShopUpgrades, spell);
    const int newLevel = level ? *level : 0;
    if (spell != SpellType::ULMAHEALTH) {
        if (newLevel <= 3) AchievementManager::Send(Achieve::EVENT::BUY_BALLUPGRATETO3);
        if (newLevel <= 7) AchievementManager::Send(Achieve::EVENT::BUY_BALLUPGRATETO7);
    }
    if (Gui_GetUpgrades* window = gui.get()) window->CommitChanges(true);
    GameManager::SaveProfile();
}

void State_Upgrades::Downgrade(SpellType spell) {
    const GameManager* gm = GameManager::instance.get();
    const UpgradesDB* db = gm ? gm->upgradesDB.get() : nullptr;
    Profile* p = Profile::current.get();
    if (!db || !p) return;
    // Read before the level changes, so the refund belongs to the level being given up. At level 2
    // with 100 crystals and a refund of 30, the profile ends at level 1 with 130.
    const int refund = db->GetSpellDowngradeCost(spell);
    Log::Info("Downgrade button press. Cost:" + std::to_string(refund));
    // Stops at level 0 and for spells without a level. The log line above is written for refused
    // presses too.
    if (!CheckDowngrade(spell)) return;
    DownGradeBySpell(spell);
    p->crystals += refund;
    if (Gui_GetUpgrades* window = gui.get()) window->CommitChanges(true);
    GameManager::SaveProfile();
}

bool State_Upgrades::CheckDowngrade(SpellType spell) const {
    Profile* p = Profile::current.get();
    const int32_t* level = p ? LevelOf(p->currentShopUpgrades, spell) : nullptr;
    // True from level 1 upwards; without a profile or for a spell that has no level the pointer is
    // null and the answer is false.
    return level && *level > 0;
}

void State_Upgrades::DownGradeBySpell(SpellType spell) {
    Profile* p = Profile::current.get();
    // There is no lower bound here: Downgrade must have passed CheckDowngrade first, or a level of
    // 0 would become -1.
    if (int32_t* level = p ? LevelOf(p->currentShopUpgrades, spell) : nullptr) --*level;
}

} // namespace bd
