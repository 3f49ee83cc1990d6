// The game manager's creation from its template: the order of its start-up steps, what each leaves
// behind, the failures it survives and the two that stop the game; and its first step.
#include "editor/GameEditor.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/LoadingProgress.h"
#include "foundation/LocDB.h"
#include "foundation/SoundManager.h"
#include "foundation/VideoModeSupport.h"
#include "profile/LifeMoney.h"
#include "profile/ProfileManager.h"
#include "profile/achievements/AchievementManager.h"
#include "road/BallInfo.h"
#include "tests/foundation/GameManagerFixture.h"

#include <string>
#include <vector>

namespace bd {
namespace {

using test::GameManagerTest;

// The whole list is compared with the steps read back from the log, so an added, dropped, renamed
// or swapped step fails both tests that use it. The same names stand inside the messages of failed
// steps.
const std::vector<std::string> kStartUpOrder = {
    "instance",
    "keep across scene loads",
    "video modes",
    "ball descriptions",
    "profile",
    "payer segment",
    "level counts",
    "sound",
    "sound settings",
    "volumes",
    "language",
    "shop tables",
    "money panel",
    "ball speed",
    "editor parameters",
    "input",
    "states",
    "black-ball material",
};

TEST_F(GameManagerTest, StartUpRunsItsStepsInOrderAndLeavesEachPartReady) {
    // The two switches get opposite values, so a start that mixed them up or gave both the same
    // state would show at the mute checks below.
    Prefs::SetInt("SoundMute", 1);
    Prefs::SetInt("MusicMute", 0);
    // A text that differs from the tunables' own version, so the equality checked at the end can
    // hold only if the start has written the new one.
    Prefs::SetString(GameEditor::CUR_BUNDLE_NUMBER, "an older build");
    GamePrefs* prefs = GamePrefs::instance();
    // Any value but 1 would do: the later check for 1 then proves that the start has reset the
    // factor.
    prefs->GLOBAL_BALL_SPEED_FACTOR = 3;
    std::shared_ptr<Material> templateMaterial;
    // The usual builder is wrapped to note which material the template carried before any step
    // replaced it. The shared pointer keeps that material alive, so its address cannot be reused
    // by the copy. The builder writes to a local variable and may therefore run only while this
    // test does.
    Resources::RegisterTemplate(GameManagerTemplate::kName, [&] {
        GameObject* go = GameManagerTemplate::Build();
        templateMaterial = go->GetComponent<GameManager>()->blackBallPowerMaterial;
        return go;
    });
    // Opened before the spawn, because the order of the steps is read back from the log.
    LogCapture log;

    GameManager* gm = Spawn();

    // An assertion rather than an expectation, as everything below reads through this pointer.
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(Messages(log, LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(StartUpSteps(log), kStartUpOrder);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Instantiate GameManager"));
    EXPECT_TRUE(gm->isStarted());
    EXPECT_EQ(gm->gameObject()->name, "GameManager");
    EXPECT_TRUE(gm->gameObject()->keepOnLoad());
    // Video modes: the screen is classified.
    ASSERT_TRUE(gm->videoMode);
    EXPECT_NE(gm->videoMode->screenAspectMode, SCREEN_ASPECT_MODE::NOT_INIT);
    // The ball descriptions are the tunables' own.
    ASSERT_EQ(gm->ballsCache.size(), 14u);
    // The addresses are compared, not the contents: the cache has to share the tunables' records,
    // and an equal copy would fail. The size assertion above also keeps the index 3 in range.
    EXPECT_EQ(gm->ballsCache[3].get(), prefs->BALLS[3].get());
    // The profile is loaded and recorded as current.
    EXPECT_NE(gm->profile_manager, nullptr);
    // Checked first, because two empty handles would compare equal on the next line.
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(gm->currentProfile, Profile::current);
    // The levels are counted from the build's start index: 91 scene levels and 89 blob levels.
    EXPECT_EQ(gm->levelNumbering.levelsStartIndex, 6);
    EXPECT_EQ(gm->allLevelsCount(), 180);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Count all level: 180"));
    // Sound: the manager on the object, the stored switches, the tunables' volumes.
    ASSERT_TRUE(gm->sound_manager);
    EXPECT_EQ(SoundManager::instance.get(), gm->sound_manager.get());
    EXPECT_TRUE(gm->sound_manager->is_sound_mute());
    EXPECT_FALSE(gm->sound_manager->is_music_mute());
    EXPECT_FLOAT_EQ(gm->sound_manager->music_volume(), prefs->MUSIC_VOLUME);
    EXPECT_FLOAT_EQ(gm->sound_manager->sound_volume(), prefs->SOUND_VOLUME);
    // A language is chosen.
    EXPECT_FALSE(LocDB::curLangID().empty());
    // The money and lives panels start hidden.
    ASSERT_TRUE(gm->lifeMoney);
    EXPECT_FALSE(gm->lifeMoney->moneyShown);
    EXPECT_FALSE(gm->lifeMoney->lifeShown);
    EXPECT_EQ(prefs->GLOBAL_BALL_SPEED_FACTOR, 1);
    // The editor's parameters of the older build are cleared and this build is remembered.
    EXPECT_EQ(Prefs::GetString(GameEditor::CUR_BUNDLE_NUMBER), prefs->BUNDLE_VER);
    // The black-ball material is the manager's own copy of the template's.
    ASSERT_TRUE(templateMaterial);
    ASSERT_TRUE(gm->blackBallPowerMaterial);
    // A copy needs both halves of this check: another address, so that changing it leaves the
    // template's material alone, and the same name and colour, since an unrelated material would
    // also have another address.
    EXPECT_NE(gm->blackBallPowerMaterial, templateMaterial);
    EXPECT_EQ(gm->blackBallPowerMaterial->name, templateMaterial->name);
    EXPECT_EQ(gm->blackBallPowerMaterial->color(), templateMaterial->color());
}

// Without the tunable DEBUG_ADDITIONAL_LOGS a start logs only what a player can read: the
// window's size, that a first start makes a new profile, and that the game started.
TEST_F(GameManagerTest, APlainStartLogsAFewReadableLines) {
    GamePrefs::instance()->DEBUG_ADDITIONAL_LOGS = false;
    LogCapture log;
    ASSERT_NE(Spawn(), nullptr);
    // The list is compared as a whole, so one more Info line fails the test. The expected size is
    // put together after the start has run; a screen of 1024 by 768 would give "Resolution:
    // 1024x768".
    EXPECT_EQ(Messages(log, LogLevel::Info),
              (std::vector<std::string>{
                  "Resolution: " + std::to_string(Screen::width) + "x" + std::to_string(Screen::height),
                  "Profile: the store holds no profile; a new one is made", "GameManager started"}));
}

// Parts held as objects are checked for null, parts held as path text by asking for a template
// under that path. A wrong path is still a valid string and would otherwise show only when
// something is made from it.
TEST_F(GameManagerTest, TheTemplateCarriesEveryReference) {
    GameManager* gm = Spawn();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->buildData);
    EXPECT_TRUE(gm->locDB);
    EXPECT_TRUE(gm->videoMode);
    EXPECT_TRUE(gm->lifeMoney);
    EXPECT_EQ(gm->loadingProgress, "loadingProgress");
    EXPECT_TRUE(Resources::HasTemplate(gm->loadingProgress));
    ASSERT_NE(gm->gameSkin, nullptr);
    for (const char* style : {"LevelHeaderFone", "LevelHeaderProgressFill"}) {
        const GUIStyle* st = gm->gameSkin->FindStyle(style);
        // Ends the test at a missing style, because the next line reads its background.
        ASSERT_NE(st, nullptr) << style;
        EXPECT_NE(st->normal.background, nullptr) << style;
    }
    EXPECT_NE(gm->foneTexture, nullptr);
    for (const std::string& path : {gm->ballTemplate, gm->blobShadow, gm->spriteShadow})
        EXPECT_TRUE(Resources::HasTemplate(path)) << path;
    // The count comes first, since the loop below would pass without checking anything if the list
    // were empty.
    ASSERT_EQ(gm->bonusMeshes.size(), 5u);
    for (const std::string& path : gm->bonusMeshes)
        EXPECT_TRUE(Resources::HasTemplate(path)) << path;
    for (const auto& info : gm->ballsCache)
        EXPECT_TRUE(Resources::HasTemplate(info->mesh)) << info->mesh;
    EXPECT_NE(gm->blackBallPowerMaterial, nullptr);
    // The comparison is strict, so a pair of equal values fails as well.
    EXPECT_LT(gm->autoCatchCoinsPause.x, gm->autoCatchCoinsPause.y);
}

TEST_F(GameManagerTest, ASecondSpawnerOnlyRemovesItself) {
    GameManager* first = Spawn();
    ASSERT_NE(first, nullptr);
    // Opened after the first spawn, so the "Instantiate" line of the first manager is not caught
    // and its absence below speaks for the second spawner alone.
    LogCapture log;
    // Held through a handle that can still be asked whether the object lives after it is gone; a
    // plain pointer could not.
    const Ref<GameObject> second(GameObject::Create("GameManagerSpawner"));
    second->AddComponent<GameManagerSpawner>();
    Engine::StepFrame();
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(GameManager::instance.get(), first);
    // Counts the managers in the world itself, which would also find a second one that never
    // became the instance.
    EXPECT_EQ(World::FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Instantiate"));
}

// A scene with its own listener, as every scene of the game has; its name makes it a main menu.
void RegisterElsewhere() {
    // Both tests that call this load the scene by the index 78, so the number here and there must
    // stay the same.
    SceneManager::RegisterScene(78, "MainMenuElsewhere",
                                [] { GameObject::Create("Camera")->AddComponent<AudioListener>(); });
}

TEST_F(GameManagerTest, SceneLoadsKeepTheGameManager) {
    RegisterElsewhere();
    GameManager* gm = Spawn();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(SceneManager::LoadSceneNow(78));
    // A whole frame passes before the checks, so a manager dropped only in the frame after the
    // load would be noticed too.
    Engine::StepFrame();
    EXPECT_EQ(GameManager::instance.get(), gm);
    EXPECT_TRUE(gm->isStarted());
}

TEST_F(GameManagerTest, TheLoadingScreenTemplateRunsASceneLoadAndRemovesItself) {
    RegisterElsewhere();
    GameManager* gm = Spawn();
    ASSERT_NE(gm, nullptr);
    // Opened after the spawn, so the counts of errors and warnings below cover only the loading
    // screen's work.
    LogCapture log;
    GameObject* go = Resources::Instantiate(gm->loadingProgress);
    ASSERT_NE(go, nullptr);
    // The screen has to outlive the change of scene that it carries out itself.
    World::DontDestroyOnLoad(go);
    auto* screen = go->GetComponent<LoadingProgress>();
    ASSERT_NE(screen, nullptr);
    screen->Init(78, "");
    int frames = 0;
    // The limit of 600 frames turns a load that never ends into a failed check instead of a
    // hanging test. The active scene is checked as well, which tells a finished load from one that
    // never began.
    while (LoadingProgress::is_exist && frames < 600) {
        Engine::StepFrame();
        ++frames;
    }
    EXPECT_FALSE(LoadingProgress::is_exist);
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 78);
    EXPECT_EQ(GameManager::instance.get(), gm);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(GameManagerTest, AMissingTemplateIsLoggedAndNothingIsMade) {
    // The cast gives the lambda the return type GameObject*; a bare nullptr would make it
    // std::nullptr_t.
    Resources::RegisterTemplate(GameManagerTemplate::kName, [] { return static_cast<GameObject*>(nullptr); });
    LogCapture log;
    EXPECT_EQ(Spawn(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameManager prefab not found"));
    // Without a template there is no manager, yet no quit is requested, unlike in the test of the
    // missing tunables.
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(GameManagerTest, AFailingStepIsLoggedAndTheOthersStillRun) {
    // A template without its sound manager: the three sound steps fail, the rest run.
    Resources::RegisterTemplate(GameManagerTemplate::kName, [] {
        GameObject* go = GameManagerTemplate::Build();
        // Removed while the template is being built, so the component is gone before the first
        // step looks for it.
        World::Destroy(go->GetComponent<SoundManager>());
        return go;
    });
    LogCapture log;
    GameManager* gm = Spawn();
    ASSERT_NE(gm, nullptr);
    // The full list is expected although three steps fail: a step's name is logged whether or not
    // it succeeds.
    EXPECT_EQ(StartUpSteps(log), kStartUpOrder);
    std::vector<std::string> errors = Messages(log, LogLevel::Error);
    // Keeps the three indexed reads below in range, and shows that no later step failed in
    // consequence.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Start-up step \"sound\" failed: no sound manager on the game manager");
    EXPECT_EQ(errors[1], "Start-up step \"sound settings\" failed: no sound manager");
    EXPECT_EQ(errors[2], "Start-up step \"volumes\" failed: no sound manager");
    EXPECT_TRUE(gm->isStarted());
    EXPECT_FALSE(Application::IsQuitRequested());
    // The language and the ball speed are set by steps that come after the failed ones, so their
    // results prove that the start went on.
    EXPECT_FALSE(LocDB::curLangID().empty());
    EXPECT_EQ(GamePrefs::instance()->GLOBAL_BALL_SPEED_FACTOR, 1);
    // The frames run too.
    gm->forceSaveProfile = true;
    // A running manager clears the flag in its frame, which makes the flag a sign that the frame
    // did its work. The test of the missing tunables uses it the other way round.
    Engine::StepFrame();
    EXPECT_FALSE(gm->forceSaveProfile);
}

TEST_F(GameManagerTest, MissingTunablesStopTheGame) {
    test::TempDir emptyAssets;
    const std::string assets = Resources::AssetsRoot();
    Resources::RegisterTemplate(GameManagerTemplate::kName, [assets, &emptyAssets] {
        GameObject* go = GameManagerTemplate::Build();
        // The record goes missing once the template's own tables are read.
        Resources::AssetsRoot() = emptyAssets.path.string();
        // Changing the folder is not enough: a record that is already loaded would still be served
        // from the cache.
        Resources::UnloadAsset("GamePrefs");
        return go;
    });
    LogCapture log;
    GameManager* gm = Spawn();
    // Put back before the first assertion, because a failed ASSERT leaves the test at once and
    // later tests would then look for their assets in a deleted folder.
    Resources::AssetsRoot() = assets;

    ASSERT_NE(gm, nullptr);
    // The manager object exists all the same; only its start was broken off.
    EXPECT_FALSE(gm->isStarted());
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GamePrefs not found"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The game stops"));
    // Nothing after the first step that needs the tunables ran.
    EXPECT_TRUE(gm->ballsCache.empty());
    EXPECT_FALSE(Profile::current);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "GameManager started"));
    // Its frames do nothing.
    gm->forceSaveProfile = true;
    Engine::StepFrame();
    EXPECT_TRUE(gm->forceSaveProfile);
}

TEST_F(GameManagerTest, NoAchievementManagerOnThisDesktopBuild) {
    ASSERT_NE(Spawn(), nullptr);
    // The achievement manager is made in the first frame and not during the spawn, so without this
    // step the null below would prove nothing.
    Engine::StepFrame();
    EXPECT_EQ(AchievementManager::instance(), nullptr);
}

TEST_F(GameManagerTest, FirstStepMakesTheAchievementManagerOnPlatformsThatHaveOne) {
    Platform::SetId(PlatformId::Android);
    LogCapture log;
    GameManager* gm = Spawn();
    ASSERT_NE(gm, nullptr);
    // Null right after the spawn and present one frame later: this pins the creation to the first
    // step.
    EXPECT_EQ(AchievementManager::instance(), nullptr);
    Engine::StepFrame();
    AchievementManager* am = AchievementManager::instance();
    ASSERT_NE(am, nullptr);
    EXPECT_EQ(am->transform().parent(), &gm->transform());
    EXPECT_EQ(Messages(log, LogLevel::Error), std::vector<std::string>{});
}

TEST_F(GameManagerTest, FirstStepLogsAMissingAchievementTemplateAndGoesOn) {
    Platform::SetId(PlatformId::IOS);
    // The template is found and builds an object, but one without an achievement manager. That
    // case is reported with the same "not found" message.
    Resources::RegisterTemplate(GameManagerTemplate::kAchievements,
                                [] { return GameObject::Create("Empty"); });
    LogCapture log;
    GameManager* gm = Spawn();
    ASSERT_NE(gm, nullptr);
    Engine::StepFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AchivementManager prefab not found"));
    EXPECT_EQ(AchievementManager::instance(), nullptr);
    EXPECT_TRUE(gm->isStarted());
}

TEST_F(GameManagerTest, DestroyingTheGameManagerClearsTheInstance) {
    GameManager* gm = Spawn();
    ASSERT_NE(gm, nullptr);
    World::Destroy(gm->gameObject());
    // The check waits for a frame, so that the destruction has taken effect. The pointer gm must
    // not be used from here on.
    Engine::StepFrame();
    EXPECT_FALSE(GameManager::instance);
}

} // namespace
} // namespace bd
