/*
 * Sends sample level records through the XML writer and reader and checks the text, the order of
 * its elements and the values that come back. The records come from the shared samples, full or
 * minimal, and a test alters its own copy where it needs another shape. Tests of the written form
 * load the text with pugixml and walk its nodes, while tests of reading go through a small helper
 * that reports the reader's error. Optional parts get tests of their own, because absent and empty
 * must stay two different things.
 */
#include "level/LevelBlob.h"

#include "level/BallTypeCounts.h"
#include "level/LevelBlobFormat.h"
#include "tests/level/LevelBlobSamples.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

namespace bd {
namespace {

// A failed read is recorded with the reader's own text and the null pointer is still returned, so
// callers have to assert on the result before they use it. The check is an EXPECT because gtest's
// ASSERT macros only work in functions that return void.
std::unique_ptr<LevelBlob> Parse(const std::string& xml) {
    std::string error;
    auto blob = LevelBlobFormat::FromXml(xml, &error);
    EXPECT_TRUE(blob) << error;
    return blob;
}

// Hello level blob: a record written as XML and read back unchanged.
TEST(LevelBlob, HelloRoundTrip) {
    LevelBlob blob = test::FullBlob();              // every field set
    std::string xml = LevelBlobFormat::ToXml(blob); // the element-per-field form
    std::unique_ptr<LevelBlob> back = Parse(xml);   // parsed (and required elements checked)
    ASSERT_TRUE(back);
    // Comparing the two texts covers what the writer emits without comparing records field by
    // field. The values themselves are checked in ReadsEveryNestedValue.
    EXPECT_EQ(LevelBlobFormat::ToXml(*back), xml); // nothing lost, nothing added
}

TEST(LevelBlob, NewRecordDefaults) {
    LevelBlob blob;
    EXPECT_EQ(blob.version, 1);
    EXPECT_EQ(blob.levelSpeedFactor, 1.0f);
    // In two's complement -1 has every bit set, so with one bit per road a new record leaves no
    // road switched off.
    EXPECT_EQ(blob.roadMask, -1);
    EXPECT_FALSE(blob.spawnParams);
    EXPECT_FALSE(blob.beginDialog || blob.winDialog || blob.looseDialog);
    EXPECT_FALSE(blob.playerShotSpawner || blob.enemyShotSpawner);
    LevelBlob::Road road;
    EXPECT_EQ(road.smoooth, 20);
    // -1 stands for "no marker" here; 0 would be a real distance.
    EXPECT_EQ(road.rollout_distance, -1.0f);
    LevelBlob::NCAddShotSpawner shots;
    EXPECT_EQ(shots.minTriggerCollapses, 1);
    EXPECT_EQ(shots.spawnCountsForCollapses, -1);
    EXPECT_EQ(shots.countsStepMultiplier, 1);
    LevelBlob::GroundObject object;
    EXPECT_EQ(object.scale, Vec3::One());
    EXPECT_EQ(object.spriteScale, (Vec2{1, 1}));
    EXPECT_EQ(object.color, Color::White());
}

TEST(LevelBlob, FieldsAreWrittenInRecordOrder) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(LevelBlobFormat::ToXml(test::FullBlob()).c_str()));
    std::string order;
    // Each name is followed by a space, so the expected text ends in one as well. winDialog and
    // enemyShotSpawner are missing from it because the full sample leaves them unset and an unset
    // optional writes no element.
    for (pugi::xml_node c : doc.child("LevelBlob").children())
        order += std::string(c.name()) + " ";
    EXPECT_EQ(order, "name music tutorial version roadModes levelSpeedFactor roadMask roads playerAvatarName "
                     "enemyAvatarName spawnParams levelPlayParams decoration beginDialog looseDialog "
                     "playerShotSpawner ");
}

TEST(LevelBlob, XmlFormOfNestedRecordsAndArrays) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(LevelBlobFormat::ToXml(test::FullBlob()).c_str()));
    // A pugixml lookup that finds nothing gives a null node whose name and text are empty strings,
    // so a wrong path further down fails its comparison instead of crashing.
    pugi::xml_node root = doc.child("LevelBlob");
    EXPECT_STREQ(root.child("roadModes").first_child().name(), "ROADMODE");
    EXPECT_STREQ(root.child("roadModes").last_child().text().get(), "KeepCenter");
    pugi::xml_node road = root.child("roads").child("Road");
    EXPECT_STREQ(road.child("smoooth").text().get(), "10");
    EXPECT_STREQ(road.child("splinePoints").first_child().name(), "Vector3");
    pugi::xml_node point = road.child("splinePoints").first_child();
    EXPECT_STREQ(point.first_child().name(), "x");
    EXPECT_STREQ(point.last_child().name(), "z");
    EXPECT_STREQ(root.child("spawnParams").child("SpawnerParams").child("type").text().get(),
                 "PredictableRandom");
    pugi::xml_node decoration = root.child("decoration");
    EXPECT_STREQ(decoration.child("roads").first_child().name(), "PathMeshGeneratorParams");
    EXPECT_STREQ(decoration.child("groundGroups").child("Group").child("objects").first_child().name(),
                 "GroundObject");
    EXPECT_STREQ(decoration.child("heads").first_child().name(), "Head");
    pugi::xml_node dialog = root.child("beginDialog");
    EXPECT_STREQ(dialog.child("avatars").first_child().name(), "string");
    EXPECT_STREQ(dialog.child("mirrors").last_child().name(), "boolean");
    EXPECT_STREQ(dialog.child("mirrors").last_child().text().get(), "true");
    EXPECT_STREQ(dialog.child("locStrings").first_child().name(), "LocStrings");
    pugi::xml_node params = root.child("levelPlayParams");
    EXPECT_STREQ(params.child("playerBalls").child("counts").first_child().name(), "int");
    EXPECT_STREQ(params.child("aiBonus1").child("bonus").text().get(), "ATTACK");
    // An unset bonus has no element at all, not an empty one.
    EXPECT_FALSE(params.child("aiBonus2"));
    pugi::xml_node trajectory = params.child("trajectoryBalls").child("TrajectoryBalls");
    EXPECT_STREQ(trajectory.child("overrideBalls").child("types").first_child().text().get(), "COLOR1_BLUE");
    EXPECT_STREQ(trajectory.child("ballsLines")
                     .child("BallsLine")
                     .child("overrideBalls")
                     .child("types")
                     .child("BALL_TYPE")
                     .text()
                     .get(),
                 "COLOR3_RED");
    // The sibling is the second TrajectoryBalls element, which lists its colours in customTypes;
    // the first one was checked through its overrides.
    EXPECT_STREQ(trajectory.next_sibling().child("customTypes").last_child().text().get(), "COLOR6_WHITE");
}

TEST(LevelBlob, ReadsEveryNestedValue) {
    std::unique_ptr<LevelBlob> blob = Parse(LevelBlobFormat::ToXml(test::FullBlob()));
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->name, "Meadow Run");
    EXPECT_EQ(blob->levelSpeedFactor, 1.25f);
    ASSERT_EQ(blob->roads.size(), 2u);
    EXPECT_TRUE(blob->roads[1].extendedMode);
    EXPECT_EQ(blob->roads[0].nearhole_distance, 18.0f);
    // The && reads the size only when the list is present, and the ASSERT ends the test before the
    // lines below index entry 1.
    ASSERT_TRUE(blob->spawnParams && blob->spawnParams->size() == 2);
    EXPECT_EQ(static_cast<int>((*blob->spawnParams)[1].type), 2);
    EXPECT_EQ((*blob->spawnParams)[1].abs_road_index, 1);
    const EditLevelParams& p = blob->levelPlayParams;
    EXPECT_EQ(p.maxEnemyReflect, -1);
    EXPECT_EQ(p.blackSpallFactor, 0.5f);
    ASSERT_TRUE(p.enemyBalls);
    // Index 13 is the last of the 14 colours, so a list cut short on the way would show here.
    EXPECT_EQ(p.enemyBalls->counts[13], 3);
    ASSERT_TRUE(p.aiBonus1);
    EXPECT_EQ(p.aiBonus1->period, 3);
    EXPECT_FALSE(p.aiBonus2);
    ASSERT_EQ(p.trajectoryBalls.size(), 2u);
    EXPECT_EQ(p.trajectoryBalls[0].ballsLines[1].length, 8);
    EXPECT_TRUE(p.trajectoryBalls[0].ballsLines[1].isBombBall);
    EXPECT_EQ(static_cast<int>(p.trajectoryBalls[1].customTypes[2]), 5);
    const LevelBlob::GroundObject& tree = blob->decoration.groundGroups[0].objects[1];
    EXPECT_EQ(tree.eulerAngles, (Vec3{0, 0, 15}));
    EXPECT_EQ(tree.color, (Color{1, 0.5f, 0.25f, 0.75f}));
    EXPECT_EQ(blob->decoration.roads[0].roadStrips, 3);
    ASSERT_TRUE(blob->beginDialog);
    // The & and the < have to be escaped in the XML and turned back on reading; the next line does
    // the same job for text outside ASCII.
    EXPECT_EQ(blob->beginDialog->locStrings[0].texts[1], "Hoo & hoo <twice>.");
    EXPECT_EQ(blob->beginDialog->locStrings[1].texts[0], "Привет.");
    EXPECT_EQ(blob->beginDialog->mirrors, (std::vector<bool>{false, true}));
    EXPECT_FALSE(blob->winDialog);
    ASSERT_TRUE(blob->playerShotSpawner);
    EXPECT_EQ(blob->playerShotSpawner->countsStepMultiplier, 2);
    EXPECT_FALSE(blob->enemyShotSpawner);
}

// The optional list has three states to keep apart: no element, an element without children, and a
// filled one. The validator refuses the first two alike, but the format must not turn one into the
// other.
TEST(LevelBlob, AbsentSpawnersStayAbsentAndAnEmptyListStaysEmpty) {
    LevelBlob blob = test::MinimalBlob();
    blob.spawnParams.reset();
    std::unique_ptr<LevelBlob> absent = Parse(LevelBlobFormat::ToXml(blob));
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->spawnParams);
    // emplace() makes the optional hold an empty vector, which has to be written as an empty
    // spawnParams element.
    blob.spawnParams.emplace();
    std::unique_ptr<LevelBlob> empty = Parse(LevelBlobFormat::ToXml(blob));
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty->spawnParams);
    EXPECT_TRUE(empty->spawnParams->empty());
}

TEST(LevelBlob, UnknownElementsAndTheSceneSectionAreSkipped) {
    std::string xml = LevelBlobFormat::ToXml(test::MinimalBlob());
    // Replacing zero characters inserts the text just before the closing tag. Without that tag
    // find() would give npos and replace() would throw.
    xml.replace(xml.find("</LevelBlob>"), 0, "<scene><launcher>Slide</launcher></scene><later>1</later>");
    std::unique_ptr<LevelBlob> blob = Parse(xml);
    ASSERT_TRUE(blob);
    // Writing the record again shows that neither extra element was kept and that the known fields
    // around them were still read.
    EXPECT_EQ(LevelBlobFormat::ToXml(*blob), LevelBlobFormat::ToXml(test::MinimalBlob()));
}

TEST(LevelBlob, RoadModeNames) {
    EXPECT_EQ(EnumTableOf(LevelBlob::ROADMODE{}).Name(LevelBlob::ROADMODE::MovingCycled), "MovingCycled");
    LevelBlob::ROADMODE mode{};
    ASSERT_TRUE(EnumTableOf(mode).Find("SingleTrain", mode));
    // The number is fixed as well as the name: moving SingleTrain to another place among the modes
    // fails here.
    EXPECT_EQ(static_cast<int>(mode), 4);
}

} // namespace
} // namespace bd
