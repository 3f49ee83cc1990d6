// The parameter records as files in the game-design folder: their XML form, round trips, the CSV
// export of the level stars and the files that are refused whole.
#include "editor/EditGameParams.h"
#include "editor/EditLevelParams.h"
#include "editor/GameEditor.h"
#include "engine/log/Log.h"
#include "level/BallTypeCounts.h"
#include "profile/BONUS.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "road/TrainSpawnParams.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bd {
namespace {

// Gives a level record that passes validation, so a test that wants a refusal can break one field
// of it. Some fields stay at their defaults on purpose: the round trip also checks what happens to
// maxEnemyReflect, enemyBalls and aiBonus2, which are not set here.
EditLevelParams DuelRecord() {
    EditLevelParams p;
    p.playerStepsCount = 3;
    p.enemyStepsCount = 2;
    p.enemyStartLife = 120;
    p.enemyAttack = 4;
    p.diffLevel = 5;
    p.maxEnemyShield = 40;
    p.blackSpallFactor = 1.5f;
    p.playerBalls = std::make_shared<BallTypeCounts>();
    // The weight list has fourteen entries even though only index 2 is non-zero. A list of
    // thirteen is one of the cases refused in BadFilesAreRefusedWhole.
    p.playerBalls->counts = std::vector<int>(14, 0);
    p.playerBalls->counts[2] = 3;
    p.enemyRocketName = "EnemyRocket";
    p.aiBonus1 = AIBonusParams{BONUS::ATTACK, 3, 20};
    TrajectoryBalls road;
    road.type = SpawnParamsType::PredictableRandom;
    // Ball types are given by number here, while the file stores them by enum name, so the round
    // trip covers the mapping in both directions.
    road.overrideBalls = {static_cast<BALL_TYPE>(0), static_cast<BALL_TYPE>(3)};
    BallsLine line;
    line.period = 7;
    line.length = 3;
    line.isBombBall = true;
    road.ballsLines = {line};
    TrajectoryBalls custom;
    custom.type = SpawnParamsType::Custom;
    // The same type appears twice, so comparing the whole list after loading shows that repeated
    // entries are kept and not merged.
    custom.customTypes = {static_cast<BALL_TYPE>(1), static_cast<BALL_TYPE>(1)};
    p.trajectoryBalls = {road, custom};
    return p;
}

// Gives a game record with two star rows, where each number of the second is one more than in the
// first, so swapped or repeated rows show up. lifeCosts and BONUS_SHIELD are left alone so that
// the load test can check their defaults.
EditGameParams GameRecord() {
    EditGameParams g;
    g.levelStars.resize(2);
    g.levelStars[0] = {10, 14, 20, 30, 20, 10};
    g.levelStars[1] = {11, 15, 21, 31, 21, 11};
    g.passData = {{10, 20}};
    g.shieldBallProcFactor = 7;
    g.reflectBallProcFactor = 8;
    g.attackCosts = {5, 10, 15};
    g.ulmaHealthCosts = {2, 4};
    g.BONUS_ATTACK = 30;
    g.BONUS_HP_REGEN = 5;
    g.BONUS_BOMB_RADIUS = 2.5f;
    return g;
}

// Gives each test its own temporary data root and a fresh current profile. The profile is a
// global, so TearDown drops it to keep it from reaching the next test.
class ParamFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // This must come before any GameEditor call, because the editor builds its paths from the
        // data root.
        data.UseAsDataRoot();
        Profile::current = std::make_shared<Profile>();
    }
    void TearDown() override { Profile::current.reset(); }
    // The name has to be relative to the temporary folder: joining an absolute path with the /
    // operator would discard data.path and look elsewhere on the disk.
    bool Has(const std::string& relative) const { return std::filesystem::exists(data.path / relative); }

    test::TempDir data;
};

// The folder is returned with its trailing slash, so file names can be appended directly. The
// level number goes into the name without padding, as in LevelParams17.xml.
TEST_F(ParamFiles, PathsAreUnderTheGameDesignFolder) {
    EXPECT_EQ(GameEditor::gameDesingFolder(), data.path.string() + "/GameDesign/");
    EXPECT_EQ(GameEditor::GetGameParamsPath(), data.path.string() + "/GameDesign/GameParams.xml");
    EXPECT_EQ(GameEditor::GetLevelParamsPath(17), data.path.string() + "/GameDesign/LevelParams17.xml");
}

// Checks the written text before reading it back. A round trip alone would still pass if writer
// and reader shared the same mistake in a tag or enum name.
TEST_F(ParamFiles, LevelRecordRoundTripsThroughItsFile) {
    const EditLevelParams saved = DuelRecord();
    ASSERT_TRUE(GameEditor::SaveLevelParams(saved, 4));
    const std::string text = data.Read("GameDesign/LevelParams4.xml");
    // Declaration, root with both schema namespaces, children in table order, enums by name, no
    // element for a field without a value.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u) << text;
    EXPECT_NE(text.find("<EditLevelParams xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""), std::string::npos) << text;
    // find gives npos, the largest possible position, for text that is absent, so a lost first tag
    // fails this order check too.
    EXPECT_LT(text.find("<playerStepsCount>"), text.find("<enemyStepsCount>"));
    EXPECT_LT(text.find("<aiIntellect>"), text.find("<playerBalls>"));
    EXPECT_NE(text.find("<bonus>ATTACK</bonus>"), std::string::npos) << text;
    EXPECT_NE(text.find("<type>PredictableRandom</type>"), std::string::npos) << text;
    EXPECT_NE(text.find("<BALL_TYPE>COLOR4_YELLOW</BALL_TYPE>"), std::string::npos) << text;
    EXPECT_NE(text.find("<isBombBall>true</isBombBall>"), std::string::npos) << text;
    EXPECT_NE(text.find("<blackSpallFactor>1.5</blackSpallFactor>"), std::string::npos) << text;
    // The bare name is searched without angle brackets, so an empty or self-closing element for
    // the unset field would fail as well.
    EXPECT_EQ(text.find("aiBonus2"), std::string::npos) << text;
    EXPECT_EQ(text.find("enemyBalls"), std::string::npos) << text;

    const std::optional<EditLevelParams> read = GameEditor::LoadLevelParams(4);
    // ASSERT leaves the test here when nothing was loaded; the lines below dereference the
    // optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->enemyStartLife, 120);
    EXPECT_EQ(read->maxEnemyShield, 40);
    // DuelRecord never sets this field, so -1 is the default surviving the trip, next to
    // maxEnemyShield, which was set to 40.
    EXPECT_EQ(read->maxEnemyReflect, -1);
    EXPECT_FLOAT_EQ(read->blackSpallFactor, 1.5f);
    ASSERT_TRUE(read->playerBalls);
    EXPECT_EQ(read->playerBalls->counts, saved.playerBalls->counts);
    EXPECT_FALSE(read->enemyBalls);
    EXPECT_EQ(read->enemyRocketName, "EnemyRocket");
    ASSERT_TRUE(read->aiBonus1);
    EXPECT_EQ(read->aiBonus1->bonus, BONUS::ATTACK);
    EXPECT_EQ(read->aiBonus1->period, 3);
    EXPECT_FALSE(read->aiBonus2);
    ASSERT_EQ(read->trajectoryBalls.size(), 2u);
    EXPECT_EQ(read->trajectoryBalls[0].overrideBalls, saved.trajectoryBalls[0].overrideBalls);
    ASSERT_EQ(read->trajectoryBalls[0].ballsLines.size(), 1u);
    EXPECT_EQ(read->trajectoryBalls[0].ballsLines[0].period, 7);
    EXPECT_TRUE(read->trajectoryBalls[0].ballsLines[0].isBombBall);
    EXPECT_EQ(read->trajectoryBalls[1].type, SpawnParamsType::Custom);
    EXPECT_EQ(read->trajectoryBalls[1].customTypes, saved.trajectoryBalls[1].customTypes);
}

// Validation guards the save: a record with zero enemy steps is rejected, SaveLevelParams returns
// false and no file appears, so a later load of that level finds nothing. A null record counts as
// invalid instead of being dereferenced.
TEST_F(ParamFiles, OnlyValidLevelRecordsAreSaved) {
    EditLevelParams p = DuelRecord();
    p.enemyStepsCount = 0;
    EXPECT_FALSE(GameEditor::IsValidLevelParams(&p));
    EXPECT_FALSE(GameEditor::IsValidLevelParams(nullptr));
    EXPECT_FALSE(GameEditor::SaveLevelParams(p, 4));
    EXPECT_FALSE(Has("GameDesign/LevelParams4.xml"));
    EXPECT_FALSE(GameEditor::LoadLevelParams(4));
}

// Covers both list forms in the game file, rows of records such as LevelStars and plain int lists
// such as the costs, along with the single bonus values.
TEST_F(ParamFiles, GameRecordRoundTripsWithCostsAndBonusValues) {
    ASSERT_TRUE(GameEditor::SaveGameParams(GameRecord()));
    const std::string text = data.Read("GameDesign/GameParams.xml");
    EXPECT_NE(text.find("<LevelStars>"), std::string::npos) << text;
    EXPECT_NE(text.find("<LevelPass>"), std::string::npos) << text;
    EXPECT_NE(text.find("<int>10</int>"), std::string::npos) << text;
    EXPECT_LT(text.find("<ulmaHealthCosts>"), text.find("<BONUS_ADD_STEP_COUNT>"));

    const std::optional<EditGameParams> read = GameEditor::GetEditGameParams();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->levelStars.size(), 2u);
    EXPECT_EQ(read->levelStars[1].stepsTo2Stars, 15);
    EXPECT_EQ(read->levelStars[1].reward1Stars, 11);
    ASSERT_EQ(read->passData.size(), 1u);
    EXPECT_EQ(read->passData[0].starsCount, 20);
    EXPECT_FLOAT_EQ(read->reflectBallProcFactor, 8);
    EXPECT_EQ(read->attackCosts, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(read->ulmaHealthCosts, (std::vector<int>{2, 4}));
    // A cost list that was never filled comes back empty, not missing or padded with zeros.
    EXPECT_TRUE(read->lifeCosts.empty());
    EXPECT_EQ(read->BONUS_ATTACK, 30);
    EXPECT_EQ(read->BONUS_HP_REGEN, 5);
    // GameRecord does not set this bonus, so 100 is its default, unlike the two bonuses above,
    // which were changed before saving.
    EXPECT_EQ(read->BONUS_SHIELD, 100);
    EXPECT_FLOAT_EQ(read->BONUS_BOMB_RADIUS, 2.5f);
}

// The export takes no record: it works from the saved GameParams.xml, so SaveGameParams has to run
// first. Each line is the zero-based level index followed by the six star values in field order,
// so row 0 becomes 0,10,14,20,30,20,10.
TEST_F(ParamFiles, CsvHasOneLinePerLevelWithSevenNumbers) {
    EXPECT_FALSE(GameEditor::SaveLevelsToCSV()) << "without GameParams.xml nothing is written";
    EXPECT_FALSE(Has("GameDesign/GameParams.csv"));
    ASSERT_TRUE(GameEditor::SaveGameParams(GameRecord()));
    ASSERT_TRUE(GameEditor::SaveLevelsToCSV());
    EXPECT_EQ(data.Read("GameDesign/GameParams.csv"), "0,10,14,20,30,20,10\n1,11,15,21,31,21,11\n");
}

// Each file is refused whole with one warning naming it; the reader answers none.
TEST_F(ParamFiles, BadFilesAreRefusedWhole) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    // Builds the list with a lambda that is called on the spot. Thirteen weights are one fewer
    // than DuelRecord uses.
    const std::string weights13 = "<counts>" + [] {
        std::string s;
        for (int i = 0; i < 13; ++i)
            s += "<int>1</int>";
        return s;
    }() + "</counts>";
    // level picks the loader and the file name, text is the whole file content, and reason is a
    // piece of text that the warning must contain.
    struct Case {
        const char* name;
        bool level;
        std::string text;
        const char* reason;
    };
    // The level cases that aim at a later field carry valid step counts, because a record without
    // them is refused for playerStepsCount and would hide the fault being tested.
    const Case cases[] = {
        {"not XML", false, "GameParams, but not XML", "GameParams.xml"},
        {"a DTD", false,
         head +
             "<!DOCTYPE EditGameParams [<!ENTITY x \"9\">]><EditGameParams><BONUS_ATTACK>&x;</BONUS_ATTACK>"
             "</EditGameParams>",
         "GameParams.xml"},
        {"another record", false, head + "<EditLevelParams/>", "EditGameParams"},
        {"a reward out of range", false,
         head + "<EditGameParams><levelStars><LevelStars><reward3Stars>-4</reward3Stars></LevelStars>"
                "</levelStars></EditGameParams>",
         "reward3Stars"},
        {"a bonus out of range", false,
         head + "<EditGameParams><BONUS_LIFE>999999</BONUS_LIFE></EditGameParams>", "BONUS_LIFE"},
        {"an unknown enum name", true,
         head + "<EditLevelParams><playerStepsCount>3</playerStepsCount><enemyStepsCount>2</enemyStepsCount>"
                "<aiBonus1><bonus>FREEZE</bonus></aiBonus1></EditLevelParams>",
         "FREEZE"},
        {"13 weights", true,
         head +
             "<EditLevelParams><playerStepsCount>3</playerStepsCount><enemyStepsCount>2</enemyStepsCount>"
             "<enemyStartLife>5</enemyStartLife><playerBalls>" +
             weights13 + "</playerBalls></EditLevelParams>",
         "playerBalls/counts"},
        {"no steps", true, head + "<EditLevelParams><enemyStartLife>5</enemyStartLife></EditLevelParams>",
         "playerStepsCount"},
        {"a difficulty out of range", true,
         head + "<EditLevelParams><playerStepsCount>3</playerStepsCount><enemyStepsCount>2</enemyStepsCount>"
                "<diffLevel>40</diffLevel></EditLevelParams>",
         "diffLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = c.level ? "GameDesign/LevelParams6.xml" : "GameDesign/GameParams.xml";
        // Clears the folder so that a file left by the previous case cannot affect this one.
        std::filesystem::remove_all(data.path / "GameDesign");
        data.Write(file, c.text);
        // Created inside the loop, after the file is written, so the count of one warning below
        // covers just this case's load.
        LogCapture log;
        const bool read = c.level ? GameEditor::LoadLevelParams(6).has_value()
                                  : GameEditor::GetEditGameParams().has_value();
        EXPECT_FALSE(read);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Problems();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.level ? "LevelParams6.xml" : "GameParams.xml"))
            << log.Problems();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason)) << log.Problems();
        // Refusing a file must not rewrite or delete it, so a designer's faulty edit is still
        // there to be corrected.
        EXPECT_EQ(data.Read(file), c.text) << "the refused file stays as it was";
    }
}

// A missing file is an ordinary state, not an error: both loaders answer none, as for a bad file,
// but without a warning. The capture has to exist before the loads to notice one.
TEST_F(ParamFiles, MissingFilesReadAsNoneQuietly) {
    LogCapture log;
    EXPECT_FALSE(GameEditor::GetEditGameParams());
    EXPECT_FALSE(GameEditor::LoadLevelParams(3));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Problems();
}

} // namespace
} // namespace bd
