// The win window and its award animation at fixed frame steps: the bar's unfill phases, the stars
// that fly, the crystal count, the slide-in counter and when the window may be left.
#include "map/windows/Gui_LevelWin.h"

#include "content/LevelWindowTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "map/hud/StarsProgress.h"
#include "map/windows/Gui_RecordsPanel.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

// Plays the win window's award animation in steps of 1/60 second and checks its timing and end
// state. Each test builds the stars bar first and the window second; Play then steps frames until
// Ok is enabled and notes when the bar's counter passes given marks. Other tests cancel or destroy
// the window at set moments and watch a static slide counter that has to return to zero. With
// social features on, a records panel joins the window, and leaving is allowed without enableOk.
constexpr float kFrame = 1.0f / 60;

class LevelWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        // The counter is static, so a value left by an earlier test would shift the checks for 1
        // and 0.
        Gui_WindowBase2::globalSlideInProgress = 0;
    }
    void TearDown() override {
        PremiumManager::premiumVersionForTests.reset();
        PremiumManager::disableSocialButtonsForTests.reset();
        Input::SetBackend(nullptr);
    }

    // The level's bar at `steps` steps of a level with three stars up to 5 steps, two up to 10 and
    // one up to 15.
    StarsProgress* Bar(int steps) {
        LevelWindowTemplates::Register();
        bar = Resources::Instantiate(LevelWindowTemplates::kStarsProgress)->GetComponent<StarsProgress>();
        StarsDB::LevelStars entry;
        entry.stepsTo3Stars = 5;
        entry.stepsTo2Stars = 10;
        entry.stepsTo1Stars = 15;
        entry.reward1Stars = 10;
        entry.reward2Stars = 25;
        entry.reward3Stars = 45;
        bar->Init(&entry);
        bar->curSteps = steps;
        return bar;
    }
    // Returns before any frame has run, so a test can still change the inputs, as the special
    // level test does with level_num. The caller has to run the frames.
    Gui_LevelWin* Window(int oldStars, int newStars, int crystals) {
        GameObject* go = Resources::Instantiate(LevelWindowTemplates::kLevelWin);
        Gui_LevelWin* w = go->GetComponent<Gui_LevelWin>();
        w->oldStarsCount = oldStars;
        w->newStarsCount = newStars;
        w->crystalMoney = crystals;
        w->scores = 3200;
        w->level_num = 4;
        return w;
    }
    // Press and release each get a frame of their own, so the window sees the key go down and a
    // later call counts as a new press.
    void Cancel() {
        input->KeyDown(KeyCode::Escape);
        GameRun::Run(kFrame);
        input->KeyUp(KeyCode::Escape);
        GameRun::Run(kFrame);
    }

    // Seconds from the start of the unfill until the bar's counter first passes each of `marks`.
    struct Timeline {
        float passed[3] = {-1, -1, -1};
        bool rayFlew = false;
        bool crystalsCounted = false; // the total showed a value between 0 and the full amount
    };
    // Gives up after 1200 frames, which is 20 seconds of game time, so callers check enableOk to
    // tell a finished animation from one that stalled. Bar has to be called first, since the loop
    // reads the bar.
    Timeline Play(Gui_LevelWin* w, const int (&marks)[3]) {
        Timeline t;
        float clock = -1;
        for (int i = 0; i < 60 * 20 && !w->enableOk; ++i) {
            GameRun::Run(kFrame);
            // Time runs from the first frame in which the bar's disableTween is set, and that
            // frame already counts as 1/60 second. The animation's lead-in stays out of the
            // measured times.
            if (clock < 0 && bar->disableTween) clock = 0;
            if (clock >= 0) clock += kFrame;
            // The comparison is strict, so a mark equal to the starting count is stamped when the
            // counter first moves. With Bar(7) and mark 7 that gives the start of the movement.
            for (int k = 0; k < 3; ++k)
                if (t.passed[k] < 0 && bar->curSteps > marks[k]) t.passed[k] = clock;
            if (World::Find("CrystalsRay(Clone)")) t.rayFlew = true;
            // Both ends are left out, so a jump straight to the total sets nothing. With
            // crystalMoney 0 no value can be above 0 and below 0, and the flag stays false.
            if (w->guiCrystals() > 0 && w->guiCrystals() < w->crystalMoney) t.crystalsCounted = true;
        }
        return t;
    }

    GameRun run;
    GameState screen{"Screen"};
    RecordingInputBackend* input = nullptr;
    StarsProgress* bar = nullptr;
};

TEST_F(LevelWinTest, FewerStepsThanTheThreeStarCountRunsEveryPhaseWithThreeStarsFlying) {
    Bar(3);
    Gui_LevelWin* w = Window(0, 3, 45);
    GameRun::Run(kFrame);
    // The crystals each star adds, from the level's stars entry.
    const StarsDB::LevelStars* entry = GameManager::instance->starsDB->GetStars(4);
    ASSERT_NE(entry, nullptr);
    // These texts come from the game's own entry for level 4, not from the entry in Bar or the 45
    // given to the window. Place i belongs to star i + 1.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->GetStar(i)->crystalsCount.text, std::to_string(entry->GetCrystalsForOneStar(i + 1)))
            << i;
    const Timeline t = Play(w, {3, 5, 10});
    ASSERT_TRUE(w->enableOk) << run.Problems();
    // Each phase takes a quarter of the fill period: up to 5, up to 10, up to 2 × 15 - 10.
    EXPECT_LT(t.passed[0], 0.15f);
    // Going from 3 to 5 takes as long as going from 5 to 10: a phase has a fixed length and the
    // counter's speed varies. The tolerance of 0.08 is just under five frames.
    EXPECT_NEAR(t.passed[1] - t.passed[0], 0.75f, 0.08f);
    EXPECT_NEAR(t.passed[2] - t.passed[1], 0.75f, 0.08f);
    EXPECT_EQ(bar->curSteps, 20);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->GetStar(i)->state, Gui_Star::STATE::NEW) << i;
        EXPECT_FALSE(bar->stars[i]) << i;
        EXPECT_TRUE(bar->grayStars[i]->enabled()) << i;
    }
    EXPECT_TRUE(t.rayFlew);
    EXPECT_TRUE(t.crystalsCounted);
    EXPECT_EQ(w->guiCrystals(), 45);
    EXPECT_EQ(w->totalLabel.text, "45");
    EXPECT_EQ(w->guiScore(), 3200);
    EXPECT_EQ(w->scoresLabel.text, "Score: 3200");
    EXPECT_FLOAT_EQ(bar->stars3EndK1, 0);
}

TEST_F(LevelWinTest, StepsBetweenTheThreeAndTwoStarCountsEndTheFirstPhaseAtOnce) {
    Bar(7);
    Gui_LevelWin* w = Window(0, 2, 25);
    const Timeline t = Play(w, {7, 10, 20});
    ASSERT_TRUE(w->enableOk) << run.Problems();
    // The counter stands past 5 already: the emptying towards 10 starts at once.
    EXPECT_LT(t.passed[0], 0.15f);
    EXPECT_NEAR(t.passed[1] - t.passed[0], 0.75f, 0.08f);
    EXPECT_EQ(w->star1.state, Gui_Star::STATE::NEW);
    EXPECT_EQ(w->star2.state, Gui_Star::STATE::NEW);
    EXPECT_EQ(w->star3.state, Gui_Star::STATE::CLOSED);
    EXPECT_TRUE(bar->stars[2]);
    EXPECT_EQ(w->guiCrystals(), 25);
}

TEST_F(LevelWinTest, AReplayWithoutANewStarFliesNoCrystalRay) {
    Bar(7);
    // Old and new counts are equal, so no star is new. The crystals are still counted up to 25;
    // only the ray is missing.
    Gui_LevelWin* w = Window(2, 2, 25);
    GameRun::Run(kFrame);
    // Owned before: drawn tinted until the star lands again.
    EXPECT_EQ(w->star1.state, Gui_Star::STATE::OLD);
    EXPECT_EQ(w->star2.state, Gui_Star::STATE::OLD);
    const Timeline t = Play(w, {5, 10, 20});
    ASSERT_TRUE(w->enableOk) << run.Problems();
    EXPECT_FALSE(t.rayFlew);
    EXPECT_TRUE(t.crystalsCounted);
    // NEW does not mean newly won: an owned star takes this state too once it has landed.
    EXPECT_EQ(w->star1.state, Gui_Star::STATE::NEW);
    EXPECT_EQ(w->guiCrystals(), 25);
}

TEST_F(LevelWinTest, NoCrystalsShowZeroWithoutCounting) {
    Bar(3);
    Gui_LevelWin* w = Window(3, 3, 0);
    const Timeline t = Play(w, {5, 10, 20});
    ASSERT_TRUE(w->enableOk) << run.Problems();
    EXPECT_FALSE(t.crystalsCounted);
    EXPECT_EQ(w->guiCrystals(), 0);
    EXPECT_EQ(w->totalLabel.text, "0");
}

TEST_F(LevelWinTest, CancelDuringTheAnimationDoesNothingAndOkLeavesAfterIt) {
    Bar(3);
    Gui_LevelWin* w = Window(0, 3, 45);
    Ref<GameObject> go(w->gameObject());
    // This falls inside the animation, and the assert below confirms it, since the cancel check
    // would prove nothing otherwise.
    GameRun::Run(1.5f);
    ASSERT_FALSE(w->enableOk);
    EXPECT_FALSE(w->IsEnabledExit());
    Cancel();
    EXPECT_FALSE(run.log.Contains(LogLevel::Info, "exit from winWindow"));
    ASSERT_TRUE(GameRun::RunUntil([w] { return w->enableOk; }, 20)) << run.Problems();
    // Social features off: no records panel, Ok usable.
    ASSERT_TRUE(w->recordsPanel);
    EXPECT_FALSE(w->recordsPanel->gameObject()->activeSelf());
    EXPECT_TRUE(w->IsEnabledExit());
    Cancel();
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "exit from winWindow"));
}

TEST_F(LevelWinTest, DestroyingTheWindowMidwayLeavesTheSlideCounterBalanced) {
    // The moments run from the start to late in the animation. The window holds one count at all
    // three, and destroying it has to give that count back.
    for (float when : {0.1f, 1.5f, 3.0f}) {
        SCOPED_TRACE(when);
        Bar(3);
        Gui_LevelWin* w = Window(0, 3, 45);
        GameRun::Run(when);
        EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 1);
        World::Destroy(w->gameObject());
        GameRun::Run(kFrame);
        EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 0);
        World::Destroy(bar->gameObject());
    }
}

TEST_F(LevelWinTest, WithSocialFeaturesTheRecordsPanelSlidesInBesideTheWindow) {
    GameManager::instance->buildData->standalone = false;
    PremiumManager::premiumVersionForTests = false;
    PremiumManager::disableSocialButtonsForTests = false;
    Bar(3);
    Gui_LevelWin* w = Window(0, 3, 45);
    ASSERT_TRUE(
        GameRun::RunUntil([w] { return w->recordsPanel && w->recordsPanel->gameObject()->activeSelf(); }, 20))
        << run.Problems();
    // Leaving does not wait for enableOk once the panel is there. The slide count is still 1
    // because the panel is moving.
    EXPECT_FALSE(w->enableOk);
    EXPECT_TRUE(w->IsEnabledExit());
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 1);
    const Rect before = w->windowRect;
    GameRun::Run(1);
    const Gui_RecordsPanel* panel = w->recordsPanel.get();
    // The pair is centred where the window was, the panel on the left.
    EXPECT_NEAR(w->windowRect.x, before.x + panel->windowRect.width / 2, 0.5f);
    // Take a window at x 400 and a panel 300 wide. The window moves right by 150 to 550 and the
    // panel covers 250 to 550, so the middle of the pair is the window's old middle.
    EXPECT_NEAR(panel->windowRect.xMax(), w->windowRect.x, 0.5f);
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 0);
    EXPECT_FLOAT_EQ(w->backFoneColor.a, 0);

    // Destroyed while the panel still slides: the count is given back.
    World::Destroy(w->gameObject());
    GameRun::Run(kFrame);
    Gui_LevelWin* again = Window(0, 3, 45);
    ASSERT_TRUE(GameRun::RunUntil(
        [again] { return again->recordsPanel && again->recordsPanel->gameObject()->activeSelf(); }, 20));
    // No frame runs between the panel's appearance and this call, so its slide is still
    // unfinished.
    World::Destroy(again->gameObject());
    GameRun::Run(kFrame);
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 0);
}

TEST_F(LevelWinTest, ASpecialLevelShowsNoRecordsPanelAndOkLeavesAtTheEnd) {
    GameManager::instance->buildData->standalone = false;
    PremiumManager::premiumVersionForTests = false;
    PremiumManager::disableSocialButtonsForTests = false;
    Bar(3);
    Gui_LevelWin* w = Window(0, 3, 45);
    // Replaces the 4 set by Window before the first frame reads it; isSpecial follows from this
    // number.
    w->level_num = 10012;
    ASSERT_TRUE(GameRun::RunUntil([w] { return w->enableOk; }, 20)) << run.Problems();
    EXPECT_TRUE(w->isSpecial);
    EXPECT_FALSE(w->recordsPanel->gameObject()->activeSelf());
    EXPECT_TRUE(w->IsEnabledExit());
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 0);
    Cancel();
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "exit from winWindow"));
}

} // namespace
} // namespace bd
