/*
 * Steps emitters through Engine::StepFrame with fixed time steps and checks particle counts,
 * lifetimes and the emitter's own destruction. Most expected numbers follow from the settings in
 * MakeEmitter, which a test changes before its first step. The last test also renders through a
 * camera to check vertex colours.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

// Nothing is emitted here: playing begins in the first StepFrame, so callers can still change the
// settings.
ParticleSystem* MakeEmitter() {
    GameObject* go = GameObject::Create("fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTime = 30;
    ps->burstCount = 5;
    ps->startLifetime = 0.5f;
    ps->duration = 1;
    return ps;
}

TEST(ParticleSystem, PlaysOnItsFirstFrameWithBurstAndRate) {
    ParticleSystem* ps = MakeEmitter();
    EXPECT_FALSE(ps->isPlaying());
    Engine::StepFrame(0.1f); // Start: burst of 5; Update: 30/s x 0.1 s = 3 more
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST(ParticleSystem, StopLetsParticlesLiveOutTheirLives) {
    ParticleSystem* ps = MakeEmitter();
    Engine::StepFrame(0.1f);
    ps->Stop();
    // Emission has ended, so the count must hold over the next step, while the particles are
    // younger than their 0.5 s lifetime.
    int n = ps->particleCount();
    Engine::StepFrame(0.1f);
    EXPECT_EQ(ps->particleCount(), n);
    EXPECT_TRUE(ps->isPlaying());
    for (int i = 0; i < 6; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystem, NonLoopingEmitterDestroysItselfAfterItsDuration) {
    ParticleSystem* ps = MakeEmitter();
    ps->loop = false;
    ps->destroyAfterDuration = true;
    // The object destroys itself below, so its end is read through this Ref and not through ps.
    Ref<GameObject> obj = ps->gameObject();
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame(0.1f); // 1 s of emission
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(obj.alive()); // particles of the last moments still live
    // A particle born just before 1 s lives until about 1.5 s; these steps go on to 1.7 s.
    for (int i = 0; i < 7; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_FALSE(obj.alive());
}

TEST(ParticleSystem, DetachLeavesTheParentAndGoesWhenItsParticlesDie) {
    GameObject* parent = GameObject::Create("ball");
    ParticleSystem* ps = MakeEmitter();
    ps->transform().SetParent(&parent->transform());
    Engine::StepFrame(0.1f);
    Ref<GameObject> fx = ps->gameObject();
    // Must come before the parent is destroyed, so the emitter is no longer its child by then.
    ps->Detach();
    EXPECT_EQ(ps->transform().parent(), nullptr);
    World::Destroy(parent);
    Engine::StepFrame(0.1f);
    EXPECT_TRUE(fx.alive());
    EXPECT_GT(ps->particleCount(), 0);
    for (int i = 0; i < 6; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_FALSE(fx.alive());
}

TEST(ParticleSystem, ParticlesStayInTheWorldWhenTheEmitterMoves) {
    ParticleSystem* ps = MakeEmitter();
    // With no speed and no rate, the only particles are the burst born at the origin, so a changed
    // position could only come from the emitter's move.
    ps->startSpeed = 0;
    ps->rateOverTime = 0;
    Engine::StepFrame(0.1f);
    ps->transform().SetPosition({5, 0, 0});
    Engine::StepFrame(0.1f);
    for (const auto& p : ps->particles())
        EXPECT_EQ(p.position, Vec3(0, 0, 0));
}

TEST(ParticleSystem, StartColourAndColourOverLifeReachTheDrawList) {
    Screen::SetSize(100, 100);
    GameObject* c = GameObject::Create("cam");
    c->transform().SetPosition({0, 0, -10});
    auto* cam = c->AddComponent<Camera>();
    cam->clearFlags = CameraClear::Nothing;
    ParticleSystem* ps = MakeEmitter();
    ps->rateOverTime = 0;
    ps->burstCount = 1;
    ps->startSpeed = 0;
    ps->startLifetime = 1;
    ps->startColor = Color{1, 0, 0, 1};
    ps->useColorOverLifetime = true;
    ps->colorOverLifetimeStart = Color{1, 1, 1, 1};
    ps->colorOverLifetimeEnd = Color{1, 1, 1, 0};
    Engine::StepFrame(0.25f);
    Engine::StepFrame(0.25f);
    DrawList list;
    // After two steps of 0.25 s the particle is halfway through its 1 s life: alpha runs from 1 to
    // 0 and stands at 0.5, and red times white stays red.
    SceneRenderer::RenderCamera(*cam, list, 100, 100);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_NEAR(list.vertices[0].color.r, 1, 1e-5f);
    EXPECT_NEAR(list.vertices[0].color.g, 0, 1e-5f);
    EXPECT_NEAR(list.vertices[0].color.a, 0.5f, 1e-3f);
    Screen::Reset();
}

} // namespace
} // namespace bd
