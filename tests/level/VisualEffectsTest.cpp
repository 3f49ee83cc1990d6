/*
 * Exercises small visual components one at a time: a test puts a component on a new object, steps
 * the engine by a known number of frames and reads back the colour, scale, position, material or
 * clip state. Expected values follow from frame counts, with 60 frames to a second unless a test
 * passes its own step. Frame stepping starts and updates the components, so settings are made
 * before the first step. The time step and the time scale are global, and the sprites share one
 * atlas.
 */
#include "level/AnimationOffset.h"
#include "level/ChangeAnimRand.h"
#include "level/ChangeColorSkeleton.h"
#include "level/ChangeColorSprite.h"
#include "level/DefaultAnimationOffset.h"
#include "level/LeafDistributor.h"
#include "level/MoveMainMenuObject.h"
#include "level/OverrideRenderQueue.h"
#include "level/OverrideShader.h"
#include "level/PSPauseAnimator.h"
#include "level/PingSpriteColor.h"
#include "level/RandomStartSpriteAnim.h"
#include "level/ScanerFX.h"
#include "level/SinCosMBAnimator.h"
#include "level/SpriteScaleFX.h"
#include "level/SurfaceLeaf.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) {
        // Set in both places, so that components reading the game's own step and those driven by
        // the engine see the same time.
        GameManager::dt = dt;
        Engine::StepFrame(dt);
    }
}

Sprite* MakeSprite(const char* name) {
    // Packed on the first call and shared by all sprites made here.
    static auto atlas =
        SpriteAtlas::Pack("FxTest", {{"A", Image(16, 8, 0xffffffffu)}, {"B", Image(8, 8, 0xffffffffu)}}, 8);
    return GameObject::Create(name)->AddComponent<Sprite>(atlas, 1);
}

// --- ScanerFX ------------------------------------------------------------------------------------

TEST(ScanerFX, SweepsOnceCallsBackOnceAndPutsTheOldMaterialBack) {
    Sprite* sprite = MakeSprite("Scanned");
    auto own = std::make_shared<Material>("Sprite");
    sprite->sharedMaterial = own;
    auto* fx = sprite->gameObject()->AddComponent<ScanerFX>();
    fx->scanerMaterial = std::make_shared<Material>("FX/Scaner");
    int calls = 0;
    float calledAt = -1;
    float t = 0;
    // A sweep of 2 s whose callback is due at progress 0.5, which is after 1 s.
    fx->StartFX(
        2,
        [&](Sprite* s) {
            ++calls;
            calledAt = t;
            EXPECT_EQ(s, sprite);
        },
        0.5f);
    // A step of exact binary size, so that the times add up exactly.
    const float dt = 1.0f / 64;
    // The clock is advanced before the frame runs, so the callback records the time at the end of
    // its own frame.
    t += dt;
    Frames(1, dt);
    EXPECT_EQ(sprite->sharedMaterial, fx->scanerMaterial);
    EXPECT_EQ(fx->scanerMaterial->mainTexture(), sprite->atlas()->texture());
    EXPECT_TRUE(fx->scanerMaterial->HasMatrix("_Rotation"));
    // Stops at t = 1 after 64 steps. Progress has then just reached 0.5 and the callback is still
    // outstanding; it comes one step later, at 1 + 1/64.
    while (t < 1 - 1e-4f) {
        t += dt;
        Frames(1, dt);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(fx->progress, 0.5f, 1e-3f);
    t += dt;
    Frames(1, dt);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(calledAt, 1 + dt);
    while (t < 2 - 1e-4f) {
        t += dt;
        Frames(1, dt);
    }
    // At t = 2 the effect is still on. The following frame switches it off, returns the sprite's
    // own material and resets the length, without a second callback.
    EXPECT_TRUE(fx->enabled());
    Frames(1, dt);
    EXPECT_FALSE(fx->enabled());
    EXPECT_EQ(sprite->sharedMaterial, own);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(fx->time_len, 0);
}

TEST(ScanerFX, TheSweepLineCrossesTheFrameFromTopToBottom) {
    Sprite* sprite = MakeSprite("Scanned");
    auto* fx = sprite->gameObject()->AddComponent<ScanerFX>();
    fx->scanerMaterial = std::make_shared<Material>("FX/Scaner");
    // One frame lets the component start before UpdateMatrix is called by hand.
    Frames(1);
    // The frame's rect counts y from the top and texture space from the bottom, which is why the
    // centre's y is flipped below.
    const SpriteFrame* f = sprite->frame();
    const float tw = static_cast<float>(sprite->atlas()->texture()->width()),
                th = static_cast<float>(sprite->atlas()->texture()->height());
    // The frame's centre in texture space (origin bottom-left) goes to (0.5, 0.5 + range (1 - 2 progress)).
    const Vec3 centre{(f->rect.x + f->rect.width / 2) / tw, 1 - (f->rect.y + f->rect.height / 2) / th, 0};
    // The centre's height goes from 1.5 at progress 0 through 1.0 at 0.25 to -0.5 at 1. The value
    // 2 is beyond the end: it maps like 1 and is written back as 1.
    for (float p : {0.0f, 0.25f, 1.0f, 2.0f}) {
        fx->progress = p;
        fx->UpdateMatrix();
        const Vec3 mapped = fx->scanerMaterial->GetMatrix("_Rotation").MultiplyPoint(centre);
        const float clamped = std::min(p, 1.0f);
        EXPECT_NEAR(mapped.x, 0.5f, 1e-4f) << p;
        EXPECT_NEAR(mapped.y, 0.5f + (1 - 2 * clamped), 1e-4f) << p;
        EXPECT_FLOAT_EQ(fx->progress, clamped);
    }
}

TEST(ScanerFX, WithoutItsMaterialTheSpriteKeepsItsOwnAndNothingMoves) {
    Sprite* sprite = MakeSprite("Plain");
    auto own = std::make_shared<Material>("Sprite");
    sprite->sharedMaterial = own;
    auto* fx = sprite->gameObject()->AddComponent<ScanerFX>();
    int calls = 0;
    fx->StartFX(
        1, [&](Sprite*) { ++calls; }, 0);
    // Two seconds for a sweep of one: without a material the timer never starts, so the callback
    // stays away and the component remains enabled.
    Frames(120);
    EXPECT_EQ(sprite->sharedMaterial, own);
    EXPECT_FALSE(own->HasMatrix("_Rotation"));
    EXPECT_FLOAT_EQ(fx->progress, 0);
    EXPECT_FLOAT_EQ(fx->timer, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fx->enabled());
}

// --- Colours, pulses, idle motions -----------------------------------------------------------------

TEST(PingSpriteColor, RunsThereAndBackAndEndsWhereItStarted) {
    Sprite* sprite = MakeSprite("Pinged");
    auto* ping = sprite->gameObject()->AddComponent<PingSpriteColor>();
    // Black to white, with 1 s for one way and the same again for the way back.
    ping->spritesArray.push_back({sprite, false, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, 1});
    ping->Ping();
    // Ping() applies the starting colour at once, before any frame has run.
    EXPECT_FLOAT_EQ(sprite->color.r, 0);
    Frames(60);
    EXPECT_NEAR(sprite->color.r, 1, 0.02f);
    // Frame 110 of 120: the way back is nearly over but must not have ended yet.
    Frames(50);
    EXPECT_GT(sprite->color.r, 0.05f);
    // Now 125 frames, a little past the end, so the colour has to be back at its start and stay
    // there.
    Frames(15);
    EXPECT_NEAR(sprite->color.r, 0, 1e-4f);
    EXPECT_NEAR(sprite->color.g, 0, 1e-4f);
}

TEST(ChangeColorSprite, GivesTheSpriteItsColourEveryFrame) {
    Sprite* sprite = MakeSprite("Tinted");
    auto* change = sprite->gameObject()->AddComponent<ChangeColorSprite>();
    change->_Color = Color{0.2f, 0.4f, 0.6f, 0.8f};
    Frames(1);
    EXPECT_EQ(sprite->color, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    change->_Color = Color{1, 0, 0, 1};
    Frames(1);
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
}

std::shared_ptr<SkeletonData> Idles() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "Cat";
    // The short idle1 loops every 0.5 s, while idle2 plays once for 1 s; one therefore reports
    // loops and the other a completion.
    d->animations = {{"idle1", 0.5f, true, {}}, {"idle2", 1, false, {}}};
    d->atlasMaterials = {std::make_shared<Material>("Skeleton")};
    // A grey that differs from both white and the tint, so a restored colour can be told from a
    // default one.
    d->atlasMaterials[0]->SetColor(Color{0.5f, 0.5f, 0.5f, 1});
    return d;
}

TEST(ChangeColorSkeleton, ColoursTheSharedAtlasMaterialAndPutsItBack) {
    auto data = Idles();
    GameObject* a = GameObject::Create("A");
    a->AddComponent<SkeletonAnimation>()->data = data;
    a->AddComponent<ChangeColorSkeleton>()->ArmatureColor = Color{1, 0, 0, 1};
    GameObject* b = GameObject::Create("B");
    // This object has no tint component, yet it turns red too, because the colour is set on the
    // material inside the shared data.
    b->AddComponent<SkeletonAnimation>()->data = data;
    Frames(1);
    EXPECT_EQ(b->GetComponent<SkeletonAnimation>()->AtlasMaterial()->color(), (Color{1, 0, 0, 1}));
    World::Destroy(a);
    // The destruction takes effect while this frame runs, and with it the old colour returns.
    Frames(1);
    EXPECT_EQ(data->atlasMaterials[0]->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(ChangeAnimRand, PlaysTheBaseIdleSeveralTimesThenTheExtendedOnce) {
    GameObject* go = GameObject::Create("Cat");
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->data = Idles();
    // The extended idle is already playing when the component arrives. The first run counted below
    // must still have at least three loops, so the component has to begin with the base idle.
    skeleton->Play("idle2");
    go->AddComponent<ChangeAnimRand>();
    // Count the base idle's loops between the extended ones over a long run.
    std::vector<int> runs;
    int loops = 0;
    skeleton->onLoopComplete = [&](const std::string& name) {
        if (name == "idle1") ++loops;
    };
    skeleton->onComplete = [&](const std::string& name) {
        if (name == "idle2") {
            runs.push_back(loops);
            loops = 0;
        }
    };
    // One minute. The longest cycle is nine loops of 0.5 s plus 1 s, or 5.5 s, so about ten cycles
    // fit even then, more than the six asked for.
    Frames(60 * 60);
    ASSERT_GE(runs.size(), 6u);
    for (int n : runs) {
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 9);
    }
}

TEST(SpriteScaleFX, PulsesAndStopsAtTheScaleItFound) {
    Sprite* sprite = MakeSprite("Pulse");
    // Differs from both ends of the pulse, so that Stop() can be seen to restore the original
    // scale and not fromScale.
    sprite->scale = Vec3{0.7f, 0.7f, 1};
    auto* fx = sprite->gameObject()->AddComponent<SpriteScaleFX>();
    fx->sprite = sprite;
    fx->fromScale = 1;
    fx->toScale = 2;
    fx->timePeriod = 1;
    fx->Acticvate();
    EXPECT_FLOAT_EQ(sprite->scale.x, 1);
    // Half of the way up from 1 to 2 gives 1.5. Sixty frames later the pulse is half of the way
    // down and shows 1.5 again.
    Frames(30);
    EXPECT_NEAR(sprite->scale.x, 1.5f, 0.03f);
    EXPECT_FLOAT_EQ(sprite->scale.x, sprite->scale.y);
    Frames(60);
    EXPECT_NEAR(sprite->scale.x, 1.5f, 0.03f);
    fx->Stop();
    Frames(5);
    EXPECT_EQ(sprite->scale, (Vec3{0.7f, 0.7f, 1}));
}

TEST(SinCosMBAnimator, MovesAboutWhereItStarted) {
    GameObject* go = GameObject::Create("Bob");
    go->transform().SetLocalPosition(Vec3{2, 3, 4});
    auto* bob = go->AddComponent<SinCosMBAnimator>();
    bob->sinCos.xRadius = 0.5f;
    bob->sinCos.yRadius = 0.25f;
    float maxDx = 0, maxDy = 0;
    // Takes the largest distance over many frames, so the check depends neither on the phase nor
    // on the speed of the motion.
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        const Vec3 p = go->transform().localPosition();
        maxDx = std::max(maxDx, std::fabs(p.x - 2));
        maxDy = std::max(maxDy, std::fabs(p.y - 3));
        EXPECT_FLOAT_EQ(p.z, 4);
    }
    EXPECT_NEAR(maxDx, 0.5f, 0.01f);
    EXPECT_NEAR(maxDy, 0.25f, 0.01f);
    // Radii of 0: it stays put.
    GameObject* still = GameObject::Create("Still");
    still->transform().SetLocalPosition(Vec3{1, 1, 0});
    still->AddComponent<SinCosMBAnimator>();
    Frames(30);
    EXPECT_EQ(still->transform().localPosition(), (Vec3{1, 1, 0}));
}

TEST(AnimationOffset, StartsTheAnimatorAfterItsDelayAndVariesTheSpeed) {
    GameObject* go = GameObject::Create("Flag");
    auto* animation = go->AddComponent<Animation>();
    // With automatic play off, only the component can set the clip going.
    animation->playAutomatically = false;
    animation->AddClip(std::make_shared<AnimationClip>("Wave", 1.0f, WrapMode::Loop));
    auto* animator = go->AddComponent<Animator>();
    auto* offset = go->AddComponent<AnimationOffset>();
    offset->TimeStart = 1;
    // Half a second, still inside the delay of 1 s; the 35 frames after it bring the total to 65,
    // just past the delay.
    Frames(30);
    EXPECT_FALSE(animator->GetBool("Play"));
    EXPECT_FALSE(animation->IsPlaying());
    Frames(35);
    EXPECT_TRUE(animator->GetBool("Play"));
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1);
    Frames(60 * 5);
    const float speed = animator->GetFloat("Speed");
    EXPECT_GE(speed, 0.3f);
    EXPECT_LE(speed, 1.5f);
    EXPECT_NE(speed, 1);
    // The speed chosen for the animator must also reach the state of the playing clip.
    EXPECT_FLOAT_EQ(animation->States()[0]->speed, speed);
}

TEST(DefaultAnimationOffset, StartsTheDefaultClipAtItsPhaseAndSpeed) {
    GameObject* go = GameObject::Create("Grass");
    auto* animation = go->AddComponent<Animation>();
    animation->AddClip(std::make_shared<AnimationClip>("Sway", 2.0f, WrapMode::Loop));
    auto* offset = go->AddComponent<DefaultAnimationOffset>();
    // The offset is a fraction of the clip: 0.25 of 2 s starts it at 0.5 s.
    offset->offsetK1 = 0.25f;
    // Equal ends leave a random choice only one result. At speed 0.5 one frame then adds 0.5/60 s,
    // so the time is about 0.508.
    offset->speedSpread = Vec2{0.5f, 0.5f};
    Frames(1);
    AnimationState* state = animation->States()[0].get();
    EXPECT_FLOAT_EQ(state->speed, 0.5f);
    EXPECT_NEAR(state->time, 0.5f + 0.5f * kFrame, 0.02f);
}

TEST(RandomStartSpriteAnim, StartsTheDefaultAnimationOrNamesTheMissingComponent) {
    GameObject* go = GameObject::Create("Fish");
    auto* animation = go->AddComponent<Animation>();
    animation->playAutomatically = false;
    animation->AddClip(std::make_shared<AnimationClip>("Swim", 1.0f, WrapMode::Loop));
    go->AddComponent<RandomStartSpriteAnim>();
    LogCapture log;
    // An object without an Animation: the component must name what is missing in the log and not
    // fail.
    GameObject::Create("Bare")->AddComponent<RandomStartSpriteAnim>();
    Frames(1);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animation"));
}

TEST(MoveMainMenuObject, GlidesTwoHundredFramesAfterTenAndStopsShortOfItsTarget) {
    GameObject* go = GameObject::Create("Logo");
    go->transform().SetPosition(Vec3{-4, 2, 0});
    auto* move = go->AddComponent<MoveMainMenuObject>();
    move->ToPos = Vec3{4, 2, 0};
    // At 60 frames a second this covers 0.3/60 = 0.005 of the path per frame, so the whole path
    // takes 200 frames.
    move->speed = 0.3f;
    Frames(10);
    EXPECT_EQ(go->transform().position(), (Vec3{-4, 2, 0}));
    int moving = 0;
    Vec3 last = go->transform().position();
    // Runs 60 frames longer than the glide, so the count also proves that the motion ends.
    for (int i = 0; i < 260; ++i) {
        Frames(1);
        if (!(go->transform().position() == last)) ++moving;
        last = go->transform().position();
    }
    EXPECT_NEAR(moving, 200, 1);
    EXPECT_GE(move->path, 1);
    // 0.995 is 199/200, the place one step short of the target, where the object stays although
    // its path value has reached 1.
    const Vec3 end = MoveMainMenuObject::Slerp(Vec3{-4, 2, 0}, Vec3{4, 2, 0}, 0.995f);
    EXPECT_NEAR(last.x, end.x, 0.05f);
    EXPECT_NEAR(last.y, end.y, 0.05f);
    EXPECT_LT(last.x, 4);
    // The spherical path keeps the distance from the origin between the two ends' (both √20 here).
    EXPECT_NEAR(MoveMainMenuObject::Slerp(Vec3{-4, 2, 0}, Vec3{4, 2, 0}, 0.5f).Length(), std::sqrt(20.0f),
                1e-4f);
}

// --- Leaves --------------------------------------------------------------------------------------

void RegisterLeaf() {
    Resources::RegisterTemplate("Test/Leaf", [] {
        GameObject* go = GameObject::Create("Leaf");
        auto* shape = go->AddComponent<SphereCollider>();
        shape->SetRadius(0.3f);
        // A trigger reports contacts without blocking, so a shot passes through the leaf instead
        // of bouncing off it.
        shape->SetTrigger(true);
        auto* body = go->AddComponent<Rigidbody>();
        body->useGravity = false;
        // Drag is what slows a pushed leaf down until it can come to rest.
        body->drag = 3;
        go->AddComponent<SurfaceLeaf>();
        return go;
    });
}

TEST(LeafDistributor, ScattersItsLeavesOverItsBox) {
    RegisterLeaf();
    GameObject* go = GameObject::Create("Pond");
    go->transform().SetPosition(Vec3{1, 1, 2});
    go->AddComponent<BoxCollider>()->SetSize(Vec3{4, 2, 1});
    auto* leaves = go->AddComponent<LeafDistributor>();
    leaves->countForDistribute = 12;
    leaves->leafTemplates = {"Test/Leaf"};
    Frames(1);
    // The leaves become children of the distributor, one for each requested.
    ASSERT_EQ(go->transform().childCount(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        const Vec3 p = go->transform().GetChild(i)->position();
        // The box is 4 by 2 around (1, 1), which gives x from -1 to 3 and y from 0 to 2. Its depth
        // is not used: every leaf keeps the z of the box's centre.
        EXPECT_GE(p.x, -1);
        EXPECT_LE(p.x, 3);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 2);
        EXPECT_FLOAT_EQ(p.z, 2);
    }
}

TEST(SurfaceLeaf, ScattersAsAShotPassesAndComesToRest) {
    RegisterLeaf();
    GameObject* leaf = Resources::Instantiate("Test/Leaf", Vec3{0, 0, 0});
    auto* surface = leaf->GetComponent<SurfaceLeaf>();
    // A leaf lying over it does not push it.
    GameObject* neighbour = Resources::Instantiate("Test/Leaf", Vec3{0.2f, 0, 0});
    Frames(3);
    // The limit is stored squared, 0.14 * 0.14 = 0.0196.
    EXPECT_FLOAT_EQ(surface->sleepVelocity, 0.14f * 0.14f);
    // The two leaves overlap, with centres 0.2 apart and radii of 0.3 each, and still neither may
    // be set moving by the other.
    EXPECT_FALSE(surface->markedToStop());
    EXPECT_FALSE(neighbour->GetComponent<SurfaceLeaf>()->markedToStop());
    World::Destroy(neighbour);
    // A shot flying right through the leaf.
    GameObject* shot = GameObject::Create("Shot");
    shot->transform().SetPosition(Vec3{-2, 0, 0});
    shot->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* body = shot->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = Vec3{10, 0, 0};
    // The shapes meet when the centres are 0.5 apart, so the shot has 1.5 units to fly at speed
    // 10: 0.15 s or about nine frames, well inside the limit of 30.
    for (int i = 0; i < 30 && !surface->markedToStop(); ++i)
        Frames(1);
    ASSERT_TRUE(surface->markedToStop());
    World::Destroy(shot);
    // One more frame lets the push show in the leaf's velocity, which points the way the shot
    // flew.
    Frames(1);
    auto* leafBody = leaf->GetComponent<Rigidbody>();
    EXPECT_GT(leafBody->velocity.x, 0);
    const Vec3 hit = leaf->transform().position();
    // Up to ten seconds for the drag to work; the mark is cleared when the leaf has become slow
    // enough to sleep.
    for (int i = 0; i < 600 && surface->markedToStop(); ++i)
        Frames(1);
    EXPECT_FALSE(surface->markedToStop());
    EXPECT_TRUE(leafBody->IsSleeping());
    EXPECT_GT(leaf->transform().position().x, hit.x);
    const Vec3 rest = leaf->transform().position();
    Frames(30);
    // Exact equality is fair here, since a sleeping body is not moved at all.
    EXPECT_EQ(leaf->transform().position(), rest);
}

// --- Materials and particles ---------------------------------------------------------------------

TEST(OverrideRenderQueue, SetsTheQueueOfTheOwnOrTheSharedMaterial) {
    // With the shared material the original itself is changed. Otherwise the sprite gets a
    // material of its own, and the original keeps the default queue.
    for (bool shared : {true, false}) {
        Sprite* sprite = MakeSprite("Queued");
        auto material = std::make_shared<Material>("Sprite");
        sprite->sharedMaterial = material;
        auto* o = sprite->gameObject()->AddComponent<OverrideRenderQueue>();
        o->renderQueue = 3100;
        o->useSharedMaterial = shared;
        Frames(1);
        EXPECT_EQ(sprite->sharedMaterial->renderQueue, 3100);
        EXPECT_EQ(material->renderQueue, shared ? 3100 : Material::kDefaultRenderQueue);
    }
}

TEST(OverrideShader, GivesTheMaterialAKnownShaderOrLogsTheUnknownOne) {
    Sprite* sprite = MakeSprite("Shaded");
    sprite->sharedMaterial = std::make_shared<Material>("Sprite");
    auto* o = sprite->gameObject()->AddComponent<OverrideShader>();
    o->shaderName = "FX/Scaner";
    o->overriderMainColor = true;
    o->overriderColor = Color{0, 1, 0, 1};
    Sprite* other = MakeSprite("Unknown");
    other->sharedMaterial = std::make_shared<Material>("Sprite");
    other->gameObject()->AddComponent<OverrideShader>()->shaderName = "Nope/Nothing";
    LogCapture log;
    Frames(1);
    EXPECT_EQ(sprite->sharedMaterial->shader, "FX/Scaner");
    EXPECT_EQ(sprite->sharedMaterial->color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(other->sharedMaterial->shader, "Sprite");
    // Compares the whole log, so it also proves that the known shader was accepted without a
    // message.
    EXPECT_EQ(log.Problems(), "error: Not found Shader Nope/Nothing\n");
}

TEST(PSPauseAnimator, ParticlesAdvanceWhileTheTimeScaleIsZero) {
    // The second pass has no animator and serves as the control: it shows that particles really
    // stand still at time scale 0 unless the component moves them.
    for (bool withAnimator : {true, false}) {
        GameObject* go = GameObject::Create("Bubbles");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->rateOverTime = 30;
        ps->startSpeed = 1;
        // Longer than the whole test, so no particle dies and index 0 names the same one before
        // and after.
        ps->startLifetime = 5;
        ps->spreadAngle = 0;
        if (withAnimator) go->AddComponent<PSPauseAnimator>();
        Frames(30);
        const int before = ps->particleCount();
        ASSERT_GT(before, 0);
        const Vec3 first = ps->particles()[0].position;
        Time::timeScale = 0;
        Frames(30);
        // The time scale is global, so it is put back before any check can end the pass.
        Time::timeScale = 1;
        if (withAnimator) {
            // Half a second at 30 per second makes about 15 new particles, and at speed 1 the
            // first one rises by about 0.5; both limits sit a little below that.
            EXPECT_GT(ps->particleCount(), before + 10);
            EXPECT_GT(ps->particles()[0].position.y, first.y + 0.4f);
        } else {
            EXPECT_EQ(ps->particleCount(), before);
            EXPECT_EQ(ps->particles()[0].position, first);
        }
        World::Destroy(go);
        Frames(1);
    }
}

} // namespace
} // namespace bd
