/*
 * Feeds level records to the validator and checks that good ones pass and that broken ones are
 * refused with a text naming the path and the reason. Most cases sit in tables: each row changes a
 * fresh full sample, and a loop validates it and looks for the expected piece of text in the
 * error. An empty optional means the record passed. Which names exist is decided by a catalog,
 * either the samples' own, one with extra answers filled in by the test, or the one backed by the
 * engine's registries. The remaining tests cover values at the edge of what is allowed, the number
 * of routes and switched-off roads.
 */
#include "level/LevelBlobValidator.h"

#include "editor/AIBonusParams.h"
#include "level/BallTypeCounts.h"
#include "level/LevelBlob.h"
#include "profile/BONUS.h"
#include "road/TrainSpawnParams.h"
#include "tests/level/LevelBlobSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace bd {
namespace {

// Validates against the sample names only. Tests that need avatars, backgrounds or the engine's
// registries call the validator with a catalog of their own.
std::optional<std::string> Check(const LevelBlob& blob) {
    return LevelBlobValidator::Validate(blob, test::SampleCatalog());
}

TEST(LevelBlobValidator, SamplesPass) {
    // The fault tables below rest on this: they start from the full sample, so an error there can
    // be put down to the change only if the unchanged sample passes.
    EXPECT_EQ(Check(test::FullBlob()), std::nullopt);
    EXPECT_EQ(Check(test::MinimalBlob()), std::nullopt);
    EXPECT_EQ(LevelBlobValidator::Validate(test::FullBlob(), LevelBlobCatalog::StructureOnly()),
              std::nullopt);
}

// One row of a fault table. `what` only labels the failure output, `spoil` changes a full blob in
// place, and `error` is a piece that must occur somewhere in the message, so it may leave out the
// start of the path or stop before the end.
struct Fault {
    const char* what;
    std::function<void(LevelBlob&)> spoil;
    const char* error;
};

TEST(LevelBlobValidator, RefusesEachFaultWithAClearText) {
    // NaN compares false with everything, so a range check written as "refuse if below or above"
    // would let it through. The rows that use it hold the checks to refusing it by name. They
    // capture it by reference, so it has to outlive the table.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Fault faults[] = {
        {"speed", [](LevelBlob& b) { b.levelSpeedFactor = 0; },
         "LevelBlob/levelSpeedFactor: 0 is not a number above 0"},
        {"speed NaN", [&](LevelBlob& b) { b.levelSpeedFactor = nan; },
         "LevelBlob/levelSpeedFactor: NaN is not"},
        {"music", [](LevelBlob& b) { b.music = "Sounds/Music/Nope"; },
         "LevelBlob/music: no sound clip \"Sounds/Music/Nope\" is registered"},
        {"tutorial", [](LevelBlob& b) { b.tutorial = "Tutorials/Nope"; },
         "LevelBlob/tutorial: no template \"Tutorials/Nope\" is registered"},
        {"road mode", [](LevelBlob& b) { b.roadModes[1] = static_cast<LevelBlob::ROADMODE>(9); },
         "LevelBlob/roadModes/ROADMODE[1]: value 9 is not a road mode"},
        {"no roads", [](LevelBlob& b) { b.roads.clear(); },
         "LevelBlob/roads: a level needs at least one road"},
        {"too many roads",
         [](LevelBlob& b) {
             // The sample's 2 roads and these 40 make 42, above the limit of 32. Each gets its own
             // name and its own height, for example R3 from (0, 30) to (20, 31), so that neither
             // twin names nor a missing length can be the reason for the refusal.
             for (int i = 0; i < 40; ++i)
                 b.roads.push_back(
                     test::StraightRoad("R" + std::to_string(i), 0, 10.0f * i, 20, 10.0f * i + 1));
         },
         "LevelBlob/roads: 42 roads are more than 32"},
        {"nameless road", [](LevelBlob& b) { b.roads[1].splineName.clear(); },
         "LevelBlob/roads/Road[1]/splineName: a road needs a name"},
        {"twin names", [](LevelBlob& b) { b.roads[1].splineName = "Road1"; },
         "LevelBlob/roads/Road[1]/splineName: two roads are named \"Road1\""},
        {"short road", [](LevelBlob& b) { b.roads[0].splinePoints.resize(3); },
         "LevelBlob/roads/Road[0]/splinePoints: a road needs at least 4 points, this one has 3"},
        {"point NaN", [&](LevelBlob& b) { b.roads[0].splinePoints[2].y = nan; },
         "LevelBlob/roads/Road[0]/splinePoints/Vector3[2]/y: NaN is not a finite number"},
        {"huge road",
         [](LevelBlob& b) {
             // Each coordinate is finite and passes the check of single points, but neighbours lie
             // 6.8e38 apart, more than a float can hold (about 3.4e38). The fault shows only once
             // the length is worked out.
             for (size_t k = 0; k < b.roads[0].splinePoints.size(); ++k)
                 b.roads[0].splinePoints[k].x = k % 2 ? 3.4e38f : -3.4e38f;
         },
         "LevelBlob/roads/Road[0]/splinePoints: road \"Road1\" has no finite length"},
        {"zero-length road",
         [](LevelBlob& b) {
             // With all points on the first one the road has enough points, each of them finite,
             // and a length of exactly 0, which is below the 5 that a chain needs.
             for (Vec3& p : b.roads[1].splinePoints)
                 p = b.roads[1].splinePoints[0];
         },
         "LevelBlob/roads/Road[1]/splinePoints: road \"Road2\" is 0 long, shorter than the 5 a chain needs"},
        {"tiny road",
         [](LevelBlob& b) {
             // Points 0.001 apart give a length that is above 0 and still far too short: six of
             // them would end at 0.005. The expected text stops after "0.00" because the digits
             // that follow depend on the number of points.
             for (size_t k = 0; k < b.roads[0].splinePoints.size(); ++k)
                 b.roads[0].splinePoints[k] = {0.001f * static_cast<float>(k), 0, 0};
         },
         "LevelBlob/roads/Road[0]/splinePoints: road \"Road1\" is 0.00"},
        {"smooth", [](LevelBlob& b) { b.roads[0].smoooth = 0; },
         "LevelBlob/roads/Road[0]/smoooth: 0 is outside 1 ... 200"},
        {"no enabled road", [](LevelBlob& b) { b.roadMask = 4; },
         "LevelBlob/roads: Not found valid roads, select Graph and set checkboxes for valid Roads"},
        {"closed roads",
         [](LevelBlob& b) {
             // The second road leads back to where the first begins, so both points are a start
             // and an end at once and the graph has no place where a route could begin or finish.
             b.roads = {test::StraightRoad("Road1", 0, 0, 10, 0), test::StraightRoad("Road2", 10, 0, 0, 0)};
             // Without spawners the blob breaks the spawner rule too, yet the message still has to
             // name the graph. The road meshes go as well, so none is left that names a road of
             // the sample.
             b.spawnParams.reset();
             b.decoration.roads.clear();
         },
         "LevelBlob/roads: Graph error, check start or end nodes"},
        {"no spawners", [](LevelBlob& b) { b.spawnParams.reset(); },
         "LevelBlob/spawnParams: a level needs at least one spawner"},
        {"empty spawners", [](LevelBlob& b) { b.spawnParams->clear(); },
         "LevelBlob/spawnParams: a level needs at least one spawner"},
        {"spawner road", [](LevelBlob& b) { (*b.spawnParams)[1].abs_road_index = 2; },
         "LevelBlob/spawnParams/SpawnerParams[1]/abs_road_index: road 2 does not exist; the roads make 2 "
         "routes"},
        {"spawner road negative", [](LevelBlob& b) { (*b.spawnParams)[0].abs_road_index = -1; },
         "SpawnerParams[0]/abs_road_index: road -1 does not exist"},
        {"spawner kind", [](LevelBlob& b) { (*b.spawnParams)[0].type = static_cast<SpawnParamsType>(3); },
         "LevelBlob/spawnParams/SpawnerParams[0]/type: 3 is outside 0 ... 2"},
        {"spawner balls", [](LevelBlob& b) { (*b.spawnParams)[0].balls_count = 0; },
         "SpawnerParams[0]/balls_count: 0 is outside 1 ... 10000"},
        {"13 colour counts", [](LevelBlob& b) { b.levelPlayParams.playerBalls->counts.pop_back(); },
         "LevelBlob/levelPlayParams/playerBalls/counts: has 13 entries, one per colour (14) is needed"},
        {"negative count", [](LevelBlob& b) { b.levelPlayParams.enemyBalls->counts[3] = -2; },
         "LevelBlob/levelPlayParams/enemyBalls/counts/int[3]: -2 is outside 0 ... 10000"},
        {"bonus kind", [](LevelBlob& b) { b.levelPlayParams.aiBonus1->bonus = BONUS::COUNT; },
         "LevelBlob/levelPlayParams/aiBonus1/bonus: 11 is outside 0 ... 10"},
        {"bonus period", [](LevelBlob& b) { b.levelPlayParams.aiBonus1->period = 0; },
         "LevelBlob/levelPlayParams/aiBonus1/period: 0 is outside"},
        {"bonus value", [](LevelBlob& b) { b.levelPlayParams.aiBonus1->value = -5; },
         "LevelBlob/levelPlayParams/aiBonus1/value: -5 is outside 0 ... "},
        {"duel without shots", [](LevelBlob& b) { b.levelPlayParams.playerStepsCount = 0; },
         "LevelBlob/levelPlayParams: playerStepsCount 0, enemyStepsCount 18 and enemyStartLife 100 must all "
         "be 0 "
         "(no duel) or all at least 1"},
        {"duel without opponent life", [](LevelBlob& b) { b.levelPlayParams.enemyStartLife = 0; },
         "enemyStartLife 0 must all be 0"},
        {"negative steps", [](LevelBlob& b) { b.levelPlayParams.enemyStepsCount = -1; },
         "LevelBlob/levelPlayParams/enemyStepsCount: -1 is outside 0 ... 1000000"},
        {"difficulty", [](LevelBlob& b) { b.levelPlayParams.diffLevel = 12; },
         "LevelBlob/levelPlayParams/diffLevel: 12 is outside 0 ... 11"},
        {"intellect", [](LevelBlob& b) { b.levelPlayParams.aiIntellect = -2; },
         "LevelBlob/levelPlayParams/aiIntellect: -2 is outside -1 ... 11"},
        {"opponent factor", [](LevelBlob& b) { b.levelPlayParams.enemyReflect = -1; },
         "LevelBlob/levelPlayParams/enemyReflect: -1 is outside 0 ... 1000000"},

        {"trajectory kind",
         [](LevelBlob& b) { b.levelPlayParams.trajectoryBalls[0].type = static_cast<SpawnParamsType>(-1); },
         "trajectoryBalls/TrajectoryBalls[0]/type: -1 is outside 0 ... 2"},
        {"trajectory colour",
         [](LevelBlob& b) {
             // The 14 colours are numbered 0 to 13, so 14 is the first value past the end.
             b.levelPlayParams.trajectoryBalls[1].customTypes[0] = static_cast<BALL_TYPE>(14);
         },
         "TrajectoryBalls[1]/customTypes/BALL_TYPE[0]: value 14 is not a ball colour"},
        {"line colour",
         [](LevelBlob& b) {
             // The code indexes overrideBalls directly, but the path in the error goes through
             // "types", the element that the XML form puts around the list. Error paths follow the
             // file, not the C++ members.
             b.levelPlayParams.trajectoryBalls[0].ballsLines[0].overrideBalls[0] = static_cast<BALL_TYPE>(-1);
         },
         "ballsLines/BallsLine[0]/overrideBalls/types/BALL_TYPE[0]: value -1 is not a ball colour"},
        {"line length",
         [](LevelBlob& b) { b.levelPlayParams.trajectoryBalls[0].ballsLines[1].length = 2000000000; },
         "BallsLine[1]/length: 2000000000 is outside 0 ... 10000"},
        {"line period", [](LevelBlob& b) { b.levelPlayParams.trajectoryBalls[0].ballsLines[0].period = -1; },
         "BallsLine[0]/period: -1 is outside 0 ... 10000"},
        {"custom road without balls",
         [](LevelBlob& b) {
             // An empty colour list is refused here because of the Custom kind, so the row sets
             // the kind itself and does not rely on what the sample happens to hold.
             b.levelPlayParams.trajectoryBalls[1].type = SpawnParamsType::Custom;
             b.levelPlayParams.trajectoryBalls[1].customTypes.clear();
         },
         "TrajectoryBalls[1]/customTypes: a Custom road needs at least one ball type"},
        {"duel steps", [](LevelBlob& b) { b.levelPlayParams.playerStepsCount = -5; },
         "LevelBlob/levelPlayParams/playerStepsCount: -5 is outside 0 ... 1000000"},
        {"duel life", [](LevelBlob& b) { b.levelPlayParams.enemyStartLife = 2000000000; },
         "LevelBlob/levelPlayParams/enemyStartLife: 2000000000 is outside 0 ... 1000000"},
        {"shield cap", [](LevelBlob& b) { b.levelPlayParams.maxEnemyShield = -2; },
         "LevelBlob/levelPlayParams/maxEnemyShield: -2 is outside -1 ... 1000000"},
        {"difficulty", [](LevelBlob& b) { b.levelPlayParams.diffLevel = -1; },
         "LevelBlob/levelPlayParams/diffLevel: -1 is outside 0 ... 11"},
        {"black balls speed", [](LevelBlob& b) { b.levelPlayParams.blackSpallFactor = -0.5f; },
         "LevelBlob/levelPlayParams/blackSpallFactor: -0.5 is outside 0 ... 100"},
        {"speed too high", [](LevelBlob& b) { b.levelSpeedFactor = 1e30f; },
         "LevelBlob/levelSpeedFactor: 1e+30 is not a number above 0 and up to 100"},
        {"shot spawner trigger",
         [](LevelBlob& b) {
             // emplace() replaces the sample's spawner with a new one that has default values,
             // which leaves the trigger as the only number out of range. The smallest int32_t also
             // shows that the message prints the whole number.
             b.playerShotSpawner.emplace();
             b.playerShotSpawner->minTriggerCollapses = std::numeric_limits<int32_t>::min();
         },
         "LevelBlob/playerShotSpawner/minTriggerCollapses: -2147483648 is outside 1 ... 10000"},
        {"shot spawner counts",
         [](LevelBlob& b) {
             // The full sample has no opponent spawner, so one has to be created before a member
             // is set: reaching into an empty optional is undefined. The default of -1 is the
             // lowest value allowed, which makes -3 a fault.
             b.enemyShotSpawner.emplace();
             b.enemyShotSpawner->spawnCountsForCollapses = -3;
         },
         "LevelBlob/enemyShotSpawner/spawnCountsForCollapses: -3 is outside -1 ... 10000"},
        {"shot spawner step",
         [](LevelBlob& b) {
             // The range of the step begins at 0, one lower than that of the trigger, so -1 is the
             // nearest value that is refused.
             b.enemyShotSpawner.emplace();
             b.enemyShotSpawner->countsStepMultiplier = -1;
         },
         "LevelBlob/enemyShotSpawner/countsStepMultiplier: -1 is outside 0 ... 10000"},
        {"ground", [](LevelBlob& b) { b.decoration.groundName = "Desert"; },
         "LevelBlob/decoration/groundName: no template \"LevelStuff/Fones/Desert\" is registered"},
        {"unknown template",
         [](LevelBlob& b) { b.decoration.groundGroups[0].objects[1].templateName = "Scenery/Nope"; },
         "LevelBlob/decoration/groundGroups/Group[0]/objects/GroundObject[1]/templateName: no template "
         "\"Scenery/Nope\" is registered"},
        {"head", [](LevelBlob& b) { b.decoration.heads[0].name = "Cat"; },
         "LevelBlob/decoration/heads/Head[0]/name: no template \"LevelStuff/Heads/Cat\" is registered"},
        {"scale NaN", [&](LevelBlob& b) { b.decoration.heads[0].scale.z = nan; },
         "LevelBlob/decoration/heads/Head[0]/scale/z: NaN is not a finite number"},
        {"mesh road", [](LevelBlob& b) { b.decoration.roads[0].splineName = "Road7"; },
         "LevelBlob/decoration/roads/PathMeshGeneratorParams[0]/splineName: no road of the level is named "
         "\"Road7\""},
        {"mesh texture", [](LevelBlob& b) { b.decoration.roads[0].texturePath = "Art/Nope"; },
         "PathMeshGeneratorParams[0]/texturePath: no texture \"Art/Nope\" is registered"},
        {"mesh strips", [](LevelBlob& b) { b.decoration.roads[0].roadStrips = 0; },
         "PathMeshGeneratorParams[0]/roadStrips: 0 is outside 1 ... 64"},
        {"mesh tiles", [](LevelBlob& b) { b.decoration.roads[0].uvTileDistance = 0; },
         "PathMeshGeneratorParams[0]/uvTileDistance: 0 is not a number above 0"},
        {"mesh fade", [](LevelBlob& b) { b.decoration.roads[0].alphaOffset = 1.5f; },
         "PathMeshGeneratorParams[0]/alphaOffset: 1.5 is outside 0 ... 1"},
        {"mesh slope", [](LevelBlob& b) { b.decoration.roads[0].edgeNormalSlope = 400; },
         "PathMeshGeneratorParams[0]/edgeNormalSlope: 400 is outside -90 ... 90"},
        {"mesh size",
         [](LevelBlob& b) {
             // 2 strips are well within 1 ... 64; it is the product that is too big. 60000
             // segments of 2 strips come to 120000 quads against a limit of 65536, and the error
             // therefore names the whole list of road meshes, not one field.
             b.decoration.roads[0].segmentsCount = 60000;
             b.decoration.roads[0].roadStrips = 2;
         },
         "LevelBlob/decoration/roads: the road meshes would have more than 65536 quads"},
        {"foreign dialog key", [](LevelBlob& b) { b.beginDialog->locIDs[1] = "menu_start"; },
         "LevelBlob/beginDialog/locIDs/string[1]: key \"menu_start\" does not start with the dialog's "
         "dialogID "
         "\"lvl5_intro_\""},
        {"dialog without prefix", [](LevelBlob& b) { b.looseDialog->dialogID.clear(); },
         "LevelBlob/looseDialog/dialogID: a dialog needs the prefix of its text keys"},
        {"texts count", [](LevelBlob& b) { b.beginDialog->locStrings[1].texts.pop_back(); },
         "LevelBlob/beginDialog/locStrings/LocStrings[1]: Dialog localization invalid, keys != strings for: "
         "Russian"},
        {"mirrors", [](LevelBlob& b) { b.beginDialog->mirrors.pop_back(); },
         "LevelBlob/beginDialog/mirrors: has 1 entries for 2 avatars"},
        {"portrait", [](LevelBlob& b) { b.looseDialog->avatars[0] = "Test/Blob/Cat"; },
         "LevelBlob/looseDialog/avatars/string[0]: no texture \"Test/Blob/Cat\" is registered"},
    };
    for (const Fault& f : faults) {
        // A new sample for every row, so that one change cannot hide or cause the error of the
        // next.
        LevelBlob blob = test::FullBlob();
        f.spoil(blob);
        std::optional<std::string> error = Check(blob);
        // A fault that is let through ends the test, because the next line reads the text out of
        // the optional. A wrong text is only recorded and the loop goes on to the other rows.
        ASSERT_TRUE(error) << f.what;
        EXPECT_NE(error->find(f.error), std::string::npos) << f.what << ": " << *error;
    }
}

TEST(LevelBlobValidator, RefusesABadVersionMarkerOrAvatar) {
    LevelBlobCatalog catalog = test::SampleCatalog();
    // Names have to match in full: "Heroine2" begins with a known one and must still be refused.
    catalog.hasAvatar = [](std::string_view frame) { return frame == "Heroine" || frame == "Owl"; };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The marker distances allow two separate things, exactly -1 or a value from 0 to 100000
    // (printed as 1e+05). So -2 is a fault although -1 is not, and NaN must fail both halves of
    // the rule.
    const Fault faults[] = {
        {"version -1", [](LevelBlob& b) { b.version = -1; }, "LevelBlob/version: -1 is below 1"},
        {"version 0", [](LevelBlob& b) { b.version = 0; }, "LevelBlob/version: 0 is below 1"},
        {"rollout 1e9", [](LevelBlob& b) { b.roads[0].rollout_distance = 1e9f; },
         "LevelBlob/roads/Road[0]/rollout_distance: 1e+09 is neither -1 nor within 0 ... 1e+05"},
        {"rollout -2", [](LevelBlob& b) { b.roads[1].rollout_distance = -2; },
         "LevelBlob/roads/Road[1]/rollout_distance: -2 is neither -1 nor within 0 ... 1e+05"},
        {"near-hole NaN", [&](LevelBlob& b) { b.roads[0].nearhole_distance = nan; },
         "LevelBlob/roads/Road[0]/nearhole_distance: NaN is neither -1"},
        {"unknown player avatar", [](LevelBlob& b) { b.playerAvatarName = "Nobody"; },
         "LevelBlob/playerAvatarName: no avatar \"Nobody\" is in the avatars table"},
        {"unknown opponent avatar", [](LevelBlob& b) { b.enemyAvatarName = "Heroine2"; },
         "LevelBlob/enemyAvatarName: no avatar \"Heroine2\" is in the avatars table"},
    };
    for (const Fault& f : faults) {
        LevelBlob blob = test::FullBlob();
        f.spoil(blob);
        // This goes past Check, whose catalog lacks the avatar list set above.
        std::optional<std::string> error = LevelBlobValidator::Validate(blob, catalog);
        ASSERT_TRUE(error) << f.what;
        EXPECT_NE(error->find(f.error), std::string::npos) << f.what << ": " << *error;
    }
    // A record without roads (a special level's) has its version and avatars checked all the same.
    LevelBlob old = test::FullBlob();
    old.version = -1;
    // An optional compared with a plain text is equal only if it holds exactly that text, so a
    // record that passed would fail here without being dereferenced.
    EXPECT_EQ(LevelBlobValidator::ValidateWithoutRoads(old, catalog), "LevelBlob/version: -1 is below 1");
    LevelBlob stranger = test::FullBlob();
    stranger.playerAvatarName = "Nobody";
    EXPECT_TRUE(LevelBlobValidator::ValidateWithoutRoads(stranger, catalog));
    // The edges that are kept: no marker (-1), a marker at 0 and at the limit, no avatar named.
    LevelBlob blob = test::FullBlob();
    blob.roads[0].rollout_distance = -1;
    blob.roads[1].rollout_distance = 0;
    // The limit itself is still allowed. Using the constant keeps the case on the edge if the
    // limit is changed, while the texts in the table above spell it out and would have to follow.
    blob.roads[0].nearhole_distance = LevelBlobValidator::kMaxMarkerDistance;
    blob.enemyAvatarName.clear();
    EXPECT_EQ(LevelBlobValidator::Validate(blob, catalog), std::nullopt);
}

TEST(LevelBlobValidator, AvatarBackgroundsMustFitTheDialog) {
    LevelBlobCatalog catalog = test::SampleCatalog();
    // A background number has to lie between 1 and the number of avatars in the same dialog. The
    // Owl's 2 is therefore fine or wrong depending on the dialog it appears in, and the 1 given to
    // the others fits wherever there is an avatar.
    catalog.backgroundOf = [](std::string_view avatar) { return avatar == "Test/Blob/Owl" ? 2 : 1; };
    LevelBlob blob = test::FullBlob();
    // The intro has two avatars, so background 2 fits; the lose dialog has one.
    std::optional<std::string> error = LevelBlobValidator::Validate(blob, catalog);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error,
              "LevelBlob/looseDialog/avatars/string[0]: background number 2 of avatar \"Test/Blob/Owl\" "
              "is outside 1 ... 1");
    // With the one-avatar dialog gone the same catalog accepts the blob, so the intro's avatars
    // were not part of the complaint.
    blob.looseDialog.reset();
    EXPECT_EQ(LevelBlobValidator::Validate(blob, catalog), std::nullopt);
}

TEST(LevelBlobValidator, ExplodingRouteCountsAreRefusedBeforeTheGraphListsThem) {
    // Pairs of parallel pieces between the same points double the routes at every step.
    LevelBlob blob = test::MinimalBlob();
    blob.roads.clear();
    // Eight steps of two roads make 16 roads, below the limit of 32 roads, but 2^8 = 256 routes,
    // above the limit of 64. Only the rule about routes can refuse this blob.
    for (int i = 0; i < 8; ++i) {
        // Each step begins where the one before it ended: 0 to 10, then 10 to 20, and so on. These
        // are small whole numbers, which a float holds exactly, so the ends meet without a gap.
        const float x0 = 10.0f * i, x1 = x0 + 10;
        LevelBlob::Road a = test::StraightRoad("A" + std::to_string(i), x0, 0, x1, 0);
        LevelBlob::Road b = a;
        b.splineName = "B" + std::to_string(i);
        // Point 2 of the 6 lies inside the road, so moving it leaves both ends joined to the
        // neighbouring steps.
        b.splinePoints[2].y = 3; // another shape between the same end points
        blob.roads.push_back(a);
        blob.roads.push_back(b);
    }
    std::optional<std::string> error = Check(blob);
    ASSERT_TRUE(error);
    // The message gives the limit and not the real number of routes, so counting may stop as soon
    // as 64 is passed.
    EXPECT_EQ(*error, "LevelBlob/roads: the roads make more than 64 routes");
    // Every A is followed by its own B, so the first ten roads are five whole pairs and the chain
    // stays unbroken up to x = 50.
    blob.roads.resize(10); // 2^5 = 32 routes
    EXPECT_EQ(Check(blob), std::nullopt);
}

TEST(LevelBlobValidator, DisabledRoadsStillCountForSpawners) {
    // A spawner on a disabled road is skipped by the level; its index is still a real road.
    LevelBlob blob = test::FullBlob();
    // Bit i of the mask switches road i. 1 keeps road 0 only, although the sample's second spawner
    // has index 1; the value 4 in the fault table keeps neither of the two roads and is refused.
    blob.roadMask = 1;
    EXPECT_EQ(Check(blob), std::nullopt);
}

TEST(LevelBlobValidator, RegisteredCatalogAsksTheEngine) {
    // This has to come first: the registered catalog answers from the registries that this call
    // fills.
    test::RegisterSampleNames();
    EXPECT_EQ(LevelBlobValidator::Validate(test::FullBlob(), LevelBlobCatalog::Registered()), std::nullopt);
    LevelBlob blob = test::FullBlob();
    // The refusal shows that the pass above came from a real lookup and not from a catalog that
    // accepts any name.
    blob.decoration.roads[0].texturePath = "Test/Blob/NotRegistered";
    EXPECT_TRUE(LevelBlobValidator::Validate(blob, LevelBlobCatalog::Registered()));
}

} // namespace
} // namespace bd
