/*
 * Pins down how LogicEvent delivers its calls, and how the LogicEvents functions turn listener
 * answers and collapse reports into results. Add hands back an EventSubscription, and the listener
 * stays registered only while that object lives; several tests change the list in the middle of a
 * raise. The LogicEvents members are shared by the whole program, so tests hold their
 * subscriptions in locals or in a destroyed component and leave no listener behind. The collapse
 * tests add a PlayStats instance and check counts, begin and end calls, and sounds.
 */
#include "level/LogicEvents.h"

#include "duel/DuelComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "level/PlayStats.h"
#include "road/Ball.h"
#include "tests/support/BallWorldTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// --- The event mechanism ---------------------------------------------------------------------

TEST(LogicEvent, ListenersAreCalledInTheOrderAdded) {
    LogicEvent<void(int)> e;
    std::vector<std::string> heard;
    // The returned subscription has to be kept in a variable; a discarded one would end the
    // listener at once.
    auto a = e.Add([&](int v) { heard.push_back("a" + std::to_string(v)); });
    auto b = e.Add([&](int v) { heard.push_back("b" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));
}

TEST(LogicEvent, RaisingWithoutListenersDoesNothing) {
    LogicEvent<void()> e;
    EXPECT_FALSE(e.HasListeners());
    e.Raise();
    LogicEvent<int()> q;
    // With nobody to answer, RaiseOr returns its argument.
    EXPECT_EQ(q.RaiseOr(-1), -1);
}

TEST(LogicEvent, DroppedSubscriptionEndsTheListener) {
    LogicEvent<void()> e;
    int calls = 0;
    {
        // The subscription ends with this block, so the second raise finds no listener and calls
        // stays at 1.
        auto sub = e.Add([&] { ++calls; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(e.HasListeners());
}

TEST(LogicEvent, ListenerRemovedDuringARaiseIsNotCalledAfterwards) {
    LogicEvent<void()> e;
    std::vector<std::string> heard;
    // Declared before the first listener so that its lambda can refer to it; it is filled in
    // afterwards.
    EventSubscription second;
    auto first = e.Add([&] {
        heard.push_back("first");
        second.Reset();
    });
    second = e.Add([&] { heard.push_back("second"); });
    auto third = e.Add([&] { heard.push_back("third"); });
    e.Raise();
    // Removing the second entry while the first is running must not make the raise skip the third.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(e.ListenerCount(), 2);
}

TEST(LogicEvent, ListenerRemovingItselfFinishesItsCall) {
    LogicEvent<void()> e;
    EventSubscription self;
    std::string text;
    self = e.Add([&, captured = std::string("kept alive")] {
        // Reset is called from inside the closure it removes. If the closure were destroyed here,
        // the next line would read a dead string.
        self.Reset();
        text = captured; // the listener's state is still there
    });
    e.Raise();
    EXPECT_EQ(text, "kept alive");
    EXPECT_FALSE(e.HasListeners());
}

TEST(LogicEvent, ListenerAddedDuringARaiseHearsTheNextOne) {
    LogicEvent<void()> e;
    int late = 0;
    std::vector<EventSubscription> added;
    auto adder = e.Add([&] {
        // The guard adds one listener only, and the vector keeps its subscription alive. The first
        // raise registers it without calling it, the second calls it once.
        if (added.empty()) added.push_back(e.Add([&] { ++late; }));
    });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST(LogicEvent, NestedRaisesKeepTheListAlive) {
    LogicEvent<void(int)> e;
    std::vector<int> heard;
    EventSubscription inner;
    auto outer = e.Add([&](int depth) {
        heard.push_back(depth);
        // Raise(0) records 0, then the nested Raise(1) records 1 and 11. The inner listener is
        // removed before the outer raise gets to it, so 10 never appears, and Raise(2) records
        // just 2.
        if (depth == 0) {
            e.Raise(1);
            inner.Reset();
        }
    });
    inner = e.Add([&](int depth) { heard.push_back(10 + depth); });
    e.Raise(0);
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 11}));
    e.Raise(2);
    EXPECT_EQ(heard.back(), 2);
}

TEST(LogicEvent, ExceptionReachesTheRaiserAndSkipsTheRest) {
    LogicEvent<void()> e;
    int after = 0;
    auto a = e.Add([] { throw std::runtime_error("listener failed"); });
    auto b = e.Add([&] { ++after; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
    // The event must stay usable after an exception: with the throwing listener gone, the next
    // raise reaches the other one.
    a.Reset();
    e.Raise();
    EXPECT_EQ(after, 1);
}

TEST(LogicEvent, SubscriptionOutlivingItsEventIsHarmless) {
    // Declared outside the block so that it outlives the event; Reset must then cope with an event
    // that no longer exists.
    EventSubscription sub;
    {
        LogicEvent<void()> e;
        sub = e.Add([] {});
    }
    sub.Reset();
    EXPECT_FALSE(sub.active());
}

// A component keeps its subscription; destroying the object ends it.
class Listener final : public Component {
    BD_TYPE(Listener, Component)
public:
    void Awake() override {
        // The lambda holds a raw this, so the listener must not outlive the component; keeping the
        // subscription as a member ties the two together.
        sub = LogicEvents::OnLevelStartPlay.Add([this] { ++heard; });
    }
    int heard = 0;
    EventSubscription sub;
};

TEST(LogicEvents, DestroyedListenerIsNeverCalled) {
    World::Reset();
    Listener* l = GameObject::Create("Listener")->AddComponent<Listener>();
    LogicEvents::OnLevelStartPlay.Raise();
    EXPECT_EQ(l->heard, 1);
    World::Destroy(l->gameObject());
    // The listener has to be gone once this frame has run. From here on l must not be used.
    Engine::StepFrame();
    EXPECT_FALSE(LogicEvents::OnLevelStartPlay.HasListeners());
    LogicEvents::OnLevelStartPlay.Raise(); // would touch freed memory if still listed
}

TEST(LogicEvents, TryInsertAnswersTheLastListenerOrFalse) {
    // Starts as true to show that the raise clears the flag itself when nobody listens.
    bool matched = true;
    EXPECT_FALSE(LogicEvents::RaiseBallTryInsert(nullptr, nullptr, 0, matched));
    EXPECT_FALSE(matched);
    auto a = LogicEvents::OnBallTryInsert.Add([](Ball*, Ball*, int, bool& m) {
        m = true;
        return true;
    });
    // The result comes from this last listener, false, while matched keeps the true set by the
    // first, because this one leaves the flag alone.
    auto b = LogicEvents::OnBallTryInsert.Add([](Ball*, Ball*, int, bool&) { return false; });
    EXPECT_FALSE(LogicEvents::RaiseBallTryInsert(nullptr, nullptr, 0, matched));
    EXPECT_TRUE(matched);
}

TEST(LogicEvents, OverrideOfTheLaunchersColourIsNoneWithoutListeners) {
    // NONE means that nobody overrides the colour.
    EXPECT_EQ(LogicEvents::RaiseOverrideRocketBallGenerate(), BALL_TYPE::NONE);
    auto a = LogicEvents::OnOverrideRocketBallGenerate.Add([] { return BALL_TYPE::COLOR5_VIOLET; });
    EXPECT_EQ(LogicEvents::RaiseOverrideRocketBallGenerate(), BALL_TYPE::COLOR5_VIOLET);
}

TEST(LogicEvents, FireOnClickIsVetoedByAnyListener) {
    EXPECT_TRUE(LogicEvents::IsCanRocketFireOnClickAt(10, 10));
    // The level allows the play zone; the options button vetoes its own rectangle.
    auto level = LogicEvents::OnRequestFireFromClick.Add([](float x, float, bool& may) {
        if (x > 500) may = false;
    });
    auto button = LogicEvents::OnRequestFireFromClick.Add([](float x, float y, bool& may) {
        if (x < 50 && y < 50) may = false;
    });
    EXPECT_TRUE(LogicEvents::IsCanRocketFireOnClickAt(100, 100));
    EXPECT_FALSE(LogicEvents::IsCanRocketFireOnClickAt(10, 10));
    EXPECT_FALSE(LogicEvents::IsCanRocketFireOnClickAt(600, 100));
}

// --- The collapse report ---------------------------------------------------------------------

class CollapseReportTest : public BallWorldTest {
protected:
    void SetUp() override {
        BallWorldTest::SetUp();
        // stats is a member of the fixture, so each test reports into fresh counters.
        PlayStats::instance = &stats;
    }
    // Makes n chain balls of one type, one unit apart along x from the origin.
    LogicEvents::BallList Run(BALL_TYPE type, int n) {
        LogicEvents::BallList list;
        for (int i = 0; i < n; ++i)
            list.push_back(ChainBall(type, {static_cast<float>(i), 0, 0}));
        return list;
    }
    PlayStats stats;
};

TEST_F(CollapseReportTest, PlayerCollapseCountsBallsShotsAndBest) {
    // Id 0 is the player, whose collapses also count as shots: 4 + 3 gives 7 balls, a best of 4
    // and 2 shots. With id 1 the balls and the best still count, but no shot does.
    Ball::last_fire_player_id = 0;
    LogicEvents::OnCollapseBalls(Run(BALL_TYPE::COLOR2_GREEN, 4));
    LogicEvents::OnCollapseBalls(Run(BALL_TYPE::COLOR2_GREEN, 3));
    EXPECT_EQ(stats.collapseBallsCount, 7);
    EXPECT_EQ(stats.bestCollapse, 4);
    EXPECT_EQ(stats.collapseShotCount, 2);
}

TEST_F(CollapseReportTest, OpponentCollapseCountsBallsButNoShot) {
    Ball::last_fire_player_id = 1;
    LogicEvents::OnCollapseBalls(Run(BALL_TYPE::COLOR2_GREEN, 3));
    EXPECT_EQ(stats.collapseBallsCount, 3);
    EXPECT_EQ(stats.bestCollapse, 3);
    EXPECT_EQ(stats.collapseShotCount, 0);
}

TEST_F(CollapseReportTest, BeginThenEndWithTheSameListAndFlag) {
    std::vector<std::string> order;
    auto begin = LogicEvents::OnCollapseBallsBegin.Add([&](const LogicEvents::BallList& l, bool f) {
        order.push_back("begin" + std::to_string(l.size()) + (f ? "F" : ""));
    });
    auto end = LogicEvents::OnCollapseBallsEnd.Add([&](const LogicEvents::BallList& l, bool f) {
        order.push_back("end" + std::to_string(l.size()) + (f ? "F" : ""));
    });
    LogicEvents::OnCollapseBalls(Run(BALL_TYPE::COLOR2_GREEN, 3), true);
    EXPECT_EQ(order, (std::vector<std::string>{"begin3F", "end3F"}));
}

TEST_F(CollapseReportTest, PlaysTheCollapseSoundOfTheFirstBallOrTheOverride) {
    // The listener frees the balls, as the ball manager does; the colour is still right.
    auto end = LogicEvents::OnCollapseBallsEnd.Add([](const LogicEvents::BallList& l, bool) {
        // The balls are gone after this loop, so the report must read the first ball's type before
        // it raises the end event.
        for (Ball* b : l)
            b->DestroyBall(false);
    });
    LogicEvents::OnCollapseBalls(Run(BALL_TYPE::COLOR4_YELLOW, 3));
    LogicEvents::OnCollapseBalls(Run(BALL_TYPE::COLOR4_YELLOW, 3), false, BALL_TYPE::COLOR9_BLUEYELLOW);
    // The clip number is one below the colour number: COLOR4 plays Collapse3, and the COLOR9
    // override plays Collapse8 although the balls are yellow.
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Collapse3", "Collapse8"}));
}

TEST_F(CollapseReportTest, EmptyReportChangesNothing) {
    int heard = 0;
    auto begin = LogicEvents::OnCollapseBallsBegin.Add([&](const LogicEvents::BallList&, bool) { ++heard; });
    // An empty list has no first ball to take a colour from, so the report stops before the begin
    // event.
    LogicEvents::OnCollapseBalls({});
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(stats.collapseBallsCount, 0);
}

TEST_F(CollapseReportTest, BestComboKeepsTheLargest) {
    LogicEvents::OnLevelComboChange(3);
    LogicEvents::OnLevelComboChange(2);
    EXPECT_EQ(stats.bestCombo, 3);
}

} // namespace
} // namespace bd
