// The duel's turn cycle on the sandbox level, started as `beadline --level-file` starts it; both
// sides' shots are scripted: the player's through its launcher, the opponent's as its driver fires.
#include "duel/DuelComponent.h"

#include "bd/SourceDir.h"
#include "content/levels/LevelBoot.h"
#include "duel/DuelSystem.h"
#include "duel/SpellInstance.h"
#include "duel/StepProgress.h"
#include "duel/StepProgressEnemy.h"
#include "duel/ai/AIBonuses.h"
#include "duel/ai/BestBallFinder.h"
#include "duel/gui/BallsGUI.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteText.h"
#include "engine/routine/Routine.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketFilter.h"
#include "level/RocketManager.h"
#include "level/RocketPointer.h"
#include "net/Connector.h"
#include "net/NetworkDuel.h"
#include "road/Ball.h"
#include "road/FinalShotCoinSpawner.h"
#include "road/NestedCollapseWatcher.h"
#include "road/TrainManager.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"
#include "tests/duel/DuelSandbox.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Matches any part of the clip's name, so a short word such as "endTurn" is enough. The device
// keeps what it has played, so the tests take a count before the action and compare the
// difference. With a device that does not record, the answer is 0.
int PlayedCount(const std::string& clip) {
    const auto* device = dynamic_cast<const RecordingAudioDevice*>(&Audio::device());
    if (!device) return 0;
    const std::vector<std::string> clips = device->PlayedClips();
    return static_cast<int>(std::count_if(
        clips.begin(), clips.end(), [&](const std::string& c) { return c.find(clip) != std::string::npos; }));
}

// A null launcher or one without a pointer counts as not flashing, so only an expected true proves
// that the pointer exists.
bool Flashes(const Rocket* rocket) {
    const RocketPointer* pointer = rocket ? rocket->rocketPointer.get() : nullptr;
    return pointer && pointer->flashEnabled;
}

// The fixture plays a real level but leaves out the opponent's driver, so nobody fires unless a
// test calls PlayerShot or EnemyShot. A shot is normally followed by Settle, since the counter
// drops at firing but the side changes later.
class DuelInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the level starts, because PlayedCount finds its clips only on a
        // recording device.
        Audio::SetDevice(std::make_unique<RecordingAudioDevice>());
        // The seed is fixed before the level starts, so that its random choices repeat from run to
        // run.
        Random::InitState(12345);
        ASSERT_TRUE(StartDuelSandbox()) << run.Problems();
        duel = DuelComponent::instance.get();
        ASSERT_TRUE(duel && duel->system);
        // The opponent's shots are scripted here: its driver stays out.
        duel->ai.reset();
        // The flag picks the side: true is the player's launcher, false the opponent's.
        player = RocketManager::instance()->GetRocket(true);
        enemy = RocketManager::instance()->GetRocket(false);
        ASSERT_TRUE(player && enemy);
    }

    // Waits until the player may fire, then fires.
    void PlayerShot() {
        // Ready launcher, loaded ball and no shot still waited for: all three must hold in the
        // same frame. A failed ASSERT leaves only this helper, not the test that called it, so the
        // test's later checks may fail as well.
        ASSERT_TRUE(GameRun::RunUntil(
            [&] { return player->IsReadyFire() && player->cur_ball && !duel->wait_ball_shot_end; }, 10))
            << run.Problems();
        // Comparing the balls in flight before and after catches a launcher that refused to fire
        // right here, not as a puzzling turn count later.
        const int before = Ball::fly_balls_counter;
        player->TryFire();
        ASSERT_EQ(Ball::fly_balls_counter, before + 1);
    }

    // The opponent's launcher fires as its driver does, which then reports the shot.
    void EnemyShot() {
        // The order matters: the ball is loaded, taken out of the launcher's slot, sent off, and
        // only then is the shot reported to the duel. Without the report the duel would not hear
        // from this helper that the opponent has fired.
        ASSERT_TRUE(LoadEnemyLauncher(*enemy));
        Ball* ball = enemy->cur_ball.get();
        enemy->cur_ball = BallRef();
        enemy->FireBall(ball);
        duel->OnFireDone();
    }

    // Frames until the duel has finished the shot; at that frame the scene has settled.
    void Settle() {
        // Sampled inside the wait, in the first frame where the duel no longer waits. The wait
        // ends there whether or not the scene is quiet, so a turn let go too early fails the check
        // below instead of being waited out.
        bool settled = false;
        ASSERT_TRUE(GameRun::RunUntil(
            [&] {
                // Two flags cover one shot: the first is up right after firing, the second can
                // still be up while the scene is waited for. Looking at one alone could stop
                // between them.
                if (duel->wait_ball_shot_end || duel->old_wait_scene) return false;
                const TrainManager* trains = TrainManager::instance.get();
                settled = Ball::fly_balls_counter == 0 && (!trains || trains->IsTrainCollapsionDone());
                return true;
            },
            20))
            << run.Problems();
        EXPECT_TRUE(settled);
    }

    // Declared first, so it is built before SetUp runs and destroyed after the other members. The
    // pointers below are borrowed from the running level and are filled in SetUp.
    GameRun run;
    DuelComponent* duel = nullptr;
    Rocket* player = nullptr;
    Rocket* enemy = nullptr;
};

// Checks the level's numbers in two places: on the duel component and in the duel system that it
// fills from them.
TEST_F(DuelInPlay, SandboxTakesItsDuelNumbers) {
    EXPECT_TRUE(duel->blobMode);
    EXPECT_EQ(duel->playerStepsCount, 2);
    EXPECT_EQ(duel->enemyStepsCount, 1);
    EXPECT_EQ(duel->enemyStartLife, 20);
    EXPECT_EQ(duel->system->enemy.init_life, 20);
    EXPECT_EQ(duel->system->player.step_count, 2);
    // The player moves first, so the counter starts at the player's two steps and not at the
    // opponent's one.
    EXPECT_EQ(duel->shootCounter(), 2);
    EXPECT_TRUE(duel->is_current_player);
    // Already 1 in the opening turn: the count goes up when a player's turn begins, not when it
    // ends.
    EXPECT_EQ(duel->player_steps_used, 1);
    EXPECT_TRUE(duel->guiPanel.alive());
    EXPECT_EQ(duel->maxEnemyShield, 80);
    EXPECT_EQ(duel->maxEnemyReflect, 60);
    EXPECT_EQ(duel->system->enemy.shieldMaxValue, 80);
    EXPECT_EQ(duel->system->enemy.reflectMaxValue, 60);
    EXPECT_EQ(duel->blackSpallFactor, 1.5f);
    // Put into one vector so that a mismatch prints all five factors together.
    const SpellFactors& f = duel->enemySpellFactors;
    EXPECT_EQ((std::vector<float>{f.attack, f.powerup, f.life, f.shield, f.reflect}),
              (std::vector<float>{2, 1, 3, 4, 5}));
    // The component keeps the plain level number, here 4, while the system holds the result of the
    // formula for it.
    EXPECT_NEAR(duel->system->enemy.spell_factors.shield, DuelSystem::CalcMagicFormula(4), 1e-6f);
    // The difficulty, then the AI's intellect, on the level's one shot finder.
    EXPECT_EQ(duel->gameObject()->GetComponent<BestBallFinder>()->difficultyLevel, 3);
    // Each of the five colours stands twice, and the order counts too, because the lists are
    // compared element by element.
    const std::vector<BALL_TYPE> five = {
        BALL_TYPE::COLOR1_BLUE,   BALL_TYPE::COLOR1_BLUE,  BALL_TYPE::COLOR2_GREEN,  BALL_TYPE::COLOR2_GREEN,
        BALL_TYPE::COLOR3_RED,    BALL_TYPE::COLOR3_RED,   BALL_TYPE::COLOR4_YELLOW, BALL_TYPE::COLOR4_YELLOW,
        BALL_TYPE::COLOR5_VIOLET, BALL_TYPE::COLOR5_VIOLET};
    EXPECT_EQ(player->GetComponent<RocketFilter>()->overrideBalls.types, five);
    // The opponent's list has four colours, once each and without violet. The same difference
    // shows up later in the colour masks.
    EXPECT_EQ(enemy->GetComponent<RocketFilter>()->overrideBalls.types,
              (std::vector<BALL_TYPE>{BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR2_GREEN, BALL_TYPE::COLOR3_RED,
                                      BALL_TYPE::COLOR4_YELLOW}));
    const AIBonuses* bonuses = enemy->gameObject()->GetComponentInChildren<AIBonuses>(true);
    // Only the first bonus slot is filled by the level; the second has to stay empty.
    ASSERT_TRUE(bonuses && bonuses->bonus1);
    EXPECT_EQ(bonuses->bonus1->bonus, BONUS::ATTACK);
    EXPECT_EQ(bonuses->bonus1->period, 3);
    EXPECT_EQ(bonuses->bonus1->value, 10);
    EXPECT_FALSE(bonuses->bonus2);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST_F(DuelInPlay, PanelStandsBesideThePlayZone) {
    const KobkobLevel* level = KobkobLevel::instance.get();
    const Transform* mine = duel->guiPanel->transform().Find("Player Panel");
    ASSERT_NE(mine, nullptr);
    // The level gives the side widths in native units, so they are scaled before being compared
    // with world positions.
    const float scale = AspectKeeper::nativeToWorld.x;
    const bool wide = GameManager::instance && GameManager::instance->IsWide();
    // The screen's shape chooses which of the two widths applies.
    const float side = (wide ? level->wideUshiWidth : level->quadUchoWidth) * scale;
    // The player's panel stands one side width to the left of the play zone's left edge.
    EXPECT_NEAR(mine->position().x, level->playZoneRect.xMin() - side, 1e-4f);
    // The opponent's panel is checked only on a wide screen, where it mirrors the player's on the
    // right edge.
    if (wide) {
        EXPECT_NEAR(duel->guiPanel->transform().Find("Enemy Panel")->position().x,
                    level->playZoneRect.xMax() + side, 1e-4f);
    }
    EXPECT_GT(duel->splineLenBeforeScale, 0);
}

TEST_F(DuelInPlay, ThreePlayerShotsThenTwoOpponentShots) {
    // New step counts take effect when a side's next turn begins. The turn under way was already
    // dealt two shots, so its counter is raised by hand as well.
    duel->system->player.step_count = 3;
    duel->system->enemy.step_count = 2;
    duel->SetShootCounter(3);
    // Baselines, since starting the level may already have played these clips.
    const int endTurns = PlayedCount("endTurn");
    const int beginTurns = PlayedCount("beginTurn");
    // The counter reads 2, 1 and 0 after the three shots. Even at 0 the side is still the player's
    // until the scene settles, so the last pass checks the wait and the lines after the loop check
    // the change.
    for (int shot = 1; shot <= 3; ++shot) {
        PlayerShot();
        EXPECT_EQ(duel->shootCounter(), 3 - shot);
        EXPECT_TRUE(duel->wait_ball_shot_end);
        EXPECT_TRUE(duel->is_current_player) << "the side changes only once the scene settles";
        Settle();
        if (shot < 3) {
            EXPECT_TRUE(duel->is_current_player);
            EXPECT_FALSE(Rocket::disable_player_fire);
        }
    }
    // The third shot has settled: the opponent is on turn with its own two shots, the player's
    // launcher is barred and the end of the turn has sounded once.
    EXPECT_FALSE(duel->is_current_player);
    EXPECT_EQ(duel->shootCounter(), 2);
    EXPECT_TRUE(Rocket::disable_player_fire);
    EXPECT_EQ(PlayedCount("endTurn"), endTurns + 1);
    // Still 1, because the opponent's turn does not count as a step of the player's.
    EXPECT_EQ(duel->player_steps_used, 1);

    EnemyShot();
    EXPECT_EQ(duel->shootCounter(), 1);
    Settle();
    // One of two shots is spent, so a settled scene alone does not hand the turn back.
    EXPECT_FALSE(duel->is_current_player);
    EnemyShot();
    Settle();
    // A full cycle is over. The player gets three shots again, the used steps go from 1 to 2 and
    // the launcher is free.
    EXPECT_TRUE(duel->is_current_player);
    EXPECT_EQ(duel->shootCounter(), 3);
    EXPECT_EQ(duel->player_steps_used, 2);
    EXPECT_FALSE(Rocket::disable_player_fire);
    EXPECT_EQ(PlayedCount("beginTurn"), beginTurns + 1);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

// The sandbox gives the player two shots, so the second one here would normally end the turn.
TEST_F(DuelInPlay, PendingSpellsKeepTheTurnWaiting) {
    SpellInstance* spells = duel->guiPanel->spellInstance.get();
    ASSERT_NE(spells, nullptr);
    PlayerShot();
    Settle();
    PlayerShot();
    // Set by hand in place of a real spell on its way, right after the last shot and before the
    // turn can pass.
    spells->spells_count = 1;
    // Two seconds let the ball land, which the zero balls in flight confirm. What still holds the
    // turn is then the spell and not the flight.
    GameRun::Run(2);
    EXPECT_TRUE(duel->is_current_player) << "the last shot's turn waits for the spell";
    EXPECT_TRUE(duel->old_wait_scene);
    EXPECT_EQ(Ball::fly_balls_counter, 0);
    spells->spells_count = 0;
    Settle();
    EXPECT_FALSE(duel->is_current_player);
}

// Shots added between the last firing and the settling of the scene must count for the same turn.
TEST_F(DuelInPlay, ExtraShotsOnTheLastShotKeepTheTurn) {
    PlayerShot();
    Settle();
    PlayerShot();
    EXPECT_EQ(duel->shootCounter(), 0);
    // Firing is barred as soon as the counter reaches 0, long before the side changes.
    EXPECT_TRUE(Rocket::disable_player_fire);
    // The counter goes from 0 to 1 while the duel still waits, so when the scene settles it finds
    // a shot left and frees the launcher again.
    duel->AddShots(true, 1);
    EXPECT_EQ(duel->shootCounter(), 1);
    Settle();
    EXPECT_TRUE(duel->is_current_player);
    EXPECT_FALSE(Rocket::disable_player_fire);
    // The turn went on and no new one began, so the used steps stay at 1.
    EXPECT_EQ(duel->player_steps_used, 1);
    PlayerShot();
    Settle();
    EXPECT_FALSE(duel->is_current_player);
}

// Follows the counter through a cycle of two shots and one. The player's launcher is dark at 2,
// flashes at 1 and is dark at 0, then the opponent's flashes from the start of its single-shot
// turn.
TEST_F(DuelInPlay, LastBallFlashesOnlyWithOneShotLeft) {
    EXPECT_FALSE(Flashes(player));
    PlayerShot();
    EXPECT_TRUE(Flashes(player));
    EXPECT_FALSE(Flashes(enemy));
    Settle();
    PlayerShot();
    EXPECT_FALSE(Flashes(player));
    Settle();
    // The opponent's turn of one shot.
    EXPECT_TRUE(Flashes(enemy));
    EXPECT_FALSE(Flashes(player));
    EnemyShot();
    EXPECT_FALSE(Flashes(enemy));
    Settle();
    EXPECT_FALSE(Flashes(player)) << "two shots again";
    EXPECT_FALSE(Flashes(enemy));
}

TEST_F(DuelInPlay, PanelShowsTheShotsOfBothSides) {
    // Three steps instead of one make the opponent's number differ from both numbers expected in
    // the player's row.
    duel->system->enemy.step_count = 3;
    const BallsGUI* mine = duel->guiPanel->playerBallsGui.get();
    const BallsGUI* theirs = duel->guiPanel->enemyBallsGui.get();
    ASSERT_TRUE(mine && mine->number && theirs && theirs->number);
    // The shots counter's text, and whether it shows in the bright colours of the side on turn.
    auto shows = [](const BallsGUI* row, const char* text, bool bright) {
        // The text and the exact top colour must both match, so a right number in the wrong side's
        // colours fails.
        const SpriteText* n = row->number.get();
        const Color top = bright ? row->activeColorTop : row->nonActiveColor;
        return n->text == text && n->topColor == top;
    };
    PlayerShot();
    // The panel needs a few frames to redraw after a change, so the texts are read only after this
    // short run.
    GameRun::Run(0.05f);
    EXPECT_TRUE(shows(mine, "1", true));
    EXPECT_TRUE(shows(theirs, "3", false));
    Settle();
    PlayerShot();
    Settle();
    GameRun::Run(0.05f);
    EXPECT_FALSE(duel->is_current_player);
    // Off turn a row shows the shots its side will get, 2 here, and not the 0 left on the spent
    // counter.
    EXPECT_TRUE(shows(mine, "2", false)) << "the player's step count";
    EXPECT_TRUE(shows(theirs, "3", true));
    EXPECT_FALSE(duel->need_update_gui);
}

// The scripted player clears chains; whenever the turn goes on or passes, the scene has settled.
TEST_F(DuelInPlay, TurnsEndOnlyOnASettledScene) {
    int changes = 0;
    int unsettled = 0;
    int waitedCollapses = 0;
    // Looks at the scene at the very moment the event is raised, before another frame could tidy
    // it up. Unlike in Settle, a missing train manager counts as unsettled here.
    EventSubscription side = LogicEvents::OnChangePlayer.Add([&](bool) {
        ++changes;
        const TrainManager* trains = TrainManager::instance.get();
        if (Ball::fly_balls_counter != 0 || !trains || !trains->IsTrainCollapsionDone()) ++unsettled;
    });
    // Counts the collapses that start while a shot is still waited for. If there were none,
    // finding no unsettled change would prove little.
    EventSubscription collapses =
        LogicEvents::OnCollapseBallsBegin.Add([&](const LogicEvents::BallList&, bool) {
            if (duel->wait_ball_shot_end || duel->old_wait_scene) ++waitedCollapses;
        });
    ScriptedPlayer scripted;
    // At most 3600 frames, one minute of play, and fewer once six changes are counted or the level
    // stops playing.
    for (int frame = 0; frame < 60 * 60 && changes < 6 && KobkobLevel::IsPlaying(); ++frame) {
        Engine::StepFrame(1.0f / 60);
        if (duel->is_current_player)
            scripted.Step();
        else if (!duel->wait_ball_shot_end && !duel->old_wait_scene && Ball::fly_balls_counter == 0)
            EnemyShot();
    }
    EXPECT_GE(changes, 2);
    EXPECT_GT(waitedCollapses, 0) << "some shot collapsed a run while its turn waited";
    EXPECT_EQ(unsettled, 0);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

// The spawner is called directly, so each condition can be tried alone: a shot left, a collapse
// that is not the player's, and finally both conditions met.
TEST_F(DuelInPlay, FinalShotCoinsOnlyAfterThePlayersLastShot) {
    FinalShotCoinSpawner* spawner = World::FindObjectOfType<FinalShotCoinSpawner>();
    NestedCollapseWatcher* watcher = World::FindObjectOfType<NestedCollapseWatcher>();
    ASSERT_TRUE(spawner && watcher);
    KobkobLevel* level = KobkobLevel::instance.get();
    // With the maximum at 0 the three coins expected at the end still arrive, so 0 does not mean
    // that none are allowed.
    level->maxCoinsOnLevel = 0;
    // Three places for the three coins asked for in the calls below.
    watcher->lastCollapsePositions = {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{2, 0, 0}};
    const int coins = level->cur_coins_counter;
    PlayerShot();
    spawner->OnNextCollapse(1, true, 3);
    EXPECT_EQ(level->cur_coins_counter, coins) << "a shot is left";
    Settle();
    // Brings the counter to 0. No Settle follows, so the turn is still the player's when the
    // spawner is asked.
    PlayerShot();
    spawner->OnNextCollapse(1, false, 3);
    EXPECT_EQ(level->cur_coins_counter, coins) << "not the player's collapse";
    // The same call as the first one, but now no shot is left, so the three coins are added.
    spawner->OnNextCollapse(1, true, 3);
    EXPECT_EQ(level->cur_coins_counter, coins + 3);
}

TEST_F(DuelInPlay, BallMasksComeFromTheRoadsAndTheLaunchers) {
    // Five colours on the roads; the player's launcher deals all five, the opponent's four.
    EXPECT_EQ(duel->playerBallsMask, 0x1F);
    // One bit for each colour: 0x1F has bits 0 to 4 set, 0x0F only bits 0 to 3.
    EXPECT_EQ(duel->enemyBallsMask, 0x0F);
    // The rows show those colours only.
    EXPECT_EQ(duel->guiPanel->playerBallsGui->aviableBalls.size(), 5u);
    EXPECT_EQ(duel->guiPanel->enemyBallsGui->aviableBalls.size(), 4u);
    // Type 4 is bit 4, or 0x10, which is in the player's mask and not in the opponent's. A
    // negative type has no bit and must be refused.
    EXPECT_TRUE(duel->IsBallTypeCanBeOnRocket(4, true));
    EXPECT_FALSE(duel->IsBallTypeCanBeOnRocket(4, false));
    EXPECT_FALSE(duel->IsBallTypeCanBeOnRocket(-1, true));
    // With all bits set the mask refuses nothing, so types 14 to 16 are turned down by their
    // number alone, while 13 still passes.
    duel->playerBallsMask = -1;
    for (int type : {14, 15, 16})
        EXPECT_FALSE(duel->IsBallTypeCanBeOnRocket(type, true)) << type;
    EXPECT_TRUE(duel->IsBallTypeCanBeOnRocket(13, true));
}

// Runs without the fixture, so the opponent's driver stays in place. Nobody fires for the player
// and the level has to end by itself within 600 seconds.
TEST(DuelHeadless, WithNoInputTheSandboxIsLostAtTheHole) {
    GameRun run;
    std::string error;
    ASSERT_TRUE(LevelBoot::StartLevelFile(kDuelSandbox, &error)) << error;
    ASSERT_TRUE(GameRun::RunUntil([] { return LevelBoot::IsOutroOver(); }, 600)) << run.Problems();
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::LOOSE);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

// --- The turn rules without a level ---------------------------------------------------------

class DuelRules : public ::testing::Test {
protected:
    // These objects are shared by the whole process. Whatever a test sets in them would otherwise
    // leak into the next one, which could then start as a network game.
    void TearDown() override {
        Connector* c = Connector::instance();
        c->gameId = 0;
        c->botGame = false;
        c->firstStep = false;
        c->shootCounter = 0;
        NetworkDuel::instance()->Release();
        NetworkDuel::instance()->is_player = true;
        GamePrefs::instance()->MIN_ADD_BALLS_TO_MINUS_STEPS = 0;
    }

    // A bare component on its own object, with no level behind it. The tests therefore set the
    // counter and call OnTurnFinish themselves.
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
};

TEST_F(DuelRules, ExtraShotsLowerTheUsedStepsFromTheSetting) {
    struct Case {
        int setting, used, shots, usedAfter;
    };
    // Setting 3 with 4 extra shots takes 4 - 3 + 1 = 2 steps off, so 5 becomes 3. Two shots are
    // below the setting and change nothing, and exactly three take one off. With 2 used and 6
    // shots the result would be -2 but is held at 1. Setting 0 turns the rule off.
    const Case cases[] = {{3, 5, 4, 3}, {3, 5, 2, 5}, {3, 5, 3, 4}, {3, 2, 6, 1}, {0, 5, 9, 5}};
    for (const Case& c : cases) {
        GamePrefs::instance()->MIN_ADD_BALLS_TO_MINUS_STEPS = c.setting;
        duel->player_steps_used = c.used;
        duel->SetShootCounter(1);
        duel->AddShots(true, c.shots);
        EXPECT_EQ(duel->player_steps_used, c.usedAfter) << c.setting << " " << c.shots;
        EXPECT_EQ(duel->shootCounter(), 1 + c.shots);
    }
    // The opponent's extra shots leave the player's steps alone.
    GamePrefs::instance()->MIN_ADD_BALLS_TO_MINUS_STEPS = 1;
    // At setting 1 these five shots would have taken steps off had they been the player's.
    duel->player_steps_used = 4;
    duel->AddShots(false, 5);
    EXPECT_EQ(duel->player_steps_used, 4);
}

TEST_F(DuelRules, NoRoutineIsLeftAfterManyChangesOfSide) {
    // Only the difference counts, as other routines may already be running.
    const size_t running = RoutineScheduler::RunningCount();
    for (int i = 0; i < 50; ++i) {
        // No ball is fired here, so the counter is emptied by hand before each end of turn.
        duel->SetShootCounter(0);
        duel->OnTurnFinish();
        EXPECT_FALSE(duel->ShootCountRoutine().IsRunning());
    }
    EXPECT_EQ(RoutineScheduler::RunningCount(), running);
    EXPECT_TRUE(duel->is_current_player);
    // Fifty changes bring the turn back to the player 25 times, on top of the first step.
    EXPECT_EQ(duel->player_steps_used, 26);
}

TEST_F(DuelRules, TimedTurnsWaitForTheShotsBeforeStartingTheTimers) {
    StartNetGame(true);
    Connector::instance()->firstStep = true;
    // Switched on before the timers are created and off again after two frames. It is static and
    // TearDown does not reset it, so leaving it on would reach later tests.
    States::net_levels.TimePressing = true;
    GameObject::Create("Timer")->AddComponent<StepProgress>();
    GameObject::Create("Enemy Timer")->AddComponent<StepProgressEnemy>();
    Engine::StepFrame();
    Engine::StepFrame();
    States::net_levels.TimePressing = false;
    ASSERT_TRUE(StepProgress::instance && StepProgressEnemy::instance);
    // Begins the network duel's first turn, as RampOfTurns does too.
    duel->OnPlayerRocketChangedMulti();
    LogCapture log;
    duel->SetShootCounter(0);
    duel->OnTurnFinish();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "!!!!Rocket.disable_player_fire:True"));
    // The shots of the new turn are set after the change of side: the wait ends in the next frame.
    EXPECT_TRUE(duel->ShootCountRoutine().IsRunning());
    // One frame is enough for the waiting routine to see the new shots and finish.
    Engine::StepFrame();
    EXPECT_FALSE(duel->ShootCountRoutine().IsRunning());
}

TEST_F(DuelRules, NetworkTurnWaitsForTheOpponentsQueuedMoves) {
    StartNetGame(false);
    Connector::instance()->firstStep = true;
    duel->OnPlayerRocketChangedMulti();
    // A single queued move of the opponent is enough to hold the turn.
    NetworkDuel::instance()->balls.push_back({3, 0, 1});
    LogCapture log;
    duel->SetShootCounter(0);
    duel->OnTurnFinish();
    // The logged line shows the counter at 0 and the collapses done, which leaves the one queued
    // ball as what keeps the turn open.
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "DuelComponent OnTurnFinish balls.count=1;is_current_player=True;"
                             "notEndTurn=True;shootCounter=0;collapseEnd=True"));
    EXPECT_TRUE(duel->is_current_player) << "the side changes once the queued moves are replayed";
    NetworkDuel::instance()->balls.clear();
    // The turn end is asked for again after the queue is emptied; this time nothing holds the
    // side.
    duel->OnTurnFinish();
    EXPECT_FALSE(duel->is_current_player);
}

// Shots of each turn, in turn order, of a server game in which this side moves first or second.
std::vector<int> RampOfTurns(bool firstStep, int enemySteps, int turns) {
    // The component comes from its global instance, so a DuelComponent must exist before the call;
    // the DuelRules fixture provides it.
    StartNetGame(true);
    Connector::instance()->firstStep = firstStep;
    DuelComponent* duel = DuelComponent::instance.get();
    duel->enemyStepsCount = enemySteps;
    duel->OnPlayerRocketChangedMulti();
    // The first turn is read before the loop, so a list of n turns takes n - 1 changes of side.
    std::vector<int> shots{duel->shootCounter()};
    for (int t = 1; t < turns; ++t) {
        duel->SetShootCounter(0);
        duel->OnTurnFinish();
        shots.push_back(duel->shootCounter());
    }
    return shots;
}

TEST_F(DuelRules, ShotRampOfTheFirstMover) {
    // The turns alternate, starting with this side: it gets 1, 2, 3, 4, 4, 4 and the opponent 2,
    // 2, 3, 4, 4. Both stop at 4, the step count passed in.
    EXPECT_EQ(RampOfTurns(true, 4, 11), (std::vector<int>{1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4}));
    EXPECT_EQ(Connector::instance()->shootCounter, 0) << "the ramp stops at the top";
    // In a network duel both sides are dealt the same limits and the same starting life.
    EXPECT_EQ(duel->system->player.shieldMaxValue, duel->system->enemy.shieldMaxValue);
    EXPECT_EQ(duel->system->player.init_life, duel->enemyStartLife);
}

TEST_F(DuelRules, ShotRampOfTheSecondMover) {
    // Here the opponent opens with 1, 3, 4, 4, 4, and this side's turns in between have 2, 3, 4,
    // 4. The ninth turn is the opponent's again, hence the check below.
    EXPECT_EQ(RampOfTurns(false, 4, 9), (std::vector<int>{1, 2, 3, 3, 4, 4, 4, 4, 4}));
    EXPECT_TRUE(duel->is_current_player == false);
}

TEST_F(DuelRules, SingleStepOpponentHasNoRamp) {
    // The top of the ramp is the opponent's step count, so with 1 there is nothing to climb.
    EXPECT_EQ(RampOfTurns(true, 1, 5), (std::vector<int>{1, 1, 1, 1, 1}));
}

} // namespace
} // namespace bd
