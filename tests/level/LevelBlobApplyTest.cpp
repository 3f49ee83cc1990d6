// A level blob applied to the empty level scene.
#include "content/levels/ClassicLevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobLoader.h"
#include "road/BallManager.h"
#include "road/CustomSpawnParams.h"
#include "road/Graph.h"
#include "road/Layer.h"
#include "road/NCAddShotSpawner.h"
#include "road/PathMeshGenerator.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/SpawnersList.h"
#include "road/SplinePath.h"
#include "road/TrainSpawnParams.h"
#include "tests/level/LevelBlobSamples.h"
#include "tutorial/DialogShower.h"
#include "tutorial/IntroOutroSequences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

// Starts each test from the empty classic scene for level 5 and keeps its ball manager and graph.
// The tests apply a blob to it and find the results by object name, so the names in the sample
// blobs are part of what is checked.
class LevelBlobApply : public ::testing::Test {
protected:
    void SetUp() override {
        test::RegisterSampleNames();
        // Templates stay registered from one test to the next, so this one is added only if it
        // isn't there yet. It needs just a DialogShower, the component the tests read the dialog
        // settings from.
        if (!Resources::HasTemplate("Dialog Template"))
            Resources::RegisterTemplate("Dialog Template", [] {
                GameObject* go = GameObject::Create("Dialog Template");
                go->AddComponent<DialogShower>();
                return go;
            });
        ClassicLevelScene::BuildEmpty(5);
        balls = World::FindObjectOfType<BallManager>();
        // A failed assertion in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_NE(balls, nullptr);
        graph = World::FindObjectOfType<Graph>();
        ASSERT_NE(graph, nullptr);
    }

    // Gives the first piece with this name, or null, so a caller has to assert the result before
    // using it.
    static SplinePath* Piece(const std::string& name) {
        for (SplinePath* p : World::FindObjectsOfType<SplinePath>(true))
            if (p->gameObject()->name == name) return p;
        return nullptr;
    }
    // Objects marked for destruction can still be in the world's list; skipping them means that
    // one on its way out counts as gone.
    static GameObject* Named(const std::string& name) {
        for (const auto& go : World::Get().Objects())
            if (!go->IsDestroying() && go->name == name) return go.get();
        return nullptr;
    }
    // Looked up afresh on each call. The ball manager's object must carry a spawner list, since
    // the result is dereferenced unchecked.
    SpawnersList& Spawners() const { return *balls->GetComponent<SpawnersList>(); }

    // A member, so it already captures while SetUp builds the scene and goes on through the test
    // body.
    LogCapture log;
    BallManager* balls = nullptr;
    Graph* graph = nullptr;
};

TEST_F(LevelBlobApply, BuildsRoadsSceneryAndSpawnersOfTheRecord) {
    // Both sides' spawners exist before the blob is applied, so the end of the test can tell the
    // one that received settings from the one left alone.
    GameObject* side = GameObject::Create("Shots");
    auto* playerShots = side->AddComponent<NCAddShotSpawner>();
    playerShots->targetSide = NCAddShotSpawner::TARGET_SIDE::PLAYER;
    auto* enemyShots = side->AddComponent<NCAddShotSpawner>();
    enemyShots->targetSide = NCAddShotSpawner::TARGET_SIDE::ENEMY;

    const LevelBlob blob = test::FullBlob();
    ASSERT_TRUE(LevelBlobLoader::ApplyLoadedLevelToCurrentScene(&blob, 5));

    // Roads: one piece per record under the graph, with its markers and settings.
    EXPECT_EQ(graph->valid_path_mask, 3);
    // The size is asserted before the element is read, because indexing past the end is undefined.
    ASSERT_EQ(balls->roadModes.size(), 2u);
    EXPECT_EQ(balls->roadModes[1], Railroad::ROADMODE::KeepCenter);
    EXPECT_FLOAT_EQ(balls->levelSpeedFactor, 1.25f);
    SplinePath* up = Piece("Road1");
    SplinePath* down = Piece("Road2");
    ASSERT_TRUE(up && down);
    EXPECT_EQ(up->transform().parent(), &graph->transform());
    EXPECT_FLOAT_EQ(up->rollout_marker, 1.5f);
    EXPECT_FLOAT_EQ(up->nearhole_marker, 18);
    EXPECT_EQ(up->smooth, 10);
    EXPECT_TRUE(down->extended_markers);
    EXPECT_EQ(down->GetPointCount(), 7);
    ASSERT_NE(up->GetValidSpline(), nullptr);
    EXPECT_NEAR(up->GetValidSpline()->GetLength(), 22.36f, 0.5f);

    // Scenery: the group under the ground, the road mesh on its road, the head on its own.
    GameObject* group = Named("Trees");
    // Asserted at each level, as the next lines go through the group to its parent and then to the
    // parent's object.
    ASSERT_NE(group, nullptr);
    ASSERT_NE(group->transform().parent(), nullptr);
    EXPECT_EQ(group->transform().parent()->gameObject()->name, "Meadow(Clone)");
    EXPECT_EQ(group->transform().childCount(), 2);
    EXPECT_EQ(group->transform().GetChild(0)->localPosition(), (Vec3{1, 2, 0.5f}));
    // The ground's cache draws the groups and the road meshes from their layer.
    EXPECT_EQ(group->layer, Layer::INDEX_RENDER_TO_FONE());
    // The layer has to reach the children as well, not only the group itself.
    EXPECT_EQ(group->transform().GetChild(0)->gameObject()->layer, Layer::INDEX_RENDER_TO_FONE());
    GameObject* mesh = Named("RoadFone0");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->layer, Layer::INDEX_RENDER_TO_FONE());
    // The mesh is tied to its road by the spline's name and not by a pointer, so the names have to
    // agree.
    EXPECT_EQ(mesh->GetComponent<PathMeshGenerator>()->genParams.splineName, "Road1");
    GameObject* head = Named("Owl(Clone)");
    ASSERT_NE(head, nullptr);
    // Unlike the group, the head hangs under nothing, so its local position is also its place in
    // the world.
    EXPECT_EQ(head->transform().parent(), nullptr);
    EXPECT_EQ(head->transform().localPosition(), (Vec3{6, 7, 0}));

    // Spawners in record order, made for their kinds.
    ASSERT_EQ(Spawners().spawners.size(), 2u);
    EXPECT_EQ(Spawners().spawners[0].train_spawner_params->GetParamsType(),
              SpawnParamsType::PredictableRandom);
    EXPECT_EQ(Spawners().spawners[1].train_spawner_params->GetParamsType(), SpawnParamsType::Custom);
    EXPECT_EQ(Spawners().spawners[1].balls_count, 12);
    EXPECT_EQ(Spawners().spawners[1].abs_road_index, 1);
    // The duel parameters' ball supplies: road 0's lines become its sequences, road 1 its fixed list.
    auto* predictable =
        dynamic_cast<PredictableRandomSpawnParams*>(Spawners().spawners[0].train_spawner_params.get());
    ASSERT_NE(predictable, nullptr);
    ASSERT_EQ(predictable->seq_rnds.size(), 2u);
    EXPECT_EQ(predictable->seq_rnds[0].seq_len, 3);
    EXPECT_TRUE(predictable->seq_rnds[1].isBombBall);
    EXPECT_EQ(predictable->overrideBalls.types.size(), 3u);
    auto* custom = dynamic_cast<CustomSpawnParams*>(Spawners().spawners[1].train_spawner_params.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->generated_types.size(), 3u);

    // Dialogs join their sequences; the shower gets the keys' prefix and the speakers.
    auto* sequences = World::FindObjectOfType<IntroOutroSequences>(true);
    ASSERT_NE(sequences, nullptr);
    // Has to come before back(), which is undefined on an empty sequence. The dialog is expected
    // last, behind whatever the sequence already held.
    ASSERT_FALSE(sequences->introSequence.empty());
    GameObject* intro = sequences->introSequence.back().get();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->name, "IntroDialog");
    const DialogShower* shower = intro->GetComponent<DialogShower>();
    EXPECT_EQ(shower->dialogIDPrefix, "lvl5_intro_");
    EXPECT_EQ(shower->avatars.size(), 2u);
    // One flag per speaker, in the same order as the avatars: here only the second is mirrored.
    EXPECT_EQ(shower->avatarMirror, (std::vector<bool>{false, true}));
    EXPECT_EQ(sequences->looseSequence.back()->name, "LooseDialog");

    // Extra shots: the player's side takes the player's settings; no enemy record leaves the other.
    EXPECT_EQ(playerShots->minTriggerCollapses, 2);
    EXPECT_EQ(playerShots->spawnCountsForCollapses, 3);
    EXPECT_EQ(playerShots->countsStepMultiplier, 2);
    // Nothing in this test sets these two, so 1 and -1 are the component's own starting values.
    EXPECT_EQ(enemyShots->minTriggerCollapses, 1);
    EXPECT_EQ(enemyShots->spawnCountsForCollapses, -1);
}

TEST_F(LevelBlobApply, SpawnersAreKeptWithoutTheListAndClearedByAnEmptyOne) {
    // Stands for a spawner that the scene brought along before any blob was applied.
    TrainSpawnerToRoadLink scenes;
    scenes.Init(SpawnParamsType::FullRandom);
    Spawners().spawners.push_back(scenes);

    LevelBlob keep = test::MinimalBlob();
    // An absent list means that the record says nothing about spawners, so the one above stays and
    // the count is still 1.
    keep.spawnParams.reset();
    ASSERT_TRUE(LevelBlobLoader::ApplyLoadedLevelToCurrentScene(&keep, 5));
    EXPECT_EQ(Spawners().spawners.size(), 1u);

    LevelBlob none = test::MinimalBlob();
    // The first blob's road is already in the scene, so the second apply gets a different spline
    // name.
    none.roads[0].splineName = "Other";
    // Present but empty, which differs from absent: the record now says that there are no
    // spawners, and the count goes from 1 to 0.
    none.spawnParams.emplace();
    ASSERT_TRUE(LevelBlobLoader::ApplyLoadedLevelToCurrentScene(&none, 5));
    EXPECT_TRUE(Spawners().spawners.empty());
}

TEST_F(LevelBlobApply, AFailingSceneryObjectIsSkippedAndTheOthersPlaced) {
    LevelBlob blob = test::FullBlob();
    LevelBlob::GroundObject missing;
    missing.templateName = "Scenery/NotThere";
    // Put in front of the valid objects, so the loop has to go on after the failure to place them.
    // The group ends with 2 children, as many as without the extra entry.
    blob.decoration.groundGroups[0].objects.insert(blob.decoration.groundGroups[0].objects.begin(), missing);
    ASSERT_TRUE(LevelBlobLoader::ApplyLoadedLevelToCurrentScene(&blob, 5));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenery/NotThere"));
    GameObject* group = Named("Trees");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->transform().childCount(), 2);
}

TEST_F(LevelBlobApply, DialogTextsThatDoNotMatchTheKeysStopTheApplyStep) {
    LevelBlob blob = test::FullBlob();
    // Leaves the second language one text short of the keys. The mismatch must make the apply
    // fail, name the language in the log and leave no intro dialog behind.
    blob.beginDialog->locStrings[1].texts.pop_back();
    EXPECT_FALSE(LevelBlobLoader::ApplyLoadedLevelToCurrentScene(&blob, 5));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dialog localization invalid, keys != strings for: Russian"));
    EXPECT_EQ(Named("IntroDialog"), nullptr);
}

TEST_F(LevelBlobApply, ASceneWithoutSequencesIsAnError) {
    // Removes the sequences from the scene. No frame runs before the apply, so objects that are
    // only marked for destruction must already count as missing.
    for (IntroOutroSequences* s : World::FindObjectsOfType<IntroOutroSequences>(true))
        World::Destroy(s->gameObject());
    const LevelBlob blob = test::MinimalBlob();
    EXPECT_FALSE(LevelBlobLoader::ApplyLoadedLevelToCurrentScene(&blob, 5));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Where is IntroOutroSequences component?"));
    // A null blob is refused with false as well, rather than being dereferenced.
    EXPECT_FALSE(LevelBlobLoader::ApplyLoadedLevelToCurrentScene(nullptr, 5));
}

} // namespace
} // namespace bd
