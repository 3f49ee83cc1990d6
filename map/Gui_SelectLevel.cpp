/*
 * Shows one map's levels as a grid of numbered buttons, with stars on the finished ones and links
 * to the other maps. Start works out the map's level range from LevelsDB and builds the buttons
 * once; OnClientRect then draws them and passes presses to OnLevelButton, OnMapButton or OnEscape.
 * These hand over to the select_level state, which does the actual switching. Progress is read
 * from the current profile at each draw, so locks and stars follow it without rebuilding the grid.
 */
#include "map/Gui_SelectLevel.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/PremiumManager.h"
#include "level/LevelsDB.h"
#include "map/SpecialLevels.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <algorithm>
#include <string>

namespace bd {

namespace {

const LevelsDB* Levels() {
    GameManager* gm = GameManager::instance.get();
    // The game manager's own database comes first; the asset is loaded only when there is none.
    if (gm && gm->levelsDB) return gm->levelsDB.get();
    return Resources::LoadAsset<LevelsDB>("LevelsDB");
}

int AllLevels() {
    const GameManager* gm = GameManager::instance.get();
    // Zero without a game manager, which leaves the grid empty because lastLevel_ is capped by it.
    return gm ? gm->allLevelsCount() : 0;
}

// "★★☆" for two stars of three.
std::string StarsText(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i)
        text += i < stars ? "\u2605" : "\u2606";
    return text;
}

} // namespace

void Gui_SelectLevel::Awake() {
    Gui_WindowBase2::Awake();
    instance = this;
}

void Gui_SelectLevel::OnDestroy() {
    // A newer window may already have taken over the pointer in its Awake, and the old one must
    // not clear it.
    if (instance.get() == this) instance.reset();
    Gui_WindowBase2::OnDestroy();
}

void Gui_SelectLevel::Start() {
    const GameManager* gm = GameManager::instance.get();
    // The shop is off in the standalone build and wherever the premium manager disables it.
    shopEnabled = !(gm && gm->standalone()) && !PremiumManager::ShouldDisableShop();

    const int all = AllLevels();
    lastLevel_ = 0;
    otherMaps_.clear();
    mapButtons_.clear();
    if (const LevelsDB* levels = Levels()) {
        int first = 1;
        // The list's size stands for "not found yet", as no valid index can equal it.
        size_t own = levels->mapScenes.size();
        for (size_t i = 0; i < levels->mapScenes.size(); ++i) {
            const MapScene& map = levels->mapScenes[i];
            // Only the first scene with a matching name counts. With maps ending at levels 20 and
            // 45, the second covers 21 to 45, or 21 to 40 when only 40 levels exist.
            if (own == levels->mapScenes.size() && map.GetSceneName() == mapScene) {
                own = i;
                firstLevel_ = first;
                lastLevel_ = std::min(map.lastLevel, all);
            }
            // Runs for each map, matching or not, because a map stores only its last level and
            // starts right after the one before it.
            first = map.lastLevel + 1;
        }
        for (size_t i = 0; i < levels->mapScenes.size(); ++i) {
            const std::string scene = levels->mapScenes[i].GetSceneName();
            // Maps without levels get no button, nor does the map on display.
            if (i == own || !State_SelectLevel::IsMapSceneHaveLevels(scene)) continue;
            // Filled in step with mapButtons_: OnClientRect uses one index for both.
            otherMaps_.push_back(scene);
            GuiExButton button = mapButton.Cloned();
            // Each further button moves left by the width plus 20: at width 100 the third sits 240
            // left of the template.
            button.buttonRect.x -= static_cast<float>(mapButtons_.size()) * (mapButton.buttonRect.width + 20);
            button.label.locID = i > own ? "MAP_NEXT" : "MAP_PREV";
            button.InitUpdate();
            mapButtons_.push_back(std::move(button));
        }
    }

    titleLabel.InitUpdate();
    starsLabel.InitUpdate();
    btnBack.InitUpdate();
    buttons_.clear();
    for (int level = firstLevel_; level <= lastLevel_; ++level) {
        // Cells fill row by row: with 5 columns, k = 7 lands in column 2 of row 1, both counted
        // from zero.
        const int k = level - firstLevel_;
        GuiExButton button = levelButton.Cloned();
        button.buttonRect = Rect(gridOrigin.x + static_cast<float>(k % columns) * cellPitch.x,
                                 gridOrigin.y + static_cast<float>(k / columns) * cellPitch.y, cellSize.width,
                                 cellSize.height);
        // The key is cleared because the label shows a plain number, not a localized text.
        button.label.locID.clear();
        button.label.text = std::to_string(level);
        button.InitUpdate();
        buttons_.push_back(std::move(button));
    }
    Gui_WindowBase2::Start();
}

bool Gui_SelectLevel::IsNotBusy() const {
    // The map counts as busy for as long as the object in waitDieGO is alive.
    return !waitDieGO.alive();
}

void Gui_SelectLevel::FocusToPos(Transform* /*target*/) {}

void Gui_SelectLevel::OnSelectLevelPoint(LevelPoint* /*point*/) {}

void Gui_SelectLevel::ActivateLevlPoint(LevelPoint* /*point*/) {}

void Gui_SelectLevel::SetUpgradeButtonPos() {}

bool Gui_SelectLevel::IsHaveLetters() const {
    return false;
}

bool Gui_SelectLevel::isSpecialLevels() const {
    return gameObject()->GetComponent<SpecialLevels>() != nullptr;
}

// Works off the requests other screens left as flags on the map state. Those without a display
// here are just cleared; the rest are cleared before their call, so each request runs once and one
// raised during the call is kept for the next pass.
void Gui_SelectLevel::CheckShowMethods() {
    State_SelectLevel& map = States::select_level;
    map.showNewStars = false;
    // Only a positive level is replaced by -1; zero and negative values stay as they are.
    if (map.lastCompletedLevel > 0) map.lastCompletedLevel = -1;
    map.showKeyLetter = false;
    map.showUnblockLevel = false;
    map.updatePoints = false;
    map.loadUsers = false;
    if (map.showLetters) {
        map.showLetters = false;
        map.ShowLetters(false);
    }
    if (map.showProductDialog) {
        map.showProductDialog = false;
        map.ShowProductDialog();
    }
    if (map.showShopByProduct) {
        map.showShopByProduct = false;
        if (GameManager* gm = GameManager::instance.get()) gm->ShowGetMoneyWindow();
    }
    if (map.showFriendsTimer > 0) {
        // Clamping makes the last step land exactly on zero, so the comparison below holds: 0.01
        // left minus 0.016 gives 0. The outer check then fails, and ShowFriends runs once per
        // countdown.
        map.showFriendsTimer = std::max(0.0f, map.showFriendsTimer - Time::unscaledDeltaTime);
        if (map.showFriendsTimer == 0) map.ShowFriends();
    }
}

LEVEL_TYPE Gui_SelectLevel::GetLevelType(int level) const {
    const GameManager* gm = GameManager::instance.get();
    const LevelDesc* desc = gm ? gm->GetLevelDesc(level) : nullptr;
    // Levels without a description, or a missing game manager, count as duels.
    return desc ? desc->levelType : LEVEL_TYPE::DUEL;
}

bool Gui_SelectLevel::IsLastLevelOnMap(int level) const {
    // The first check keeps an empty map, whose last level is 0, from matching level 0.
    return lastLevel_ > 0 && level == lastLevel_;
}

void Gui_SelectLevel::OnStateResume() {}

void Gui_SelectLevel::UpdateCurPointBlockStatus() {}

void Gui_SelectLevel::UpdateButtonNumbers(int freshAch, int howToBuy) {
    freshAchievements = freshAch;
    upgradesToBuy = howToBuy;
}

void Gui_SelectLevel::OnLevelButton(int level) {
    const Profile* p = Profile::current.get();
    // The limit is inclusive: with cur_level 12, level 12 starts and 13 is ignored. Nothing starts
    // without a profile.
    if (!p || level > p->cur_level) return;
    States::select_level.TryStartLevel(level);
}

void Gui_SelectLevel::OnMapButton(const std::string& scene) {
    State_SelectLevel& map = States::select_level;
    if (!map.is_current()) return;
    // The scene has to be chosen before the state is entered again.
    map.SetSceneMap(scene);
    map.ChangeToThis();
}

// The map stays drawn under other screens but answers only while its state is current.
void Gui_SelectLevel::Update() {
    if (!States::select_level.is_current()) return;
    Gui_WindowBase2::Update();
    if (!InputManager::IsUserCancel()) return;
    // The desktop store build offers its options on cancel; the back button still leaves the map.
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->steam()) {
        States::descOptions.Activate(OPTIONS_MODE::SELECTLEVEL);
    } else {
        OnEscape();
    }
}

void Gui_SelectLevel::OnEscape() {
    if (States::select_level.is_current()) States::select_level.ReturnToMainMenu();
}

void Gui_SelectLevel::OnClientRect() {
    titleLabel.Draw();
    const Profile* p = Profile::current.get();
    const int open = p ? p->cur_level : 0;
    const GameManager* gm = GameManager::instance.get();
    // GUI::enabled is shared by whatever draws next, so every way out of this method puts the
    // saved value back.
    const bool wasEnabled = GUI::enabled;
    GUI::enabled = wasEnabled && States::select_level.is_current();
    const bool active = GUI::enabled;
    for (size_t k = 0; k < buttons_.size(); ++k) {
        const int level = firstLevel_ + static_cast<int>(k);
        GuiExButton& button = buttons_[k];
        // Locked levels are still drawn, only disabled. Without a profile open is 0, which locks
        // the whole grid.
        GUI::enabled = active && level <= open;
        button.Draw();
        const bool pressed = button.lastPressed;
        // Back to the window's own setting, so a locked level doesn't dim the stars or the buttons
        // that follow.
        GUI::enabled = active;
        // The levels below the current one are finished.
        if (level < open) {
            const int stars = gm ? gm->GetStarsForCompletedLevel(level) : 0;
            starsLabel.Draw(StarsText(stars), Vec2{button.buttonRect.x, button.buttonRect.y});
        }
        if (pressed) {
            // Restored before the handler, which may switch to another state; the loop ends here
            // as well.
            GUI::enabled = wasEnabled;
            OnLevelButton(level);
            return;
        }
    }
    btnBack.Draw();
    if (btnBack.lastPressed) {
        GUI::enabled = wasEnabled;
        OnEscape();
        return;
    }
    for (size_t i = 0; i < mapButtons_.size(); ++i) {
        mapButtons_[i].Draw();
        if (mapButtons_[i].lastPressed) {
            GUI::enabled = wasEnabled;
            OnMapButton(otherMaps_[i]);
            return;
        }
    }
    GUI::enabled = wasEnabled;
}

} // namespace bd
