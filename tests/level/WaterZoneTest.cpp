/*
 * Exercises the water components without an authored scene. The arithmetic (ground mapping, wave
 * matrices, caustic frame index) is called directly and compared with tables of hand-worked rows.
 * The rest builds small hierarchies of game objects in code, adds the component under test, and
 * reads back what it wrote to its fields, to the layer materials or to the children, in several
 * tests after stepping one frame. The caustic frames, the resource registry and the game time are
 * process-wide, so a value set by one test can still be there for the next.
 */
#include "level/WaterZone.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "level/CausticSequencer.h"
#include "level/WaterCycles.h"
#include "level/WavesOnSea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

// The position is set after parenting and is a world position, so centre means the same under a
// moved parent. The size goes to the collider and the transform's scale stays as it was.
GameObject* Volume(const char* name, Vec2 centre, Vec2 size, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(Vec3{centre.x, centre.y, 0});
    go->AddComponent<BoxCollider>()->SetSize(Vec3{size.x, size.y, 1});
    return go;
}

// Scale is the water's size over the ground's, and offset is the distance between their lower-left
// corners over the ground's size. For the right half, the water starts at 2.5 - 2.5 = 0 and the
// ground at -5, so u starts at 5 / 10 = 0.5. The moved ground shows that only relative positions
// count.
TEST(WaterZone, MapsTheBottomLayerIntoTheGround) {
    struct Row {
        const char* what;
        Vec2 ground, groundSize, zone, water;
        Vec2 scale, offset;
    };
    const Row rows[] = {
        // The left half of a ground of width 10: left edges equal.
        {"left half", {0, 0}, {10, 4}, {-2.5f, 0}, {5, 4}, {0.5f, 1}, {0, 0}},
        {"right half", {0, 0}, {10, 4}, {2.5f, 0}, {5, 4}, {0.5f, 1}, {0.5f, 0}},
        // The lower half: v runs up from the bottom, the offset measured from the far (top) edge.
        {"lower half", {0, 0}, {10, 4}, {0, -1}, {10, 2}, {1, 0.5f}, {0, 0}},
        {"upper half", {0, 0}, {10, 4}, {0, 1}, {10, 2}, {1, 0.5f}, {0, 0.5f}},
        {"moved ground", {3, 2}, {10, 4}, {3, 2}, {10, 4}, {1, 1}, {0, 0}},
    };
    for (const Row& r : rows) {
        const auto [scale, offset] = WaterZone::Mapping(r.ground, r.groundSize, r.zone, r.water);
        EXPECT_NEAR(scale.x, r.scale.x, 1e-5f) << r.what;
        EXPECT_NEAR(scale.y, r.scale.y, 1e-5f) << r.what;
        EXPECT_NEAR(offset.x, r.offset.x, 1e-5f) << r.what;
        EXPECT_NEAR(offset.y, r.offset.y, 1e-5f) << r.what;
    }
}

// The volumes are in place before the component is added, because the mapping is read straight
// afterwards with no frame in between. Nothing hands the ground to the zone, which has to find it
// in the scene.
TEST(WaterZone, TakesTheMappingFromTheSceneVolumes) {
    Volume("GroundPlane", {0, 0}, {10, 4});
    GameObject* water = GameObject::Create("Water");
    water->transform().SetPosition(Vec3{-2.5f, 0, 0});
    Volume("WaterBottomLayer", {-2.5f, 0}, {5, 4}, &water->transform());
    auto* zone = water->AddComponent<WaterZone>();
    EXPECT_NEAR(zone->uv_scale.x, 0.5f, 1e-5f);
    EXPECT_NEAR(zone->uv_offset.x, 0, 1e-5f);
    // The size returned is the half extent: a 5 by 4 collider gives 2.5 by 2.
    EXPECT_EQ(WaterZone::GetObjectSize(zone->GetWaterLayers().first), (Vec2{2.5f, 2}));
    // This water has no top layer, and that shows as a null second entry, so callers must check
    // for it.
    EXPECT_EQ(zone->GetWaterLayers().second, nullptr);
}

// The translation is offset + speed * seconds / 20, with whole periods removed from the scrolled
// part. Speed 4 moves 0.2 a second whatever the scale, which only lands on the diagonal. The small
// waves move 16 / 20 * 0.3125 = 0.25, and their offset of 0.2 makes that 0.45.
TEST(WaterZone, WaveMatricesScrollByTheirSpeed) {
    struct Row {
        Vec3 offset;
        Vec2 speed;
        float scale;
        double seconds;
        Vec2 translation;
    };
    const Row rows[] = {
        {{0, 0, 0}, {0, 4}, 4, 0, {0, 0}},
        // One period along v every 5 s: a quarter at 1.25 s, back to 0 at 5 s.
        {{0, 0, 0}, {0, 4}, 4, 1.25, {0, 0.25f}},
        {{0, 0, 0}, {0, 4}, 4, 5, {0, 0}},
        // Past half a period the remainder turns negative.
        {{0, 0, 0}, {0, 4}, 4, 3.75, {0, -0.25f}},
        // The small waves: offset (0, 0.2), four times as fast.
        {{0, 0.2f, 0}, {0, 16}, 7, 0.3125, {0, 0.45f}},
        {{0, 0, 0}, {2, 0}, 1, 2.5, {0.25f, 0}},
    };
    for (const Row& r : rows) {
        const Mat4 m = WaterZone::WaveMatrix(r.offset, r.speed, r.scale, r.seconds);
        EXPECT_NEAR(m.at(0, 3), r.translation.x, 1e-5f) << r.seconds;
        EXPECT_NEAR(m.at(1, 3), r.translation.y, 1e-5f) << r.seconds;
        EXPECT_FLOAT_EQ(m.at(0, 0), r.scale);
        EXPECT_FLOAT_EQ(m.at(1, 1), r.scale);
        EXPECT_FLOAT_EQ(m.at(2, 2), 1);
    }
}

// Both layers cover the ground exactly, so the mapping's scale is 1, and any other value read back
// comes from the zone's own settings.
TEST(WaterZone, FeedsBothLayerMaterialsEveryFrame) {
    Volume("GroundPlane", {0, 0}, {10, 4});
    GameObject* water = GameObject::Create("Water");
    auto addLayer = [water](const char* name) {
        GameObject* layer = Volume(name, {0, 0}, {10, 4}, &water->transform());
        auto* r = layer->AddComponent<MeshRenderer>();
        // Each layer gets its own material, so that what is written to one can be told from what
        // is written to the other.
        r->sharedMaterial = std::make_shared<Material>(name);
        return r->sharedMaterial;
    };
    MaterialPtr bottom = addLayer("WaterBottomLayer");
    MaterialPtr top = addLayer("WaterTopLayer");
    auto* zone = water->AddComponent<WaterZone>();
    // Differs from the values the bottom layer is checked against, since the same matrix name
    // carries the reflection strength on the top layer and the refraction strength on the bottom
    // one.
    zone->reflection_distortion = 0.05f;
    zone->caustic_scale = 3;
    Engine::StepFrame(1.0f / 60);
    for (const char* name : {"_offset_matrix0", "_offset_matrix1", "_wave_scroll", "_small_wave_scroll",
                             "_caustic_offset0", "_caustic_offset1"})
        EXPECT_TRUE(bottom->HasMatrix(name)) << name;
    EXPECT_NEAR(bottom->GetMatrix("_offset_matrix1").at(1, 3), zone->refraction_distortion, 1e-6f);
    EXPECT_FLOAT_EQ(bottom->GetMatrix("_caustic_offset0").at(0, 0), 3);
    EXPECT_NEAR(bottom->GetMatrix("_caustic_offset1").at(1, 3), 0.02f, 1e-6f);
    EXPECT_TRUE(top->HasMatrix("_wave_scroll"));
    // The small waves are fed to the bottom layer only.
    EXPECT_FALSE(top->HasMatrix("_small_wave_scroll"));
    EXPECT_NEAR(top->GetMatrix("_offset_matrix1").at(1, 3), 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(top->GetMatrix("_offset_matrix0").at(0, 0), 1);
    EXPECT_TRUE(CausticSequencer::IsLoaded());
}

// The water is inactive while it is put together, so enable_water_cycles is already set when
// activation lets the zone act on it.
TEST(WaterZone, PlaysOrStopsTheWaterCircles) {
    for (bool enable : {true, false}) {
        GameObject* water = GameObject::Create("Water");
        water->SetActive(false);
        auto* ps = GameObject::Create("Circles", &water->transform())->AddComponent<ParticleSystem>();
        // Leaves starting the particles to the zone; otherwise the enabled case could pass without
        // it.
        ps->playOnAwake = false;
        water->AddComponent<WaterZone>()->enable_water_cycles = enable;
        // With playOnAwake off, the disabled case would end silent even if the zone did nothing,
        // so play is requested first.
        if (!enable) ps->Play();
        water->SetActive(true);
        EXPECT_EQ(ps->isEmitting(), enable) << enable;
    }
}

// The frame is the fraction of time * speed, times 32, rounded down. At 0.99 that is 31.68, so 31;
// at 1.03 it is 0.96, so 0 again. Negative time gives frame 0 and does not wrap round to 16.
TEST(CausticSequencer, PicksTheFrameOfTheGameTime) {
    struct Row {
        float time, speed;
        int frame;
    };
    for (Row r : {Row{0, 1, 0}, Row{0.5f, 1, 16}, Row{1.0f, 1, 0}, Row{1.03f, 1, 0}, Row{0.25f, 2, 16},
                  Row{0.99f, 1, 31}, Row{-0.5f, 1, 0}})
        EXPECT_EQ(CausticSequencer::FrameIndex(r.time, r.speed), r.frame) << r.time << " x" << r.speed;
}

TEST(CausticSequencer, LoadsTheNamedFramesOnce) {
    // Asked before Init, when no frame is set: the answer is null.
    EXPECT_EQ(CausticSequencer::GetCausticFrame(1), nullptr);
    EXPECT_EQ(CausticSequencer::FrameName(0), "caustic/caust00");
    EXPECT_EQ(CausticSequencer::FrameName(31), "caustic/caust31");
    // The game's art, made by an earlier test of the process, may hold both frames: this test's own
    // stand in for them and the art's are put back at its end.
    struct KeptFrames {
        TexturePtr f15 = Resources::Load<Texture>("caustic/caust15");
        TexturePtr f16 = Resources::Load<Texture>("caustic/caust16");
        // Restoring in a destructor covers each way out of the test, including an early return.
        ~KeptFrames() {
            Resources::Register<Texture>("caustic/caust15", f15);
            Resources::Register<Texture>("caustic/caust16", f16);
        }
    } kept;
    // Registering null makes the frame count as missing, whatever was there before.
    Resources::Register<Texture>("caustic/caust15", nullptr);
    auto frame16 = std::make_shared<Texture>();
    Resources::Register<Texture>("caustic/caust16", frame16);
    CausticSequencer::Init();
    EXPECT_EQ(CausticSequencer::caustics_texs[16], frame16);
    // A missing frame stays empty.
    EXPECT_EQ(CausticSequencer::caustics_texs[15], nullptr);
    // At speed 1 this is frame 0.5 * 32 = 16, the one registered above.
    Time::time = 0.5f;
    EXPECT_EQ(CausticSequencer::GetCausticFrame(1), frame16);
    // Swapping the registered texture before a second Init shows that the frames already loaded
    // are kept and not fetched again.
    Resources::Register<Texture>("caustic/caust16", std::make_shared<Texture>());
    CausticSequencer::Init();
    EXPECT_EQ(CausticSequencer::caustics_texs[16], frame16);
}

// A child counts as a wave by its name, in either case of the letter: BigWave and wave2 receive an
// instance, Rock does not. An empty template list is allowed and adds nothing.
TEST(WavesOnSea, PutsOneWaveOnEveryWaveChild) {
    Resources::RegisterTemplate("Test/Wave", [] { return GameObject::Create("AWave"); });
    for (bool withTemplates : {true, false}) {
        GameObject* sea = GameObject::Create("Sea");
        GameObject* a = GameObject::Create("BigWave", &sea->transform());
        a->transform().SetPosition(Vec3{2, 1, 0});
        GameObject* b = GameObject::Create("wave2", &sea->transform());
        GameObject* rock = GameObject::Create("Rock", &sea->transform());
        auto* waves = sea->AddComponent<WavesOnSea>();
        if (withTemplates) waves->Waves = {"Test/Wave"};
        Engine::StepFrame(1.0f / 60);
        // Holds the sea's direct children, Rock included. The instances hang one level lower and
        // are not counted.
        EXPECT_EQ(waves->Childrens.size(), 3u);
        const size_t expected = withTemplates ? 1 : 0;
        EXPECT_EQ(a->transform().childCount(), expected);
        EXPECT_EQ(b->transform().childCount(), expected);
        EXPECT_EQ(rock->transform().childCount(), 0u);
        if (withTemplates) {
            // The instance sits exactly on its parent, with no offset of its own.
            EXPECT_EQ(a->transform().GetChild(0)->position(), (Vec3{2, 1, 0}));
        }
    }
}

// The values are read before the frame is stepped, because the component is gone after it and the
// pointer must not be used again.
TEST(WaterCycles, RemovesItselfInTheGameAndKnowsItsDefaults) {
    GameObject* go = GameObject::Create("Circles");
    auto* cycles = go->AddComponent<WaterCycles>();
    EXPECT_FLOAT_EQ(cycles->size, 0.1f);
    cycles->Defaults();
    EXPECT_FLOAT_EQ(cycles->size, 0.29078609f);
    EXPECT_FLOAT_EQ(cycles->lifespan, 3.5369821f);
    EXPECT_FLOAT_EQ(cycles->size_grow, 0.45f);
    Engine::StepFrame(1.0f / 60);
    EXPECT_EQ(go->GetComponent<WaterCycles>(), nullptr);
}

} // namespace
} // namespace bd
