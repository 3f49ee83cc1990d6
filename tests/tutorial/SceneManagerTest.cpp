/*
 * Plays short made-up scenes through the intro's scene player, frame by frame, and checks when
 * they switch, what the overlay shows and when the intro counts as finished. A scene here is an
 * object with one animation clip, and the clip's length sets how long the scene lasts. A test
 * first makes the player, then fills its scene list, then steps frames. The end is reported
 * through a static flag, which is cleared before and after each test.
 */
#include "tutorial/SceneManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "tests/support/StoryFixtures.h"
#include "tutorial/FadeOverrides.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

class IntroSceneManager : public ::testing::Test {
protected:
    void SetUp() override {
        // The player waits for the game manager before it plays; an inactive one is enough.
        GameObject* go = GameObject::Create("GameManager");
        go->SetActive(false);
        GameManager::instance = Ref<GameManager>(go->AddComponent<GameManager>());
        intro::SceneManager::is_finished = false;
    }
    void TearDown() override {
        World::Reset();
        GameManager::instance = Ref<GameManager>();
        intro::SceneManager::is_finished = false;
    }
    // Matches the level exactly and the text anywhere in the message, so a test can tell one
    // warning from one repeated each frame.
    static int Count(const LogCapture& log, LogLevel level, const std::string& text) {
        int n = 0;
        for (const LogEntry& e : log.Entries())
            if (e.level == level && e.message.find(text) != std::string::npos) ++n;
        return n;
    }
    GameObject* Scene(const std::string& name, float length) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Animation>()->AddClip(std::make_shared<AnimationClip>(name, length));
        return go;
    }
    // The scene list is left empty: the test fills it, and changes the fades if it needs to,
    // before the first frame.
    intro::SceneManager* Make() {
        manager = GameObject::Create("IntroPlayer")->AddComponent<intro::SceneManager>();
        manager->fadeInTime = 0.5f;
        manager->fadeOutTime = 0.5f;
        return manager;
    }
    // Frames until the cut-scene ends; answers the seconds it took.
    float RunToEnd() {
        // Stops after 400 frames if the end never comes, so callers check the flag or the time.
        // The answer is frames times the fixed step, not clock time.
        float t = 0;
        for (int i = 0; i < 400 && !intro::SceneManager::is_finished; ++i) {
            Engine::StepFrame(test::StoryWorld::kDt);
            t += test::StoryWorld::kDt;
        }
        return t;
    }

    test::StoryWorld world;
    intro::SceneManager* manager = nullptr;
};

// The fades lie inside the clips: two clips of 2 take about 4. Four fades of 0.5 on top of them
// would make 6, beyond the upper bound.
TEST_F(IntroSceneManager, ScenesPlayInTurnAndTheEndFinishesTheIntro) {
    Make();
    GameObject* a = Scene("A", 2);
    GameObject* b = Scene("B", 2);
    manager->scenes = {Ref<GameObject>(a), Ref<GameObject>(b)};
    Engine::StepFrame(test::StoryWorld::kDt);
    EXPECT_FALSE(intro::SceneManager::is_finished);
    EXPECT_EQ(manager->overlayAlpha, 1) << "the first scene shows behind the opaque overlay";
    const float t = RunToEnd();
    EXPECT_TRUE(intro::SceneManager::is_finished);
    EXPECT_GE(t, 4.0f);
    EXPECT_LE(t, 5.0f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

// Two fades of 1 over a clip of 0.5 last 2 and not 0.5. The count of exactly one shows that the
// warning is not repeated while the scene plays.
TEST_F(IntroSceneManager, FadesLongerThanTheClipLeaveNoMiddleAndWarnOnce) {
    Make();
    manager->fadeInTime = 1;
    manager->fadeOutTime = 1;
    manager->scenes = {Ref<GameObject>(Scene("Short", 0.5f))};
    const float t = RunToEnd();
    EXPECT_GE(t, 2.0f) << "both fades play whole";
    EXPECT_LE(t, 2.6f);
    EXPECT_EQ(Count(world.log, LogLevel::Warning, "Scene Short. Fade time sum more then anim time."), 1);
}

TEST_F(IntroSceneManager, AFadeOutOfZeroKeepsTheOverlayTheLastSceneLeft) {
    Make();
    GameObject* second = Scene("Second", 3);
    // The scene's own value takes the place of the manager's 0.5, for this scene only.
    second->AddComponent<intro::FadeOverrides>()->fadeOutTime = 0;
    manager->scenes = {Ref<GameObject>(Scene("First", 1.5f)), Ref<GameObject>(second)};
    Engine::StepFrame(test::StoryWorld::kDt);
    ASSERT_FALSE(second->activeSelf());
    // Steps up to the very frame in which the second scene appears, so that the five frames
    // checked next directly follow the switch.
    for (int i = 0; i < 400 && !second->activeSelf(); ++i)
        Engine::StepFrame(test::StoryWorld::kDt);
    ASSERT_TRUE(second->activeSelf());
    for (int i = 0; i < 5; ++i) {
        Engine::StepFrame(test::StoryWorld::kDt);
        EXPECT_NEAR(manager->overlayAlpha, 1, 1e-4f) << "frame " << i;
    }
}

TEST_F(IntroSceneManager, CancelWhileStillLoadingFinishesTheIntro) {
    // The game manager of the run is not there yet: the scene list still waits.
    GameManager::instance = Ref<GameManager>();
    Make();
    manager->scenes = {Ref<GameObject>(Scene("A", 5))};
    // Two frames with no game manager: the player must neither start nor finish by itself.
    Engine::StepFrame(test::StoryWorld::kDt);
    Engine::StepFrame(test::StoryWorld::kDt);
    EXPECT_FALSE(intro::SceneManager::is_finished);
    world.input->KeyDown(KeyCode::Escape);
    Engine::StepFrame(test::StoryWorld::kDt);
    // The key is released so that it does not stay down in the input state.
    world.input->KeyUp(KeyCode::Escape);
    EXPECT_TRUE(intro::SceneManager::is_finished);
}

} // namespace
} // namespace bd
