// The loading screen over an asynchronous scene load, stepped at fixed frame times.
#include "foundation/LoadingProgress.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace bd {
namespace {

constexpr int kScene = 77;
constexpr int kQuickScene = 78;

class LoadingProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three build steps, one a frame: the load reports 0.3, 0.6 and 0.9, then is done.
        SceneManager::RegisterSteppedScene(kScene, "LoadingTarget", [] {
            return std::vector<SceneManager::Step>{[] {}, [] {}, [] { GameObject::Create("Loaded"); }};
        });
        SceneManager::RegisterScene(kQuickScene, "QuickTarget", [] { GameObject::Create("Loaded"); });
        savedBudget = SceneManager::StepBudget();
        SceneManager::StepBudget() = 0;
        MakeScreen();
    }
    void TearDown() override {
        World::Reset();
        SceneManager::StepBudget() = savedBudget;
    }

    void MakeScreen() {
        GameObject* go = GameObject::Create("loadingProgress");
        World::DontDestroyOnLoad(go);
        screen = go->AddComponent<LoadingProgress>();
        screen->progressSprite = Picture(go, "Progress");
        screen->foneSprite = Picture(go, "Fone");
        screen->fillSprite = Picture(go, "Fill");
        screen->fillSprite->SetEnabled(false);
        screen->topSprite = Picture(go, "Top");
        screen->foneColor = Color{0.2f, 0.3f, 0.4f, 1};
    }

    static Sprite* Picture(GameObject* parent, const char* name) {
        return GameObject::Create(name, &parent->transform())->AddComponent<Sprite>();
    }

    // Steps frames of `dt` and answers the progress shown after each.
    std::vector<float> Run(int frames, float dt) {
        std::vector<float> shown;
        for (int i = 0; i < frames; ++i) {
            Engine::StepFrame(dt);
            shown.push_back(screen->shownProgress());
        }
        return shown;
    }

    // Init inside a running frame time, as the loading state calls it from its frame step.
    void Start(float dt, int sceneIndex = kScene, const std::string& name = {}) {
        Engine::StepFrame(dt);
        screen->Init(sceneIndex, name);
    }

    float Cutoff() const { return screen->progressSprite->sharedMaterial->GetFloat("_Cutoff", -1); }

    LoadingProgress* screen = nullptr;
    double savedBudget = 0;
};

void ExpectNear(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5f) << "frame " << i;
}

TEST_F(LoadingProgressTest, ExistsWhileTheScreenLives) {
    EXPECT_TRUE(LoadingProgress::is_exist);
    World::Destroy(screen->gameObject());
    Engine::StepFrame();
    EXPECT_FALSE(LoadingProgress::is_exist);
}

TEST_F(LoadingProgressTest, RampInLoadAndRampOutAtFixedSteps) {
    screen->prebufTime = 0.5f;
    screen->prebufK1 = 0.25f;
    screen->postbufTime = 0.5f;
    screen->postbufK1 = 0.75f;
    Start(0.125f);
    // The first ramp counts the frame it starts in: t = 0.25, s = 3t^2 - 2t^3.
    EXPECT_NEAR(screen->shownProgress(), 0.25f * 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(screen->foneColor.a, 0.25f);

    // Ramp in; then the load follows its progress 0.3, 0.6 and 0.9 by 3c at most; the scene switches at
    // the end of the last of them.
    ExpectNear(Run(6, 0.125f), {0.125f, 0.2109375f, 0.25f, 0.4f, 0.55f, 0.7f});
    EXPECT_FLOAT_EQ(screen->foneColor.a, 1);
    EXPECT_NEAR(Cutoff(), 0.3f, 1e-6f);
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), kScene);
    EXPECT_FALSE(screen->isFadingOut());

    // Done: a creep of c past the done value 0.75; then the ramp out from there over the rest of
    // postbufTime, and the fade-out starts.
    ExpectNear(Run(5, 0.125f), {0.7625f, 0.8031855f, 0.8906163f, 0.9728531f, 1});
    EXPECT_TRUE(screen->isFadingOut());
    EXPECT_FLOAT_EQ(Cutoff(), 0.1f);
    EXPECT_FALSE(screen->progressSprite->enabled());
    EXPECT_TRUE(screen->fillSprite->enabled());
}

TEST_F(LoadingProgressTest, TheSceneIsPreparedAsTheScreenAppearsAndOnlyThenWhileTheFirstRampRuns) {
    constexpr int kPrepared = 79;
    int prepares = 0;
    SceneManager::RegisterSteppedScene(
        kPrepared, "PreparedTarget", [] { return std::vector<SceneManager::Step>{[] {}}; },
        [&prepares] { ++prepares; });
    screen->prebufTime = 0.5f;
    screen->prebufK1 = 0.25f;
    Start(0.125f, -1, "PreparedTarget");
    EXPECT_EQ(prepares, 1);
    EXPECT_EQ(screen->async, nullptr) << "the load waits for the ramp's end";
    Run(8, 0.125f);
    ASSERT_NE(screen->async, nullptr);
    EXPECT_TRUE(screen->async->isDone);
    EXPECT_EQ(prepares, 1);
}

TEST_F(LoadingProgressTest, AQuickLoadJumpsToTheDoneValueAndRampsOutOverThePostBufferTime) {
    screen->prebufTime = 0.25f;
    screen->prebufK1 = 0.25f;
    screen->postbufTime = 0.5f;
    screen->postbufK1 = 0.75f;
    Start(0.125f, kQuickScene);
    Run(1, 0.125f); // the first ramp ends and the load starts
    Run(1, 0.125f); // the load's one step: the bar moves by 3c towards 0.7
    EXPECT_FLOAT_EQ(screen->shownProgress(), 0.625f);
    Run(1, 0.125f); // done
    EXPECT_FLOAT_EQ(screen->shownProgress(), 0.75f);
    int rampFrames = 0;
    while (!screen->isFadingOut() && rampFrames < 100) {
        Engine::StepFrame(0.125f);
        ++rampFrames;
    }
    // The end of loading is told a frame later, and the ramp from there takes 0.5 s.
    EXPECT_EQ(rampFrames, 4);
}

TEST_F(LoadingProgressTest, TheBarCreepsAtHalfAUnitPerSecondAheadOfTheLoad) {
    for (float dt : {0.1f, 0.025f}) {
        World::Reset();
        MakeScreen();
        screen->prebufK1 = 0;
        screen->prebufTime = 0;
        screen->postbufK1 = 0.5f;
        Start(dt);
        // Hold the load at 0.9: the target is 0.45.
        screen->async->allowSceneActivation = false;
        Run(static_cast<int>(std::lround(1 / dt)), dt);
        const float ahead = screen->shownProgress();
        EXPECT_GT(ahead, 0.45f);
        Run(static_cast<int>(std::lround(1 / dt)), dt);
        EXPECT_NEAR(screen->shownProgress() - ahead, 0.5f, 1e-4f) << "frame time " << dt;
    }
}

TEST_F(LoadingProgressTest, AZeroPreBufferTimeNeedsNoDivision) {
    screen->prebufTime = 0;
    screen->prebufK1 = 0.3f;
    screen->postbufTime = 0.2f;
    screen->postbufK1 = 0.6f;
    Start(0.1f);
    std::vector<float> shown;
    Ref<LoadingProgress> live(screen);
    for (int i = 0; i < 30 && live; ++i) {
        Engine::StepFrame(0.1f);
        if (live) shown.push_back(live->shownProgress());
    }
    ASSERT_FALSE(shown.empty());
    for (float p : shown)
        EXPECT_TRUE(std::isfinite(p));
    // The creep falls back to 0.5 a second: from 0.3 towards the load's 0.39, by at most 3 * 0.05.
    EXPECT_NEAR(shown[0], 0.39f, 1e-5f);
    EXPECT_FALSE(LoadingProgress::is_exist);
}

TEST_F(LoadingProgressTest, ADoneValueOfOneSkipsTheFinalRamp) {
    screen->prebufTime = 0.1f;
    screen->prebufK1 = 0.5f;
    screen->postbufTime = 1;
    screen->postbufK1 = 1;
    Start(0.1f);
    int frames = 0;
    while (!screen->isFadingOut() && frames < 100) {
        Engine::StepFrame(0.1f);
        ++frames;
    }
    EXPECT_LT(frames, 100);
    // The fast first ramp makes a fast creep, which ran past 1: the bar is simply full.
    EXPECT_GE(screen->shownProgress(), 1);
    EXPECT_FLOAT_EQ(Cutoff(), 0.1f);
}

TEST_F(LoadingProgressTest, OutOfRangeTemplateValuesAreCorrectedWithAWarning) {
    screen->prebufTime = -1;
    screen->prebufK1 = 2;
    screen->postbufTime = std::numeric_limits<float>::quiet_NaN();
    screen->postbufK1 = -0.5f;
    screen->fadeOutTime = -3;
    LogCapture log;
    Start(0.1f);
    EXPECT_EQ(screen->prebufTime, 0);
    EXPECT_EQ(screen->prebufK1, 1);
    EXPECT_EQ(screen->postbufTime, 0);
    EXPECT_EQ(screen->postbufK1, 0);
    EXPECT_EQ(screen->fadeOutTime, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LoadingProgressTest, FadesOutAndIsGoneFullShowPlusFadeTimeAfterTheFinalRamp) {
    screen->prebufTime = 0.1f;
    screen->prebufK1 = 0.2f;
    screen->postbufTime = 0.1f;
    screen->postbufK1 = 0.5f;
    Start(0.05f);
    for (int frames = 0; !screen->isFadingOut(); ++frames) {
        ASSERT_LT(frames, 100) << "the loading screen did not start fading out within 5 s";
        Engine::StepFrame(0.05f);
    }
    Ref<LoadingProgress> live(screen);
    float elapsed = 0;
    while (live && elapsed < 5) {
        Engine::StepFrame(0.05f);
        elapsed += 0.05f;
        if (elapsed > 0.5f && elapsed < 0.55f) {
            // Halfway through the fade everything is going.
            EXPECT_LT(screen->topSprite->color.a, 1);
            EXPECT_GT(screen->topSprite->color.a, 0);
        }
    }
    EXPECT_FALSE(LoadingProgress::is_exist);
    EXPECT_GE(elapsed, 1.1f - 1e-3f);
    EXPECT_LE(elapsed, 1.15f + 1e-3f);
}

// Keeps the last colours of the screen seen after the frame's tweens.
class FadeProbe final : public Component {
    BD_TYPE(FadeProbe, Component)
public:
    Ref<LoadingProgress> screen;
    std::vector<Color> pictures;
    Color fone;
    void LateUpdate() override {
        LoadingProgress* s = screen.get();
        if (!s) return;
        pictures = {s->foneSprite->color, s->fillSprite->color, s->topSprite->color};
        fone = s->foneColor;
    }
};

TEST_F(LoadingProgressTest, TheFadeTakesEveryPictureAndTheBackdropToClear) {
    screen->fullShowTime = 0;
    screen->fadeOutTime = 0.2f;
    auto* probe = GameObject::Create("Probe")->AddComponent<FadeProbe>();
    probe->screen = screen;
    screen->StartFadeOut();
    EXPECT_FALSE(screen->progressSprite->enabled());
    EXPECT_TRUE(screen->fillSprite->enabled());
    Engine::StepFrame(0.1f);
    Engine::StepFrame(0.1f);
    ASSERT_EQ(probe->pictures.size(), 3u);
    for (const Color& c : probe->pictures) {
        EXPECT_EQ(c.a, 0);
        EXPECT_EQ(c.r, 1);
    }
    EXPECT_EQ(probe->fone.a, 0);
    EXPECT_FLOAT_EQ(probe->fone.r, 0.2f);
    EXPECT_FLOAT_EQ(probe->fone.b, 0.4f);
    Engine::StepFrame(0.1f);
    EXPECT_FALSE(probe->screen);
}

TEST_F(LoadingProgressTest, AnUnknownSceneDoesNotHoldTheScreenForever) {
    screen->prebufTime = 0.1f;
    screen->prebufK1 = 0.2f;
    screen->postbufTime = 0.1f;
    screen->postbufK1 = 0.5f;
    LogCapture log;
    Start(0.1f, -1, "NoSuchScene");
    Ref<LoadingProgress> live(screen);
    for (int i = 0; i < 40 && live; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_FALSE(live);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene NoSuchScene is not registered"));
}

} // namespace
} // namespace bd
