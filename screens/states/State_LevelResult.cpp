/*
 * Turns the outcome of a played level into profile changes, flags for the map and a result window.
 * The caller sets `level` first; OnEnter then notes the old values, commits a win or counts a
 * failure, and builds the window from the gains just computed. The map flags live on
 * States::select_level and wait there until the map comes back. OnExit releases the level and the
 * window, so neither may be used afterwards.
 */
#include "screens/states/State_LevelResult.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/GameManagerEconomy.h"
#include "foundation/GamePrefs.h"
#include "foundation/ReplayKitProcessor.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/RocketParams.h"
#include "level/StarsDB.h"
#include "map/windows/Gui_AddGameWin.h"
#include "map/windows/Gui_LevelLoose.h"
#include "map/windows/Gui_LevelWin.h"
#include "map/windows/Gui_MiniGameWin.h"
#include "map/windows/Gui_RecordsPanel.h"
#include "map/world/SpecialLevels.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "profile/AnalyticManager.h"
#include "profile/BannersManager.h"
#include "profile/GUI_AskVideoBanner.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/State_SocialType.h"
#include "screens/states/States.h"

#include <algorithm>
#include <array>
#include <string>

namespace bd {

namespace {

bool IsDuelLevel(const BaseLevel& level) {
    return level.GetLevelType() == LEVEL_TYPE::DUEL;
}

// Out of the change that entered the result, straight to the map, unless the player left already.
Routine LeaveForTheMap() {
    co_await NextFrame{};
    if (States::level_result.is_current()) States::level_result.OnExitFromLevel(true);
}

} // namespace

void State_LevelResult::OnEnter() {
    GameState::OnEnter();
    if (ReplayKitProcessor* recorder = ReplayKitProcessor::instance()) recorder->StopRecording();
    // FailCounterInThisLvl is left out on purpose of the reset: it counts across several entries
    // into this state and goes back to 0 on a win in CreateGUI.
    duelEnemyLife = used_steps = lastCrystalsGrow = lastScoreGrow = oldStars = newStars = 0;
    BaseLevel* played = level.get();
    Profile* p = Profile::current.get();
    GameManager* gm = GameManager::instance.get();
    if (!played || !p) {
        // Nothing to commit and no window to show: the player goes back to the map in the next frame.
        Log::Error("LevelResult: no level or profile to commit");
        if (gm) gm->StartRoutine(LeaveForTheMap());
        return;
    }
    const int n = played->level_state.level_num;
    const LevelState::Result result = played->level_state.result;
    // Replay, failCounter and oldStars are read before anything is committed. A win of the current
    // level sets p->failCounter to 0, yet the win window's analytics still need the number of
    // failures that came before it.
    const bool replay = p->IsReplayOldLevels(n);
    const int failCounter = p->failCounter;
    oldStars = gm ? gm->GetStarsForCompletedLevel(n) : 0;
    State_SelectLevel& map = States::select_level;
    map.showShop = false;

    if (result == LevelState::Result::WIN) {
        BannersManager::canShowBanner = true;
        GUI_AskVideoBanner::level = n;
        UpdateAndCommitWinInfo();
    } else {
        // Every result but WIN comes here, NONE included. Only a level that isn't a replay counts
        // as a failure: with no prefs the limit is 3, so a counter of 2 becomes 3 and the map is
        // told to open the shop.
        if (!replay) {
            ++p->failCounter;
            const GamePrefs* prefs = GamePrefs::instance();
            if (p->failCounter >= (prefs ? prefs->FAIL_COUNT_TO_SHOP : 3)) map.showShop = true;
        }
        if (DuelComponent* duel = DuelComponent::instance.get(); duel && duel->system)
            duelEnemyLife = duel->system->enemy.rpg_params.life;
    }

    // A poor replay offers the shop.
    const GamePrefs* prefs = GamePrefs::instance();
    // A won duel is poor too when it brought no new star, as with 2 stars before and 2 after. The
    // offer further needs fewer than 3 old stars and a small stock of bonuses, at most 3 when
    // there are no prefs.
    const bool poor = result != LevelState::Result::WIN || (IsDuelLevel(*played) && oldStars >= newStars);
    if (poor && replay && oldStars < 3 && !SpecialLevels::IsAdditional(n) &&
        result != LevelState::Result::NONE &&
        p->GetBonusesSum() <= (prefs ? prefs->MAX_BONUS_TO_SHOW_SHOP : 3))
        map.showShop = true;

    // Must follow the commit, because the win windows copy lastCrystalsGrow, lastGGrow and the
    // star counts as they stand now.
    CreateGUI(result == LevelState::Result::WIN, replay, failCounter);

    if (result == LevelState::Result::WIN)
        OrvanSocial::SubmitScores();
    else if (gm)
        gm->SetMoneyLife(false, true);
}

// The order matters throughout: each old value is read before the new one is stored over it, and
// the gains are the difference between the two.
void State_LevelResult::UpdateAndCommitWinInfo() {
    BaseLevel* played = level.get();
    Profile* p = Profile::current.get();
    GameManager* gm = GameManager::instance.get();
    if (!played || !p) return;
    int n = played->level_state.level_num;
    const int cur = p->GetCurrentLevelForLevel(n);
    ResetSwapFlagIfNotUsedSwap();
    // Taken before any result is stored, so that the end of this method can tell a block lifted by
    // this win from one that was already gone.
    const bool curWasBlocked = gm && gm->IsLevelCurrentBlocked(cur);

    const int prevScore = p->GetLevelScore(n);
    int prevCrystals = p->GetLevelCrystals(n);
    // The records panel gets the previous best here, since the next line may replace it in the
    // profile.
    Gui_RecordsPanel::prevLevelScore = prevScore;
    if (played->level_state.scores > prevScore) p->SetLevelScore(n, played->level_state.scores);

    if (DuelComponent* duel = DuelComponent::instance.get()) {
        if (gm) prevCrystals = gm->GetCrystalsForCompletedLevel(n);
        used_steps = duel->player_steps_used;
        if (gm) oldStars = gm->GetStarsForCompletedLevel(n);
        // Fewer steps are better, and 0 means no record yet. With 12 stored, a win in 9 steps
        // stores 9, while one in 14 leaves 12.
        const int stored = p->GetLevelSteps(n);
        if (stored == 0 || used_steps < stored) p->SetLevelSteps(n, used_steps);
    }

    // The same query as for oldStars, repeated now that score and steps are stored; CalcCashFlow
    // below depends on this value.
    newStars = gm ? gm->GetStarsForCompletedLevel(n) : 0;
    int money = 0;
    if (!SpecialLevels::IsAdditional(n)) CalcCashFlow(n, money);
    // Only an improvement is paid. If the level pays 30 and 20 were credited before, 10 are added
    // and 30 is stored; if it pays 15, the growth is 0 and the stored 20 stays. For an additional
    // level money remains 0.
    lastCrystalsGrow = std::max(0, money - prevCrystals);
    if (lastCrystalsGrow > 0) {
        p->SetLevelCrystals(n, money);
        p->crystals = SaturatingAdd(p->crystals, lastCrystalsGrow);
    }

    // Only a win of the current level enters this block; winning an older level again skips the
    // gold, the advance and the reset of the failure counter.
    if (n == cur) {
        if (!IsDuelLevel(*played)) {
            lastGGrow = ShopDB::defTables.GetSafe(ShopDB::defTables.endCount, 1000);
            p->goldMoney = SaturatingAdd(p->goldMoney, lastGGrow);
        }
        // In a network or bot game the current level doesn't advance, so next stays n and the map
        // offers the same level again.
        int next = n;
        if (!GameManager::IsActiveNetGame() && !GameManager::IsBotGame()) {
            next = n + 1;
            p->SetNewCurrentLevel(next);
        }
        State_SelectLevel& map = States::select_level;
        map.lastCompletedLevel = n;
        if (SpecialLevels::IsCommonLevel(next)) map.showTryStartLevel = next;
        p->failCounter = 0;
        // The next level carries a block, but it is no longer in force for this player, so it is
        // opened at once.
        if (gm && gm->IsLevelWithBlock(next) && !gm->IsLevelCurrentBlocked(next)) OnUnblockLevel();
        if (n == MAX_STATISTIC_LEVEL) map.NeedShowShareWindow(SHARE_TYPE::WIN_VEDMA, MAX_STATISTIC_LEVEL);
        if (SpecialLevels::IsAdditional(n)) OnAdditionalLevelWin(n);
        if (ShopDB::IsNeedLike(n)) map.showAskLike = true;
    }

    // Applies to replays as well. The map gets both counts, for example from 1 to 3, to show the
    // change.
    if (newStars > oldStars) {
        State_SelectLevel& map = States::select_level;
        map.showNewStars = true;
        map.newStarsLevel = n;
        map.newStarsFrom = oldStars;
        map.newStarsTo = newStars;
        // Extra stars can open the way: the current level was blocked when the commit began and
        // isn't any more.
        if (curWasBlocked && gm && !gm->IsLevelCurrentBlocked(p->cur_level)) OnUnblockLevel();
    }
}

// Works on p->cur_level and takes no argument, so after a first completion the caller has to move
// the current level on before calling it.
void State_LevelResult::OnUnblockLevel() {
    Profile* p = Profile::current.get();
    if (!p) return;
    State_SelectLevel& map = States::select_level;
    map.showUnblockLevel = true;
    map.NeedShowShareWindow(SHARE_TYPE::UNBLOCK_LEVEL, p->cur_level);
    if (GameManager* gm = GameManager::instance.get()) gm->UnBlockLevel(p->cur_level, "stars");
}

void State_LevelResult::OnAdditionalLevelWin(int level_) {
    const RocketParams* rocket = ShopDB::GetRocketFromLevel(level_);
    // Without a reward the method stops here, and the level isn't marked as complete in the
    // profile either.
    if (!rocket) {
        Log::Error("Not found Reward rocket for level: " + std::to_string(level_));
        return;
    }
    Profile* p = Profile::current.get();
    if (!p) return;
    if (GameManager* gm = GameManager::instance.get()) gm->AddRocket(rocket->rocketName, true);
    AnalyticManager::Analytics("Rocket_Get" + Profile::GetSplitGroup(),
                               "Type=" + rocket->rocketName + ",Level=" + std::to_string(p->cur_level));
    p->SetAdditionalLevelComplete(level_);
    const GameManager* gm = GameManager::instance.get();
    // The save is requested only when it can be sent: internet present, a social login or the
    // Steam build, and a live connection.
    if (Internet::inetExist && (FBAlgoritm::IsSocailLoggedOk() || (gm && gm->steam())) &&
        Connector::instance()->isConnected())
        SaveUserInfo();
}

// For a duel level newStars must already hold this win's stars. A missing level, game manager or
// stars table gives 0, so `money` is written on every path.
void State_LevelResult::CalcCashFlow(int levelNum, int& money) {
    const BaseLevel* played = level.get();
    if (!played) {
        money = 0;
        return;
    }
    if (IsDuelLevel(*played)) {
        const GameManager* gm = GameManager::instance.get();
        const StarsDB::LevelStars* stars = gm && gm->starsDB ? gm->starsDB->GetStars(levelNum) : nullptr;
        money = stars ? stars->CalcCrystalsForStars(newStars) : 0;
    } else {
        money = played->level_state.moneys;
    }
}

void State_LevelResult::CreateGUI(bool is_win, bool replay, int failCounter) {
    GameManager* gm = GameManager::instance.get();
    if (Internet::inetExist) Connector::instance()->Release();
    // Asks for the profile to be saved, whatever the result, so that the changes made before this
    // call are kept.
    if (gm) gm->forceSaveProfile = true;
    if (is_win) {
        CreateWinWindow(replay, failCounter);
        // The life for a replay isn't taken here; the map is only told to take it, and only when
        // the service parameter isn't 0.
        if (replay && ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::REPLAY_LOOSE_LIFE) != 0)
            States::select_level.needTakeLifeForReplay = true;
        // Sets game time back to normal speed after a win; the losing path below leaves timeScale
        // alone.
        Time::timeScale = 1;
        FailCounterInThisLvl = 0;
        return;
    }
    const BaseLevel* played = level.get();
    const LevelState::Result result = played ? played->level_state.result : LevelState::Result::NONE;
    const std::string name = std::string("Gui_LevelLoose") + (Edition::DesktopOrPremium() ? "Steam" : "");
    gui_go = Utils::InstantiateResource(name);
    if (Gui_LevelLoose* window = gui_go ? gui_go->GetComponent<Gui_LevelLoose>() : nullptr) {
        window->parentState = this;
        // After a real loss the window is told that exit isn't available. A level that ended with
        // another result, such as NONE, allows it.
        window->isExitAvaliable = result != LevelState::Result::LOOSE;
    }
    // Only LOOSE costs a life and is reported as a loss. Leaving with NONE shows the same window
    // but does neither.
    if (result == LevelState::Result::LOOSE) {
        if (gm) gm->ApplyLostLife();
        AnalyticManager::LevelLoseAnalytics(replay, played ? played->level_state.level_num : 0,
                                            duelEnemyLife);
    }
}

// Picks one of three windows: a duel on an additional level shows the reward window, another duel
// the stars window, and any other kind of level the mini-game window.
void State_LevelResult::CreateWinWindow(bool replay, int failCounter) {
    const BaseLevel* played = level.get();
    if (!played) return;
    const LevelState& state = played->level_state;
    if (IsDuelLevel(*played)) {
        if (SpecialLevels::IsAdditional(state.level_num)) {
            CreateAdditionalLevelWin(false);
            return;
        }
        gui_go = Utils::InstantiateResource("Gui_LevelWin");
        Gui_LevelWin* window = gui_go ? gui_go->GetComponent<Gui_LevelWin>() : nullptr;
        // The analytics call below reads its figures from the window, so without one nothing is
        // reported.
        if (!window) return;
        // The total counts up what the profile is credited: the crystals of the stars won now.
        window->crystalMoney = lastCrystalsGrow;
        window->oldStarsCount = oldStars;
        window->newStarsCount = newStars;
        window->level_num = state.level_num;
        window->turnCount.text = std::to_string(used_steps);
        window->scores = state.scores;
        window->parentState = this;
        AnalyticManager::LevelWinAnalytics(window, replay, failCounter);
        return;
    }
    gui_go = Utils::InstantiateResource("Gui_MiniGameWin");
    if (Gui_MiniGameWin* window = gui_go ? gui_go->GetComponent<Gui_MiniGameWin>() : nullptr) {
        window->crystals = state.crystals;
        window->sapphires = state.sapphires;
        window->diamonds = state.diamonds;
        window->crystalGrow = lastCrystalsGrow;
        // OnEnter doesn't clear lastGGrow, so it may still hold the gold of an earlier win; a
        // replay therefore passes 0.
        window->moneyAward = replay ? 0 : lastGGrow;
        window->parentState = this;
    }
    AnalyticManager::Analytics("Level_Win", "Level=" + std::to_string(state.level_num));
    if (state.level_num == 15 && !replay) AnalyticManager::Level15Complete();
}

void State_LevelResult::CreateAdditionalLevelWin(bool /*replay*/) {
    const BaseLevel* played = level.get();
    const int n = played ? played->level_state.level_num : 0;
    gui_go = Utils::InstantiateResource("Gui_AddGameWin");
    if (Gui_AddGameWin* window = gui_go ? gui_go->GetComponent<Gui_AddGameWin>() : nullptr) {
        window->parentState = this;
        window->Init(n);
    }
    AnalyticManager::Analytics("Level_Win" + Profile::GetSplitGroup(), "Level=" + std::to_string(n));
}

void State_LevelResult::OnExitFromLevel(bool skipOutro) {
    if (skipOutro)
        States::select_level.ChangeToThis();
    else
        States::root.PopState();
}

// With no game manager the player is treated as having 0 lives and gets the offer.
bool State_LevelResult::OnRestartLevel() {
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->GetCurLifesCount() > 0) {
        States::play_level.RestartLevel();
        return true;
    }
    States::no_lifes.Show(false, -1, true, "replay");
    return false;
}

// The window goes first, and its ref is emptied so that OnExit doesn't destroy it a second time.
// The is_current() test keeps a late callback from popping a state that is no longer on top.
void State_LevelResult::OnReturnFromLevelWin(bool skip_net) {
    if (GameObject* go = gui_go.get()) World::Destroy(go);
    gui_go.reset();
    if (!skip_net && GameManager::IsMutliPlayerGame())
        States::main_menu.ChangeToThis();
    else if (is_current())
        OnExitFromLevel(false);
}

void State_LevelResult::OnReturnFromNewAchieves() {
    if (is_current()) OnExitFromLevel(false);
}

void State_LevelResult::ToShowAchievements() {
    OnExitFromLevel(false);
}

void State_LevelResult::ShowSocialTypeDialog() {
    LoginManager::from = "win";
    State_SocialType::Show();
}

// Only raises a flag; nothing is sent from here.
void State_LevelResult::SaveUserInfo() {
    GameManager::saveUserInfo = true;
}

int State_LevelResult::GetLevelScore() const {
    const BaseLevel* played = level.get();
    return played ? played->level_state.scores : 0;
}

// Called early in the win commit. When the level, its rocket manager or the player's rocket is
// missing, the profile's flag stays as it was.
void State_LevelResult::ResetSwapFlagIfNotUsedSwap() {
    const BaseLevel* played = level.get();
    const RocketManager* manager = played ? played->rocketManager.get() : nullptr;
    if (!manager) return;
    const Rocket* player = manager->GetRocket(true);
    if (player && player->swapBallCounter == 0)
        if (Profile* p = Profile::current.get()) p->swap_used = false;
}

// Upper bounds are exclusive: 37 gives "replay_40" or "first_40", 10 falls into the 20 bucket, and
// 60 or more is "good". Zero and negative life land in the 10 bucket.
std::string State_LevelResult::PrepareHealth(int textLife, bool replay) {
    const std::string prefix = replay ? "replay_" : "first_";
    if (textLife >= 60) return prefix + "good";
    for (int bound : {10, 20, 30, 40, 50, 60})
        if (bound > textLife) return prefix + std::to_string(bound);
    return prefix + "good";
}

// Buckets are uneven, and a value equal to a bound moves to the next one: 4 gives "health_05", 5
// gives "health_10", 100 gives "health_150" and 200 gives "health_good".
std::string State_LevelResult::PrepareEnemyHealth(int enemyHealth) {
    if (enemyHealth >= 200) return "health_good";
    if (enemyHealth < 5) return "health_05";
    for (int bound : {10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 150, 200})
        if (bound > enemyHealth) return "health_" + std::to_string(bound);
    return "health_good";
}

void State_LevelResult::OnResume() {
    GameState::OnResume();
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, true);
}

void State_LevelResult::OnExit() {
    GameState::OnExit();
    if (const GamePrefs* prefs = GamePrefs::instance())
        SoundManager::FadeMusicVolume(0.3f, prefs->MUSIC_VOLUME);
    level.reset();
    // The ref is already empty if OnReturnFromLevelWin closed the window, so this covers the other
    // ways out.
    if (GameObject* go = gui_go.get()) World::Destroy(go);
    gui_go.reset();
}

} // namespace bd
