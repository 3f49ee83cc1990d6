// The map's dressing: the backdrop template replacing its preview, the ravens sent across the map
// with their shared numbering, a flock thinned at random and gone when its flight ends, and the two
// one-time scene switches.
#include "content/MapDecorTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "map/menus/MainMenuBackGroundChange.h"
#include "map/world/ManyRavenOnOff.h"
#include "map/world/MapAvatarChange.h"
#include "map/world/MapFone.h"
#include "map/world/RavenSpawnerOnMap.h"
#include "tests/foundation/TestRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Several tests replace the global random source and do not put it back themselves. The guard
// member spans the whole test for that reason, and the world is emptied on both sides so that no
// object passes from one test to the next.
class MapDecorations : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    test::RandomGuard randomGuard;
};

// Two random words that RandomGen::Range(int) turns into `v` (for a span above v).
std::vector<uint32_t> IntWords(uint32_t v) {
    // The order counts: the zero word comes first, then the value. Each roll takes one such pair,
    // so a script for several rolls is these pairs laid end to end.
    return {0, v};
}

TEST_F(MapDecorations, TheBackdropTemplateReplacesThePreviewUnlessItsNameIsEmpty) {
    // Registration is skipped when the name is already known, so the test can run again in the
    // same process.
    if (!Resources::HasTemplate("Test/Fone"))
        Resources::RegisterTemplate("Test/Fone", [] {
            GameObject* go = GameObject::Create("Fone");
            // A position other than zero in the template shows that the loader resets it: the copy
            // must end at local (0, 0, 0), which is the map's own (10, 0, 5) in the world.
            go->transform().SetPosition(Vec3{3, 4, 5});
            return go;
        });
    for (const std::string name : {"", "Test/Fone"}) {
        SCOPED_TRACE(name);
        GameObject* map = GameObject::Create("MapFone");
        map->transform().SetPosition(Vec3{10, 0, 5});
        GameObject* preview = GameObject::Create("Preview", &map->transform());
        auto* fone = map->AddComponent<MapFone>();
        fone->previewMap = preview;
        fone->mapFonePrefabName = name;
        // The preview may be destroyed during the frames below, so its survival is read through a
        // Ref and not through the raw pointer.
        Ref<GameObject> kept(preview);
        Engine::StepFrame();
        Engine::StepFrame();
        EXPECT_EQ(kept.alive(), name.empty());
        // The copy is named after the template's object, "Fone", plus "(Clone)". The path
        // "Test/Fone" plays no part in it.
        Transform* loaded = map->transform().Find("Fone(Clone)");
        EXPECT_EQ(loaded != nullptr, !name.empty());
        if (loaded) {
            EXPECT_EQ(loaded->localPosition(), (Vec3{0, 0, 0}));
            EXPECT_EQ(loaded->position(), (Vec3{10, 0, 5}));
        }
    }
}

// A flock under a copy's root, as the flock template builds it.
ManyRavenOnOff* Flock(int ravens) {
    // The tree is root, then "Flight", then the ravens. The component goes on "Flight" last, when
    // its ravens already exist, and a test reaches the root through the component's parent.
    GameObject* copy = GameObject::Create("ManyRaven 1");
    GameObject* flock = GameObject::Create("Flight", &copy->transform());
    for (int i = 0; i < ravens; ++i)
        GameObject::Create("Raven", &flock->transform());
    return flock->AddComponent<ManyRavenOnOff>();
}

// Counts live ravens whose own active flag is off. Destroyed ones are left out, so the result is
// not simply the size less the active ones.
int Inactive(const ManyRavenOnOff& flock) {
    return static_cast<int>(std::count_if(flock.Ravens.begin(), flock.Ravens.end(),
                                          [](const Ref<GameObject>& r) { return r && !r->activeSelf(); }));
}

TEST_F(MapDecorations, AFlockOfThreeOrFewerKeepsAllItsRavens) {
    Random::SetSource(std::make_shared<test::ScriptedSource>(IntWords(99)));
    for (int count : {1, 3}) {
        ManyRavenOnOff* flock = Flock(count);
        Engine::StepFrame();
        ASSERT_EQ(static_cast<int>(flock->Ravens.size()), count);
        EXPECT_EQ(Inactive(*flock), 0);
    }
}

TEST_F(MapDecorations, ALargerFlockLosesRavensInWholePassesUntilNAreGone) {
    // n = 4 of the range 0 to 4; the first pass switches off ravens 0 to 2, the second 3 and 4.
    std::vector<uint32_t> words = IntWords(4);
    // A roll above 50 switches a raven off, and 50 itself does not. In the first pass 99, 51 and
    // 77 take ravens 0 to 2, while 50, 10, 0, 50 and 20 spare the other five. In the second pass
    // 60 and 90 take ravens 3 and 4.
    for (uint32_t roll : {99u, 51u, 77u, 50u, 10u, 0u, 50u, 20u, 60u, 90u, 0u})
        for (uint32_t w : IntWords(roll))
            words.push_back(w);
    Random::SetSource(std::make_shared<test::ScriptedSource>(words));
    ManyRavenOnOff* flock = Flock(8);
    Engine::StepFrame();
    ASSERT_EQ(flock->Ravens.size(), 8u);
    std::vector<bool> active;
    for (const Ref<GameObject>& r : flock->Ravens)
        active.push_back(r->activeSelf());
    EXPECT_EQ(active, (std::vector<bool>{false, false, false, false, false, true, true, true}));
    // Five are gone although n is 4. The first pass took three, which is too few, and the second
    // is not cut short once the fourth is off, so n is a lower bound.
    EXPECT_EQ(Inactive(*flock), 5);
}

TEST_F(MapDecorations, TheEndOfAFlightRemovesTheWholeCopy) {
    Random::SetSource(std::make_shared<test::ScriptedSource>(IntWords(0)));
    ManyRavenOnOff* flock = Flock(2);
    // The removal has to reach the parent of the flock's own object. Removing only "Flight" would
    // leave an empty root behind after every flight.
    Ref<GameObject> copy(flock->transform().parent()->gameObject());
    Engine::StepFrame();
    Engine::StepFrame();
    // The copy first has to outlive two ordinary frames, so its loss further down can only come
    // from the end of the flight.
    EXPECT_TRUE(copy.alive());
    flock->bl = true;
    Engine::StepFrame();
    EXPECT_FALSE(copy.alive());
}

TEST_F(MapDecorations, RavensAreNumberedAfterTheirTemplatesWithSinglesSharingOneCount) {
    MapDecorTemplates::RegisterRavens(20);
    GameObject* go = GameObject::Create("Ravens");
    go->transform().SetPosition(Vec3{1, 0, 0});
    auto* spawner = go->AddComponent<RavenSpawnerOnMap>();
    spawner->ManyRavenPrefab = MapDecorTemplates::kManyRaven;
    spawner->OneRavenInPrefab = MapDecorTemplates::kOneRavenIn;
    spawner->OneRavenOutPrefab = MapDecorTemplates::kOneRavenOut;
    spawner->DownerY = -2;
    spawner->UpperY = 6;
    // Equal minimum and maximum make the waits fixed, 1 second for singles and 2.5 for flocks, so
    // the number of spawns does not depend on the random source.
    spawner->minTimeSpawn = spawner->maxTimeSpawn = 1;
    spawner->minTimeSpawnMany = spawner->maxTimeSpawnMany = 2.5f;
    // Nothing before the first wait.
    for (int i = 0; i < 30; ++i)
        Engine::StepFrame(1.0f / 60);
    // Thirty frames are half a second, short of the shorter wait.
    EXPECT_EQ(go->transform().childCount(), 0);
    // This brings the total to 3.5 seconds. Singles come at 1, 2 and 3 seconds, one in and one out
    // each time, which gives six numbered 1 to 6. The flock comes once, at 2.5.
    for (int i = 0; i < 3 * 60; ++i)
        Engine::StepFrame(1.0f / 60);
    std::vector<std::string> names;
    for (Transform* child : go->transform().children()) {
        names.push_back(child->gameObject()->name);
        const Vec3 at = child->position();
        EXPECT_GE(at.y, -2);
        EXPECT_LE(at.y, 6);
        EXPECT_FLOAT_EQ(at.z, -3);
        // The spawner stands at x = 1, yet ravens start at exactly 10 on either side, so the start
        // is a world position and not an offset from the spawner.
        EXPECT_FLOAT_EQ(std::abs(at.x), 10) << child->gameObject()->name;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ManyRaven 1", "OneRavenIn 1", "OneRavenIn 3", "OneRavenIn 5",
                                               "OneRavenOut 2", "OneRavenOut 4", "OneRavenOut 6"}));
    EXPECT_EQ(spawner->l, 7);
    EXPECT_EQ(spawner->k, 2);
}

TEST_F(MapDecorations, AFlightClipEndsItsCopy) {
    MapDecorTemplates::RegisterRavens(20);
    Ref<GameObject> raven(Resources::Instantiate(MapDecorTemplates::kOneRavenIn));
    ASSERT_TRUE(raven);
    Transform* flight = raven->transform().Find("Flight");
    ASSERT_NE(flight, nullptr);
    Engine::StepFrame();
    const float from = flight->position().x;
    for (int i = 0; i < 10 * 60 && raven.alive(); ++i)
        Engine::StepFrame(1.0f / 60);
    // The flight lasts between 10 and 13 seconds. This check must come before the next line,
    // because the flight's transform is a raw pointer into the copy and dies with it.
    ASSERT_TRUE(raven.alive());
    EXPECT_GT(flight->position().x, from + 5);
    for (int i = 0; i < 3 * 60 && raven.alive(); ++i)
        Engine::StepFrame(1.0f / 60);
    EXPECT_FALSE(raven.alive());
}

TEST_F(MapDecorations, TheSceneSwitchesActOnceWhenMade) {
    GameObject* oldFone = GameObject::Create("OldFone");
    oldFone->SetActive(false);
    GameObject* anim = GameObject::Create("AnimAvatar");
    GameObject* standard = GameObject::Create("StandartAvatar");
    standard->SetActive(false);
    // The bracket holds the components back until their fields are set. Without it they could act
    // on empty references, since they do their work on being made.
    World::Get().BeginInstantiate();
    GameObject* changer = GameObject::Create("Change");
    changer->AddComponent<MainMenuBackGroundChange>()->OldFone = oldFone;
    auto* avatars = GameObject::Create("Avatars")->AddComponent<MapAvatarChange>();
    avatars->AnimAvatar = anim;
    avatars->StandartAvatar = standard;
    Ref<GameObject> own(changer);
    World::Get().EndInstantiate();
    // No frame has run yet, so the switches must have happened by the end of the bracket. Only the
    // removal of the changer's object is given a frame.
    EXPECT_TRUE(oldFone->activeSelf());
    EXPECT_FALSE(anim->activeSelf());
    EXPECT_TRUE(standard->activeSelf());
    Engine::StepFrame();
    EXPECT_FALSE(own.alive());
}

} // namespace
} // namespace bd
