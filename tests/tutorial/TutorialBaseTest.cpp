/*
 * Tests what all lessons share, using small lessons made for the purpose: the wait for play,
 * beginning and end, removal by level or by the profile's mask, the search for runs of balls, and
 * the wait steps. Level events are raised by hand and frames are stepped one at a time, so a test
 * can tell what happens inside an event from what needs a frame. One static flag says whether a
 * lesson is active, and the fixtures clear it because it outlives the lessons.
 */
#include "tutorial/TutorialBase.h"

#include "duel/DuelComponent.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "tests/level/LauncherFixture.h"
#include "tests/support/BallWorld.h"
#include "tutorial/ComicsShower.h"
#include "tutorial/DialogShower.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace bd {
namespace {

// The smallest full lesson. Its step tells how far it came: 0 never started, 1 has reached its
// beginning, 2 has reached its end.
class Lesson final : public TutorialBase {
    BD_TYPE(Lesson, TutorialBase)
public:
    int step = 0;
    // Where the step reached is also written: a lesson that ends removes itself.
    int* reached = nullptr;
    void Start() override { StartRoutine(Script()); }
    void Reach(int s) {
        step = s;
        if (reached) *reached = s;
    }
    // Step 1 and Begin fall in the same resume, and step 2 and End one frame later, so a test that
    // stops at step 1 sees the lesson active.
    Routine Script() {
        co_await WaitPlayStart();
        Reach(1);
        Begin();
        co_await NextFrame{};
        Reach(2);
        End();
    }
};

class TutorialBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        TutorialBase::isActive = false;
    }
    void TearDown() override { World::Reset(); }
    // A levelFor of 0 ties the lesson to no level.
    Lesson* Make(int levelFor = 0) {
        Lesson* l = GameObject::Create("Lesson")->AddComponent<Lesson>();
        l->levelFor = levelFor;
        return l;
    }
};

TEST_F(TutorialBaseTest, LessonWaitsForPlayThenRunsAndEnds) {
    Lesson* l = Make();
    Ref<GameObject> obj(l->gameObject());
    // Without the start event, frames alone must not move the script.
    Engine::StepFrame();
    Engine::StepFrame();
    EXPECT_EQ(l->step, 0);
    LogicEvents::OnLevelStartPlay.Raise();
    // The loop stops at the frame in which the step changes; going further would run the script
    // past the state checked next.
    for (int i = 0; i < 3 && l->step == 0; ++i)
        Engine::StepFrame();
    EXPECT_EQ(l->step, 1);
    EXPECT_TRUE(TutorialBase::IsAnyTutorialActive());
    for (int i = 0; i < 3 && obj.alive(); ++i)
        Engine::StepFrame();
    EXPECT_FALSE(TutorialBase::IsAnyTutorialActive());
    EXPECT_FALSE(obj.alive()); // destroyed at its end
    // The lesson must take its handler off when it goes, or a later event would call into a
    // destroyed object.
    EXPECT_FALSE(LogicEvents::OnLevelStartPlay.HasListeners());
}

TEST_F(TutorialBaseTest, LessonOfAnotherLevelIsRemovedWhenTheLevelLoads) {
    Lesson* mine = Make(12);
    Lesson* other = Make(13);
    Lesson* any = Make(0);
    // No frame is stepped: the removal is marked inside the event itself. Loaded as 13, the lesson
    // for 12 goes, while those for 13 and for 0 stay.
    LogicEvents::OnLevelLoaded.Raise(13);
    EXPECT_TRUE(mine->gameObject()->IsDestroying());
    EXPECT_FALSE(other->gameObject()->IsDestroying());
    EXPECT_FALSE(any->gameObject()->IsDestroying());
}

TEST_F(TutorialBaseTest, EndOfPlayRemovesTheLessonWhereverItStands) {
    Lesson* l = Make();
    Lesson* keep = Make();
    // Play ends for this lesson as well, but it stays in place.
    keep->needDestroyPlayEnd = false;
    LogicEvents::OnLevelStartPlay.Raise();
    EXPECT_TRUE(l->playStarted());
    LogicEvents::OnLevelEndPlay.Raise();
    // Still readable here, because the lesson is only marked for destruction until a frame runs.
    EXPECT_FALSE(l->playStarted());
    EXPECT_TRUE(l->playEnded());
    EXPECT_TRUE(l->gameObject()->IsDestroying());
    EXPECT_FALSE(keep->gameObject()->IsDestroying());
}

TEST_F(TutorialBaseTest, SecondLessonBeginningIsLogged) {
    Lesson* a = Make();
    Lesson* b = Make();
    a->needDestroyAtEnd = false;
    a->Begin();
    // Capturing starts after the first Begin, so the message found can only come from the second.
    LogCapture log;
    b->Begin();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Tutorial allready active!"));
    EXPECT_TRUE(TutorialBase::IsAnyTutorialActive());
}

// With no train manager the wait must neither end nor fail, however many frames pass.
TEST_F(TutorialBaseTest, TrainWaitsNeedATrainManager) {
    class Waiter final : public TutorialBase {
        BD_TYPE(Waiter, TutorialBase)
    public:
        bool done = false;
        void Start() override { StartRoutine(Run()); }
        Routine Run() {
            co_await WaitTrainsStays2();
            done = true;
        }
    };
    Waiter* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
    for (int i = 0; i < 5; ++i)
        Engine::StepFrame();
    EXPECT_FALSE(w->done); // no train manager: the trains are never known to stand still
}

TEST(StoryPlayers, SkipButtonsTakeTheCloseButtonSize) {
    // Clears preferences an earlier test may have left, so that the new asset with its default
    // values is the one found.
    Resources::UnloadAsset("GamePrefs");
    auto* prefs =
        static_cast<GamePrefs*>(Resources::RegisterAsset("GamePrefs", std::make_unique<GamePrefs>()));
    // With the default preferences the given size is kept. Once a close button size is set, both
    // sides take it: 40 by 30 becomes 64 by 64.
    EXPECT_EQ(ComicsShower::SkipButtonSize({40, 30}), (Vec2{40, 30}));
    prefs->CLOSE_BUTTON_SIZE = 64;
    EXPECT_EQ(ComicsShower::SkipButtonSize({40, 30}), (Vec2{64, 64}));
    EXPECT_EQ(DialogShower::SkipButtonSize({40, 30}), (Vec2{64, 64}));
    // Later tests must not find the size set here.
    Resources::UnloadAsset("GamePrefs");
}

// The runs a side sees, in the order of its view of each chain: red-red-blue-green gives red-red,
// blue and green.
TEST(TutorialBaseRuns, EachRunOfOneColourIsReportedOnceInChainOrder) {
    LauncherFixture f;
    f.trains.AddTrain("RRBG", 10);
    f.Step();
    const std::vector<TutorialBase::BallsSeq> runs = TutorialBase::GetBallSequences(true);
    ASSERT_EQ(runs.size(), 3u);
    const std::vector<std::pair<BALL_TYPE, size_t>> want = {
        {BALL_TYPE::COLOR3_RED, 2}, {BALL_TYPE::COLOR1_BLUE, 1}, {BALL_TYPE::COLOR2_GREEN, 1}};
    // Distances are measured from the middle of the play zone, not from the world's origin.
    const Vec2 centre = f.level->playZoneRect.center();
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(runs[i].balls.size(), want[i].second) << i;
        Vec2 mean{0, 0};
        for (const BallRef& b : runs[i].balls) {
            ASSERT_TRUE(b);
            EXPECT_EQ(b->type, want[i].first) << i;
            mean = mean + Vec2{b->transform().position().x, b->transform().position().y};
        }
        // A run's place is the mean of its balls: for the two reds that is the point halfway
        // between them, and for a single ball the ball itself.
        mean = mean * (1.0f / static_cast<float>(runs[i].balls.size()));
        EXPECT_NEAR(runs[i].distToCenter, (mean - centre).Length(), 1e-4f);
        EXPECT_EQ(runs[i].data, 0);
    }
}

// --- The once-only rule ------------------------------------------------------------------------

// A game manager over a new profile; lessons are made switched off, given their number, then
// switched on, as a template makes them.
class TutorialMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        TutorialBase::isActive = false;
        // A new profile has no lesson marked as shown. The game manager comes with `world`, which
        // is built before SetUp runs.
        Profile::current = std::make_shared<Profile>();
        ASSERT_TRUE(GameManager::instance);
    }
    void TearDown() override { Profile::current.reset(); }
    Lesson* Make(int id) {
        GameObject* go = GameObject::Create("Lesson");
        // The mask is asked at the moment the object is switched on, so the number has to be set
        // before that.
        go->SetActive(false);
        Lesson* l = go->AddComponent<Lesson>();
        l->tutorialID = id;
        go->SetActive(true);
        return l;
    }
    // Runs the lesson through its script; answers the step it reached.
    int Play(Lesson* l) {
        // The lesson may destroy itself on the way, so it is watched through a Ref, and its step
        // is read from the local copy.
        const Ref<Lesson> watched(l);
        int reached = l->step;
        l->reached = &reached;
        l->setPlayStarted(true);
        for (int i = 0; i < 5; ++i)
            Engine::StepFrame();
        // `reached` points at a local variable of this call, so a lesson that lives on must let go
        // of it.
        if (watched) watched->reached = nullptr;
        return reached;
    }
    GameManager& gm() { return *GameManager::instance; }

    BallWorld world;
};

TEST_F(TutorialMaskTest, AShownLessonIsRemovedAtCreationAndItsScriptNeverRuns) {
    gm().SetTutorialShowed(3);
    Lesson* l = Make(3);
    // Marked during Make, before any frame; the script therefore never reaches step 1 below.
    EXPECT_TRUE(l->gameObject()->IsDestroying());
    EXPECT_EQ(Play(l), 0);
    EXPECT_FALSE(TutorialBase::IsAnyTutorialActive());
}

TEST_F(TutorialMaskTest, LessonZeroRunsOnEveryVisitAndNeverTouchesTheMask) {
    // 0x50 has bits 4 and 6 set. If lesson 0 were recorded as bit 0, the mask would become 0x51
    // and the second visit would be refused.
    Profile::current->tutorShowedMask = 0x50;
    for (int visit = 0; visit < 2; ++visit) {
        Lesson* l = Make(0);
        EXPECT_FALSE(l->gameObject()->IsDestroying()) << visit;
        EXPECT_EQ(Play(l), 2) << visit;
    }
    EXPECT_EQ(Profile::current->tutorShowedMask, 0x50);
}

TEST_F(TutorialMaskTest, LessonThirtyFiveReadsAndWritesBitThree) {
    // The bit is the number modulo 32: 35 leaves 3, so the mask becomes 1 << 3, which is 8.
    // Lessons 3 and 35 therefore count as the same one afterwards.
    Lesson* l = Make(35);
    EXPECT_EQ(Play(l), 2);
    EXPECT_EQ(Profile::current->tutorShowedMask, 1 << 3);
    EXPECT_TRUE(Make(3)->gameObject()->IsDestroying());
    EXPECT_TRUE(Make(35)->gameObject()->IsDestroying());
}

// End is never called: once a lesson has begun, leaving the level is enough for it to be recorded.
TEST_F(TutorialMaskTest, ALessonLeftAfterBeginCountsAsShown) {
    Lesson* l = Make(6);
    l->needDestroyAtEnd = false;
    l->Begin();
    LogicEvents::OnLevelEndPlay.Raise();
    EXPECT_TRUE(l->gameObject()->IsDestroying());
    EXPECT_TRUE(gm().IsTutorialShowed(6));
    EXPECT_TRUE(Make(6)->gameObject()->IsDestroying());
}

TEST_F(TutorialMaskTest, ALessonForLevelTwelveIsRemovedWhenItsSceneLoadsAsLevelThirteen) {
    Lesson* l = Make(0);
    l->levelFor = 12;
    // Removed for its level, not by the mask: lesson 0 is never recorded.
    LogicEvents::OnLevelLoaded.Raise(13);
    EXPECT_TRUE(l->gameObject()->IsDestroying());
    EXPECT_EQ(Play(l), 0);
}

// --- Runs of balls ------------------------------------------------------------------------------

// Chains built by hand: each letter a ball one unit further along x from `x0`, reachable where
// `reach` has a '1'.
class TutorialRunsTest : public ::testing::Test {
protected:
    // `reach` needs at least one character for each letter. With x0 = -2, four letters stand at
    // -2, -1, 0 and 1.
    BestBallFinder::BallPtrs Chain(const std::string& letters, const std::string& reach, float x0,
                                   float y = 0) {
        BestBallFinder::BallPtrs chain;
        for (size_t i = 0; i < letters.size(); ++i) {
            Ball* b = BallWorld::MakeBall(letters[i]);
            b->transform().SetPosition(Vec3{x0 + static_cast<float>(i), y, 0});
            BestBallFinder::BallPtr p;
            p.ball = BallRef(b);
            p.is_avaliabale = reach[i] == '1';
            chain.push_back(p);
        }
        return chain;
    }
    // Plain pointers can be compared and printed by the assertions; a ball that is gone becomes
    // null.
    static std::vector<Ball*> Raw(const std::vector<BallRef>& balls) {
        std::vector<Ball*> out;
        for (const BallRef& b : balls)
            out.push_back(b.get());
        return out;
    }

    BallWorld world;
};

TEST_F(TutorialRunsTest, AnUnreachablePairIsDroppedAndTheReachableOneReturned) {
    // blue, four reds, green: the reds make the runs 1-2 and 3-4; only reds 3 and 4 are reachable.
    const BestBallFinder::BallPtrs chain = Chain("BRRRRG", "000110", 0);
    std::vector<TutorialBase::BallsSeq> runs;
    // Pairs are cut from the front of the run and then judged by reach: reds 1 and 2 form a pair
    // that is dropped, reds 3 and 4 one that is kept. Reds 2 and 3 are not tried as a pair.
    TutorialBase::CollectBalls(chain, BALL_TYPE::COLOR3_RED, BONUS_TYPE::NONE, 2, runs);
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<BallRef> found =
        TutorialBase::FindBallsIn({chain}, BALL_TYPE::COLOR3_RED, BONUS_TYPE::NONE, 2);
    EXPECT_EQ(Raw(found), (std::vector<Ball*>{chain[3].ball.get(), chain[4].ball.get()}));
    // Five reds give two pairs; the fifth alone is no run.
    runs.clear();
    TutorialBase::CollectBalls(Chain("RRRRR", "11111", 0, 3), BALL_TYPE::COLOR3_RED, BONUS_TYPE::NONE, 2,
                               runs);
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(TutorialRunsTest, ABonusKindIsMatchedWhenTheColourIsNone) {
    BestBallFinder::BallPtrs chain = Chain("RGBR", "1111", -2);
    Ball* far = Bonus::Create(BONUS_TYPE::TIME_BOMB, BALL_TYPE::COLOR1_BLUE);
    Ball* near = Bonus::Create(BONUS_TYPE::TIME_BOMB, BALL_TYPE::COLOR2_GREEN);
    ASSERT_TRUE(far && near);
    far->transform().SetPosition(Vec3{5, 0, 0});
    near->transform().SetPosition(Vec3{0.5f, 0, 0});
    // The far bomb stands earlier in the chain and the near one last, so a search that took the
    // first match would fail. Their colours differ, so colour cannot be what matches them.
    chain.insert(chain.begin() + 1, BestBallFinder::BallPtr{BallRef(far), true});
    chain.push_back(BestBallFinder::BallPtr{BallRef(near), true});
    const std::vector<BallRef> found =
        TutorialBase::FindBallsIn({chain}, BALL_TYPE::NONE, BONUS_TYPE::TIME_BOMB, 1);
    EXPECT_EQ(Raw(found), std::vector<Ball*>{near});
    // A bonus that is not in the chain gives an empty list.
    EXPECT_TRUE(TutorialBase::FindBallsIn({chain}, BALL_TYPE::NONE, BONUS_TYPE::RADIUS_EXPLODE, 1).empty());
}

TEST_F(TutorialRunsTest, TiesGoToTheEarlierChainAndTheEarlierRun) {
    // Mirror images about the centre: equal distances.
    const BestBallFinder::BallPtrs first = Chain("GG", "11", -3.5f);
    // The balls stand at 2.5 and 3.5, mean 3, against a mean of -3 for the first chain.
    const BestBallFinder::BallPtrs second = Chain("GG", "11", 2.5f);
    EXPECT_EQ(Raw(TutorialBase::FindBallsIn({first, second}, BALL_TYPE::COLOR2_GREEN, BONUS_TYPE::NONE, 2)),
              (std::vector<Ball*>{first[0].ball.get(), first[1].ball.get()}));
    // The same chains in the other order give the other pair, so the order decides and not the
    // side.
    EXPECT_EQ(Raw(TutorialBase::FindBallsIn({second, first}, BALL_TYPE::COLOR2_GREEN, BONUS_TYPE::NONE, 2)),
              (std::vector<Ball*>{second[0].ball.get(), second[1].ball.get()}));
    // Within one chain: the pairs have their means at -1.5 and 1.5, equally far from the centre,
    // and the earlier one wins.
    const BestBallFinder::BallPtrs both = Chain("GGBGG", "11111", -2);
    EXPECT_EQ(Raw(TutorialBase::FindBallsIn({both}, BALL_TYPE::COLOR2_GREEN, BONUS_TYPE::NONE, 2)),
              (std::vector<Ball*>{both[0].ball.get(), both[1].ball.get()}));
}

// --- Wait steps ---------------------------------------------------------------------------------

class Waiter final : public TutorialBase {
    BD_TYPE(Waiter, TutorialBase)
public:
    bool done = false;
    // Lets a test start a routine on this lesson at a moment it chooses, instead of from Start.
    RoutineHandle Run(Routine r) { return StartRoutine(std::move(r)); }
    // The wait is taken by value, so it lives in the coroutine's own frame for as long as the
    // routine is suspended.
    Routine Then(WaitUntil wait) {
        co_await std::move(wait);
        done = true;
    }
};

TEST(TutorialWaits, WaitPlayerShootEndsWhenTheShotCountChangesThenAfterItsPause) {
    for (const float pause : {0.0f, 1.0f}) {
        LauncherFixture f;
        // Only the shot counter is read: the duel's object stays switched off.
        GameObject* duelObject = GameObject::Create("Duel");
        duelObject->SetActive(false);
        auto* duel = duelObject->AddComponent<DuelComponent>();
        DuelComponent::instance = Ref<DuelComponent>(duel);
        // Set before the wait is made, so that 3 is the count from which a change is seen.
        duel->SetShootCounter(3);
        Waiter* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
        w->Run(w->Then(w->WaitPlayerShoot(pause)));
        f.Step(3);
        EXPECT_FALSE(w->done);
        duel->SetShootCounter(2);
        f.Step();
        // Without a pause the wait is over in the first step after the shot; with one it has only
        // begun to count.
        EXPECT_EQ(w->done, pause == 0) << "pause " << pause;
        const float shot = Time::time;
        // The limit keeps a wait that never ends from hanging the test; the time check after the
        // loop then fails.
        while (!w->done && Time::time - shot < 3)
            f.Step();
        EXPECT_NEAR(Time::time - shot, pause, 0.05f) << "pause " << pause;
        // The static reference must not lead into the next round, which builds a new world.
        DuelComponent::instance.reset();
    }
}

TEST(TutorialWaits, WaitPauseAndClickWithTheButtonHeldEndsWhenThePauseIsOver) {
    LauncherFixture f;
    // A headless run does not wait for the press.
    Application::isHeadless = false;
    Waiter* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
    f.world.input->MouseDown(Vec2{100, 100});
    // This step makes the press an old one: when the wait starts the button is merely held, and
    // that is enough once the pause of 2 is over.
    f.Step();
    w->Run(w->Then(w->WaitPauseAndClick(2)));
    const float start = Time::time;
    while (!w->done && Time::time - start < 4)
        f.Step();
    EXPECT_TRUE(w->done);
    EXPECT_NEAR(Time::time - start, 2, 0.05f);
    // Without a press it waits on.
    f.world.input->MouseUp(Vec2{100, 100});
    // The release has to be seen by a frame before the second wait starts, or the button would
    // still count as held.
    f.Step();
    w->done = false;
    w->Run(w->Then(w->WaitPauseAndClick(0.5f)));
    for (int i = 0; i < 120; ++i)
        f.Step();
    EXPECT_FALSE(w->done);
    // Switching the flag back ends the same wait in the next step with no press at all, and leaves
    // it on for later tests.
    Application::isHeadless = true;
    f.Step();
    EXPECT_TRUE(w->done);
}

} // namespace
} // namespace bd
