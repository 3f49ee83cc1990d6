/*
 * Drives five small components through the engine and checks what they leave behind: text, a
 * played animation, a position, log lines and tweened movement. Apart from the plain list text
 * check, a test builds its game objects, calls Engine::StepFrame with 0.02 s so that the component
 * does its work, then reads the result. Time passes only through those steps, so the expected
 * values can be worked out from the number of frames. The input backend and the log listener are
 * shared with the rest of the program, so the tests that install them also take them out.
 */
#include "foundation/SkinTest.h"
#include "foundation/TempToutch.h"
#include "foundation/TestAnimations.h"
#include "foundation/TestSpline.h"
#include "foundation/TestTween.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

TEST(SkinTest, ListRowsAreNumbered) {
    EXPECT_EQ(SkinTest::ListItemText(0), "I'm listItem number 0");
    EXPECT_EQ(SkinTest::ListItemText(19), "I'm listItem number 19");
}

TEST(TestAnimations, KeypadAndPadTwoPlayTheAnimations) {
    auto backend = std::make_unique<RecordingInputBackend>();
    RecordingInputBackend* rec = backend.get();
    // Input takes ownership here; rec stays a plain pointer into the backend and must not be used
    // after the SetBackend(nullptr) at the end.
    Input::SetBackend(std::move(backend));
    rec->PadAdded(0, "Pad 1");
    rec->PadAdded(1, "Pad 2");
    auto data = std::make_shared<SkeletonData>();
    for (const char* name : TestAnimations::kAnimations)
        data->animations.push_back({name, 1.0f, std::string(name) == "lose_loop", {}});
    GameObject* go = GameObject::Create("character");
    auto* anim = go->AddComponent<SkeletonAnimation>();
    anim->data = data;
    go->AddComponent<TestAnimations>();
    Engine::StepFrame(0.02f);

    struct Case {
        int pad; // -1: the keypad
        int button;
        const char* animation;
    };
    // Button 1 with pad -1 becomes Keypad1 and expects "ouch". Pad index 1 is the one named "Pad
    // 2", and "win" can be reached from both devices.
    const std::vector<Case> cases{{-1, 1, "ouch"},   {-1, 5, "win"},      {1, 11, "lose"},
                                  {1, 13, "attack"}, {1, 2, "lose_loop"}, {1, 9, "win"}};
    for (const Case& c : cases) {
        const KeyCode key =
            c.pad < 0 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + c.button) : KeyCode::None;
        if (c.pad < 0)
            rec->KeyDown(key);
        else
            rec->PadButton(c.pad, c.button, true);
        Engine::StepFrame(0.02f);
        EXPECT_EQ(anim->lastAnimationName(), c.animation);
        if (c.pad < 0)
            rec->KeyUp(key);
        else
            rec->PadButton(c.pad, c.button, false);
        // The release needs a frame of its own, so that the next case starts with nothing held.
        // Stop then ends the clip, which lasts 1 s or loops and would otherwise still run in the
        // next case and in the final IsPlaying check.
        Engine::StepFrame(0.02f);
        anim->Stop();
    }
    // Pad 1's buttons play nothing.
    rec->PadButton(0, 10, true);
    Engine::StepFrame(0.02f);
    EXPECT_FALSE(anim->IsPlaying());
    Input::SetBackend(nullptr);
}

// The wall's near face is at 10 - 0.5 = 9.5, so a sphere of radius 0.5 touches it with its centre
// at 9. The box at z 5 lies in between on another layer; hitting it would give 4. Moving the wall
// to 20 afterwards must change nothing, whereas a second cast would give 19.
TEST(TempToutch, CastsOnceAndMovesOntoWhatItHits) {
    GameObject* wall = GameObject::Create("wall");
    wall->layer = 2;
    wall->transform().SetPosition({0, 0, 10});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    GameObject* other = GameObject::Create("other layer");
    other->transform().SetPosition({0, 0, 5});
    other->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    GameObject* go = GameObject::Create("toutch");
    go->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* t = go->AddComponent<TempToutch>();
    Engine::StepFrame(0.02f);
    Engine::StepFrame(0.02f);
    EXPECT_TRUE(t->done);
    EXPECT_NEAR(go->transform().position().z, 9, 0.01f);
    wall->transform().SetPosition({0, 0, 20});
    Engine::StepFrame(0.02f);
    EXPECT_NEAR(go->transform().position().z, 9, 0.01f);
}

TEST(TestSpline, LogsTheHeadingsOfAnEmptySpline) {
    std::vector<std::string> lines;
    const int id = Log::AddListener([&](const LogEntry& e) { lines.push_back(e.message); });
    GameObject::Create("spline")->AddComponent<TestSpline>();
    Engine::StepFrame(0.02f);
    // The listener holds a reference to the local lines, so it has to go before that vector does.
    Log::RemoveListener(id);
    EXPECT_EQ(lines, (std::vector<std::string>{"distance 0 - angle 0", "distance 1 - angle 0",
                                               "distance 2 - angle 0"}));
}

TEST(TestTween, TwoKeptSequencesMoveTheSpriteByTheirSteps) {
    GameObject* sprite = GameObject::Create("sprite");
    sprite->transform().SetPosition({1, 1, 0});
    auto* test = GameObject::Create("tween")->AddComponent<TestTween>();
    test->sprite = sprite;
    test->time1 = 0.5f;
    test->time2 = 1;
    Engine::StepFrame(0.02f);
    ASSERT_TRUE(test->seq1 && test->seq2);
    for (int i = 0; i < 15; ++i)
        Engine::StepFrame(0.02f);
    EXPECT_EQ(TestTween::StatusText(*test->seq1), "Status: 60%");
    for (int i = 0; i < 15; ++i)
        Engine::StepFrame(0.02f);
    EXPECT_EQ(TestTween::StatusText(*test->seq1), "Status: 100%");
    EXPECT_EQ(TestTween::StatusText(*test->seq2), "Status: 0%");
    EXPECT_NEAR(sprite->transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(sprite->transform().position().y, 1, 1e-4f);

    test->seq2->Play();
    for (int i = 0; i < 60; ++i)
        Engine::StepFrame(0.02f);
    EXPECT_NEAR(sprite->transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(sprite->transform().position().y, 3, 1e-4f);
    // Kept after completion.
    EXPECT_TRUE(test->seq1->IsActive());
    EXPECT_TRUE(test->seq2->IsActive());
}

} // namespace
} // namespace bd
