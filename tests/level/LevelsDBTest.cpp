/*
 * Checks the level table from two sides: lookups and XML reading on small tables made in the
 * tests, then the rules that the authored tables must keep. The small cases fill a LevelsDB by
 * hand or parse a string through ReadLevels. The AuthoredLevels fixture loads the LevelsDB and
 * AvatarsDB assets before each test and compares them with each other. Levels count from 1 while
 * descArray is indexed from 0, so level n is entry n - 1.
 */
#include "level/LevelsDB.h"

#include "engine/resources/Resources.h"
#include "engine/serial/SerialError.h"
#include "foundation/LevelNumbering.h"
#include "level/AvatarsDB.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <set>
#include <vector>

namespace bd {
namespace {

// The XML document is destroyed on return, so the table must not keep nodes or text pointers of
// it. A SerialError thrown by Read passes through to the caller, which the tests of broken values
// rely on.
std::unique_ptr<LevelsDB> ReadLevels(const char* xml) {
    pugi::xml_document doc;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_TRUE(doc.load_string(xml));
    auto db = std::make_unique<LevelsDB>();
    db->Read(doc.document_element());
    return db;
}

TEST(LevelsDB, MapScenesHoldTheLevelsAfterThePreviousOne) {
    LevelsDB db;
    // The number is the last level of a scene; its first is one past the previous entry's number.
    // So level 30 still lies on entry 0, 31 to 60 on entry 1, and 61 to 91 on entry 2.
    db.mapScenes = {{"", 30}, {"Map2", 60}, {"Map3", 91}};
    const struct {
        int level;
        const char* scene;
    } cases[] = {{0, "SelectLevel"}, {1, "SelectLevel"}, {30, "SelectLevel"}, {31, "Map2"},
                 {60, "Map2"},       {61, "Map3"},       {91, "Map3"},        {92, "SelectLevel"}};
    for (const auto& c : cases)
        EXPECT_EQ(db.FindMapSceneName(c.level), c.scene) << c.level;
    // The name lookup hides a miss behind "SelectLevel"; only the pointer lookup shows it, as
    // null.
    EXPECT_EQ(db.FindMapScene(92), nullptr);
    // The result points into mapScenes itself, so it is valid only until that vector changes.
    EXPECT_EQ(db.FindMapScene(31), &db.mapScenes[1]);
}

TEST(LevelsDB, AMapSceneHasLevelsWhenItsFirstLevelExists) {
    LevelsDB db;
    db.mapScenes = {{"", 30}, {"Map2", 60}};
    // Takes a scene index and the number of existing levels. Scene 1 starts at level 31, so 30
    // levels are too few and 31 are enough; index 2 is past the end and answers false.
    EXPECT_TRUE(db.IsMapSceneHaveLevels(0, 10));
    EXPECT_FALSE(db.IsMapSceneHaveLevels(1, 30));
    EXPECT_TRUE(db.IsMapSceneHaveLevels(1, 31));
    EXPECT_FALSE(db.IsMapSceneHaveLevels(2, 100));
}

TEST(LevelsDB, ReadsTheDescriptionsWithTheirSpellFactors) {
    const auto read = ReadLevels(R"(<LevelsDB><levelsCount>2</levelsCount><buildInLBCount>1</buildInLBCount>
        <descArray>
          <LevelDesc><levelName>A</levelName><levelType>DUEL</levelType><enemyStartLife>70</enemyStartLife>
            <enemySpellFactors><attack>1.5</attack><reflect>0.25</reflect></enemySpellFactors></LevelDesc>
          <LevelDesc><levelName>B</levelName><levelType>PLANE</levelType></LevelDesc>
        </descArray>
        <mapScenes><MapScene><scene/><lastLevel>2</lastLevel></MapScene></mapScenes></LevelsDB>)");
    const LevelsDB& db = *read;
    ASSERT_EQ(db.descArray.size(), 2u);
    EXPECT_EQ(db.descArray[0].levelType, LEVEL_TYPE::DUEL);
    EXPECT_EQ(db.descArray[0].enemyStartLife, 70);
    EXPECT_FLOAT_EQ(db.descArray[0].enemySpellFactors.attack, 1.5f);
    EXPECT_FLOAT_EQ(db.descArray[0].enemySpellFactors.reflect, 0.25f);
    EXPECT_FLOAT_EQ(db.descArray[0].enemySpellFactors.life, 1); // absent: the default
    EXPECT_EQ(db.descArray[1].levelType, LEVEL_TYPE::PLANE);
    // Entry B has no enemySpellFactors element at all, and its factors still come out as 1.
    EXPECT_FLOAT_EQ(db.descArray[1].enemySpellFactors.attack, 1);
    ASSERT_EQ(db.mapScenes.size(), 1u);
    EXPECT_EQ(db.mapScenes[0].GetSceneName(), "SelectLevel");
}

TEST(LevelsDB, ABrokenValueIsRefusedWithItsPlace) {
    // Two kinds of bad value: a name that is no LEVEL_TYPE, and text where a nested element needs
    // a number.
    EXPECT_THROW(ReadLevels("<LevelsDB><descArray><LevelDesc><levelType>BOAT</levelType></LevelDesc>"
                            "</descArray></LevelsDB>"),
                 SerialError);
    EXPECT_THROW(ReadLevels("<LevelsDB><descArray><LevelDesc><enemySpellFactors><life>lots</life>"
                            "</enemySpellFactors></LevelDesc></descArray></LevelsDB>"),
                 SerialError);
}

// --- The authored tables --------------------------------------------------------------------------

class AuthoredLevels : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use both pointers
    // without checking them.
    void SetUp() override {
        levels = Resources::LoadAsset<LevelsDB>("LevelsDB");
        avatars = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
        ASSERT_NE(levels, nullptr);
        ASSERT_NE(avatars, nullptr);
    }
    const LevelsDB* levels = nullptr;
    const AvatarsDB* avatars = nullptr;
};

TEST_F(AuthoredLevels, DescribesTheSceneLevelsAndTheBuiltInBlobs) {
    EXPECT_EQ(levels->buildInLBCount, 89);
    EXPECT_EQ(levels->levelsCount, LevelNumbering::GetBuidlInScenes() + levels->buildInLBCount);
    // Entry n - 1 is level n, up to level 180; the four special levels are among them.
    ASSERT_EQ(static_cast<int>(levels->descArray.size()), 180);
    // This range is valid only while levelsCount is no larger than the 180 entries asserted above.
    const std::vector<LevelDesc> common(levels->descArray.begin(),
                                        levels->descArray.begin() + levels->levelsCount);
    // A set drops duplicates, so a repeated name shows up as fewer names than levels.
    std::set<std::string> names;
    for (const LevelDesc& d : common) {
        EXPECT_FALSE(d.levelName.empty());
        names.insert(d.levelName);
        if (d.levelType != LEVEL_TYPE::DUEL) continue;
        EXPECT_GT(d.playerStepsCount, 0) << d.levelName;
        EXPECT_GT(d.enemyStepsCount, 0) << d.levelName;
        // Opponents last long enough for a fight of several turns.
        EXPECT_GE(d.enemyStartLife, 10) << d.levelName;
    }
    EXPECT_EQ(names.size(), common.size()); // no two levels share a name
    // Entry 151 is level 152, a special one, and its neighbour below is a duel; a table shifted by
    // one entry would fail here.
    EXPECT_EQ(levels->descArray[151].levelType, LEVEL_TYPE::ROULETTE);
    EXPECT_EQ(levels->descArray[151].levelName, "Wheel of Lanterns");
    EXPECT_EQ(levels->descArray[150].levelType, LEVEL_TYPE::DUEL);
    for (int special : {135, 152, 165, 177})
        EXPECT_NE(levels->descArray[static_cast<size_t>(special - 1)].levelType, LEVEL_TYPE::DUEL) << special;
}

TEST_F(AuthoredLevels, EveryAvatarNamedIsInTheAvatarsTable) {
    for (int i = 0; i < levels->levelsCount; ++i) {
        const LevelDesc& d = levels->descArray[static_cast<size_t>(i)];
        // The special levels are no duels and name no opponent.
        if (d.levelType != LEVEL_TYPE::DUEL) continue;
        const AvatarsDB::Avatar* player = avatars->FindByFrameId(d.playerAvatarName);
        const AvatarsDB::Avatar* enemy = avatars->FindByFrameId(d.enemyAvatarName);
        // ASSERT ends the test at the first missing avatar, since the lines below dereference both
        // pointers.
        ASSERT_NE(player, nullptr) << d.levelName;
        ASSERT_NE(enemy, nullptr) << d.levelName;
        EXPECT_TRUE(player->isRightOrient) << d.levelName;
        // The description id is stored in both tables, so a change in one has to be made in the
        // other.
        EXPECT_EQ(d.enemyDescID, enemy->descID) << d.levelName;
    }
}

TEST_F(AuthoredLevels, OpponentsGrowStrongerAlongTheMap) {
    const LevelDesc& first = levels->descArray.front();
    const LevelDesc& last = levels->descArray[90];
    EXPECT_GE(last.enemyStartLife, first.enemyStartLife);
    EXPECT_GT(last.enemySpellFactors.attack, first.enemySpellFactors.attack);
    // Up to level 91 the life factor may stay level but never drop from one entry to the next.
    // Start life and attack are compared only between levels 1 and 91.
    for (size_t i = 1; i < 91; ++i)
        EXPECT_GE(levels->descArray[i].enemySpellFactors.life,
                  levels->descArray[i - 1].enemySpellFactors.life)
            << i;
}

TEST_F(AuthoredLevels, EveryLevelLiesOnAMapScene) {
    for (int level = 1; level <= levels->levelsCount; ++level)
        EXPECT_NE(levels->FindMapScene(level), nullptr) << level;
    EXPECT_EQ(levels->FindMapSceneName(1), "SelectLevel");
    EXPECT_EQ(levels->FindMapSceneName(levels->levelsCount + 1), "SelectLevel");
    // A scene whose first level lies beyond levelsCount fails here, so a new scene needs at least
    // one level.
    for (size_t i = 0; i < levels->mapScenes.size(); ++i)
        EXPECT_TRUE(levels->IsMapSceneHaveLevels(i, levels->levelsCount)) << i;
}

} // namespace
} // namespace bd
