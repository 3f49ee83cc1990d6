/*
 * Steps a duel frame by frame and checks the turn timers of both sides: when they exist, how their
 * time follows from the shots, and how a turn ends when the time runs out. The fixture builds the
 * launchers, the panel with its spell counter, the duel and the two timers. StartTurn then hands
 * the turn to one side, and the tests write the remaining time directly to reach a late moment
 * without running a whole turn. Ball and spell counters are set by hand to stand for things still
 * in the air.
 */
#include "duel/StepProgress.h"

#include "duel/DuelComponent.h"
#include "duel/SpellInstance.h"
#include "duel/StepProgressEnemy.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/time/Time.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/SlideRocket.h"
#include "road/Ball.h"
#include "screens/states/States.h"
#include "tests/support/ObjectGone.h"

#include <gtest/gtest.h>

#include <string>

namespace bd {
namespace {

// Both turn timers of a running duel with time pressure, both launchers ready.
class StepTimers : public ::testing::Test {
protected:
    // The time pressure flag has to be set before the timers come to life, because a timer that
    // starts without it removes itself.
    void SetUp() override {
        States::net_levels.TimePressing = true;
        Rocket::disable_player_fire = false;
        GameObject::Create("Player Rocket")->AddComponent<SlideRocket>();
        GameObject::Create("Enemy Rocket")->AddComponent<DuelEnemyRocketSlide>();
        GameObject::Create("RocketManager")->AddComponent<RocketManager>();
        GameObject* panel = GameObject::Create("Gui_DuelPanel");
        spells = panel->AddComponent<SpellInstance>();
        panel->AddComponent<Gui_DuelPanel>();
        duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
        mine = Timer<StepProgress>("StepProgress");
        theirs = Timer<StepProgressEnemy>("StepProgressEnemy");
        // Two frames are needed: after the first one a timer has not yet registered itself as the
        // instance, after the second it has and is hidden.
        Engine::StepFrame();
        Engine::StepFrame();
    }
    // These three are statics that outlive the fixture, so a value left here would leak into the
    // next test.
    void TearDown() override {
        States::net_levels.TimePressing = false;
        Ball::fly_balls_counter = 0;
        Time::timeScale = 1;
    }
    // Builds a timer with the two children it draws on, a number and a blinker. Both are linked
    // before the first frame runs, so the timer finds them when it starts.
    template <class T> T* Timer(const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* timer = go->AddComponent<T>();
        timer->numberTimer = GameObject::Create("Number", &go->transform())->AddComponent<SpriteText>();
        timer->blinker = GameObject::Create("Blinker", &go->transform())->AddComponent<Sprite>();
        return timer;
    }
    // Shows and starts the timer of a side, as the duel does at the start of its turn.
    StepProgressBase* StartTurn(bool player, int shots) {
        // The side and the shots go in before StartProgress, which works out the time from the
        // shot counter: 60 s for each shot, so 3 shots give 180. The argument 0 means no extra
        // time.
        duel->is_current_player = player;
        duel->SetShootCounter(shots);
        StepProgressBase* timer = player ? static_cast<StepProgressBase*>(mine) : theirs;
        timer->Show();
        timer->StartProgress(0);
        return timer;
    }
    static std::string Shown(const StepProgressBase* t) { return t->numberTimer->text; }

    DuelComponent* duel = nullptr;
    SpellInstance* spells = nullptr;
    StepProgress* mine = nullptr;
    StepProgressEnemy* theirs = nullptr;
};

TEST(StepProgressSetUp, OnlyTimePressureKeepsTheTimersAndTheyAreReadyAFrameLater) {
    for (const bool pressing : {false, true}) {
        SCOPED_TRACE(pressing ? "time pressure" : "no time pressure");
        World::Reset();
        States::net_levels.TimePressing = pressing;
        GameObject* go = GameObject::Create("StepProgress");
        auto* timer = go->AddComponent<StepProgress>();
        // Taken before any frame runs, since the raw pointer must not be used once the timer has
        // destroyed its object.
        const Ref<GameObject> watched(go);
        Engine::StepFrame();
        EXPECT_FALSE(StepProgress::instance.alive());
        Engine::StepFrame();
        EXPECT_EQ(StepProgress::instance.get(), pressing ? timer : nullptr);
        if (pressing) {
            EXPECT_FALSE(go->activeSelf()) << "hidden until a turn shows it";
            // The instance must let go of a destroyed timer by the next frame and not keep
            // pointing at it.
            World::Destroy(go);
            Engine::StepFrame();
            EXPECT_FALSE(StepProgress::instance.alive());
        } else {
            EXPECT_TRUE(test::Gone(watched));
        }
    }
    States::net_levels.TimePressing = false;
}

TEST_F(StepTimers, ATurnOfThreeShotsHasThreeTimesTheTimeAndTurnsShortBelowTwelveSeconds) {
    StepProgressBase* timer = StartTurn(true, 3);
    EXPECT_TRUE(mine->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(timer->timer, 180);
    // Game time stopped: the turn time runs on.
    Time::timeScale = 0;
    // At 0.25 s a frame the way from 180 to 12.2 takes about 672 frames, so the limit of 800 only
    // stops the loop when the timer stands still. Ending at 12.2 keeps the last step, from 12.25
    // to 12, out of the blinking range.
    for (int frames = 0; timer->timer > 12.2f; ++frames) {
        ASSERT_LT(frames, 800) << "the turn timer did not reach 12 s within 200 s, at " << timer->timer;
        Engine::StepFrame(0.25f);
        ASSERT_FALSE(timer->blink) << "at " << timer->timer;
    }
    EXPECT_FALSE(mine->blinker->enabled());
    Engine::StepFrame(0.5f);
    EXPECT_LT(timer->timer, 12);
    EXPECT_TRUE(timer->blink);
    EXPECT_TRUE(mine->blinker->enabled());
    EXPECT_EQ(timer->numberTimer->topColor, timer->numColorDangerTop);
    // A tick at every whole second from here.
    int ticks = 0;
    // oldTime changes once for each tick, and frames of a quarter second are too short to skip a
    // whole second, so counting its changes counts the ticks.
    for (int old = timer->oldTime; timer->timer > 8; old = timer->oldTime) {
        Engine::StepFrame(0.25f);
        ticks += timer->oldTime != old;
    }
    EXPECT_EQ(ticks, 4);
    // Without a shot the turn gets the time of one.
    timer = StartTurn(true, 0);
    EXPECT_FLOAT_EQ(timer->timer, 60);
    // The turn before ended while blinking, so the new start must also clear the blink and the
    // danger colour.
    EXPECT_FALSE(timer->blink);
    EXPECT_EQ(timer->numberTimer->topColor, timer->numColorTop);
}

TEST_F(StepTimers, TheNumberIsTheWholeSecondsLeft) {
    const struct {
        float left;
        const char* shown;
    } cases[] = {{59.7f, "59"}, {12.0f, "12"}, {0.4f, "0"}};
    // The fraction is cut off, not rounded: 59.7 shows 59. At 12.0 the number must still be 12,
    // although a frame of 0.01 s has run since.
    for (const auto& c : cases) {
        StepProgressBase* timer = StartTurn(true, 1);
        timer->timer = c.left;
        Engine::StepFrame(0.01f);
        EXPECT_EQ(Shown(timer), c.shown) << c.left;
    }
}

TEST_F(StepTimers, ExtraTimeExtendsOnlyARunningTimer) {
    StepProgressBase* timer = StartTurn(false, 1);
    timer->timer = 40;
    timer->StartProgress(60);
    EXPECT_FLOAT_EQ(timer->timer, 100);
    timer->StopProgress();
    // Two shots make 120. Had the 60 s of extra time been added to a stopped timer as well, the
    // result would be 180.
    duel->SetShootCounter(2);
    timer->StartProgress(60);
    EXPECT_FLOAT_EQ(timer->timer, 120) << "an idle timer starts afresh from the shots";
}

TEST_F(StepTimers, ARunOutWaitsForTheLauncherThenEndsTheTurnAfterTheLastSpell) {
    const struct {
        bool player;
        const char* log;
    } sides[] = {{true, "Many Time Repeats On Player?"}, {false, "Many Time Repeats On Enemy?"}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.log);
        StepProgressBase* timer = StartTurn(side.player, 2);
        timer->timer = 0.3f;
        Ball::fly_balls_counter = 1; // the last ball still flies
        LogCapture log;
        Engine::StepFrame(0.5f);
        // The second frame shows that the wait lasts: the time goes on below zero, but the shots
        // stay until no ball flies.
        Engine::StepFrame(0.5f);
        EXPECT_LT(timer->timer, 0);
        EXPECT_EQ(duel->shootCounter(), 2);
        Ball::fly_balls_counter = 0;
        // Set before the frame that closes the turn, or the turn could pass to the other side
        // before the spell is seen.
        spells->spells_count = 1;
        Engine::StepFrame(0.1f);
        EXPECT_EQ(timer->timer, 0);
        EXPECT_EQ(duel->shootCounter(), 0);
        EXPECT_EQ(Shown(timer), "");
        EXPECT_TRUE(log.Contains(LogLevel::Info, side.log));
        Engine::StepFrame(0.1f);
        EXPECT_EQ(duel->is_current_player, side.player) << "the spell in flight holds the turn";
        spells->spells_count = 0;
        Engine::StepFrame(0.1f);
        EXPECT_EQ(duel->is_current_player, !side.player);
    }
}

TEST_F(StepTimers, HidingOrStoppingMakesItIdle) {
    StepProgressBase* timer = StartTurn(true, 1);
    timer->timer = 5;
    Engine::StepFrame(0.1f);
    ASSERT_TRUE(timer->blink);
    timer->StopProgress();
    EXPECT_FALSE(timer->blink);
    EXPECT_EQ(timer->timer, 0);
    // An idle timer must not count: half a second later it is still at 0 and not below.
    Engine::StepFrame(0.5f);
    EXPECT_EQ(timer->timer, 0);
    timer = StartTurn(false, 1);
    timer->Hide();
    EXPECT_FALSE(theirs->gameObject()->activeSelf());
    EXPECT_EQ(timer->timer, 0);
}

} // namespace
} // namespace bd
