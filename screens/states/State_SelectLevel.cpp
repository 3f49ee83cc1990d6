/*
 * Runs the world map: picks and loads its scene, refreshes the panel and counters, and turns a
 * chosen level into a running one. Wishes such as a share, a shop or a level start are kept as
 * flags, and Update works them off in a fixed order once the map is current and idle. A start goes
 * through TryStartLevel, whose checks lead to an information window or, on a special map, straight
 * to loading. Confirming the window loads the level remembered in transitToStart. OnEnter has to
 * find the map window before the counters are refreshed, since they are written to it.
 */
#include "screens/states/State_SelectLevel.h"

#include "editor/GameEditor.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/LevelNumbering.h"
#include "foundation/PremiumManager.h"
#include "foundation/ReplayKitProcessor.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"
#include "map/menus/Gui_AskToLike.h"
#include "map/windows/Gui_AddLevelInfo.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/windows/Gui_MiniGameInfo.h"
#include "map/windows/Gui_ShareWindow.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/SpecialLevels.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/BannersManager.h"
#include "profile/Profile.h"
#include "profile/PushManager.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/ShopDB.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/states/States.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace bd {

namespace {

// Prefers the game manager's table and falls back to the resource, so scene lookups also work
// without a manager. Callers still check the result for null.
const LevelsDB* Levels() {
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->levelsDB) return gm->levelsDB.get();
    return Resources::LoadAsset<LevelsDB>("LevelsDB");
}

bool SpecialMap(const Gui_SelectLevel* gui) {
    return gui && gui->isSpecialLevels();
}

} // namespace

// --- Entering and leaving

bool State_SelectLevel::IsStateScene(const std::string& scene) const {
    const LevelsDB* levels = Levels();
    if (!levels) return false;
    for (const MapScene& map : levels->mapScenes)
        if (map.GetSceneName() == scene) return true;
    return false;
}

// The scene name must be settled before loading. A name set earlier is kept, and only an empty one
// is derived from relevantLevel. When the map is already current it is popped first, so that the
// loader can enter this state again.
void State_SelectLevel::ChangeToThis() {
    if (States::main_menu.is_current()) ApplyGameParams();
    if (mapSceneToLoad.empty()) mapSceneToLoad = FindMapSceneForCurrentLevel();
    if (is_current()) States::root.PopState();
    States::async_loader.LoadScene(-1, mapSceneToLoad, this);
}

// An empty name is resolved at once, so relevantLevel has to be set before this call; changing it
// later does not alter the chosen scene.
void State_SelectLevel::SetSceneMap(const std::string& mapName) {
    mapSceneToLoad = mapName.empty() ? FindMapSceneForCurrentLevel() : mapName;
}

// Passes through the root state first, so the map is entered anew instead of being loaded over
// itself.
void State_SelectLevel::ReloadMap() {
    States::root_state.ChangeToThis();
    ChangeToThis();
}

void State_SelectLevel::ReturnToMainMenu() {
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, false);
    BannersManager::RequestBanners();
    States::main_menu.ChangeToThis();
}

bool State_SelectLevel::IsMapSceneHaveLevels(const std::string& scene) {
    const LevelsDB* levels = Levels();
    if (!levels) return false;
    const GameManager* gm = GameManager::instance.get();
    // Without a game manager the level count is taken as 0. A scene that is not in the table has
    // no levels.
    for (size_t i = 0; i < levels->mapScenes.size(); ++i)
        if (levels->mapScenes[i].GetSceneName() == scene)
            return levels->IsMapSceneHaveLevels(i, gm ? gm->allLevelsCount() : 0);
    return false;
}

void State_SelectLevel::ApplyGameParams() {
    try {
        GameEditor::ApplyGameParamsUpdateFromXML();
    } catch (const std::exception& e) {
        Log::Error(std::string("ApplyGameParams error: ") + e.what());
    }
}

// Falls back to the first map when the second one is disabled or there is no levels table;
// otherwise the table maps relevantLevel to a scene.
std::string State_SelectLevel::FindMapSceneForCurrentLevel() const {
    if (PremiumManager::ShouldDisableSecondMap()) return FIRST_MAP_SCENE;
    const LevelsDB* levels = Levels();
    return levels ? levels->FindMapSceneName(relevantLevel) : std::string(FIRST_MAP_SCENE);
}

void State_SelectLevel::OnEnter() {
    ReplayKitProcessor* recorder = ReplayKitProcessor::instance();
    recorder->StopRecording();
    recorder->DiscardRecording();
    State_MainMenu::startUpdateFromServer = false;
    isLevelInfoShowed = false;
    showUpgradesCanceledByFrends = false;
    GameState::OnEnter();
    // The scene has just been loaded, so a reload requested before this point is dropped;
    // otherwise the first Update would load the map a second time.
    needReloadMap = false;

    if (SoundDB::instance && !SoundDB::instance->mapMusic.empty())
        SoundManager::PlayMusic(SoundDB::instance->mapMusic);
    if (const GamePrefs* prefs = GamePrefs::instance()) SoundManager::FadeMusicVolume(1, prefs->MUSIC_VOLUME);

    gui = World::FindObjectOfType<Gui_SelectLevel>();
    ShowPanelAndCounters();

    GameManager* gm = GameManager::instance.get();
    // The request cycle runs only when online, with a profile and a social login, and not on Steam
    // or Apple TV. In the other cases pending notifications are processed instead.
    if (Internet::inetExist && Profile::current && FBAlgoritm::IsSocailLoggedOk() && !(gm && gm->steam()) &&
        !(gm && gm->appleTV()))
        RequestObject::StartMainCycle();
    else
        PushManager::instance().ProcessNotifications();
    if (!Internet::inetExist && !Internet::testingConnection) Internet::TestConnection();

    BannersManager::RequestBanners();
    BannersManager::RequestVideo();

    // firstStart is cleared only when a discount is running, so if none is active now, a later
    // entry can still offer the product dialog.
    if (firstStart && ShopDB::IsDiscountActionNotEnd()) {
        showProductDialog = true;
        firstStart = false;
    }
}

// Shared by entry and resume, so the money and lives panel hidden by OnPaused comes back. A
// missing map window, upgrades table or achievement list counts as 0.
void State_SelectLevel::ShowPanelAndCounters() {
    GameManager* gm = GameManager::instance.get();
    GameManager::netGame = false;
    Gui_SelectLevel* map = gui.get();
    if (gm) gm->SetMoneyLife(true, true, map ? map->moneyLifePanelOffset : 0);
    const int howToBuy = gm && gm->upgradesDB ? gm->upgradesDB->HowToBuy() : 0;
    const auto fresh = AchievementManager::GetFreshAchievements();
    if (map) map->UpdateButtonNumbers(fresh ? static_cast<int>(fresh->size()) : 0, howToBuy);
    // The upgrades offer needs something to buy and a level played since the last offer. Zeroing
    // lastPlayedLevel stops the next resume from offering it again.
    if (howToBuy > 0 && States::play_level.lastPlayedLevel > 0) {
        showUpgradesWindow = true;
        States::play_level.lastPlayedLevel = 0;
    }
}

void State_SelectLevel::OnPaused() {
    GameState::OnPaused();
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(false, false);
}

void State_SelectLevel::OnResume() {
    GameState::OnResume();
    isLevelInfoShowed = false;
    if (Gui_SelectLevel* map = gui.get()) map->OnStateResume();
    ShowPanelAndCounters();
}

// Handles reload, lost window, prize, social gold and replay life before the readiness check, so
// these do not wait for a busy map. The steps after it open windows, and their early returns leave
// the remaining flags set for a later frame.
void State_SelectLevel::Update() {
    // Unscaled time keeps the countdown running when game time is stopped. The clamp makes the
    // later comparison with exactly 0 reliable.
    shareWindowTimer = std::max(0.0f, shareWindowTimer - Time::unscaledDeltaTime);
    if (needReloadMap) {
        needReloadMap = false;
        ApplyGameParams();
        ReloadMap();
        return;
    }
    Gui_SelectLevel* map = gui.get();
    // Without its window the map cannot work, so control goes back to the main menu.
    if (!map) {
        States::main_menu.ChangeToThis();
        return;
    }
    if (is_current() && !GameManager::PrzTp.empty()) {
        States::AddPrize.ChangeToThis();
        return;
    }
    if (goldForSocialFromLevel != 0) TryRewardForSocial();
    if (needTakeLifeForReplay) {
        // Cleared before the life is taken, so one request costs one life and not one per frame.
        needTakeLifeForReplay = false;
        if (GameManager* gm = GameManager::instance.get()) gm->ApplyLostLife();
    }
    map->CheckShowMethods();
    if (!IsStateReady()) return;
    BannersManager::RequestShowBannerFromMap();
    if (showShareWindow != SHARE_TYPE::NOTINIT) {
        // A share that comes up before the timer reaches 0 is dropped, not postponed. The type is
        // reset only after ShowShareWindow, which reads it to build the text.
        if (shareWindowTimer == 0) {
            ShowShareWindow();
            shareWindowTimer = SHARE_WINDOW_TIME;
        }
        showShareWindow = SHARE_TYPE::NOTINIT;
        return;
    }
    if (showShop) {
        showShop = false;
        // A pending upgrades window wins over the shop: the shop request is used up, and the
        // upgrades flag is handled on the next ready frame.
        if (map->shopEnabled && !showUpgradesWindow && !SpecialMap(map)) States::buy_bundles.Show(false);
        return;
    }
    if (showUpgradesWindow) {
        showUpgradesWindow = false;
        // A pending friends offer goes first. The cancelled upgrades window is remembered, and
        // UpdateOffers brings it back if the friends offer does not take place.
        if (!showFriends && !SpecialMap(map)) {
            OpenUpgradesWindow();
            return;
        }
        showUpgradesCanceledByFrends = true;
    }
    if (showLettersWindow) {
        showLettersWindow = false;
        States::root.PushState(&States::letters);
        return;
    }
    if (showTryStartLevel > 0) {
        const int level = showTryStartLevel;
        showTryStartLevel = -1;
        // When the preceding level is the last on this map, the start is skipped and the frame
        // goes on to the offers. With showTryStartLevel 31, level 30 is the one tested.
        if (!map->IsLastLevelOnMap(level - 1)) {
            TryStartLevel(level);
            return;
        }
    }
    UpdateOffers();
}

// Takes one offer per call, in the order friends, server message, like request; the later ones
// wait for another frame.
void State_SelectLevel::UpdateOffers() {
    if (showFriends) {
        showFriends = false;
        const int number = Random::Range(0, 100);
        const GamePrefs* prefs = GamePrefs::instance();
        const int percent = prefs ? prefs->SHOW_FRIENDS_WINDOW_PERCENT : 100;
        Log::Info("randomPercent=" + std::to_string(number) + ";SHOW_FRIENDS_WINDOW_PERCENT=" +
                  std::to_string(percent) + ";" + (friendWasShowed ? "True" : "False"));
        // With a percentage of 30, a draw of 12 starts the friends timer and a draw of 70 does
        // not. Once the friends window has been shown, the draw no longer matters and a cancelled
        // upgrades window gets its turn.
        if (percent >= number && !friendWasShowed)
            showFriendsTimer = prefs ? prefs->SHOW_FRIENDS_WINDOW_TIME : 1.5f;
        else if (showUpgradesCanceledByFrends)
            showUpgradesWindow = true;
    } else if (serverMessages.IsHaveMessages()) {
        serverMessages.ShowMessage();
    } else if (showAskLike) {
        showAskLike = false;
        Gui_AskToLike::ShowWindow([this](Gui_AskToLike::RESULT res) { OnAskLike(static_cast<int>(res)); });
    }
}

// --- Starting a level

bool State_SelectLevel::TryStartLevel(int level) {
    if (!is_current()) return false;
    Gui_SelectLevel* map = gui.get();
    if (!SpecialMap(map) && SpecialLevels::IsSpecial(level)) {
        ShowNotExistLevelInfo();
        return false;
    }
    if (!IsCanPlayNextThisLevel(level)) return false;
    GameManager* gm = GameManager::instance.get();
    // Additional levels, the desktop and premium editions, and numbers above the level count skip
    // the block check.
    if (!SpecialLevels::IsAdditional(level) && !Edition::DesktopOrPremium() && gm &&
        gm->IsLevelCurrentBlocked(level) && level <= gm->allLevelsCount()) {
        States::no_stars.level = level;
        States::root.PushState(&States::no_stars);
        return false;
    }
    if (!Edition::DesktopOrPremium() && gm && gm->GetCurLifesCount() <= 0) {
        GameManager::netGame = false;
        States::no_lifes.Show(false, level, true, "start");
        return false;
    }
    if (SpecialMap(map))
        StartSpecialLevel(level);
    else if (SpecialLevels::IsAdditional(level))
        ShowAddLevelInfo(level);
    else
        ShowLevelInfo(level);
    return true;
}

// Additional levels are open regardless of progress. For others the profile's current level is the
// limit: at 12, level 12 may start and 13 may not; without a profile none may.
bool State_SelectLevel::IsCanPlayNextThisLevel(int level) const {
    if (SpecialLevels::IsAdditional(level)) return true;
    Profile* p = Profile::current.get();
    return p && p->GetCurrentLevelForLevel(level) >= level;
}

// Takes over the window: it is destroyed if it lacks the expected component, otherwise pushed as a
// waiting state. The button callback holds a plain pointer to this state, which must therefore
// outlive the window.
void State_SelectLevel::OpenInfoWindow(GameObject* window, int level) {
    Gui_BaseInfoWindow* info = window->GetComponent<Gui_BaseInfoWindow>();
    if (!info) {
        Log::Error("The level's info window has no info window component");
        World::Destroy(window);
        return;
    }
    info->OnButtonClick.Add([this] { OnConfirmLevelStart(); });
    info->parentState = &States::wait_go;
    // OnConfirmLevelStart has no parameter, so the level to load is remembered here.
    transitToStart = level;
    isLevelInfoShowed = true;
    States::PushWaitGO(window);
}

void State_SelectLevel::ShowLevelInfo(int level) {
    Gui_SelectLevel* map = gui.get();
    if (!map) return;
    const LEVEL_TYPE type = map->GetLevelType(level);
    if (type != LEVEL_TYPE::DUEL) {
        GameObject* window = Resources::Instantiate(map->miniGameInfoTemplate);
        if (!window) return;
        if (Gui_MiniGameInfo* info = window->GetComponent<Gui_MiniGameInfo>()) info->Init(level, type);
        OpenInfoWindow(window, level);
        return;
    }
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->CheckValidLevelStarsAndRewards(level)) return;
    std::shared_ptr<const LevelBlob> blob;
    // Levels without a scene in the build need their blob before the window opens. If it cannot be
    // prepared, the error is reported and no window appears.
    if (!LevelNumbering::IsInBuildScene(level)) {
        blob = LevelBlobLoader::PrepareLevelBlob(level);
        if (!blob) {
            gm->OnErrorLoadExternalLevel(level);
            return;
        }
    }
    GameObject* window = Resources::Instantiate(map->levelInfoTemplate);
    if (!window) return;
    if (Gui_LevelInfo* info = window->GetComponent<Gui_LevelInfo>()) {
        info->data_levelNum = level;
        info->data_levelBlob = blob;
        // Missing star data gives thresholds of 0.
        const StarsDB::LevelStars* stars = gm->starsDB ? gm->starsDB->GetStars(level) : nullptr;
        info->data_star1Steps = stars ? stars->stepsTo1Stars : 0;
        info->data_star2Steps = stars ? stars->stepsTo2Stars : 0;
        info->data_star3Steps = stars ? stars->stepsTo3Stars : 0;
    }
    OpenInfoWindow(window, level);
}

void State_SelectLevel::ShowAddLevelInfo(int level) {
    Gui_SelectLevel* map = gui.get();
    GameObject* window = map ? Resources::Instantiate(map->addLevelInfoTemplate) : nullptr;
    if (!window) return;
    if (Gui_AddLevelInfo* info = window->GetComponent<Gui_AddLevelInfo>()) info->Init(level);
    OpenInfoWindow(window, level);
}

void State_SelectLevel::StartSpecialLevel(int level) {
    States::play_level.LoadAndPlayLevel(level);
}

// The information window's state is popped first, so that loading starts from the map and not from
// the window.
void State_SelectLevel::OnConfirmLevelStart() {
    States::root.PopState();
    States::play_level.LoadAndPlayLevel(transitToStart);
}

void State_SelectLevel::ShowNotExistLevelInfo() {
    Gui_SelectLevel* map = gui.get();
    if (!map || !Resources::HasTemplate(map->notExistLevelTemplate)) return;
    if (GameObject* window = Resources::Instantiate(map->notExistLevelTemplate)) States::PushWaitGO(window);
}

// The block status is refreshed before the start is requested, and Update then makes the attempt
// through TryStartLevel with its usual checks.
void State_SelectLevel::OnBuyLevelPass(int level) {
    if (Gui_SelectLevel* map = gui.get()) map->UpdateCurPointBlockStatus();
    showUnblockLevel = true;
    showTryStartLevel = level;
}

void State_SelectLevel::OnKeyPass() {
    if (Gui_SelectLevel* map = gui.get()) map->UpdateCurPointBlockStatus();
}

// --- Flags other states set

void State_SelectLevel::ResetShowFlags() {
    showNewStars = false;
    showShop = false;
    showUnblockLevel = false;
    lastCompletedLevel = -1;
    showTryStartLevel = -1;
    showShareWindow = SHARE_TYPE::NOTINIT;
}

bool State_SelectLevel::IsNeedAnyShow() const {
    return lastCompletedLevel > 0 || showNewStars || showShop || showUnblockLevel || showTryStartLevel > 0 ||
           showShareWindow != SHARE_TYPE::NOTINIT;
}

void State_SelectLevel::SetNeedShowNewStars(int oldStars, int newStars, int levelNum) {
    showNewStars = true;
    newStarsLevel = levelNum;
    newStarsFrom = oldStars;
    newStarsTo = newStars;
}

void State_SelectLevel::NeedShowShareWindow(SHARE_TYPE shareType, int levelNum) {
    // The first request wins: a second one is ignored until the pending share has been handled.
    if (shareType == SHARE_TYPE::NOTINIT || showShareWindow != SHARE_TYPE::NOTINIT ||
        Edition::DesktopOrPremium())
        return;
    showShareWindow = shareType;
    shareLevelNum = levelNum;
}

// Depends on the map window still existing, so it stays true while another state covers the map.
bool State_SelectLevel::IsActive() const {
    return gui.alive();
}

bool State_SelectLevel::IsStateReady() const {
    const Gui_SelectLevel* map = gui.get();
    return is_current() && map && map->IsNotBusy();
}

} // namespace bd
