#include "tutorial/TutorialBase.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "tests/level/LauncherFixture.h"
#include "tutorial/ComicsShower.h"
#include "tutorial/DialogShower.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace bd {
namespace {

class Lesson final : public TutorialBase {
    BD_TYPE(Lesson, TutorialBase)
public:
    int step = 0;
    void Start() override { StartRoutine(Script()); }
    Routine Script() {
        co_await WaitPlayStart();
        step = 1;
        Begin();
        co_await NextFrame{};
        step = 2;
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
    Lesson* Make(int levelFor = 0) {
        Lesson* l = GameObject::Create("Lesson")->AddComponent<Lesson>();
        l->levelFor = levelFor;
        return l;
    }
};

TEST_F(TutorialBaseTest, LessonWaitsForPlayThenRunsAndEnds) {
    Lesson* l = Make();
    Ref<GameObject> obj(l->gameObject());
    Engine::StepFrame();
    Engine::StepFrame();
    EXPECT_EQ(l->step, 0);
    LogicEvents::OnLevelStartPlay.Raise();
    for (int i = 0; i < 3 && l->step == 0; ++i)
        Engine::StepFrame();
    EXPECT_EQ(l->step, 1);
    EXPECT_TRUE(TutorialBase::IsAnyTutorialActive());
    for (int i = 0; i < 3 && obj.alive(); ++i)
        Engine::StepFrame();
    EXPECT_FALSE(TutorialBase::IsAnyTutorialActive());
    EXPECT_FALSE(obj.alive()); // destroyed at its end
    EXPECT_FALSE(LogicEvents::OnLevelStartPlay.HasListeners());
}

TEST_F(TutorialBaseTest, LessonOfAnotherLevelIsRemovedWhenTheLevelLoads) {
    Lesson* mine = Make(12);
    Lesson* other = Make(13);
    Lesson* any = Make(0);
    LogicEvents::OnLevelLoaded.Raise(13);
    EXPECT_TRUE(mine->gameObject()->IsDestroying());
    EXPECT_FALSE(other->gameObject()->IsDestroying());
    EXPECT_FALSE(any->gameObject()->IsDestroying());
}

TEST_F(TutorialBaseTest, EndOfPlayRemovesTheLessonWhereverItStands) {
    Lesson* l = Make();
    Lesson* keep = Make();
    keep->needDestroyPlayEnd = false;
    LogicEvents::OnLevelStartPlay.Raise();
    EXPECT_TRUE(l->playStarted());
    LogicEvents::OnLevelEndPlay.Raise();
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
    LogCapture log;
    b->Begin();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Tutorial allready active!"));
    EXPECT_TRUE(TutorialBase::IsAnyTutorialActive());
}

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
    Resources::UnloadAsset("GamePrefs");
    auto* prefs =
        static_cast<GamePrefs*>(Resources::RegisterAsset("GamePrefs", std::make_unique<GamePrefs>()));
    EXPECT_EQ(ComicsShower::SkipButtonSize({40, 30}), (Vec2{40, 30}));
    prefs->CLOSE_BUTTON_SIZE = 64;
    EXPECT_EQ(ComicsShower::SkipButtonSize({40, 30}), (Vec2{64, 64}));
    EXPECT_EQ(DialogShower::SkipButtonSize({40, 30}), (Vec2{64, 64}));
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
    const Vec2 centre = f.level->playZoneRect.center();
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(runs[i].balls.size(), want[i].second) << i;
        Vec2 mean{0, 0};
        for (const BallRef& b : runs[i].balls) {
            ASSERT_TRUE(b);
            EXPECT_EQ(b->type, want[i].first) << i;
            mean = mean + Vec2{b->transform().position().x, b->transform().position().y};
        }
        mean = mean * (1.0f / static_cast<float>(runs[i].balls.size()));
        EXPECT_NEAR(runs[i].distToCenter, (mean - centre).Length(), 1e-4f);
        EXPECT_EQ(runs[i].data, 0);
    }
}

} // namespace
} // namespace bd
