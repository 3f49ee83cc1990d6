/*
 * Puts the game's class-wide state back to its starting point between tests. Some values are
 * copied at the first reset and assigned back at each one, others are set outright to a fixed
 * start, and the long-lived screen states are destroyed and built again in place. ResetGameStatics
 * does this part alone and does not call World::Reset itself; ResetStatics resets the world, the
 * scenes, the random generators and the screen first and then ends with it.
 * UseFourteenColourTunables stands apart: it registers a fresh GamePrefs with one entry per ball
 * colour, which BallWorld does after its reset.
 */
#include "tests/support/GameStatics.h"

#include "content/levels/LevelBoot.h"
#include "content/levels/LevelScenes.h"
#include "duel/DuelSpellIcon.h"
#include "duel/ai/BallFinder_VeryHard.h"
#include "duel/ai/BestBallFinder.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "duel/gui/ChatControl.h"
#include "editor/GameEditor.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/Gui_Legends.h"
#include "foundation/InputManager.h"
#include "foundation/LevelNumbering.h"
#include "foundation/LoadingProgress.h"
#include "foundation/PremiumManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SteamManager.h"
#include "foundation/Utils.h"
#include "foundation/VideoModeSupport.h"
#include "level/CausticSequencer.h"
#include "level/PlayStats.h"
#include "level/Rocket.h"
#include "level/special/BeetleSpawner.h"
#include "level/special/Candle.h"
#include "level/special/CandleLevel2.h"
#include "level/special/WispAI.h"
#include "map/hud/BonusPlanka.h"
#include "map/menus/Gui_Options.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "map/windows/Gui_RecordsPanel.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/LevelProcessor.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/BannersManager.h"
#include "profile/GUI_AskVideoBanner.h"
#include "profile/Gui_ShowVideoConfirm.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "profile/PushManager.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/miniVTSDKmanager.h"
#include "profile/shop/GuiBundle.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/Gui_ResetUpgradesConfirm.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/NestedCollapseWatcher.h"
#include "road/Train.h"
#include "road/TrainEnvironment.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/State_MainMenu.h"
#include "screens/states/State_NetCreateGame.h"
#include "screens/states/State_NetMessage.h"
#include "screens/states/State_PlayLevel.h"
#include "screens/states/State_SelectLevel.h"
#include "screens/states/State_SocialType.h"
#include "screens/states/State_VKFriendsList.h"
#include "screens/states/States.h"
#include "tests/support/Statics.h"
#include "tutorial/SceneManager.h"
#include "tutorial/TutorialBase.h"

#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace bd::test {

namespace {

// Class-wide values the tests change, as they were before the first test: each reset puts them
// back, so no test meets what an earlier one left (a frame stamp, a loaded shop table, a flag).
class StartValues {
public:
    // Reads each value once and stores a closure that writes it back. What counts as the start is
    // whatever the value is at this moment, so code that changes one of them before the first
    // reset makes its change permanent for the whole run. A class-wide value that a test changes
    // needs a line here or an explicit assignment in ResetGameStatics; otherwise it leaks into the
    // tests that follow.
    StartValues() {
        // Frame stamps and flags of the screens and the input.
        Keep(InputManager::lastCancelFrame);
        Keep(Gui_OptionsCallButton::skipSwitchFrame);
        Keep(Gui_Options::fromMapInCancel);
        Keep(Gui_Legends::show);
        Keep(Gui_WindowBase2::globalSlideInProgress);
        Keep(LoadingProgress::is_exist);
        Keep(Gui_RecordsPanel::prevLevelScore);
        Keep(Gui_RecordsPanel::processGamers);
        Keep(Gui_RecordsPanel::processPlace);
        Keep(Gui_RecordsPanel::processAllRecords);
        Keep(Gui_RecordsPanel::processGamersFlag);
        Keep(BonusPlanka::showFXFor);
        Keep(State_SocialType::byClick);
        Keep(State_NetCreateGame::startBotGame);
        Keep(State_NetCreateGame::startLoadLevel);
        Keep(State_SelectLevel::firstStart);
        Keep(State_MainMenu::firstStart);
        Keep(State_MainMenu::endOfMultiplayerGame);
        Keep(State_MainMenu::initSocialInProgress);
        Keep(State_MainMenu::startUpdateFromServer);
        Keep(State_MainMenu::checkLevelParams);
        Keep(State_MainMenu::pauseTime);
        Keep(State_VKFriendsList::friendsDelivered);
        Keep(BaseState::TraceFunction);
        Keep(State_PlayLevel::onShowResult);
        Keep(State_NetMessage::continueExit);
        Keep(TutorialBase::isActive);
        Keep(intro::SceneManager::is_finished);
        // The edition, the build's switches and the game manager's class-wide values.
        Keep(PremiumManager::PremiumValuesDictionary);
        Keep(PremiumManager::InitializedPremiumValuesDictionary);
        Keep(PremiumManager::premiumVersionForTests);
        Keep(PremiumManager::disableSocialButtonsForTests);
        Keep(PremiumManager::disableShopForTests);
        Keep(GameManager::clock);
        Keep(GameManager::saveUserInfo);
        Keep(GameManager::sendUpgrateResetAnalytic);
        Keep(GameManager::touchMode);
        Keep(GameManager::forceTouchMode);
        Keep(GameManager::forceResetProfile);
        Keep(GameManager::needShowSaveProgress);
        Keep(GameManager::netGame);
        Keep(GameManager::premiumType);
        Keep(GameManager::netPremiumType);
        Keep(LevelNumbering::downloadedLBLevelsCount);
        Keep(LevelNumbering::lbLevelsCount);
        Keep(VideoModeSupport::dpiFactor);
        Keep(GameManager::screenCursorPos);
        Keep(GameManager::PrzTp);
        Keep(GameManager::PrzTpCount);
        Keep(GamePrefs::bundle_version);
        Keep(AspectKeeper::guiMatrix);
        Keep(AspectKeeper::guiScale);
        Keep(AspectKeeper::nativeSize);
        Keep(AspectKeeper::actualNativeSize);
        Keep(AspectKeeper::nativeToWorld);
        Keep(AspectKeeper::nativeCeneterRect4_3);
        Keep(AspectKeeper::screenCeneteredRect4_3);
        // The profile, the shop's tables and the offers.
        Keep(Profile::current);
        Keep(ProfileManager::isFirstRun);
        Keep(ProfileManager::startNotice);
        Keep(ShopDB::BONUS_ADD_STEP_COUNT);
        Keep(ShopDB::BONUS_ATTACK);
        Keep(ShopDB::BONUSATTACK_UPGLEVELFACTOR);
        Keep(ShopDB::BONUS_SHIELD);
        Keep(ShopDB::BONUS_REFLECT);
        Keep(ShopDB::BONUS_POWERUP);
        Keep(ShopDB::BONUS_LIFE);
        Keep(ShopDB::BONUSLIFE_UPGLEVELFACTOR);
        Keep(ShopDB::BONUS_HP_REGEN);
        Keep(ShopDB::BONUS_BOMB_RADIUS);
        Keep(ShopDB::coinCost);
        Keep(ShopDB::coinSapphireCost);
        Keep(ShopDB::coinDiamondCost);
        Keep(ShopDB::duelDieDialogShowSeconds);
        Keep(ShopDB::DUEL_RESSURECTION_PROCENT);
        Keep(ShopDB::bonusIconNames);
        Keep(ShopDB::bonusDescLocIDs);
        Keep(ShopDB::defTables);
        Keep(ShopDB::adwancedRockets);
        Keep(ShopDB::bonusFrom);
        Keep(ShopDB::golds);
        Keep(ShopDB::intParamsArray);
        Keep(ShopDB::bonusPrices);
        Keep(ShopDB::crystals);
        Keep(ShopDB::bundles);
        Keep(ShopDB::curRegion);
        Keep(ShopDB::needSaveTables);
        Keep(ShopDB::paramsArrayUpdated);
        Keep(GuiBundle::crystalCost);
        Keep(Gui_BuyGold::waitBuying);
        Keep(Gui_BuyGold::buyCounter);
        Keep(Gui_BuyGold::dropPricePresented);
        Keep(Gui_ResetUpgradesConfirm::lastAnswer);
        Keep(Gui_GoldWasteConfirm::lastAnswer);
        Keep(Gui_ShowVideoConfirm::lastAnswer);
        Keep(GUI_AskVideoBanner::level);
        Keep(BannersManager::videoFinished);
        Keep(BannersManager::videoSkip);
        Keep(BannersManager::canShowBanner);
        Keep(BannersManager::forceShowBanner);
        Keep(BannersManager::providerUserId);
        Keep(BannersManager::bannerTime);
        Keep(BannersManager::installed);
        Keep(BannersManager::videoAvailable);
        Keep(BannersManager::interstitialAvailable);
        Keep(BannersManager::showAskVideoWindow);
        Keep(PushManager::lastIntent);
        Keep(PushManager::LastPushString);
        Keep(PushManager::record);
        Keep(miniVTSDKmanager::serverProperties);
        Keep(miniVTSDKmanager::promoItems);
        Keep(AnalyticManager::sink);
        // The level, the launcher and the duel.
        Keep(Rocket::init_wait_timer);
        Keep(Rocket::skipThisFrameUserControl);
        Keep(Rocket::check_balls);
        Keep(Rocket::disable_player_fire);
        Keep(NestedCollapseWatcher::_collapseCounter);
        Keep(WispAI::count);
        Keep(Candle::count);
        Keep(CandleLevel2::is_candle_refired);
        Keep(BestBallFinder::sweepCount);
        Keep(BestBallFinder::offset_ball);
        // The hardest bot's weights and its own predictable dice.
        Keep(BallFinder_VeryHard::ballsWeight);
        Keep(BallFinder_VeryHard::rnd);
        Keep(Train::next_id);
        Keep(BeetleSpawner::x_range);
        Keep(BeetleSpawner::fire_offset);
        Keep(DuelEnemyRocketSlide::oldBotParams);
        Keep(DuelSpellIcon::cur_icon_z_offset);
        // The network and the social network.
        Keep(RequestObject::onChoiceSocialType);
        Keep(RequestObject::hideConnectDialog);
        Keep(RequestObject::HideConnect);
        Keep(RequestObject::userInfoUids);
        Keep(RequestObject::userInfoUidTimer);
        Keep(FBHelper::loggingInFB);
        Keep(FBHelper::avatar);
        Keep(FBHelper::getFriendsDelegat);
        Keep(FBHelper::libraryLogin);
        // For this and the other instance fields the closure keeps a reference into the object
        // that instance() returns now. That object has to stay in place for the whole run; if it
        // were replaced, Restore would write into the old one.
        Keep(FBHelper::instance()->isLogged);
        Keep(FBHelper::instance()->isInit);
        Keep(FBHelper::instance()->inited);
        Keep(FBHelper::instance()->needLoginAfterInit);
        Keep(FBHelper::instance()->fbId);
        Keep(FBHelper::instance()->enemyAvatar);
        Keep(LoginManager::oldName);
        Keep(FBAlgoritm::requestFromFocus);
        Keep(FBAlgoritm::waitConnection);
        Keep(OrvanSocial::createProfileDone);
        Keep(OrvanSocial::getScores);
        Keep(OrvanSocial::showAchievements);
        Keep(SteamManager::socialId);
        Keep(RequestObject::FB_URL);
        Keep(RequestObject::AVATAR_HOSTS);
        // The settings are kept field by field here, not as whole objects, so a field added to
        // avatarHttp or avatarLimits is not restored until it gets its own line.
        Keep(RequestObject::avatarHttp.timeoutMs);
        Keep(RequestObject::avatarHttp.maxBodyBytes);
        Keep(RequestObject::avatarLimits.maxWidth);
        Keep(RequestObject::avatarLimits.maxHeight);
        Keep(RequestObject::avatarLimits.maxBytes);
        Keep(RequestObject::avatarDefault);
        Keep(LoginManager::from);
        Keep(LoginManager::socialLogged);
        Keep(Internet::inetExist);
        Keep(Internet::testingConnection);
        Keep(LevelProcessor::multiplayerUpdated);
        Keep(LevelProcessor::levelParamsVersion);
        Keep(LevelProcessor::lbLevelVersion);
        Keep(LevelProcessor::rocketLevelVersion);
        Keep(LevelProcessor::multiplayerVersion);
        Keep(LevelProcessor::levelParamsFrom);
        Keep(LevelProcessor::lbLevelFrom);
        Keep(LevelProcessor::rocketLevelFrom);
        Keep(LevelProcessor::multiplayerFrom);
        Keep(RequestObject::loadLevelId);
        Keep(RequestObject::loadLevel);
        Keep(RequestObject::loadRocketLevel);
        Keep(GameEditor::backupGameToDo);
        Keep(GameEditor::backupStarsDB);
        // The engine's quality level: it decides ball shadows and particle counts in play.
        restores_.push_back([quality = Platform::QualityLevel()] { Platform::SetQualityLevel(quality); });
    }

    // Can run any number of times: the closures assign from their copy and never change or move
    // it. They run in the order of the Keep calls, so if one value were kept twice, the later
    // entry would win.
    void Restore() const {
        for (const auto& restore : restores_)
            restore();
    }

private:
    // Captures the variable by reference and its present value by copy, so only variables that
    // live as long as the program may be passed, never a local or a temporary. For example, a
    // counter that is 0 now and 7 after a test is set back to 0. For a pointer or a shared_ptr
    // only the pointer is copied: changes a test makes inside the object it points to are not
    // undone.
    template <class T> void Keep(T& value) {
        restores_.push_back([&value, start = value] { value = start; });
    }
    // An atomic cannot be copied, so the general version would not compile for it. Overload
    // resolution prefers this more specialised one, which keeps the loaded plain value and stores
    // it back.
    template <class T> void Keep(std::atomic<T>& value) {
        restores_.push_back([&value, start = value.load()] { value = start; });
    }

    // std::function hides the differing value types, so one list can hold them all. It needs
    // copyable closures, which means a type that can only be moved cannot be kept. The quality
    // level has no variable to refer to and is added directly, through its getter and setter.
    std::vector<std::function<void()>> restores_;
};

// Builds a state afresh where it lives: the states are long-lived objects of the program, and a test
// that leaves a field set (a map scene to load, a window to show) would steer the next one.
template <class T, class... Args> void Renew(T& state, Args&&... args) {
    // The new object takes the same address, so pointers and references to the state held
    // elsewhere still lead to it. T comes from the declared type of the argument: pass the state
    // itself and not a reference to its base class, or an object of the base type would be built
    // in its place. The constructor must not throw, since the storage would then be left without a
    // living object.
    state.~T();
    new (&state) T(std::forward<Args>(args)...);
}

// The root is cleared first, while the states are still the ones the test used, and only then are
// they rebuilt one by one. A state missing from this list keeps its fields from test to test. Most
// are default-constructed; the two with a name argument must get the same name as where they are
// defined.
void RenewStates() {
    States::root.Clear();
    Renew(States::root_state, "Root");
    Renew(States::splash_screens);
    Renew(States::async_loader);
    Renew(States::main_menu);
    Renew(States::play_level);
    Renew(States::select_level);
    Renew(States::no_stars);
    Renew(States::no_lifes);
    Renew(States::buy_bonus);
    Renew(States::buy_bundles);
    Renew(States::get_upgrades);
    Renew(States::wait_go);
    Renew(States::options);
    Renew(States::videoSettings);
    Renew(States::descOptions);
    Renew(States::level_result);
    Renew(States::level_end_local_mp);
    Renew(States::local_mp_Statistic);
    Renew(States::intro);
    Renew(States::letters);
    Renew(States::key_letter);
    Renew(States::duel_start_info);
    Renew(States::net_main);
    Renew(States::net_avatar);
    Renew(States::net_gamers);
    Renew(States::net_levels);
    Renew(States::net_create_game);
    Renew(States::net_ingame_menu);
    Renew(States::net_message);
    Renew(States::net_chat);
    Renew(States::net_nosocial_message);
    Renew(States::net_new_level);
    Renew(States::duel_resurrection);
    Renew(States::message);
    Renew(States::message_dialog);
    Renew(States::discount_dialog);
    Renew(States::social_type);
    Renew(States::save_progress);
    Renew(States::server_connection);
    Renew(States::letterFriends);
    Renew(States::VKFriendsList);
    Renew(States::AddPrize);
    Renew(States::bonusSlideSelector, "BonusSlideSelector");
}

} // namespace

// The function-local static is built on the first call only, so that call records the values and
// writes the same ones back, and later calls just restore. BallWorld calls this directly when it
// is made and when it is dropped, so it has to work at any point in a test and not only between
// tests.
void ResetGameStatics() {
    // Taken at the first reset, before the first test.
    static const StartValues start;
    start.Restore();
    // Comes after Restore so that the state constructors see the starting values. The old states'
    // destructors run here too, so a kept value written by one of them would stay changed until
    // the next reset.
    RenewStates();
    // A level file a test started stands in for its level number until another file replaces it.
    LevelScenes::SetFileSource(nullptr);
    LevelBoot::SetQuitWhenOver(false);
    // From here on values are set outright and do not depend on what the first reset found. If
    // something had set BALL_SCALE to 2 before then, it would still become 1 here, while a kept
    // value would go back to 2.
    Ball::BALL_SCALE = 1;
    Ball::last_fire_player_id = 0;
    Ball::fly_balls_counter = 0;
    Ball::ResetTrajectoryColors();
    // BallWorld::Make points this at its ball manager. Cleared here, it cannot tie the balls of
    // the next world to an object of the last one.
    Ball::parent_transform.reset();
    Train::ClearStatic();
    TrainEnvironment::Reset();
    GameManager::dt = 0;
    // A BallWorld frees its SoundDB along with itself, so no instance pointer may carry over from
    // one test to the next.
    SoundDB::instance = nullptr;
    PlayStats::instance = nullptr;
    // Handlers added by one test would otherwise still be called in the next, when what they
    // captured may be gone.
    AchievementManager::OnComplete.Clear();
    DebugDraw::enabled = false;
    DebugDraw::Clear();
    Graphics::vSyncCount = 1;
    CausticSequencer::Reset();
    ChatControl::oldBotChatParams.reset();
}

// The engine-only tests have their own definition of this same function in
// tests/support/EngineStatics.cpp, so a test program can link just one of the two. A reset that
// both kinds of tests need has to be added in both places.
void ResetStatics() {
    // First, so that objects end while the values they worked with are still in place.
    World::Reset();
    // Scenes a test registered would stand in for the game's own, which register only when missing.
    SceneManager::ClearScenes();
    // The engine's random numbers from the seed they start from (engine/random/Random.cpp).
    Random::InitState(12345u);
    // A quit a test asked for (or a signal it sent) would stop the next test's frames.
    Application::ClearQuitRequest();
    // The window's size: GUI scales follow it.
    Screen::Reset();
    // The list orderings' own generator, likewise (foundation/Utils.cpp).
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(20240601u));
    // Last, so that game statics changed by the steps above, such as objects ending in
    // World::Reset, are put back as well.
    ResetGameStatics();
}

// Resources owns the tunables and the returned pointer is only borrowed: it is good until
// "GamePrefs" is unloaded, which BallWorld::Drop or another call of this function does. `dress`
// may be empty, and then the entries carry nothing but their type.
GamePrefs* UseFourteenColourTunables(const std::function<void(BallInfo&, int)>& dress) {
    auto prefs = std::make_unique<GamePrefs>();
    for (int c = 0; c < kBallColorCount; ++c) {
        auto info = std::make_shared<BallInfo>();
        // Set before `dress` runs, so the callback can read the type or replace it.
        info->type = BallColor(c);
        if (dress) dress(*info, c);
        // Appended in colour order, so the entry at index c is the one for BallColor(c).
        prefs->BALLS.push_back(std::move(info));
    }
    // Tunables from an earlier world may still be registered under this name and are dropped
    // first; pointers to them must not be used after this.
    Resources::UnloadAsset("GamePrefs");
    // The cast down is sound because the asset handed over is the GamePrefs built above.
    return static_cast<GamePrefs*>(Resources::RegisterAsset("GamePrefs", std::move(prefs)));
}

} // namespace bd::test
