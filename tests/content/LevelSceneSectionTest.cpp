// The scene section of level sources, and level files as `beadline --level-file` reads them.
#include "content/levels/LevelSceneSection.h"
#include "content/levels/LevelBoot.h"
#include "content/levels/LevelSource.h"
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobLoader.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace bd {
namespace {

// Builds a complete level source with one road of five points, running from x = -6 to x = 6, and
// one spawner. `scene` is spliced in just before the closing tag, so an empty string gives a
// source with no scene section, and `spawnType` lets a case change the spawner's type. The bad
// cases below search for exact pieces of this text, such as "<x>-6</x>", so a change of spacing or
// numbers here must be carried over to them.
std::string Source(const std::string& scene, const std::string& spawnType = "PredictableRandom") {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<LevelBlob>
  <version>1</version>
  <roadModes><ROADMODE>KobKob</ROADMODE></roadModes>
  <levelSpeedFactor>1</levelSpeedFactor>
  <roadMask>-1</roadMask>
  <roads><Road><splineName>Road1</splineName><splinePoints>
    <Vector3><x>-6</x><y>3</y><z>0</z></Vector3><Vector3><x>-5</x><y>3</y><z>0</z></Vector3>
    <Vector3><x>0</x><y>2</y><z>0</z></Vector3><Vector3><x>5</x><y>1</y><z>0</z></Vector3>
    <Vector3><x>6</x><y>1</y><z>0</z></Vector3>
  </splinePoints></Road></roads>
  <spawnParams><SpawnerParams><type>)" +
           spawnType +
           R"(</type><balls_count>20</balls_count><abs_road_index>0</abs_road_index></SpawnerParams></spawnParams>
)" + scene +
           "\n</LevelBlob>\n";
}

// A section that is accepted with the source above: its single Spawner pairs with the single
// SpawnerParams there. Most bad cases are this text with one piece replaced, so its wording
// matters as much as its values. COLOR3_RED, for example, ends both the spawner's and the
// launcher's list, and a case reaches only the first by including "</overrideBalls>" in its
// search.
const std::string kGoodScene = R"(<scene>
  <spawners>
    <max_trains_on_level>2</max_trains_on_level>
    <Spawner>
      <pause_time>1.5</pause_time>
      <overrideBalls><BALL_TYPE>COLOR1_BLUE</BALL_TYPE><BALL_TYPE>COLOR3_RED</BALL_TYPE></overrideBalls>
      <sequences><Sequence><cycle>5</cycle><seq_len>3</seq_len><isCustomFixed>false</isCustomFixed><isBombBall>true</isBombBall></Sequence></sequences>
    </Spawner>
  </spawners>
  <sequenceBonuses><BONUS_TYPE>TIME_BOMB</BONUS_TYPE></sequenceBonuses>
  <level><maxCoinsOnLevel>12</maxCoinsOnLevel><outroPauses><float>1</float><float>0.5</float></outroPauses></level>
  <launcher><kind>RotateRocket</kind><position><x>0</x><y>0.5</y><z>0</z></position>
    <balls><BALL_TYPE>COLOR1_BLUE</BALL_TYPE><BALL_TYPE>COLOR3_RED</BALL_TYPE></balls></launcher>
  <collapseSpawners><CollapseSpawner><spawnTryCycle>6</spawnTryCycle><collapseBonuses><BONUS_TYPE>COIN</BONUS_TYPE></collapseBonuses></CollapseSpawner></collapseSpawners>
</scene>)";

TEST(LevelSceneSection, ReadsEveryPartOfASource) {
    Prefs::OpenMemory();
    std::string error;
    // The number 7 is the caller's: the XML holds no level number, so the levelNum checked further
    // down can only come from this argument.
    std::optional<LevelSource> source = LevelSource::FromXml(Source(kGoodScene), 7, &error);
    ASSERT_TRUE(source) << error;
    ASSERT_TRUE(source->scene);
    const LevelSceneSection& s = *source->scene;
    EXPECT_EQ(s.max_trains_on_level, 2);
    ASSERT_EQ(s.spawners.size(), 1u);
    EXPECT_FLOAT_EQ(s.spawners[0].pause_time, 1.5f);
    EXPECT_EQ(s.spawners[0].overrideBalls,
              (std::vector<BALL_TYPE>{BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR3_RED}));
    ASSERT_EQ(s.spawners[0].sequences.size(), 1u);
    EXPECT_EQ(s.spawners[0].sequences[0].cycle, 5);
    EXPECT_TRUE(s.spawners[0].sequences[0].isBombBall);
    EXPECT_EQ(s.sequenceBonuses, (std::vector<BONUS_TYPE>{BONUS_TYPE::TIME_BOMB}));
    EXPECT_EQ(s.maxCoinsOnLevel, 12);
    // Both 1 and 0.5 are exact in binary, so the lists can be compared with plain equality.
    EXPECT_EQ(s.outroPauses, (std::vector<float>{1, 0.5f}));
    ASSERT_TRUE(s.launcher);
    EXPECT_EQ(s.launcher->kind, LevelSceneSection::LauncherKind::RotateRocket);
    EXPECT_EQ(s.launcher->position, (Vec3{0, 0.5f, 0}));
    ASSERT_EQ(s.collapseSpawners.size(), 1u);
    EXPECT_EQ(s.collapseSpawners[0].collapseBonuses, (std::vector<BONUS_TYPE>{BONUS_TYPE::COIN}));
    EXPECT_EQ(source->levelNum, 7);

    // A source without a section is a plain blob level.
    source = LevelSource::FromXml(Source(""), 7, &error);
    ASSERT_TRUE(source) << error;
    EXPECT_FALSE(source->scene);
}

// One source that must be refused. `reason` is only a piece of the expected error text, so the
// rest of the message may be reworded freely.
struct BadSection {
    const char* what;
    std::string source;
    const char* reason;
};

// Every `from` in `text` becomes `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so `to` may contain `from`: replacing
    // "</spawners>" with an extra Spawner plus "</spawners>" ends after one round. `from` must not
    // be empty. When nothing matches, the text comes back unchanged, and a bad case built from it
    // would then hold a good source.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Cuts from the opening tag through the end of the closing one; both must be in `scene`. The
// "Custom" case uses it because sequences are refused on a spawner of the wrong type, as the
// "FullRandom" case shows, and that refusal could hide the missing generated_types.
std::string WithoutSequences(const std::string& scene) {
    const size_t from = scene.find("<sequences>");
    const size_t to = scene.find("</sequences>") + std::string("</sequences>").size();
    return scene.substr(0, from) + scene.substr(to);
}

TEST(LevelSceneSection, ABadSectionRefusesTheLevelWithTheReason) {
    Prefs::OpenMemory();
    // Patterns such as "pause_time>" leave out the opening bracket so that they match the start
    // and end tags alike, which renames the element and keeps the XML well formed. Only the last
    // case means to break the nesting. The outro case turns 1, 0.5 into 1, 0.5, 1, 2, which is
    // four pauses against a limit of three, and the extra Spawner makes two against one
    // SpawnerParams.
    const std::vector<BadSection> cases = {
        {"unknown element", Source(Replaced(kGoodScene, "sequenceBonuses>", "sequenceBonus>")),
         "sequenceBonus"},
        {"misspelt field", Source(Replaced(kGoodScene, "pause_time>", "pause>")), "unknown element"},
        {"not a colour",
         Source(Replaced(kGoodScene, "COLOR3_RED</BALL_TYPE></overrideBalls>",
                         "COLOR_ANY</BALL_TYPE></overrideBalls>")),
         "not a plain colour"},
        {"unknown colour", Source(Replaced(kGoodScene, "COLOR1_BLUE", "COLOR1_TEAL")), "COLOR1_TEAL"},
        {"four outro pauses",
         Source(Replaced(kGoodScene, "<float>0.5</float>",
                         "<float>0.5</float><float>1</float><float>2</float>")),
         "more than 3"},
        {"colourless chain bonus",
         Source(Replaced(kGoodScene, "<BONUS_TYPE>TIME_BOMB", "<BONUS_TYPE>RADIUS_EXPLODE")),
         "cannot ride in a chain"},
        {"negative coin cap", Source(Replaced(kGoodScene, "<maxCoinsOnLevel>12", "<maxCoinsOnLevel>-4")),
         "outside"},
        {"unknown launcher", Source(Replaced(kGoodScene, "RotateRocket", "CannonRocket")), "CannonRocket"},
        {"sequences on a random spawner", Source(kGoodScene, "FullRandom"), "PredictableRandom"},
        {"custom spawner without its balls", Source(WithoutSequences(kGoodScene), "Custom"),
         "needs generated_types"},
        {"a spawner too many",
         Source(
             Replaced(kGoodScene, "</spawners>", "<Spawner><pause_time>0</pause_time></Spawner></spawners>")),
         "2 Spawner elements for 1"},
        {"broken XML", Source(Replaced(kGoodScene, "</level>", "")), "XML"},
    };
    for (const BadSection& c : cases) {
        // A fresh string for each case keeps the reason of an earlier refusal from satisfying a
        // later check.
        std::string error;
        EXPECT_FALSE(LevelSource::FromXml(c.source, 1, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// Gives each test a temporary folder for its level files. Both Write overloads return the full
// path, so a call can stand directly in a table of cases.
class LevelFile : public ::testing::Test {
protected:
    void SetUp() override { Prefs::OpenMemory(); }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const std::string path = dir.path.string() + "/" + name;
        // Binary mode keeps the bytes as they are on platforms that translate line ends. The
        // stream is a temporary, so it is flushed and closed at the end of this statement and the
        // file is complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string Write(const std::string& name, const std::string& text) const {
        return Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    test::TempDir dir;
};

TEST_F(LevelFile, PlainSourcesAndBlobsAreRead) {
    std::string error;
    std::optional<LevelSource> xml =
        LevelSource::FromFile(Write("Level12.xml", Source(kGoodScene)), 12, &error);
    ASSERT_TRUE(xml) << error;
    EXPECT_TRUE(xml->scene);

    // The blob read from XML is saved in binary form and read back under an .lb name. The road
    // survives the trip, but the scene section does not, because only the blob is written.
    std::optional<std::vector<uint8_t>> blob = LevelBlobLoader::SaveLevelBlobToBuffer(*xml->blob, &error);
    ASSERT_TRUE(blob) << error;
    std::optional<LevelSource> lb = LevelSource::FromFile(Write("Level12.lb", *blob), 12, &error);
    ASSERT_TRUE(lb) << error;
    EXPECT_FALSE(lb->scene);
    EXPECT_EQ(lb->blob->roads.size(), 1u);
    // Only the name is looked at, so the file need not exist: "Level12" gives 12, and a name
    // without a number falls back to 1.
    EXPECT_EQ(LevelBoot::LevelNumberOfFile("/somewhere/Level12.lb"), 12);
    EXPECT_EQ(LevelBoot::LevelNumberOfFile("my-draft.xml"), 1);
}

TEST_F(LevelFile, ABadFileIsRefusedWithTheReason) {
    // The plain source is known to be good, so its result is used unchecked and no error text is
    // asked for. The temporary source lives until the end of the statement, long enough for its
    // blob to be saved.
    std::optional<std::vector<uint8_t>> blob =
        LevelBlobLoader::SaveLevelBlobToBuffer(*LevelSource::FromXml(Source(""), 1, nullptr)->blob);
    ASSERT_TRUE(blob);
    // Half of a valid blob: the beginning is genuine, so the reader has to notice that the data
    // ends too soon.
    const std::vector<uint8_t> truncated(blob->begin(), blob->begin() + static_cast<long>(blob->size() / 2));
    struct Case {
        std::string path;
        const char* reason;
    };
    // Huge.xml puts the road's ends at -3.4e38 and 3.4e38: each fits a float, whose limit is about
    // 3.403e38, but their distance of 6.8e38 does not. Point.xml moves the other four points onto
    // the first, (-6, 3), so the length is 0. Text.lb holds a valid XML source under the binary
    // extension. NoSpawners.xml comments out the whole spawnParams element, while
    // EmptySpawners.xml keeps the element and comments out its content; both must give the same
    // reason.
    const std::vector<Case> cases = {
        {dir.path.string() + "/Missing.xml", "cannot be read"},
        {Write("Huge.xml",
               Replaced(Replaced(Source(""), "<x>-6</x>", "<x>-3.4e38</x>"), "<x>6</x>", "<x>3.4e38</x>")),
         "Huge.xml: LevelBlob/roads/Road[0]/splinePoints: road \"Road1\" has no finite length"},
        {Write("Point.xml",
               Replaced(Replaced(Replaced(Replaced(Source(""), "<x>-5</x><y>3</y>", "<x>-6</x><y>3</y>"),
                                          "<x>0</x><y>2</y>", "<x>-6</x><y>3</y>"),
                                 "<x>5</x><y>1</y>", "<x>-6</x><y>3</y>"),
                        "<x>6</x><y>1</y>", "<x>-6</x><y>3</y>")),
         "Point.xml: LevelBlob/roads/Road[0]/splinePoints: road \"Road1\" is 0 long"},
        {Write("Truncated.lb", truncated), "Truncated.lb: "},
        {Write("Text.lb", Source("")), "Text.lb: "},
        {Write("Roadless.xml", Replaced(Source(""), "<splineName>Road1</splineName>", "")), "splineName"},
        {Write("Spawnerless.xml", Replaced(Source(""), "spawnParams>", "spawnParamz>")),
         "LevelBlob/spawnParamz: unknown or repeated element"},
        {Write("NoSpawners.xml", Replaced(Replaced(Source(""), "<spawnParams><SpawnerParams>", "<!--"),
                                          "</spawnParams>", "-->")),
         "LevelBlob/spawnParams: a level needs at least one spawner"},
        {Write("EmptySpawners.xml",
               Replaced(Replaced(Source(""), "<spawnParams><SpawnerParams>", "<spawnParams><!--"),
                        "</SpawnerParams></spawnParams>", "--></spawnParams>")),
         "LevelBlob/spawnParams: a level needs at least one spawner"},
        {Write("Misspelt.xml",
               Replaced(Source(""), "<roadMask>", "<levelSpeedFactr>2</levelSpeedFactr><roadMask>")),
         "Misspelt.xml: LevelBlob/levelSpeedFactr: unknown or repeated element"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelSource::FromFile(c.path, 1, &error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
        // Starting the level from the same file must fail too. This comes after the check of the
        // reason because it is handed the same error string.
        EXPECT_FALSE(LevelBoot::StartLevelFile(c.path, &error)) << c.path;
    }
}

} // namespace
} // namespace bd
