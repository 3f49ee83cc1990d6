/*
 * Checks that an animation can be started at a fraction of its clip's length, for a named clip and
 * for the default one, with two clips of different lengths so that a mix-up shows in the time.
 */
#include "foundation/SpriteExtension.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

TEST(SpriteExtension, PlayFromPhaseStartsTheClipPartWayThrough) {
    auto* anim = GameObject::Create("coin")->AddComponent<Animation>();
    anim->AddClip(std::make_shared<AnimationClip>("idle", 1.0f));
    anim->AddClip(std::make_shared<AnimationClip>("spin", 2.0f));
    AnimationState* spin = SpriteExtension::PlayFromPhase(*anim, "spin", 0.25f);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->name, "spin");
    // The phase is a share of the length: 0.25 of 2 s.
    EXPECT_FLOAT_EQ(spin->time, 0.5f);
    EXPECT_TRUE(anim->IsPlaying("spin"));
    EXPECT_EQ(SpriteExtension::PlayFromPhase(*anim, "jump", 0.5f), nullptr);
}

TEST(SpriteExtension, PlayDefaultFromUsesTheDefaultClip) {
    auto* anim = GameObject::Create("coin")->AddComponent<Animation>();
    anim->AddClip(std::make_shared<AnimationClip>("idle", 4.0f));
    anim->AddClip(std::make_shared<AnimationClip>("spin", 2.0f));
    AnimationState* idle = SpriteExtension::PlayDefaultFrom(*anim, 0.5f);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->name, "idle");
    // The clip added first is the default: 0.5 of its 4 s is 2 s, where spin would have given 1 s.
    EXPECT_FLOAT_EQ(idle->time, 2.0f);
}

} // namespace
} // namespace bd
