// The level's stars bar: its progress for the steps used, its stars, turn number, fills and marker.
#include "map/hud/StarsProgress.h"

#include "content/LevelWindowTemplates.h"
#include "content/levels/ClassicLevelScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace bd {
namespace {

// Three stars up to 5 steps, two up to 10, one up to 15.
StarsDB::LevelStars Entry(int s3 = 5, int s2 = 10, int s1 = 15) {
    StarsDB::LevelStars e;
    // The thresholds normally rise from three stars to one, because fewer steps earn more stars.
    // Some tests pass equal or zero values on purpose.
    e.stepsTo3Stars = s3;
    e.stepsTo2Stars = s2;
    e.stepsTo1Stars = s1;
    e.reward1Stars = 10;
    e.reward2Stars = 20;
    e.reward3Stars = 30;
    return e;
}

// The HUD's bar as the level scene carries it.
StarsProgress* MakeBar() {
    // The template has to be registered before it can be instantiated by its key.
    LevelWindowTemplates::Register();
    GameObject* go = Resources::Instantiate(LevelWindowTemplates::kStarsProgress);
    return go ? go->GetComponent<StarsProgress>() : nullptr;
}

TEST(StarsProgress, ProgressFollowsTheStepsThroughTheThreeSegments) {
    StarsProgress* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    const StarsDB::LevelStars entry = Entry();
    bar->Init(&entry);
    struct Case {
        int steps;
        float progress;
        bool third, second;
    };
    // Progress runs from 3 down to 0, one unit per segment. At step 6 the two-star segment (5 to
    // 10) is still whole: (10 - 6 + 1) / 5 = 1, plus 1 for the segment below, gives 2.0. Step 10
    // leaves 0.2 of it, so 1.2. The last segment shrinks towards 0.5 and stays there, as steps 16
    // and 400 show.
    const Case cases[] = {
        {1, 3.0f, true, true},     {5, 2.2f, true, true},    {6, 2.0f, false, true},
        {10, 1.2f, false, true},   {11, 1.0f, false, false}, {16, 0.5f, false, false},
        {400, 0.5f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        bar->curSteps = c.steps;
        bar->UpdateProgress();
        EXPECT_NEAR(bar->GetK3Progress(), c.progress, 1e-5f);
        EXPECT_EQ(bar->stars[2]->enabled(), c.third);
        EXPECT_EQ(bar->grayStars[2]->enabled(), !c.third);
        EXPECT_EQ(bar->stars[1]->enabled(), c.second);
        // The first star is never switched off.
        EXPECT_TRUE(bar->stars[0]->enabled());
        EXPECT_EQ(bar->currentTurnNumber->text, std::to_string(c.steps));
    }
    // Never below its floor while the level runs; emptied completely once the floor is 0.
    bar->stars3EndK1 = 0;
    EXPECT_FLOAT_EQ(bar->GetK3Progress(), 0.0f);
}

TEST(StarsProgress, SegmentsWithoutLengthGiveAWholeValue) {
    struct Case {
        int cur, top, bottom;
        float k1;
    };
    // The fraction counts the current step as still available: for 5 in 0 to 5 it is (5 - 5 + 1) /
    // 5 = 0.2. When bottom is not above top there is nothing to divide by, so the result is 1 up
    // to bottom and 0 past it.
    const Case cases[] = {
        {1, 0, 5, 1}, {5, 0, 5, 0.2f}, {6, 0, 5, 0}, {9, 0, 5, 0},
        {5, 5, 5, 1}, {6, 5, 5, 0},    {3, 5, 3, 1}, {4, 5, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(StarsProgress::CalcK1(c.cur, c.top, c.bottom), c.k1, 1e-6f)
            << c.cur << " " << c.top << " " << c.bottom;

    // Equal two- and one-star counts: a plain number, whole or at the floor, never NaN.
    StarsProgress* bar = MakeBar();
    const StarsDB::LevelStars entry = Entry(5, 10, 10);
    bar->Init(&entry);
    // Step 10 is the last of the two-star segment, 1 + 0.2. Step 11 is already past the empty
    // one-star segment, whose fraction 0 gives the floor of 0.5.
    for (int steps : {10, 11, 12}) {
        bar->curSteps = steps;
        const float k = bar->GetK3Progress();
        EXPECT_FALSE(std::isnan(k));
        EXPECT_FLOAT_EQ(k, steps <= 10 ? 1.2f : 0.5f) << steps;
    }
}

TEST(StarsProgress, ShowsTheThresholdsOfItsEntryAndHidesWithoutOne) {
    // Has to exist before Init is called, so that it catches what Init logs.
    LogCapture log;
    StarsProgress* bar = MakeBar();
    const StarsDB::LevelStars entry = Entry(7, 12, 20);
    bar->Init(&entry);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_EQ(bar->stepsTo3Stars->text, "7");
    EXPECT_EQ(bar->stepsTo2Stars->text, "12");
    EXPECT_EQ(bar->curSteps, 1);
    EXPECT_EQ(bar->currentTurnNumber->text, "1");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // A zero threshold is reported as an error but keeps the bar visible; a null entry is what
    // hides it.
    const StarsDB::LevelStars unset = Entry(0, 12, 20);
    bar->Init(&unset);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Steps to stars not set!"));
    EXPECT_TRUE(bar->gameObject()->activeSelf());

    bar->Init(nullptr);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST(StarsProgress, FillsTweenInPlayAndFollowAtOnceForTheWinWindow) {
    StarsProgress* bar = MakeBar();
    const StarsDB::LevelStars entry = Entry();
    bar->Init(&entry);
    // Filling up from empty, finished at once on the bar's third frame.
    Engine::StepFrame(1.0f / 60);
    EXPECT_LT(bar->k3Progress(), 1.0f);
    Engine::StepFrame(1.0f / 60);
    Engine::StepFrame(1.0f / 60);
    EXPECT_FLOAT_EQ(bar->k3Progress(), 3.0f);

    // A step past S3: the next frame redraws, the fill then drains at one unit a second.
    bar->curSteps = 6;
    // One frame drains about 0.017, so the fill is still close to 3 although the third star has
    // already gone out. Stars follow the steps, and the fill follows later.
    Engine::StepFrame(1.0f / 60);
    EXPECT_FALSE(bar->stars[2]->enabled());
    EXPECT_GT(bar->k3Progress(), 2.5f);
    // 90 frames are 1.5 s, longer than the one unit from 3 to 2 needs, so this also shows that the
    // fill stops at its target.
    for (int i = 0; i < 90; ++i)
        Engine::StepFrame(1.0f / 60);
    EXPECT_FLOAT_EQ(bar->k3Progress(), 2.0f);

    // Driven by the win window: no star switching, the fill at once.
    bar->disableTween = true;
    bar->curSteps = 13;
    Engine::StepFrame(1.0f / 60);
    EXPECT_FLOAT_EQ(bar->k3Progress(), 0.5f + 0.5f * 0.6f);
    EXPECT_TRUE(bar->stars[1]->enabled());
    EXPECT_EQ(bar->currentTurnNumber->text, "13");
}

TEST(StarsProgress, SegmentsScaleAndTheMarkerStandsAtTheTopOfTheFill) {
    StarsProgress* bar = MakeBar();
    const StarsDB::LevelStars entry = Entry();
    bar->Init(&entry);
    struct Case {
        float progress;
        float scales[3];
        int top;
    };
    // Each fill takes its own unit of the progress, limited to 0 to 1: 2.5 gives 1, 1 and 0.5. The
    // field top is the index of the highest fill that is not empty, and the marker is expected at
    // its upper edge.
    const Case cases[] = {
        {3, {1, 1, 1}, 2}, {2.5f, {1, 1, 0.5f}, 2}, {1.25f, {1, 0.25f, 0}, 1}, {0.4f, {0.4f, 0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        bar->set_k3Progress(c.progress);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(bar->fills[i]->transform().localScale().y, c.scales[i]) << i;
        const Rect fill = bar->fills[c.top]->bounds();
        EXPECT_NEAR(bar->marker->transform().position().y, fill.yMax(), 1e-4f);
    }
}

TEST(StarsProgress, TurnNumberTakesTheColoursOfItsZone) {
    StarsProgress* bar = MakeBar();
    const StarsDB::LevelStars entry = Entry();
    bar->Init(&entry);
    SpriteText* number = bar->currentTurnNumber.get();
    const Color start = number->topColor;
    struct Case {
        int steps;
        int colour; // entry of the top colour; -1: as it was before
    };
    // Order matters: the first row expects the untouched colours, so it must run before a row that
    // changes them. Rows 8 and 12 use the pairs starting at 0 and 2, top colour first, then
    // bottom. The final 7 checks that going back a zone restores its pair.
    const Case cases[] = {{3, -1}, {8, 0}, {12, 2}, {30, 2}, {7, 0}};
    for (const Case& c : cases) {
        bar->curSteps = c.steps;
        bar->UpdateTurnNumberColors();
        if (c.colour < 0) {
            EXPECT_EQ(number->topColor, start) << c.steps;
        } else {
            EXPECT_EQ(number->topColor, bar->turnNumberColors[c.colour]) << c.steps;
            EXPECT_EQ(number->bottomColor, bar->turnNumberColors[c.colour + 1]) << c.steps;
        }
    }
}

TEST(StarsProgress, ThirdFrameForcesOneRedrawAndNudgesMoveTheSteps) {
    StarsProgress* bar = MakeBar();
    const StarsDB::LevelStars entry = Entry();
    bar->Init(&entry);
    // Changed behind the bar's back: nothing shows until its third frame.
    bar->curSteps = bar->oldSteps = 7;
    Engine::StepFrame(1.0f / 60);
    Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(bar->currentTurnNumber->text, "1");
    Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(bar->currentTurnNumber->text, "7");
    EXPECT_FALSE(bar->stars[2]->enabled());

    // The flags work as one-shot requests: the next frame moves curSteps by one and clears the
    // flag, so one request cannot count twice.
    bar->plusOne = true;
    Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(bar->curSteps, 8);
    bar->minusOne = true;
    Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(bar->curSteps, 7);
    EXPECT_FALSE(bar->plusOne || bar->minusOne);
}

TEST(StarsProgress, ExtractedStarLeavesItsGreyStarAndDisablingKeepsTheFrame) {
    StarsProgress* bar = MakeBar();
    const StarsDB::LevelStars entry = Entry();
    bar->Init(&entry);
    Sprite* lit = bar->stars[1].get();
    // Extraction hands over the lit sprite and empties its slot, while the grey star takes its
    // place under the same parent. A second call for that slot, or an index beyond 0 to 2, gives
    // null.
    EXPECT_EQ(bar->ExtractStar(1), lit);
    EXPECT_FALSE(bar->stars[1]);
    EXPECT_TRUE(bar->grayStars[1]->enabled());
    EXPECT_EQ(bar->grayStars[1]->transform().parent(), lit->transform().parent());
    EXPECT_EQ(bar->ExtractStar(1), nullptr);
    EXPECT_EQ(bar->ExtractStar(3), nullptr);

    bar->DisableProgress();
    EXPECT_FALSE(bar->enabled());
    // The argument true includes inactive objects, so hidden renderers are checked too. Just the
    // two named frame parts may stay enabled.
    for (const Renderer* r : bar->gameObject()->GetComponentsInChildren<Renderer>(true)) {
        const std::string& name = r->gameObject()->name;
        EXPECT_EQ(r->enabled(), name == "ProgressBack" || name == "ProgressFront") << name;
    }
}

// As the level finds the bar when it is loaded: shown with the thresholds of the level's stars entry,
// hidden for a level that has none.
TEST(StarsProgress, ALevelWithAStarsEntryShowsItsBarAndOneWithoutHidesIt) {
    for (int n : {3, 9000}) {
        SCOPED_TRACE(n);
        GameRun run;
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        ClassicLevelSetup setup = ClassicLevelScene::Level1();
        // Both passes use the same level layout; the number alone decides which stars entry is
        // looked up.
        setup.levelNum = n;
        KobkobLevel* level = run.LoadLevel(setup);
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(GameRun::RunUntil([level] { return level->level_loaded; }, 5)) << run.Problems();
        ASSERT_EQ(level->level_state.level_num, n);
        // The search must include inactive objects, because for level 9000 the bar exists but is
        // hidden.
        auto* bar = World::FindObjectOfType<StarsProgress>(true);
        ASSERT_NE(bar, nullptr);
        const StarsDB::LevelStars* entry = BaseLevel::GetCurLevelStarsInfo();
        EXPECT_EQ(bar->gameObject()->activeSelf(), entry != nullptr);
        // Guards the comparison above, which would also hold if neither level had an entry.
        EXPECT_EQ(entry != nullptr, n == 3);
        if (entry) {
            EXPECT_EQ(bar->stepsTo3Stars->text, std::to_string(entry->stepsTo3Stars));
        }
        EXPECT_EQ(level->GetStarsProgress(), bar);
    }
}

} // namespace
} // namespace bd
