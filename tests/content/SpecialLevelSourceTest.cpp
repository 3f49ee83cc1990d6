// Special level sources: the built-in ones, bad ones refused with their reason, level files and the
// level packer.
#include "content/levels/SpecialLevelSource.h"

#include "content/TutorialTemplates.h"
#include "content/levels/LevelBoot.h"
#include "content/levels/LevelScenes.h"
#include "level/LevelBlob.h"
#include "road/Ball.h"
#include "tests/support/TempDir.h"
#include "tools/lbpack/LbPack.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace bd {
namespace {

// Wraps a scene in an otherwise plain level record; extra record elements go between the roads and
// the scene. Tests below look up "<roads/>", "<version>1" and "<levelSpeedFactor>1" in this text
// and replace them, so those spellings must stay as they are.
std::string Source(const std::string& scene, const std::string& record = "") {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<LevelBlob>
  <name>Wheel</name>
  <version>1</version>
  <roadModes/>
  <levelSpeedFactor>1</levelSpeedFactor>
  <roadMask>-1</roadMask>
  <roads/>
)" + record +
           scene + "\n</LevelBlob>\n";
}

// A plain ring with its own radius and two colours, values that the test of the good source reads
// back.
const std::string kRing = R"(<Ring><position><x>0</x><y>1</y><z>0</z></position><initRadius>1.2</initRadius>
    <ballColors><BALL_TYPE>COLOR1_BLUE</BALL_TYPE><BALL_TYPE>COLOR3_RED</BALL_TYPE></ballColors></Ring>)";

// Always of kind ROULETTE. With empty content it is still accepted as a special level's scene,
// which lets the bad cases spoil one thing at a time.
std::string Scene(const std::string& inside) {
    return "<scene><kind>ROULETTE</kind>" + inside + "</scene>";
}

TEST(SpecialLevelSource, AGoodSourceGivesItsKindAndObjects) {
    std::string error;
    // The level number is handed over beside the text, because the XML does not hold one.
    std::optional<SpecialLevelSource> s = SpecialLevelSource::FromXml(
        Source(
            Scene("<level><killRaySpeed>3</killRaySpeed></level><rings>" + kRing +
                  "<CandleRing><targetColors><BALL_TYPE>COLOR5_VIOLET</BALL_TYPE></targetColors></CandleRing>"
                  "</rings><amulets><Amulet><position><x>2</x><y>-1</y><z>0</z></position><marker/></Amulet>"
                  "</amulets>")),
        152, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->levelNum, 152);
    EXPECT_EQ(s->record->name, "Wheel");
    EXPECT_EQ(s->scene.kind, LEVEL_TYPE::ROULETTE);
    EXPECT_FLOAT_EQ(s->scene.killRaySpeed, 3);
    ASSERT_EQ(s->scene.rings.size(), 2u);
    // Ring and CandleRing elements land in one list in the order of the file, told apart by the
    // candle flag.
    EXPECT_FALSE(s->scene.rings[0].candle);
    EXPECT_FLOAT_EQ(s->scene.rings[0].initRadius, 1.2f);
    EXPECT_EQ(s->scene.rings[0].ballColors.size(), 2u);
    EXPECT_TRUE(s->scene.rings[1].candle);
    // Target colours belong to candle rings; on a plain ring the element is refused, as a case
    // further down shows.
    EXPECT_EQ(s->scene.rings[1].targetColors, std::vector<BALL_TYPE>{BALL_TYPE::COLOR5_VIOLET});
    ASSERT_EQ(s->scene.amulets.size(), 1u);
    // An empty marker element is enough to switch the marker on; its settings are optional.
    EXPECT_TRUE(s->scene.amulets[0].marker);
    EXPECT_TRUE(SpecialLevelSource::IsSpecialXml(Source(Scene(""))));
}

// Covers the built-in source and also how special level numbers map to scenes: 135 gives index
// 100, 152 gives 101, 165 gives 102 and 177 gives 103.
TEST(SpecialLevelSource, TheBuiltInSourceOfLevel152IsGoodAndHasItsScene) {
    // The record names its lesson template, which the game registers at start.
    TutorialTemplates::Register();
    std::string error;
    std::optional<SpecialLevelSource> s = SpecialLevelSource::ForLevel(152, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->scene.kind, LEVEL_TYPE::ROULETTE);
    EXPECT_GE(s->scene.rings.size(), 2u);
    // One amulet for each ring.
    EXPECT_EQ(s->scene.amulets.size(), s->scene.rings.size());
    EXPECT_TRUE(LevelScenes::HasLevel(152));
    EXPECT_EQ(LevelScenes::SceneIndexOf(152), 101);
    EXPECT_EQ(LevelScenes::SceneNameOf(152), "lv152");
    // Every special kind has its source; a number that is not special has none at all.
    EXPECT_TRUE(LevelScenes::HasLevel(135));
    EXPECT_EQ(LevelScenes::SceneIndexOf(135), 100);
    EXPECT_EQ(LevelScenes::SceneIndexOf(165), 102);
    // A number without a special level gives an empty result and a reason that names the number,
    // rather than a default scene.
    EXPECT_FALSE(SpecialLevelSource::ForLevel(100, &error));
    EXPECT_EQ(error, "level 100 is not a special level");
    EXPECT_TRUE(SpecialLevelSource::ForLevel(177, &error)) << error;
    EXPECT_EQ(LevelScenes::SceneIndexOf(177), 103);
}

// Each case takes a source that would load and breaks one rule. The reason usually starts with the
// path of the element, so whoever edits a level can find the spot.
TEST(SpecialLevelSource, BadSourcesAreRefusedWithTheReason) {
    // The reason is a part of the expected message, not the whole of it, which lets the cases
    // leave out details such as the limits of a range.
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The road is complete, with a name and four points, so the refusal has to come from the rule
    // against roads and not from a broken road.
    const std::string road = R"(<roads><Road><splineName>R</splineName><splinePoints>
        <Vector3><x>0</x><y>0</y><z>0</z></Vector3><Vector3><x>1</x><y>0</y><z>0</z></Vector3>
        <Vector3><x>2</x><y>0</y><z>0</z></Vector3><Vector3><x>3</x><y>0</y><z>0</z></Vector3>
        </splinePoints></Road></roads>)";
    std::string withRoad = Source(Scene(""));
    // Eight is the length of "<roads/>", so the empty element is swapped for the full one and the
    // rest stays untouched.
    withRoad.replace(withRoad.find("<roads/>"), 8, road);
    // The speed and version cases replace 19 and 10 characters, the lengths of
    // "<levelSpeedFactor>1" and "<version>1". The position is looked up in a second copy of the
    // text, which works because Source gives equal text for equal arguments.
    const Case cases[] = {
        {"no scene", Source(""), "LevelBlob: a special level needs its scene section"},
        {"no kind", Source("<scene><rings/></scene>"), "LevelBlob/scene: a special level needs its kind"},
        {"kind not built", Source("<scene><kind>DUEL</kind></scene>"),
         "LevelBlob/scene/kind: DUEL has no special level scene"},
        {"unknown kind", Source("<scene><kind>BOAT</kind></scene>"), "LevelBlob/scene/kind"},
        {"unknown element", Source(Scene("<ringz/>")), "LevelBlob/scene/ringz: unknown element"},
        {"twice", Source(Scene("<rings/><rings/>")), "LevelBlob/scene/rings[1]: given twice"},
        {"radius out of range", Source(Scene("<rings><Ring><initRadius>40</initRadius></Ring></rings>")),
         "LevelBlob/scene/rings/Ring/initRadius: 40.000000 is outside"},
        {"target colours on a plain ring",
         Source(Scene(
             "<rings><Ring><targetColors><BALL_TYPE>COLOR1_BLUE</BALL_TYPE></targetColors></Ring></rings>")),
         "LevelBlob/scene/rings/Ring/targetColors: unknown element"},
        {"wildcard colour",
         Source(
             Scene("<rings><Ring><ballColors><BALL_TYPE>COLOR_ANY</BALL_TYPE></ballColors></Ring></rings>")),
         "holds a ball that is not a plain colour"},
        {"position off the field",
         Source(Scene("<amulets><Amulet><position><x>99</x><y>0</y><z>0</z></position></Amulet></amulets>")),
         "LevelBlob/scene/amulets/Amulet/position: 99.000000 is outside"},
        {"marker setting",
         Source(Scene("<amulets><Amulet><marker><pulsePeriod>0</pulsePeriod></marker></Amulet></amulets>")),
         "LevelBlob/scene/amulets/Amulet/marker/pulsePeriod"},
        {"roads", withRoad, "LevelBlob/roads: a special level lays no roads"},
        {"spawners",
         Source(Scene(""), "<spawnParams><SpawnerParams><type>FullRandom</type><balls_count>5</balls_count>"
                           "<abs_road_index>0</abs_road_index></SpawnerParams></spawnParams>"),
         "LevelBlob/spawnParams: a special level has no spawners"},
        {"speed",
         Source(Scene("")).replace(Source(Scene("")).find("<levelSpeedFactor>1"), 19, "<levelSpeedFactor>0"),
         "LevelBlob/levelSpeedFactor"},
        {"newer version", Source(Scene("")).replace(Source(Scene("")).find("<version>1"), 10, "<version>9"),
         "version 9 is above LB_VERSION"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left over from the case before cannot satisfy
        // the check.
        std::string error;
        EXPECT_FALSE(SpecialLevelSource::FromXml(c.text, 152, &error)) << c.what;
        // The source must be refused for the expected reason; a refusal for some other one fails
        // here and prints what was said.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// Crystals get the ids 1 up to the given count, in order, as the loader demands. The default of 7
// gives each note letter from A to G its crystal; a smaller count leaves the last letters without
// one.
std::string MelodyScene(const std::string& cages, const std::string& melodies, int crystals = 7) {
    std::string list;
    for (int i = 1; i <= crystals; ++i)
        list += "<Crystal><id>" + std::to_string(i) + "</id></Crystal>";
    return "<scene><kind>MELODY</kind><melody>" + melodies + "<crystals>" + list + "</crystals><cells>" +
           cages + "</cells></melody></scene>";
}

// Three cages and seven crystals are the shipped level's own numbers, so this test has to follow
// when that level is redesigned.
TEST(SpecialLevelSource, TheBuiltInSourceOfLevel165IsGood) {
    std::string error;
    std::optional<SpecialLevelSource> s = SpecialLevelSource::ForLevel(165, &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->scene.kind, LEVEL_TYPE::MELODY);
    ASSERT_TRUE(s->scene.melody);
    EXPECT_EQ(s->scene.melody->cells.size(), 3u);
    EXPECT_EQ(s->scene.melody->crystals.size(), 7u);
    EXPECT_EQ(LevelScenes::SceneNameOf(165), "lv165");
}

// Melodies are checked while the level loads, so a tune that cannot be played is refused before
// the scene starts.
TEST(SpecialLevelSource, AMelodyLevelIsCheckedWhenItLoads) {
    const std::string cage = "<Kletka><coinsReward>2</coinsReward></Kletka>";
    std::string error;
    // The first melody holds "x", which is no note, and is still accepted because A1 beside it is
    // valid. One valid note for each cage is enough.
    std::optional<SpecialLevelSource> good = SpecialLevelSource::FromXml(
        Source(MelodyScene(cage + cage, "<melody1>A1 x</melody1><melody2>G2</melody2>")), 165, &error);
    ASSERT_TRUE(good) << error;
    ASSERT_TRUE(good->scene.melody);
    EXPECT_EQ(good->scene.melody->cells.size(), 2u);
    EXPECT_EQ(good->scene.melody->crystals.size(), 7u);
    // The list counts from 0 and the elements from 1, so melodies[1] is the text of melody2.
    EXPECT_EQ(good->scene.melody->melodies[1], "G2");

    // One cage above the limit of six; the empty list in the cases below tests the other end.
    std::string seven;
    for (int i = 0; i < 7; ++i)
        seven += cage;
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // The letter of a note picks its crystal, counted from A as 1: E2 needs crystal 5, and with 4
    // crystals in the level it is refused. In "H1 A" neither part is a note, so the second cage
    // has nothing to play.
    const std::vector<Case> cases{
        {"no melody section", Source("<scene><kind>MELODY</kind></scene>"), "needs its melody section"},
        {"no cage", Source(MelodyScene("", "<melody1>A1</melody1>")), "one to six cages, not 0"},
        {"seven cages", Source(MelodyScene(seven, "<melody1>A1</melody1>")), "one to six cages, not 7"},
        {"a cage without a valid note",
         Source(MelodyScene(cage + cage, "<melody1>A1</melody1><melody2>H1 A</melody2>")),
         "melody 2 of cage 2 has no valid note"},
        {"a note without its crystal", Source(MelodyScene(cage, "<melody1>A1 E2</melody1>", 4)),
         "melody 1 plays crystal 5, which the level does not have"},
        {"crystals out of order",
         Source("<scene><kind>MELODY</kind><melody><crystals><Crystal><id>2</id></Crystal></crystals></"
                "melody></scene>"),
         "crystal ids run 1, 2, ... in order"},
        {"a setting out of range",
         Source(MelodyScene(cage, "<melody1>A1</melody1><afterWrongPause>-1</afterWrongPause>")),
         "afterWrongPause: -1.000000 is outside"},
    };
    for (const Case& c : cases) {
        std::string why;
        // The number 165 goes with the kind MELODY, as in the built-in source.
        EXPECT_FALSE(SpecialLevelSource::FromXml(c.text, 165, &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

// The inside is left wholly to the caller, so a case can drop the waves, the frequencies or the
// crows.
std::string PlaneScene(const std::string& inside) {
    return "<scene><kind>PLANE</kind><plane>" + inside + "</plane></scene>";
}

// A plane level needs at least one wave, a spawn frequency for each wave and at least one crow
// template; the cases take these away one after another.
TEST(SpecialLevelSource, APlaneLevelIsCheckedWhenItLoads) {
    const std::string crow = "<crows><Voron><life>2</life></Voron></crows>";
    std::string error;
    // Two waves come with two frequencies. The second is 0, which is allowed: the number of
    // entries is what has to match.
    std::optional<SpecialLevelSource> good = SpecialLevelSource::FromXml(
        Source(
            PlaneScene("<wavesCount>2</wavesCount><spawnFrequency><f>1</f><f>0</f></spawnFrequency>" + crow)),
        135, &error);
    ASSERT_TRUE(good) << error;
    ASSERT_TRUE(good->scene.plane);
    EXPECT_EQ(good->scene.plane->spawnFrequency, (std::vector<float>{1, 0}));
    EXPECT_EQ(good->scene.plane->crows.size(), 1u);

    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // In the frequency case two waves meet a single entry, and the message has to name the count
    // it expected, 2.
    const std::vector<Case> cases{
        {"no plane section", Source("<scene><kind>PLANE</kind></scene>"), "needs its plane section"},
        {"no wave",
         Source(PlaneScene("<wavesCount>0</wavesCount><spawnFrequency><f>1</f></spawnFrequency>" + crow)),
         "needs at least one wave"},
        {"a wave without its frequency",
         Source(PlaneScene("<wavesCount>2</wavesCount><spawnFrequency><f>1</f></spawnFrequency>" + crow)),
         "a spawn frequency for each of its 2 waves"},
        {"no crow template", Source(PlaneScene("<spawnFrequency><f>1</f></spawnFrequency>")),
         "needs at least one crow template"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(SpecialLevelSource::FromXml(c.text, 135, &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

// The same kind of source reaches the code by two other ways here: as a level file started from
// disk and as input to the packer.
TEST(SpecialLevelSource, ALevelFileIsRefusedWithItsPathAndThePackerRefusesSpecialSources) {
    test::TempDir dir;
    // The negative reward makes the file invalid, so the start is refused while the file is read.
    dir.Write("Level152.xml", Source(Scene("<rings><Ring><rewardCoins>-1</rewardCoins></Ring></rings>")));
    const std::string path = (dir.path / "Level152.xml").string();
    std::string error;
    EXPECT_FALSE(LevelBoot::StartLevelFile(path, &error));
    // The position must be 0: the message begins with the file's path, followed by the path of the
    // element. With several level files at hand, this tells which one is at fault.
    EXPECT_EQ(error.rfind(path + ": LevelBlob/scene/rings/Ring/rewardCoins", 0), 0u) << error;

    dir.Write("Level153.xml", Source(Scene(kRing)));
    std::ostringstream out, err;
    // The packer is run in-process with its command line as a list. Its messages go to string
    // streams, so both the exit code 1 and the text on the error stream can be checked.
    EXPECT_EQ(LbPack::Run({"pack", (dir.path / "Level153.xml").string(), (dir.path / "Level153.lb").string()},
                          out, err),
              1);
    // Special sources are read directly as XML, so the packer explains this instead of writing a
    // .lb file.
    EXPECT_NE(err.str().find("a special level source is played as it is, not packed"), std::string::npos)
        << err.str();
}

} // namespace
} // namespace bd
