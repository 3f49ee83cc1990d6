/*
 * Brings up the game's managers in a fixed order on one lasting object, then drives them frame by
 * frame. Awake runs the start-up steps and records the outcome in started_; Start and Update do
 * nothing unless it is true. Other code asks for work through flags, which Update picks up. Steps
 * run behind a guard that logs exceptions, so one failing part does not end the rest. The
 * remaining methods keep the settings, the profile with its achievement states, and the level
 * counts in step.
 */
#include "foundation/GameManager.h"

#include "editor/GameEditor.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "foundation/BuildData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GamePrefs.h"
#include "foundation/InputManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundManager.h"
#include "foundation/VideoModeSupport.h"
#include "level/LevelBlobLoader.h"
#include "level/LevelsDB.h"
#include "map/world/Gui_SelectLevel.h"
#include "net/RequestObject.h"
#include "profile/LifeMoney.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "profile/StorePurchases.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/State_SaveProgress.h"
#include "screens/states/State_SelectLevel.h"
#include "screens/states/States.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace bd {

Ref<GameManager> GameManager::instance;
float GameManager::dt = 0;
bool GameManager::touchMode = false;
// An x of kNoCursor means that there is no cursor position.
Vec2 GameManager::screenCursorPos{GameManager::kNoCursor, 0};
bool GameManager::forceTouchMode = false;
// Update clears this flag and does the reset itself, so the code that sets it does not wait for
// the work.
std::atomic<bool> GameManager::forceResetProfile{false};
// Stays set over as many frames as it takes until CheckShowProgres finds a state that is ready for
// the screen.
std::atomic<bool> GameManager::needShowSaveProgress{false};
bool GameManager::netGame = false;
std::string GameManager::premiumType;
std::string GameManager::netPremiumType;
std::vector<int32_t> GameManager::PrzTp;
std::vector<int32_t> GameManager::PrzTpCount;

namespace {

constexpr const char* kTemplate = "GameManager";
constexpr const char* kAchievementsTemplate = "AchivementManager";

// Whether the tunables record can be had; asked after a failed step, since without it the game stops.
bool TunablesMissing() {
    try {
        // The call itself is the test: a record that cannot be had shows up as an exception.
        GamePrefs::instance();
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() = default;

// RunStartUp calls this outside RunStep's guard, so an exception from the tunables must not leave
// it; it counts as logging being off.
void GameManager::DebugInfo(const std::string& message) {
    bool wanted = false;
    try {
        wanted = GamePrefs::instance()->DEBUG_ADDITIONAL_LOGS;
    } catch (const std::exception&) {
        // No tunables yet: the start-up reports that itself.
    }
    if (wanted) Log::Info(message);
}

// Only creates the object. `instance` is set by the first step of the new manager's own start-up,
// not here.
void GameManager::InitGMInstance() {
    GameObject* go = Resources::HasTemplate(kTemplate) ? Resources::Instantiate(kTemplate) : nullptr;
    if (!go) {
        Log::Error("GameManager prefab not found");
        return;
    }
    ExtensionMethods::RemoveCloneFromName(go);
    DebugInfo("Instantiate " + go->name);
}

// Turns any exception into a log line and a false result, so the caller can go on with its next
// step. The second handler catches what does not derive from std::exception, which would otherwise
// escape into the engine's callback.
bool GameManager::RunStep(const char* phase, const char* name, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(phase) + " step \"" + name + "\" failed: " + e.what(), gameObject());
    } catch (...) {
        Log::Error(std::string(phase) + " step \"" + name + "\" failed", gameObject());
    }
    return false;
}

void GameManager::Stop(const std::string& message) {
    Log::Error(message, gameObject());
    Log::Error("The game stops", gameObject());
    started_ = false;
    Application::Quit();
}

void GameManager::Awake() {
    // This assignment comes after whatever Stop wrote to started_, so RunStartUp has to return
    // false on each path that called Stop.
    started_ = RunStartUp();
    if (started_) Log::Info("GameManager started");
}

bool GameManager::RunStartUp() {
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    // A step cannot return from RunStartUp itself. The profile step sets this flag instead,
    // because it ends without an exception and RunStep therefore reports success.
    bool stop = false;
    // The order is fixed: the profile before the level counts and sound, the settings before the
    // volumes, the language before the shop tables, the states last, when every manager they use exists.
    const Step steps[] = {
        {"instance", [this] { instance = this; }},
        // The engine's tweens outlive scene loads by themselves: there is nothing to set up for them.
        {"keep across scene loads", [this] { World::DontDestroyOnLoad(gameObject()); }},
        {"video modes",
         [this] {
             // A component that is already assigned is kept; the look-up is only the fallback.
             if (!videoMode) videoMode = GetComponent<VideoModeSupport>();
             if (!videoMode) throw std::runtime_error("no video mode support on the game manager");
             videoMode->Init();
         }},
        {"ball descriptions", [this] { ballsCache = GamePrefs::instance()->BALLS; }},
        {"profile",
         [this, &stop] {
             profile_manager = std::make_unique<ProfileManager>();
             if (!Profile::current) {
                 Stop("ERROR! Profile is null!");
                 stop = true;
                 return;
             }
             // Works only once `instance` is set, as OnCurrentProfileChanged goes through it.
             NoteProfileChange();
         }},
        {"payer segment", [] { UpdateCowboys(); }},
        {"level counts",
         [this] {
             // The hooks must be in place before the first count. No map reload is allowed during
             // start-up.
             ConnectLevelNumbering();
             UpdateLevelCounts(false);
         }},
        {"sound",
         [this] {
             sound_manager = GetComponent<SoundManager>();
             if (!sound_manager) throw std::runtime_error("no sound manager on the game manager");
             sound_manager->Init();
         }},
        {"sound settings", [this] { LoadSettings(); }},
        {"volumes",
         [this] {
             if (!sound_manager) throw std::runtime_error("no sound manager");
             const GamePrefs& prefs = *GamePrefs::instance();
             // The volumes come from the tunables, while LoadSettings takes the mute switches from
             // the stored preferences.
             sound_manager->set_music_volume(prefs.MUSIC_VOLUME);
             sound_manager->set_sound_volume(prefs.SOUND_VOLUME);
         }},
        {"language",
         [this] {
             if (!locDB) locDB = Resources::LoadAsset<LocDB>("LocDB");
             if (!locDB) throw std::runtime_error("LocDB not found");
             locDB->SetCurrentLanguage();
         }},
        {"shop tables",
         [] {
             ShopDB::Init();
             ShopDB::LaodTables();
             ShopDB::InitCurRegionGroup();
         }},
        {"money panel", [this] { SetMoneyLife(false, false); }},
        {"ball speed", [] { GamePrefs::instance()->GLOBAL_BALL_SPEED_FACTOR = 1; }},
        {"editor parameters", [] { GameEditor::ClearOldLevelsParams(); }},
        {"input", [] { InputManager::Init(); }},
        {"states", [] { States::Init(); }},
        {"black-ball material",
         [this] {
             // From here on the manager holds its own copy, so changes made through this field do
             // not reach the material it was assigned.
             if (blackBallPowerMaterial) blackBallPowerMaterial = blackBallPowerMaterial->Clone();
         }},
    };
    for (const Step& s : steps) {
        DebugInfo(std::string("GameManager start-up: ") + s.name);
        // A failed step is tolerated as long as the tunables can be had. A missing LocDB, for
        // example, is logged and the shop tables still follow; without GamePrefs the first failing
        // step ends the start-up.
        if (!RunStep("Start-up", s.name, s.run) && TunablesMissing()) {
            Stop("GamePrefs not found");
            return false;
        }
        if (stop) return false;
    }
    return true;
}

void GameManager::Start() {
    if (!started_) return;
    RunStep("First", "achievements", [] {
        if (AchievementManager* am = AchievementManager::instance(); am && Profile::current)
            am->RestoreFromString(Profile::current->achiev_states);
    });
    RunStep("First", "achievement manager", [this] { InitAchivementManager(); });
    RunStep("First", "game parameters", [] { State_SelectLevel::ApplyGameParams(); });
    RunStep("First", "store", [] {
        // A backend set earlier is kept. The placeholder fills the gap so that the calls below
        // have one to work with.
        if (!Store::Backend()) Store::SetBackend(std::make_unique<NoStoreBackend>());
        StorePurchases::Connect();
        // Each listed product is given its price before the store starts.
        for (const std::string& id : ShopDB::GetProductsIDs())
            ShopDB::SetPrice(id, Store::Price(id));
        Store::Start();
    });
}

// On the platforms listed, creates the achievement manager as a child of this object and hands it
// the profile's saved states.
void GameManager::InitAchivementManager() {
    const PlatformId platform = Platform::Id();
    const bool wanted = steam() || appleTV() || platform == PlatformId::Android ||
                        platform == PlatformId::IOS || platform == PlatformId::WindowsEditor;
    if (!wanted) return;
    GameObject* go = Resources::HasTemplate(kAchievementsTemplate)
                         ? Resources::Instantiate(kAchievementsTemplate, &transform())
                         : nullptr;
    AchievementManager* am = go ? go->GetComponent<AchievementManager>() : nullptr;
    if (!am) {
        // An object that lacks the component is removed, so that it does not stay behind in the
        // scene.
        if (go) World::Destroy(go);
        Log::Error("AchivementManager prefab not found", gameObject());
        return;
    }
    // A manager that arrives switched off is switched on and initialised here; for one already on,
    // Init is not called.
    if (am->disableAchMngr) {
        am->disableAchMngr = false;
        am->Init();
    }
    // The "achievements" step in Start ran before this object existed, so the states are restored
    // again for the manager created here.
    if (Profile::current && AchievementManager::instance())
        AchievementManager::instance()->RestoreFromString(Profile::current->achiev_states);
}

void GameManager::Update() {
    if (!started_) return;
    RunStep("Frame", "state for the scene", [] {
        // Runs before the states' own update, so a state chosen for the scene is already updated
        // in this frame.
        if (States::root_state.is_current()) States::SetStateForCurrentScene();
    });
    RunStep("Frame", "touch mode", [this] { UpdateTouchMode(); });
    RunStep("Frame", "states", [] { States::root.Update(); });
    // Each request is cleared before its work, so one made during that work runs next frame.
    if (forceSaveProfile.exchange(false)) RunStep("Frame", "save profile", [] { SaveProfile(); });
    if (forceResetProfile.exchange(false))
        RunStep("Frame", "reset profile", [this] {
            if (!profile_manager) throw std::runtime_error("no profile manager");
            profile_manager->ResetProfile();
            // The reset may have put another profile object in place, and currentProfile has to
            // follow it.
            NoteProfileChange();
        });
    if (forceClearShopDB.exchange(false)) RunStep("Frame", "clear shop", [] { ShopDB::ClearPrefs(); });
    if (forceCheckLoadedLevels.exchange(false))
        RunStep("Frame", "check loaded levels", [this] { UpdateLevelCounts(true); });
    // Not taken with exchange like the others: CheckShowProgres clears the flag only when it can
    // show the screen, otherwise the request waits for a later frame.
    if (needShowSaveProgress) RunStep("Frame", "save progress", [this] { CheckShowProgres(); });
    RunStep("Frame", "shop", [] { ShopDB::Update(); });
    RunStep("Frame", "store", [] { Store::Update(); });
}

void GameManager::UpdateTouchMode() {
    touchMode = true;
    // Only the first touch moves the cursor; further fingers are ignored.
    screenCursorPos = Input::touchCount() > 0 ? Input::GetTouch(0).position : Vec2{kNoCursor, 0};
}

bool GameManager::isCursorPosValid() {
    return !touchMode || Input::touchCount() > 0;
}

void GameManager::CheckShowProgres() {
    const Gui_SelectLevel* map = States::select_level.gui.get();
    // On the level map a missing GUI counts as ready, while an existing one must not be busy. The
    // other states listed are ready as soon as they are current.
    const bool ready = (States::select_level.is_current() && (!map || map->IsNotBusy())) ||
                       States::main_menu.is_current() || States::level_result.is_current() ||
                       IsCurrentStateIsLevelInfo() || States::no_lifes.is_current() ||
                       States::no_stars.is_current();
    if (!ready) return;
    // Cleared before Show, so that a request raised while the screen opens is not lost.
    needShowSaveProgress = false;
    State_SaveProgress::Show();
}

void GameManager::OnApplicationQuit() {
    if (LocDB* db = LocDB::Instance()) db->OnApplicationQuit();
}

void GameManager::OnDestroy() {
    // A manager destroyed after another has taken over `instance` leaves that one in place.
    if (instance == this) instance.reset();
}

// --- Settings

void GameManager::LoadSettings() {
    if (!sound_manager) throw std::runtime_error("no sound manager");
    // With nothing stored the default of 0 leaves both sound and music on.
    sound_manager->set_is_sound_mute(Prefs::GetInt(SETTINGS_SOUNDMUTE, 0) != 0);
    sound_manager->set_is_music_mute(Prefs::GetInt(SETTINGS_MUSICMUTE, 0) != 0);
    ApplySavedVideoMode();
}

void GameManager::SaveVideoMode(int width, int height, bool fullScreen) {
    Prefs::SetInt(SETTINGS_SCREENWIDTH, width);
    Prefs::SetInt(SETTINGS_SCREENHEIGHT, height);
    // This key also marks that a mode was stored at all: ApplySavedVideoMode does nothing without
    // it.
    Prefs::SetInt(SETTINGS_FULLSCREEN, fullScreen ? 1 : 0);
    Prefs::Save();
}

void GameManager::ApplySavedVideoMode() {
    // Runs without a window keep their fixed size.
    if (Application::isHeadless || !Prefs::HasKey(SETTINGS_FULLSCREEN)) return;
    const int w = Prefs::GetInt(SETTINGS_SCREENWIDTH, Screen::width);
    const int h = Prefs::GetInt(SETTINGS_SCREENHEIGHT, Screen::height);
    // A damaged setting leaves the window as it opened.
    constexpr int kMin = 320, kMax = 16384;
    // Both limits are themselves allowed, and one bad side rejects the pair: 1920x200 is ignored
    // because 200 is below 320.
    if (w < kMin || h < kMin || w > kMax || h > kMax) {
        Log::Warning("Stored video mode " + std::to_string(w) + "x" + std::to_string(h) + " ignored");
        return;
    }
    Screen::SetResolution(w, h, Prefs::GetInt(SETTINGS_FULLSCREEN, 0) != 0);
}

void GameManager::SaveSettings() {
    SoundManager* sm = sound_manager.get();
    // Without a sound manager the stored switches stay as they are.
    if (!sm) return;
    Prefs::SetInt(SETTINGS_SOUNDMUTE, sm->is_sound_mute() ? 1 : 0);
    Prefs::SetInt(SETTINGS_MUSICMUTE, sm->is_music_mute() ? 1 : 0);
    Prefs::Save();
}

// --- Profile glue

void GameManager::SaveProfile() {
    GameManager* gm = instance.get();
    if (!gm) return;
    // The achievement states are copied into the profile first; done after the save below, they
    // would miss it.
    if (AchievementManager* am = AchievementManager::instance(); am && Profile::current)
        Profile::current->achiev_states = am->StoreToString();
    UpdateCowboys();
    if (gm->profile_manager) gm->profile_manager->SaveProfile();
    OnUpdateLifeMoney();
}

// Goes further than the reset requested through forceResetProfile, which neither logs out nor
// clears the achievements.
void GameManager::ResetProfile() {
    RequestObject::Logout(true);
    if (profile_manager) profile_manager->ResetProfile();
    if (AchievementManager* am = AchievementManager::instance()) am->ResetAll();
    // Comes after ResetAll, which would otherwise wipe the states just restored from a new
    // profile.
    NoteProfileChange();
}

void GameManager::NoteProfileChange() {
    // Compares pointers, so a profile changed in place does not count as a change.
    if (Profile::current != currentProfile) OnCurrentProfileChanged();
}

void GameManager::OnCurrentProfileChanged() {
    GameManager* gm = instance.get();
    if (!gm) return;
    // A null profile is remembered too, so the next call reacts only to a further change; there is
    // then nothing to restore.
    gm->currentProfile = Profile::current;
    if (AchievementManager* am = AchievementManager::instance(); am && gm->currentProfile)
        am->RestoreFromString(gm->currentProfile->achiev_states);
}

void GameManager::OnUpdateProfile() {
    OnUpdateLifeMoney();
}

bool GameManager::IsTutorialShowed(int id) const {
    if (!Profile::current) return false;
    // One bit per tutorial: id 5 gives 32. The mask keeps the shift within 0..31, so ids 32 apart
    // share a bit, as 1 and 33 do.
    const uint32_t bit = 1u << (static_cast<uint32_t>(id) & 31u);
    return (static_cast<uint32_t>(Profile::current->tutorShowedMask) & bit) != 0;
}

void GameManager::SetTutorialShowed(int id) {
    if (!Profile::current) return;
    // Worked out unsigned because id 31 uses the top bit, which makes the stored signed value
    // negative.
    const uint32_t bit = 1u << (static_cast<uint32_t>(id) & 31u);
    Profile::current->tutorShowedMask =
        static_cast<int32_t>(static_cast<uint32_t>(Profile::current->tutorShowedMask) | bit);
}

void GameManager::ResetTutorialShowed(int id) {
    if (!Profile::current) return;
    const uint32_t bit = 1u << (static_cast<uint32_t>(id) & 31u);
    // Clears this one bit and keeps the others: a mask of 10 with id 1 becomes 8.
    Profile::current->tutorShowedMask =
        static_cast<int32_t>(static_cast<uint32_t>(Profile::current->tutorShowedMask) & ~bit);
}

// --- Level counting

void GameManager::ConnectLevelNumbering() {
    levelNumbering.levelsStartIndex = levelsStartIndex();
    levelNumbering.buildInLBLevelsCount = levelsDB ? levelsDB->buildInLBCount : 0;
    // The hook captures this manager, so it must not be called once the manager is gone. It reads
    // the built-in count at each call, not the value of today's connection.
    levelNumbering.hooks.countDownloadedLevels = [this] {
        return LevelBlobLoader::CalcDownloadedLBLevelsCount(levelNumbering.buildInLBLevelsCount);
    };
    // Looks the profile up on each call, since it can be replaced. The pointer leads into that
    // profile and is valid only while it lives; without a profile it is null.
    levelNumbering.hooks.profileLevelVersions = []() -> std::vector<uint8_t>* {
        return Profile::current ? &Profile::current->lbLevelVersion : nullptr;
    };
    // Only marks the map for reloading, and only while it is the current state; at other times the
    // request is dropped.
    levelNumbering.hooks.requestMapReload = [] {
        if (States::select_level.is_current()) States::select_level.needReloadMap = true;
    };
}

// Start-up passes false, and the forceCheckLoadedLevels request passes true so that new levels can
// appear on an open map.
void GameManager::UpdateLevelCounts(bool allowReloadMap) {
    levelNumbering.UpdateLevelCounts(allowReloadMap);
}

} // namespace bd
