// The play-level state in the booted game: which scene a level number loads, the "Level_Start"
// texts, the loaded step, pausing under other screens, restarts, and the duel's start info.
#include "content/levels/ClassicLevelScene.h"
#include "content/levels/LevelScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/BaseLevel.h"
#include "level/LevelBlobLoader.h"
#include "level/StarsDB.h"
#include "net/Connector.h"
#include "profile/AnalyticManager.h"
#include "profile/LifeMoney.h"
#include "profile/Profile.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

// Boots the whole game for each test and records the parameters of the "Level_Start" events, so
// tests can check both the states and what was reported.
class PlayLevel : public ::testing::Test {
protected:
    // The level scenes are registered after the boot and before any test loads one. Level 10 is
    // set as the current level, so that low numbers such as 3 count as already reached.
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        LevelScenes::Register();
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
        p->cur_level = 10;
        // Only events whose name begins with "Level_Start" are kept, and of those only the
        // parameter text.
        AnalyticManager::sink = [this](const std::string& name, const std::string& params) {
            if (name.rfind("Level_Start", 0) == 0) starts.push_back(params);
        };
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        AnalyticManager::sink = nullptr;
        BaseState::TraceFunction = nullptr;
        Connector::instance()->gameId = 0;
        Input::SetBackend(nullptr);
    }
    // Frames until the play-level state runs a loaded level.
    static bool Loaded() {
        // The level pointer is tested before level_loaded because it can still be null while the
        // scene loads. The result is false if the limit runs out first.
        return GameRun::RunUntil(
            [] {
                const BaseLevel* level = States::play_level.level.get();
                return States::play_level.is_current() && level && level->level_loaded;
            },
            10);
    }
    // A small classic level of that number under `name`, for the numbers whose scenes the game does not ship.
    static void SmallLevelScene(int index, const std::string& name, int levelNum) {
        // The number is captured by value because the builder runs later, when the scene is loaded
        // and this call has long returned. Apart from the number the setup is that of level 1.
        SceneManager::RegisterScene(index, name, [levelNum] {
            ClassicLevelSetup setup = ClassicLevelScene::Level1();
            setup.levelNum = levelNum;
            ClassicLevelScene::Build(setup);
        });
    }

    GameRun run;
    Profile* p = nullptr;
    std::vector<std::string> starts;
};

TEST_F(PlayLevel, LoadAsyncPlayLevelChoosesTheSceneByTheNumbersClass) {
    SmallLevelScene(240, State_PlayLevel::kSpecialBlobLevelScene, 10011);
    SmallLevelScene(241, "lvAdd2", 20002);
    // Additional level 3 has a blob: the one of level 92, stored under its number.
    const auto bytes = Resources::LoadBytes(LevelBlobLoader::GetBuildInLevelPath(92));
    ASSERT_TRUE(bytes);
    Resources::RegisterBytes(LevelBlobLoader::GetBuildInLevelPath(20003), *bytes);

    struct Case {
        int level;
        std::string scene;
        // Whether the state should hold a blob between the request and the loading of the scene.
        bool blob;
    };
    const std::vector<Case> cases = {
        {3, "lv3", false},
        {135, "lv135", false},
        {95, State_PlayLevel::kBlobLevelScene, true},
        {10011, State_PlayLevel::kSpecialBlobLevelScene, false},
        {20002, "lvAdd2", false},
        {20003, State_PlayLevel::kBlobLevelScene, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Back to the root state first, so that Loaded cannot be satisfied by the level of the
        // previous case.
        States::root.ChangeState(&States::root_state);
        States::play_level.LoadAsyncPlayLevel(c.level);
        EXPECT_EQ(States::play_level.loadLevelNum, c.level);
        EXPECT_EQ(States::async_loader.next_state, &States::play_level);
        // Checked before any frame runs: the blob is fetched by the request itself and waits in
        // the state until the scene takes it.
        EXPECT_EQ(States::play_level.levelBlob != nullptr, c.blob);
        ASSERT_TRUE(Loaded()) << run.Problems();
        EXPECT_EQ(SceneManager::GetActiveSceneName(), c.scene);
        EXPECT_EQ(States::play_level.level->level_state.level_num, c.level);
        EXPECT_EQ(States::select_level.relevantLevel, c.level);
        EXPECT_EQ(States::play_level.lastPlayedLevel, c.level);
        // The blob went to the scene; the state keeps none.
        EXPECT_EQ(States::play_level.levelBlob, nullptr);
    }
    EXPECT_EQ(SceneManager::IndexOf("lv135"), 100);
    // A network number, a number of no class and a level outside the built scenes without a blob
    // load nothing.
    Resources::RegisterBytes(LevelBlobLoader::GetBuildInLevelPath(96), {});
    // 96 contrasts with 95 above, which loads from its blob. Its bytes were just registered as
    // empty, and empty bytes count as no blob.
    for (const int level : {30005, -3, 0, 96}) {
        SCOPED_TRACE(level);
        States::root.ChangeState(&States::root_state);
        States::play_level.LoadAsyncPlayLevel(level);
        EXPECT_FALSE(States::root.IsInStack(&States::async_loader));
        EXPECT_EQ(States::play_level.levelBlob, nullptr);
    }
}

TEST_F(PlayLevel, WithoutLivesAStartGoesToTheMapInstead) {
    GameManager* gm = GameManager::instance.get();
    const bool standalone = gm->buildData->standalone;
    // Lives are to limit play here, so the edition is made neither standalone nor premium. Both
    // settings are put back at the end because later tests share them.
    gm->buildData->standalone = false;
    PremiumManager::premiumVersionForTests = false;
    const Timestamp now = FileTime::Now();
    // The clock is frozen and the last life time lies 1000 hours ahead of it, so no life can come
    // back while the test runs. The assertion confirms the count of 0 before the start is tried.
    GameManager::clock = [now] { return now; };
    p->lastTime = now + std::chrono::hours(1000);
    ASSERT_EQ(gm->GetCurLifesCount(), 0);

    States::root.ChangeState(&States::root_state);
    States::play_level.LoadAndPlayLevel(3);
    // The refusal is visible at once: the loader is already headed for the map, and no start event
    // was sent.
    EXPECT_EQ(States::async_loader.next_state, &States::select_level);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(GameRun::RunUntil([] { return States::select_level.is_current(); }, 10)) << run.Problems();

    gm->buildData->standalone = standalone;
    PremiumManager::premiumVersionForTests.reset();
    GameManager::clock = nullptr;
}

TEST_F(PlayLevel, ANetworkLevelLoadsItsBlobOrItsOwnSceneWithoutTheIntro) {
    SmallLevelScene(242, "lvNet-4", 30004);
    SmallLevelScene(243, State_PlayLevel::kNetBlobLevelScene, 30005);
    // Network level 5 has a blob: the one of level 92, stored under its local blob number.
    const auto bytes = Resources::LoadBytes(LevelBlobLoader::GetBuildInLevelPath(92));
    ASSERT_TRUE(bytes);
    Resources::RegisterBytes(LevelBlobLoader::GetBuildInLevelPath(30005), *bytes);
    struct Case {
        int level;
        std::string scene;
    };
    for (const Case& c : {Case{4, "lvNet-4"}, Case{5, State_PlayLevel::kNetBlobLevelScene}}) {
        SCOPED_TRACE(c.level);
        States::root.ChangeState(&States::root_state);
        // Cleared in each round, so that the flag found set below can only come from
        // StartNetLevel.
        States::play_level.need_skip_intro = false;
        States::play_level.StartNetLevel(c.level);
        EXPECT_TRUE(States::play_level.need_skip_intro);
        // A network level is loaded under 30000 plus its own number, so 4 becomes 30004 and 5
        // becomes 30005. The blob above is stored under that same sum.
        EXPECT_EQ(States::play_level.loadLevelNum, 30000 + c.level);
        ASSERT_TRUE(Loaded()) << run.Problems();
        EXPECT_EQ(SceneManager::GetActiveSceneName(), c.scene);
    }
}

TEST_F(PlayLevel, LevelStartTellsANewLevelFromAReplayAndItsStars) {
    // Level 4 is the current level and not yet played, so its start counts as new. Level 2 lies
    // below it, so its starts count as replays.
    p->cur_level = 4;
    p->cur_level_played = false;
    States::play_level.LoadAndPlayLevel(4);
    EXPECT_TRUE(p->cur_level_played);
    ASSERT_TRUE(Loaded());
    const StarsDB::LevelStars* stars = GameManager::instance->starsDB->GetStars(2);
    ASSERT_NE(stars, nullptr);
    // Each step count is exactly the limit for its stars, which checks that the limit itself still
    // earns them: three stars report as gold, two as silver and one as bronze.
    for (const int steps : {stars->stepsTo3Stars, stars->stepsTo2Stars, stars->stepsTo1Stars}) {
        // Each call must replace the earlier result even with a worse one, or the second and third
        // replay would still report gold.
        p->SetLevelSteps(2, steps);
        States::root.ChangeState(&States::root_state);
        States::play_level.LoadAndPlayLevel(2);
        ASSERT_TRUE(Loaded());
    }
    const std::vector<std::string> expected = {
        "Level=04,Level_replay=0,Level_replay_gold=0,Level_replay_silver=0,Level_replay_bronze=0",
        "Level=0,Level_replay=02,Level_replay_gold=02,Level_replay_silver=0,Level_replay_bronze=0",
        "Level=0,Level_replay=02,Level_replay_gold=0,Level_replay_silver=02,Level_replay_bronze=0",
        "Level=0,Level_replay=02,Level_replay_gold=0,Level_replay_silver=0,Level_replay_bronze=02",
    };
    // The whole list is compared, so an extra or repeated start event fails too.
    EXPECT_EQ(starts, expected);
}

TEST_F(PlayLevel, ASceneWithoutALevelIsNotInited) {
    States::play_level.loadLevelNum = 0;
    try {
        // No level scene has been loaded at this point, so the call must throw; the line after it
        // is reached only if it does not.
        States::play_level.InitCurrentLevel();
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Level not inited!");
    }
}

TEST_F(PlayLevel, CoveringPausesOnlyOutsideAMultiplayerGameAndResumingRunsTimeAgain) {
    States::root.ChangeState(&States::root_state);
    States::play_level.LoadAsyncPlayLevel(3);
    ASSERT_TRUE(Loaded());
    States::root.PushState(&States::message);
    EXPECT_EQ(Time::timeScale, 0);
    States::root.PopState();
    EXPECT_EQ(Time::timeScale, 1);

    // A game id other than 0 marks a multiplayer game, where time must go on for the other player
    // while a screen covers the level.
    Connector::instance()->gameId = 7;
    States::root.PushState(&States::message);
    EXPECT_EQ(Time::timeScale, 1);
    // Time was never stopped in this branch, so another value is set first; otherwise a scale of 1
    // after the pop would prove nothing about resuming.
    Time::timeScale = 0.25f;
    States::root.PopState();
    EXPECT_EQ(Time::timeScale, 1);
    Connector::instance()->gameId = 0;

    // A level neither won nor both-died shows no win.
    EXPECT_FALSE(States::play_level.ShowLevelWin());
    EXPECT_FALSE(States::play_level.ShowLevelLoose());
    EXPECT_FALSE(States::root.IsInStack(&States::level_result));
}

TEST_F(PlayLevel, ARestartGoesThroughTheRootStateAndSkipsTheIntro) {
    States::root.ChangeState(&States::root_state);
    States::play_level.LoadAsyncPlayLevel(3);
    ASSERT_TRUE(Loaded());
    // The result screen now covers the level, as when a player restarts from it, and the restart
    // has to leave both states.
    States::root.ChangeState(&States::level_result);
    std::vector<std::string> trace;
    BaseState::TraceFunction = [&trace](const std::string& line) { trace.push_back(line); };
    States::play_level.RestartLevel();
    // The trace function refers to the local vector, so it is removed as soon as the restart has
    // been recorded. The loading that follows stays out of the trace.
    BaseState::TraceFunction = nullptr;
    EXPECT_TRUE(States::play_level.need_skip_intro);
    EXPECT_EQ(States::play_level.loadLevelNum, 3);
    EXPECT_EQ(States::play_level.level.get(), nullptr);
    // Gives the position of a line in the trace, or the trace's size when the line is missing.
    const auto at = [&trace](const std::string& line) {
        return std::find(trace.begin(), trace.end(), line) - trace.begin();
    };
    EXPECT_LT(at("State:<LevelResult>OnExit"), at("State:<PlayLevel>OnExit"));
    EXPECT_LT(at("State:<PlayLevel>OnExit"), at("State:<AsyncLoadScene>OnEnter"));
    // The loader's line must be present, that is, below the size. With the two checks before it,
    // this also proves that both exit lines were recorded, since they come earlier still.
    EXPECT_LT(at("State:<AsyncLoadScene>OnEnter"), static_cast<std::ptrdiff_t>(trace.size()));
    ASSERT_TRUE(Loaded());
    // The level's intro step read the flag and cleared it.
    ASSERT_TRUE(GameRun::RunUntil([] { return !States::play_level.need_skip_intro; }, 5));
    EXPECT_EQ(States::play_level.level->level_state.level_num, 3);
}

TEST_F(PlayLevel, TheDuelStartInfoShowsNothingWithoutOwnedLaunchers) {
    States::root.ChangeState(&States::root_state);
    States::play_level.LoadAsyncPlayLevel(3);
    ASSERT_TRUE(Loaded());
    // A window with no content is enough here, because the test looks only at when the window is
    // made and which state owns it.
    Resources::RegisterTemplate("Test/DuelStartInfo", [] {
        GameObject* go = GameObject::Create("Test/DuelStartInfo");
        go->AddComponent<Gui_WindowBase2>();
        return go;
    });
    // An edition that shows the money panel, shown before the duel starts.
    GameManager* gm = GameManager::instance.get();
    const bool standalone = gm->buildData->standalone;
    gm->buildData->standalone = false;
    PremiumManager::premiumVersionForTests = false;
    // Both panels are switched on first, so that finding them hidden afterwards shows that Show
    // did it.
    gm->SetMoneyLife(true, true);
    ASSERT_NE(gm->lifeMoney.get(), nullptr);
    ASSERT_TRUE(gm->lifeMoney->moneyShown);
    // Without launchers Show creates no window and leaves the level current, yet it still hides
    // the money and life panels.
    p->rockets.clear();
    States::duel_start_info.Show("Test/DuelStartInfo");
    EXPECT_TRUE(States::play_level.is_current());
    EXPECT_EQ(World::FindObjectOfType<Gui_WindowBase2>(), nullptr);
    EXPECT_FALSE(gm->lifeMoney->moneyShown);
    EXPECT_FALSE(gm->lifeMoney->lifeShown);
    gm->buildData->standalone = standalone;
    PremiumManager::premiumVersionForTests.reset();

    // One owned launcher is enough for the info to open; the entry ends with a comma.
    p->rockets = "Fire,";
    States::duel_start_info.Show("Test/DuelStartInfo");
    ASSERT_TRUE(States::duel_start_info.is_current());
    Gui_WindowBase2* window = States::duel_start_info.gui.get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentState, &States::duel_start_info);
    EXPECT_EQ(Time::timeScale, 0);
    // Destroying the window is what ends the state here: within the limit the level must be
    // current again and time running.
    World::Destroy(window->gameObject());
    ASSERT_TRUE(GameRun::RunUntil([] { return States::play_level.is_current(); }, 1));
    EXPECT_EQ(Time::timeScale, 1);
}

} // namespace
} // namespace bd
