/*
 * Drives a level through its life, from creation through the intro, play and outro to the close,
 * and checks the order of what happens. StepLevel writes the calls it gets from the base into
 * `steps`, the fixture writes the raised LogicEvents into `events`, and the tests compare both
 * lists with the expected ones. The tests advance the game by stepping the World themselves, so
 * waits can be counted in frames. Profile, States, Connector and other values outside the level
 * are shared by all tests, which is why the fixture sets them up and puts them back.
 */
#include "level/BaseLevel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "level/PlayStats.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/RotateRocket.h"
#include "net/Connector.h"
#include "net/Internet.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "screens/states/States.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// A level kind that writes down the steps the base runs, with the game time of each outro window.
class StepLevel final : public BaseLevel {
    BD_TYPE(StepLevel, BaseLevel)

public:
    std::vector<std::string> steps;
    // Stays at -1 until the win window step runs; the tests subtract the time of the finish from
    // it to measure the outro's pauses.
    float winDlgTime = -1;
    // Frames are counted here and kept out of `steps`, where they would bury the order of the
    // other calls.
    int updates = 0;

    void OnLevelLoaded() override { steps.push_back("loaded"); }
    void OnUpdate() override { ++updates; }
    void OnRelease() override { steps.push_back("release"); }
    // Records first and then calls the base, as do the overrides below that hand over to it, so a
    // step is listed even when the base goes on to refuse the call.
    void OnPaused(bool pause) override {
        steps.push_back(pause ? "pause" : "resume");
        BaseLevel::OnPaused(pause);
    }
    void OnLevelStartPlay() override {
        steps.push_back("start");
        BaseLevel::OnLevelStartPlay();
    }
    void OnLevelEndPlay() override {
        steps.push_back("end");
        BaseLevel::OnLevelEndPlay();
    }
    // Awaiting the base's routine keeps this one open until that has finished, so the steps that
    // follow in the outro still wait for it.
    Routine Cor_OnLevelEnd() override {
        steps.push_back("level-end");
        co_await BaseLevel::Cor_OnLevelEnd();
    }
    Routine Cor_ShowWinDlg() override {
        steps.push_back("win-window");
        winDlgTime = Time::time;
        co_await BaseLevel::Cor_ShowWinDlg();
    }
    Routine Cor_ShowFinalComicsDialogs() override {
        steps.push_back("comics");
        co_await BaseLevel::Cor_ShowFinalComicsDialogs();
    }
    Routine Cor_ShowLooseDialog() override {
        steps.push_back("lose-window");
        co_await BaseLevel::Cor_ShowLooseDialog();
    }
    // Only recorded: the base is not called, so this does not end the level.
    void ForceWin() override { steps.push_back("force-win"); }
};

using Steps = std::vector<std::string>;
using Result = LevelState::Result;

class LevelLifeCycle : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f; // exact in binary, so game times compare exactly

    void SetUp() override {
        // A level made without a profile logs an error and asks the game to quit, so the profile
        // has to be there before MakeLevel().
        Profile::current = std::make_shared<Profile>();
        // All three subscriptions append to the same list, so it shows the order between different
        // events as well.
        startSub = LogicEvents::OnLevelStartPlay.Add([this] { events.push_back("start-play"); });
        endSub = LogicEvents::OnLevelEndPlay.Add([this] { events.push_back("end-play"); });
        guiSub = LogicEvents::OnLevelGuiVisibility.Add(
            [this](bool visible) { events.push_back(visible ? "gui-shown" : "gui-hidden"); });
    }
    // These values outlive the level. A gameId left at 9, for instance, would make the next test's
    // level run as part of a multiplayer game.
    void TearDown() override {
        Profile::current.reset();
        States::play_level.need_skip_intro = false;
        States::net_create_game.winType = 0;
        Connector::instance()->gameId = 0;
        Connector::instance()->enemyRocket.reset();
        Internet::inetExist = false;
        Application::ClearQuitRequest();
        Cursor::visible = true;
    }

    // A launcher and its manager, then the level, as a level scene holds them.
    StepLevel* MakeLevel(bool withRocket = true) {
        if (withRocket) {
            rocket = GameObject::Create("PlayerRocket")->AddComponent<RotateRocket>();
            GameObject::Create("Rockets")->AddComponent<RocketManager>();
        }
        StepLevel* made = GameObject::Create("Level")->AddComponent<StepLevel>();
        // NamesItselfForTheLog looks for this 7 in the level's name.
        made->level_state.level_num = 7;
        return made;
    }
    // Four frames make one second of game time at a time scale of 1.
    void Frame() { World::Get().Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Steps frames until `done` or the frame limit.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 200) {
        // The condition is tested before each frame, so no frame runs once it holds. The default
        // limit of 200 frames is 50 seconds of game time, far more than an outro needs.
        for (int i = 0; i < maxFrames && !done(); ++i)
            Frame();
        return done();
    }
    // Creation, first frame, the play-level state's loaded call, and the intro to the start of play.
    StepLevel* StartPlaying(bool withRocket = true) {
        StepLevel* made = MakeLevel(withRocket);
        Frame();
        made->OnLoaded();
        // EXPECT and not ASSERT, because the fatal checks of GoogleTest work only in functions
        // that return void.
        EXPECT_TRUE(RunUntil([made] { return made->startLevelGuard; }));
        return made;
    }

    Steps events;
    // Not owned: the launcher belongs to the scene. It is null until MakeLevel() runs with a
    // rocket, and after a World::Reset() it must be set that way again before use.
    Rocket* rocket = nullptr;
    EventSubscription startSub, endSub, guiSub;
};

TEST_F(LevelLifeCycle, AWinRunsTheOutroThroughTheWindowsToTheClose) {
    StepLevel* level = MakeLevel();
    // The level is current as soon as it is created, before its first frame.
    EXPECT_EQ(BaseLevel::instance.get(), level);
    EXPECT_EQ(PlayStats::instance, level->play_stats.get());
    Frame(); // first frame: GUI hidden
    EXPECT_TRUE(level->IsGuiHidden());

    level->OnLoaded();
    EXPECT_TRUE(level->level_loaded);
    EXPECT_TRUE(level->IsSequenceInProgress()); // the intro runs
    ASSERT_TRUE(RunUntil([level] { return level->startLevelGuard; }));
    EXPECT_FALSE(level->IsSequenceInProgress());
    EXPECT_FALSE(level->IsGuiHidden());

    level->FinishLevel(Result::WIN);
    EXPECT_TRUE(level->IsLevelWin());
    EXPECT_TRUE(level->levelWasEnding);
    ASSERT_TRUE(RunUntil([level] { return level->IsReadyToClose(); }));

    // The outro runs the same steps for each result, so "lose-window" is listed after a win too
    // and says nothing about how the level ended.
    EXPECT_EQ(level->steps,
              (Steps{"loaded", "start", "end", "level-end", "win-window", "comics", "lose-window"}));
    // Play is announced before the GUI appears, and its end before the GUI goes.
    EXPECT_EQ(events, (Steps{"gui-hidden", "start-play", "gui-shown", "end-play", "gui-hidden"}));
    EXPECT_EQ(level->level_state.result, Result::WIN);
    EXPECT_FALSE(level->IsSequenceInProgress());
    EXPECT_TRUE(rocket->disabled); // the outro disables the launchers
    EXPECT_TRUE(Cursor::visible);
}

TEST_F(LevelLifeCycle, TheFirstResultWinsAndRunsTheOnlyOutro) {
    StepLevel* level = StartPlaying();
    // NONE is no result: the level plays on and no outro starts.
    level->FinishLevel(Result::NONE);
    EXPECT_FALSE(level->IsLevelEnded());
    EXPECT_FALSE(level->levelWasEnding);

    level->FinishLevel(Result::WIN);
    // Lets the outro get under way before the competing results arrive.
    Frame();
    level->FinishLevel(Result::LOOSE);
    level->FinishLevel(Result::BOTH_DIED);
    ASSERT_TRUE(RunUntil([level] { return level->IsReadyToClose(); }));
    level->FinishLevel(Result::LOOSE);
    // Five seconds, longer than an outro's pauses, so a second outro would have had time to add
    // its steps.
    Frames(20);

    EXPECT_EQ(level->level_state.result, Result::WIN);
    EXPECT_EQ(level->steps,
              (Steps{"loaded", "start", "end", "level-end", "win-window", "comics", "lose-window"}));
}

TEST_F(LevelLifeCycle, TheOutroPausesFollowTheResult) {
    // A win reaches the window after 1 + 0.25 + 1 = 2.25 seconds or 9 frames, a loss after 1 +
    // 0.25 + 2 = 3.25 seconds or 13 frames.
    const struct {
        Result result;
        float windowAfter; // game time from the finish to the win window step
    } cases[] = {
        // finishLevelTimeOut 1, one frame, then endLevelOutroPause 1 or looseLevelOutroPause 2.
        {Result::WIN, 1 + kFrame + 1},
        {Result::BOTH_DIED, 1 + kFrame + 1},
        {Result::LOOSE, 1 + kFrame + 2},
    };
    for (const auto& c : cases) {
        // Clears the previous case's level first, since a level refuses to start beside another
        // one.
        World::Reset();
        StepLevel* level = StartPlaying();
        // The intro has already used up game time, so only the difference from this moment is
        // meaningful.
        const float finishedAt = Time::time;
        level->FinishLevel(c.result);
        ASSERT_TRUE(RunUntil([level] { return level->IsReadyToClose(); }));
        EXPECT_FLOAT_EQ(level->winDlgTime - finishedAt, c.windowAfter) << static_cast<int>(c.result);
        EXPECT_EQ(level->level_state.result, c.result);
        EXPECT_EQ(level->IsLevelLoose(), c.result == Result::LOOSE);
        EXPECT_EQ(level->IsLevelBothDied(), c.result == Result::BOTH_DIED);
    }
}

TEST_F(LevelLifeCycle, TheOutroWaitsWhileGameTimeStands) {
    StepLevel* level = StartPlaying();
    level->FinishLevel(Result::LOOSE);
    Time::timeScale = 0;
    // Ten seconds' worth of frames at normal speed, but with the scale at 0 no game time passes.
    // The outro therefore stays in its first pause, after "end" and before "level-end".
    Frames(40);
    EXPECT_EQ(level->steps.back(), "end");
    Time::timeScale = 1;
    ASSERT_TRUE(RunUntil([level] { return level->IsReadyToClose(); }));
    EXPECT_EQ(level->steps.back(), "lose-window");
}

TEST_F(LevelLifeCycle, PauseStopsTheTimeStepAndTheLauncherUntilResumed) {
    StepLevel* level = StartPlaying();
    // Makes the cursor follow the pause: shown while paused, hidden again on resuming.
    level->hideMouseCursor = true;
    Time::timeScale = 0; // the play-level state stops game time first
    const float step = GameManager::dt;
    // A step that was 0 already would make the checks for 0 below meaningless.
    ASSERT_GT(step, 0);
    // The launcher and the cursor change within this call, while the time step drops to 0 only
    // with the next frame.
    level->OnChangePause(true);
    EXPECT_FLOAT_EQ(GameManager::dt, step); // the pausing frame keeps its step
    EXPECT_TRUE(rocket->disabled);
    EXPECT_TRUE(Cursor::visible);
    Frame();
    EXPECT_FLOAT_EQ(GameManager::dt, 0);
    Time::timeScale = 1; // the level's step stays 0 while paused, whatever the time scale
    Frame();
    EXPECT_FLOAT_EQ(GameManager::dt, 0);

    Time::timeScale = 1;
    level->OnChangePause(false);
    EXPECT_FALSE(rocket->disabled);
    EXPECT_FALSE(Cursor::visible);
    EXPECT_FALSE(level->IsGuiHidden());
    Frame();
    EXPECT_FLOAT_EQ(GameManager::dt, 0.1f); // the frame of 0.25 s, capped
    EXPECT_EQ(level->steps, (Steps{"loaded", "start", "pause", "resume"}));
}

TEST_F(LevelLifeCycle, PausingDuringTheIntroOrTheOutroChangesNothing) {
    StepLevel* level = MakeLevel();
    Frame();
    level->OnLoaded();
    level->OnChangePause(true); // the intro runs
    ASSERT_TRUE(RunUntil([level] { return level->startLevelGuard; }));
    level->FinishLevel(Result::WIN);
    level->OnChangePause(true); // the outro runs
    // A resume with no accepted pause before it is dropped too, so neither call reaches
    // OnPaused().
    level->OnChangePause(false);
    ASSERT_TRUE(RunUntil([level] { return level->IsReadyToClose(); }));
    for (const std::string& s : level->steps) {
        EXPECT_NE(s, "pause");
        EXPECT_NE(s, "resume");
    }
}

TEST_F(LevelLifeCycle, ResumingAfterTheEndKeepsThePlayersLauncherDisabled) {
    StepLevel* level = StartPlaying();
    // Sets the result and makes the level ready to close at once, with no frame in between.
    level->ForceLoose();
    EXPECT_TRUE(level->IsReadyToClose());
    EXPECT_EQ(level->level_state.result, Result::LOOSE);
    level->OnChangePause(true);
    level->OnChangePause(false);
    // During play a resume enables the launcher again; once the level has a result it must stay
    // disabled.
    EXPECT_TRUE(rocket->disabled);
    // A forced loss closes the level without an outro.
    Frames(40);
    // The pause and the resume were still passed on after the end; what is missing are the outro's
    // steps, beginning with "end".
    EXPECT_EQ(level->steps, (Steps{"loaded", "start", "pause", "resume"}));
}

TEST_F(LevelLifeCycle, ANetworkEndOverwritesTheResultButNeverStartsASecondOutro) {
    StepLevel* level = StartPlaying();
    level->FinishLevel(Result::WIN);
    Frames(2);
    // 1 stands for a loss, as the table in the next test shows.
    States::net_create_game.winType = 1;
    level->MultiplayerLevelEnd();
    // The network's verdict replaces the win at once, where a second FinishLevel() would have been
    // ignored.
    EXPECT_EQ(level->level_state.result, Result::LOOSE);
    ASSERT_TRUE(RunUntil([level] { return level->IsReadyToClose(); }));
    EXPECT_EQ(level->steps,
              (Steps{"loaded", "start", "end", "level-end", "win-window", "comics", "lose-window"}));
    EXPECT_EQ(level->level_state.result, Result::LOOSE);
}

TEST_F(LevelLifeCycle, ANetworkEndOfAPlayingLevelStartsTheOutroWithItsVerdict) {
    // 0 is a win and 1 a loss, while 2 and 5 both end as BOTH_DIED.
    const struct {
        int winType;
        Result result;
    } cases[] = {{0, Result::WIN}, {1, Result::LOOSE}, {2, Result::BOTH_DIED}, {5, Result::BOTH_DIED}};
    for (const auto& c : cases) {
        World::Reset();
        StepLevel* level = StartPlaying();
        States::net_create_game.winType = c.winType;
        level->MultiplayerLevelEnd();
        EXPECT_EQ(level->level_state.result, c.result) << c.winType;
        ASSERT_TRUE(RunUntil([level] { return level->IsReadyToClose(); }));
        // "loaded" and "start" plus the five steps of a single outro.
        EXPECT_EQ(level->steps.size(), 7u) << c.winType;
    }
}

TEST_F(LevelLifeCycle, RestartingMakesAFreshLevelThatSkipsItsIntro) {
    StepLevel* first = StartPlaying();
    first->FinishLevel(Result::LOOSE);
    // Stops 0.75 seconds into the outro, inside its first pause of one second, so the restart cuts
    // off a routine that is still waiting.
    Frames(3);
    // The lose window's restart: the play-level state asks to skip the intro and reloads the scene.
    States::play_level.need_skip_intro = true;
    World::Get().DestroySceneObjects();
    // The old level has to give up its place before the next one is made.
    EXPECT_FALSE(BaseLevel::instance.alive());
    EXPECT_EQ(PlayStats::instance, nullptr);

    StepLevel* second = StartPlaying();
    EXPECT_EQ(BaseLevel::instance.get(), second);
    // The level takes the request back itself; left set, it would skip the intro of later starts
    // too.
    EXPECT_FALSE(States::play_level.need_skip_intro);
    EXPECT_EQ(second->level_state.result, Result::NONE);
    EXPECT_EQ(second->steps, (Steps{"loaded", "start"}));
    // The first level's outro went with it.
    EXPECT_EQ(events, (Steps{"gui-hidden", "start-play", "gui-shown", "end-play", "gui-hidden", "start-play",
                             "gui-shown"}));
    second->FinishLevel(Result::WIN);
    ASSERT_TRUE(RunUntil([second] { return second->IsReadyToClose(); }));
    EXPECT_EQ(second->level_state.result, Result::WIN);
}

TEST_F(LevelLifeCycle, ExitingMidPlayReleasesTheLevelWithoutAnOutro) {
    StepLevel* level = StartPlaying();
    // Shows that the level was listening, so that the zero after its destruction proves it let go.
    ASSERT_EQ(LogicEvents::OnBallCatch.ListenerCount(), 1);
    World::Destroy(level->gameObject());
    // Gives the requested destruction a frame to be carried out before the checks.
    Frame();
    EXPECT_FALSE(BaseLevel::instance.alive());
    EXPECT_EQ(PlayStats::instance, nullptr);
    EXPECT_EQ(LogicEvents::OnBallCatch.ListenerCount(), 0);
    EXPECT_EQ(LogicEvents::OnCollapseBallsBegin.ListenerCount(), 0);
    EXPECT_EQ(LogicEvents::OnRequestFireFromClick.ListenerCount(), 0);
    // Leaving raises neither "end-play" nor "gui-hidden"; those belong to a level that ends.
    EXPECT_EQ(events, (Steps{"gui-hidden", "start-play", "gui-shown"}));
}

TEST_F(LevelLifeCycle, ExitingDuringTheOutroStopsIt) {
    StepLevel* level = StartPlaying();
    level->FinishLevel(Result::WIN);
    // Half a second, so the outro is still in its first pause when the level is destroyed.
    Frames(2);
    World::Destroy(level->gameObject());
    // 7.5 seconds, in which an outro that had survived would have hidden the GUI and added one
    // more event.
    Frames(30);
    EXPECT_FALSE(BaseLevel::instance.alive());
    EXPECT_EQ(events, (Steps{"gui-hidden", "start-play", "gui-shown", "end-play"}));
}

TEST_F(LevelLifeCycle, LosingFocusLeavesPlayAloneAndRegainingItReleasesTheConnection) {
    StepLevel* level = StartPlaying();
    Connector* net = Connector::instance();
    net->enemyRocket = "EnemyRocket_Test";
    Internet::inetExist = true;

    Application::SetFocus(false);
    EXPECT_EQ(net->enemyRocket, "EnemyRocket_Test");
    EXPECT_EQ(level->level_state.result, Result::NONE);
    EXPECT_FALSE(level->IsSequenceInProgress());

    Application::SetFocus(true);
    // Regaining the focus clears the opponent's rocket, which is how the test sees that the
    // connection was released; losing it left the value alone.
    EXPECT_FALSE(net->enemyRocket.has_value());

    // Inside a multiplayer game the connection is kept.
    net->enemyRocket = "EnemyRocket_Test";
    // A gameId other than 0 marks a running multiplayer game.
    net->gameId = 3;
    Application::SetFocus(false);
    Application::SetFocus(true);
    EXPECT_EQ(net->enemyRocket, "EnemyRocket_Test");
    EXPECT_EQ(level->steps, (Steps{"loaded", "start"}));
}

TEST_F(LevelLifeCycle, TheFrameCapsTheTimeStepButNotTheLevelTimers) {
    StepLevel* level = StartPlaying();
    // Lies above the frames stepped here, so the 0.1 seen below comes from the level's own cap and
    // not from the engine's limit.
    Time::maximumDeltaTime = 1;
    // Outside the play-level state and a multiplayer game only the time step is set.
    level->cur_progress = 1;
    World::Get().Step(0.25f);
    EXPECT_FLOAT_EQ(GameManager::dt, 0.1f);
    EXPECT_EQ(level->updates, 0);
    EXPECT_FLOAT_EQ(level->show_progress, 0);

    Connector::instance()->gameId = 9; // a multiplayer game runs the level's frame
    level->collapse_combo.Ping();
    const float playTime = level->play_stats->playTime;
    World::Get().Step(0.25f);
    EXPECT_FLOAT_EQ(GameManager::dt, 0.1f);
    EXPECT_EQ(level->updates, 1);
    // The progress bar moves by the full 0.25 seconds of the frame, not by the capped 0.1.
    EXPECT_FLOAT_EQ(level->show_progress, 0.25f * GamePrefs::instance()->PROGRESS_SPEED / 100);
    // The combo's timer lost the whole 0.25 seconds as well; with the capped step it would stand
    // at 0.9.
    EXPECT_FLOAT_EQ(level->collapse_combo.timer, 0.75f);
    EXPECT_FLOAT_EQ(level->play_stats->playTime - playTime, 0.25f);
    // Below the cap of 0.1 the frame's length is taken as it is.
    World::Get().Step(0.05f);
    EXPECT_FLOAT_EQ(GameManager::dt, 0.05f);

    // The shown progress stops at the level progress.
    level->show_progress = 0.999f;
    World::Get().Step(0.25f);
    EXPECT_FLOAT_EQ(level->show_progress, 1);
    level->set_progress_k1(-3);
    EXPECT_FLOAT_EQ(level->progress_k1(), 0);
    level->set_progress_k1(0.5f);
    // Moves the shown progress straight from 1 down to 0.5, with no frame in between.
    level->ForceProgress();
    EXPECT_FLOAT_EQ(level->show_progress, 0.5f);
}

TEST_F(LevelLifeCycle, PlayersCollapsesChainTheCombo) {
    StepLevel* level = StartPlaying();
    // An empty list will do: the combo counts the collapses, not their balls.
    const LogicEvents::BallList balls;
    Ball::last_fire_player_id = 0;
    LogicEvents::OnCollapseBallsBegin.Raise(balls, false);
    LogicEvents::OnCollapseBallsBegin.Raise(balls, false);
    // Two collapses in a row give a factor of 2; the opponent's collapse below neither raises nor
    // resets it.
    EXPECT_EQ(level->collapse_combo.factor(), 2);
    EXPECT_EQ(level->play_stats->bestCombo, 2);
    Ball::last_fire_player_id = 1; // the opponent's shot
    LogicEvents::OnCollapseBallsBegin.Raise(balls, false);
    EXPECT_EQ(level->collapse_combo.factor(), 2);
    // A static value that the fixture does not put back, so the test does it.
    Ball::last_fire_player_id = 0;
}

TEST_F(LevelLifeCycle, GuiVisibilityIsRaisedOnChangesOnly) {
    StepLevel* level = StartPlaying();
    // Drops the events of the start, which would otherwise come first in the comparison.
    events.clear();
    level->SetGuiVisible(false);
    level->SetGuiVisible(false);
    level->SetGuiVisible(true);
    level->SetGuiVisible(true);
    EXPECT_EQ(events, (Steps{"gui-hidden", "gui-shown"}));
}

TEST_F(LevelLifeCycle, StepsThatMustRunOnceRefuseASecondRun) {
    StepLevel* level = StartPlaying();
    LogCapture log;
    // StartPlaying() has already been through both steps, so these calls are the second ones.
    level->OnLevelLoadedWating();
    level->OnLevelStartPlay();
    Frames(4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MultyCall OnLevelLoadedWating! BIG BUG!!!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MultyCall OnLevelStartPlay. BIG BUG! WoW!"));
    // Compares `events` and not `steps`, because StepLevel writes "start" before the base refuses
    // the call.
    EXPECT_EQ(events, (Steps{"gui-hidden", "start-play", "gui-shown"}));
}

TEST_F(LevelLifeCycle, ASecondLevelInTheSceneIsNotStarted) {
    StepLevel* level = MakeLevel();
    GameObject::Create("OtherLevel")->AddComponent<StepLevel>();
    Frame();
    LogCapture log;
    // The older of the two levels gets the call and is refused, so a duplicate in the scene keeps
    // even the level made first from starting.
    level->OnLoaded();
    Frames(4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Multiple Levels at same time not allowed!"));
    EXPECT_TRUE(level->steps.empty());
    EXPECT_FALSE(level->level_loaded);
}

TEST_F(LevelLifeCycle, WithoutAProfileTheGameQuits) {
    Profile::current.reset();
    LogCapture log;
    // The error and the request to quit come with the creation itself; no frame is run. TearDown()
    // clears the request again.
    MakeLevel(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ERROR! Profile is null!"));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(LevelLifeCycle, TheCurrentLevelIsTheLastOneMadeUntilItGoes) {
    EXPECT_FALSE(BaseLevel::instance.alive());
    StepLevel* level = MakeLevel(false);
    EXPECT_EQ(BaseLevel::instance.get(), level);
    World::Destroy(level->gameObject());
    Frame();
    EXPECT_FALSE(BaseLevel::instance.alive());
}

TEST_F(LevelLifeCycle, ACommonLevelBecomesTheProfilesCurrentLevel) {
    StepLevel* level = MakeLevel(false);
    // Set to true so that the reset to false by a common level can be seen.
    Profile::current->isCowboy = true;
    level->level_state.level_num = 12;
    level->ForceSetCurLevel();
    EXPECT_EQ(Profile::current->cur_level, 12);
    EXPECT_FALSE(Profile::current->isCowboy);
    level->level_state.level_num = 10012; // a special level
    level->ForceSetCurLevel();
    // The special level is not stored, so the profile keeps the 12 of the common one.
    EXPECT_EQ(Profile::current->cur_level, 12);
}

TEST_F(LevelLifeCycle, NamesItselfForTheLog) {
    StepLevel* level = MakeLevel(false);
    EXPECT_NE(level->GetLevelNameIndex().find("[7]"), std::string::npos);
    // A level with the number 0 has no index to show, so its name carries the note instead.
    level->level_state.level_num = 0;
    EXPECT_NE(level->GetLevelNameIndex().find("[not added to Scenes in Build]"), std::string::npos);
}

} // namespace
} // namespace bd
