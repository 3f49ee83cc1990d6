// Every committed level source: read and checked as the packer and the game do, and held to the
// levels table and the difficulty curve.

#include "bd/SourceDir.h"
#include "editor/AIBonusParams.h"
#include "editor/EditLevelParams.h"
#include "level/BallTypeCounts.h"
#include "level/LevelBlob.h"
#include "level/LevelBlobFormat.h"
#include "level/LevelBlobValidator.h"
#include "level/LevelsDB.h"
#include "profile/BonusNames.h"
#include "road/Ball.h"
#include "tools/levelgen/DifficultyCurve.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

namespace bd {
namespace {

namespace fs = std::filesystem;
using levelgen::PlanOf;

// Built from the source tree's path, so the tests read the level files in place, whatever the
// working directory is.
const fs::path kLevelsDir = fs::path(BD_SOURCE_DIR) / "assets" / "levels";

// Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened gives
// an empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Level number -> source text, for every Level<N>.xml of the folder.
const std::map<int, std::string>& Sources() {
    // The folder is read once, on the first call, and shared by the tests. The map's integer keys
    // make the loops run in number order, with 2 before 10.
    static const std::map<int, std::string> sources = [] {
        std::map<int, std::string> found;
        const std::regex name("Level([0-9]+)\\.xml");
        for (const auto& entry : fs::directory_iterator(kLevelsDir)) {
            std::smatch match;
            const std::string file = entry.path().filename().string();
            // The whole file name must match, so Level7.xml gives 7 while Level7.xml.bak is passed
            // over.
            if (std::regex_match(file, match, name)) found[std::stoi(match[1])] = ReadText(entry.path());
        }
        return found;
    }();
    return sources;
}

const LevelsDB& Table() {
    static const std::unique_ptr<LevelsDB> db = [] {
        pugi::xml_document doc;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return the table.
        EXPECT_TRUE(doc.load_file((fs::path(BD_SOURCE_DIR) / "assets" / "LevelsDB.xml").c_str()));
        auto table = std::make_unique<LevelsDB>();
        table->Read(doc.document_element());
        return table;
    }();
    return *db;
}

// The chain colours a level source gives: the scene section's spawner colours for a scene level,
// the duel parameters' road supplies for a blob level.
std::set<std::string> ChainColours(int level, const std::string& text, const LevelBlob& blob) {
    // A set, so a colour used by several spawners or roads counts once and the size is the number
    // of different colours.
    std::set<std::string> colours;
    if (level > levelgen::kSceneLevels) {
        for (const TrajectoryBalls& t : blob.levelPlayParams.trajectoryBalls)
            for (BALL_TYPE c : t.overrideBalls)
                colours.insert(std::string(BallTypeName(c)));
        return colours;
    }
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    // In pugixml a missing child is an empty node that can be searched further, so a source
    // without these sections gives no colours instead of failing here.
    for (pugi::xml_node spawner : doc.document_element().child("scene").child("spawners").children("Spawner"))
        for (pugi::xml_node ball : spawner.child("overrideBalls").children("BALL_TYPE"))
            colours.insert(ball.child_value());
    return colours;
}

TEST(LevelSources, EveryLevelOfTheTableHasASource) {
    // Both checks stop the test, since the loop below indexes the table up to the last level.
    ASSERT_EQ(Table().levelsCount, levelgen::kLastLevel);
    // Entry n - 1 is level n; the four specials are scene levels of their own kinds, the rest duels.
    ASSERT_EQ(int(Table().descArray.size()), levelgen::kLastLevel);
    for (int level = 1; level <= levelgen::kLastLevel; ++level) {
        const LEVEL_TYPE kind = Table().descArray[size_t(level - 1)].levelType;
        const LEVEL_TYPE want = level == 135   ? LEVEL_TYPE::PLANE
                                : level == 152 ? LEVEL_TYPE::ROULETTE
                                : level == 165 ? LEVEL_TYPE::MELODY
                                : level == 177 ? LEVEL_TYPE::CANDLES
                                               : LEVEL_TYPE::DUEL;
        EXPECT_EQ(kind, want) << "level " << level;
        // A special level must have no source file at all; each of the others must have one.
        EXPECT_EQ(Sources().count(level), levelgen::IsSpecialLevel(level) ? 0u : 1u) << "level " << level;
    }
    // The other direction: the loop above looks up only the table's levels and would not notice a
    // file numbered outside them.
    for (const auto& [level, text] : Sources())
        EXPECT_TRUE(level >= 1 && level <= levelgen::kLastLevel)
            << "Level" << level << ".xml has no table entry";
}

TEST(LevelSources, EverySourceIsReadCheckedAndMatchesTheCurve) {
    for (const auto& [level, text] : Sources()) {
        SCOPED_TRACE("Level" + std::to_string(level) + ".xml");
        std::string error;
        std::unique_ptr<LevelBlob> blob = LevelBlobFormat::FromXml(text, &error);
        // The blob is dereferenced from here on, so an unreadable source ends the test with the
        // reader's message.
        ASSERT_TRUE(blob) << error;
        // This check and the next give an empty optional when there is nothing to report, so a
        // failure prints what they found.
        EXPECT_EQ(LevelBlobFormat::FindUnreadElement(text, *blob), std::nullopt);
        EXPECT_EQ(LevelBlobValidator::Validate(*blob, LevelBlobCatalog::StructureOnly()), std::nullopt);

        // The number comes from a file name, so it is checked before it is used as an index.
        ASSERT_LE(level, int(Table().descArray.size()));
        EXPECT_EQ(blob->name, Table().descArray[size_t(level - 1)].levelName);

        const levelgen::LevelPlan plan = PlanOf(level);
        EXPECT_EQ(int(blob->roads.size()), plan.roads);
        EXPECT_EQ(int(ChainColours(level, text, *blob).size()), plan.colors);
        EXPECT_FLOAT_EQ(blob->levelSpeedFactor, plan.speed);
        ASSERT_TRUE(blob->spawnParams);
        // The balls are summed over the spawners, while the roads go into a set because several
        // spawners may feed one road: spawners on roads 0, 0 and 1 feed two roads.
        int balls = 0;
        std::set<int> fedRoads;
        for (const LevelBlob::SpawnerParams& spawner : *blob->spawnParams) {
            balls += spawner.balls_count;
            fedRoads.insert(spawner.abs_road_index);
        }
        EXPECT_EQ(int(fedRoads.size()), plan.roads) << "every road has a train";
        // The plan's count is a minimum; a source may hold more balls.
        EXPECT_GE(balls, plan.balls);

        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str()));
        const pugi::xml_node scene = doc.document_element().child("scene");
        if (level <= levelgen::kSceneLevels) {
            ASSERT_TRUE(scene) << "a scene level needs its scene section";
            // A scene level lists its spawners twice, in the scene section and in the spawn
            // parameters, and the two lists must be equally long.
            EXPECT_EQ(std::distance(scene.child("spawners").children("Spawner").begin(),
                                    scene.child("spawners").children("Spawner").end()),
                      long(blob->spawnParams->size()));
            EXPECT_TRUE(scene.child("launcher").child("kind"));
        } else {
            EXPECT_FALSE(scene) << "a blob level has no scene section";
            // With no scene section there is nowhere to name another kind of launcher, so the
            // Spiral family is ruled out for these levels.
            EXPECT_NE(plan.family, levelgen::RoadFamily::Spiral) << "a blob level keeps the sliding launcher";
        }
    }
}

// A null count gives an empty set, so a record without a ball set fails the comparison with the
// chain colours instead of crashing.
std::set<std::string> ColoursOf(const std::shared_ptr<BallTypeCounts>& counts) {
    std::set<std::string> colours;
    if (counts)
        for (BALL_TYPE c : counts->CreateTypesArray())
            colours.insert(std::string(BallTypeName(c)));
    return colours;
}

// Every level is a duel: the record holds its description's step counts, opponent's start life,
// factors (rounded: the record's factors are whole numbers) and avatars, the curve's shot finder,
// caps, black-spell factor and AI bonuses, and the chain colours on both launchers.
TEST(LevelSources, EveryRecordHoldsItsDescriptionsDuelAndTheCurvesNumbers) {
    for (const auto& [level, text] : Sources()) {
        SCOPED_TRACE("Level" + std::to_string(level) + ".xml");
        std::unique_ptr<LevelBlob> blob = LevelBlobFormat::FromXml(text);
        ASSERT_TRUE(blob);
        const LevelDesc& desc = Table().descArray[size_t(level - 1)];
        const EditLevelParams& p = blob->levelPlayParams;
        EXPECT_EQ(desc.levelType, LEVEL_TYPE::DUEL);
        EXPECT_EQ(p.playerStepsCount, desc.playerStepsCount);
        EXPECT_EQ(p.enemyStepsCount, desc.enemyStepsCount);
        EXPECT_EQ(p.enemyStartLife, desc.enemyStartLife);
        // Equality alone would accept zeros that stand in both the record and the table, so the
        // lower bounds are checked as well.
        EXPECT_GE(p.playerStepsCount, 1);
        EXPECT_GE(p.enemyStepsCount, 1);
        EXPECT_GE(p.enemyStartLife, 1);
        const SpellFactors& f = desc.enemySpellFactors;
        // std::lround rounds halves away from zero: 1.5 gives 2 and 2.4 gives 2.
        EXPECT_EQ(p.enemyAttack, std::lround(f.attack));
        EXPECT_EQ(p.enemyPowerup, std::lround(f.powerup));
        EXPECT_EQ(p.enemyLife, std::lround(f.life));
        EXPECT_EQ(p.enemyShield, std::lround(f.shield));
        EXPECT_EQ(p.enemyReflect, std::lround(f.reflect));
        EXPECT_EQ(blob->playerAvatarName, desc.playerAvatarName);
        EXPECT_EQ(blob->enemyAvatarName, desc.enemyAvatarName);

        const levelgen::DuelPlan duel = levelgen::DuelOf(level);
        EXPECT_EQ(p.diffLevel, duel.finder);
        EXPECT_EQ(p.aiIntellect, duel.finder);
        EXPECT_EQ(p.maxEnemyShield, duel.maxEnemyShield);
        EXPECT_EQ(p.maxEnemyReflect, duel.maxEnemyReflect);
        EXPECT_FLOAT_EQ(p.blackSpallFactor, duel.blackSpellFactor);
        // Pairs each bonus slot with the kind, period and value the curve wants for it, so one
        // loop checks both. The pointers refer into the blob, which outlives the loop.
        const std::pair<const std::optional<AIBonusParams>*, std::tuple<const char*, int, int>> bonuses[] = {
            {&p.aiBonus1, {duel.bonus1, duel.period1, duel.value1}},
            {&p.aiBonus2, {duel.bonus2, duel.period2, duel.value2}}};
        for (const auto& [bonus, want] : bonuses) {
            const auto& [kind, period, value] = want;
            // An empty kind means the slot must be empty. ASSERT is needed because the lines below
            // dereference the optional: past it, an empty slot is an expected one and is skipped.
            ASSERT_EQ(bonus->has_value(), *kind != 0) << kind;
            if (!*bonus) continue;
            // Compared as string_view, so the text counts and not the address of the C string.
            EXPECT_EQ(EnumTableOf(BONUS{}).Name((*bonus)->bonus), std::string_view(kind));
            EXPECT_EQ((*bonus)->period, period);
            EXPECT_EQ((*bonus)->value, value);
        }

        const std::set<std::string> chain = ChainColours(level, text, *blob);
        // Both launchers must hold exactly the chain's colours: one missing and one too many are
        // both failures.
        EXPECT_EQ(ColoursOf(p.playerBalls), chain);
        EXPECT_EQ(ColoursOf(p.enemyBalls), chain);
        // For a scene level ChainColours reads only the scene section, so colours left over in the
        // duel parameters would go unnoticed without this check.
        if (level <= levelgen::kSceneLevels) {
            EXPECT_TRUE(p.trajectoryBalls.empty())
                << "a scene level's chain colours are in its scene section";
        }
        for (LevelBlob::ROADMODE mode : blob->roadModes)
            EXPECT_EQ(mode, LevelBlob::ROADMODE::KobKob) << "the chains roll on to the hole";
    }
}

TEST(LevelSources, TheDuelCurveRisesWithTheLevel) {
    // Each level is compared with the one before, so the loop starts at 2. Equal neighbours are
    // allowed: the curve may stay level but not fall.
    for (int level = 2; level <= levelgen::kLastLevel; ++level) {
        const levelgen::DuelPlan before = levelgen::DuelOf(level - 1), duel = levelgen::DuelOf(level);
        EXPECT_GE(duel.finder, before.finder) << level;
        EXPECT_GE(duel.maxEnemyShield, before.maxEnemyShield) << level;
        EXPECT_GE(duel.maxEnemyReflect, before.maxEnemyReflect) << level;
        EXPECT_GE(duel.blackSpellFactor, before.blackSpellFactor) << level;
    }
    // SIMPLE on the first levels, VERYHARD on the last; AI bonuses from a third of the way.
    EXPECT_EQ(levelgen::DuelOf(1).finder, 0);
    EXPECT_EQ(levelgen::DuelOf(levelgen::kLastLevel).finder, 4);
    // Each change is checked on both of its sides: the last level before it and the first level
    // with it.
    EXPECT_STREQ(levelgen::DuelOf(levelgen::kFirstAIBonusLevel - 1).bonus1, "");
    EXPECT_STRNE(levelgen::DuelOf(levelgen::kFirstAIBonusLevel).bonus1, "");
    // A smaller period is the faster one, so this number falls from 4 to 3 while the rest of the
    // curve rises.
    EXPECT_EQ(levelgen::DuelOf(levelgen::kFasterAIBonusLevel - 1).period1, 4);
    EXPECT_EQ(levelgen::DuelOf(levelgen::kFasterAIBonusLevel).period1, 3);
    // An empty second kind for all levels also means that the record test expects each record's
    // second bonus slot to be empty.
    for (int level = 1; level <= levelgen::kLastLevel; ++level)
        EXPECT_STREQ(levelgen::DuelOf(level).bonus2, "") << "a shield bonus never wears off: " << level;
}

// The launcher's ball set is the chain colours, and the roads lie in the 4:3 play zone under the
// header bar, clear of a sliding launcher's line and below the opponent's launcher.
TEST(LevelSources, RoadsStayInThePlayZoneAndTheLauncherShootsTheChainColours) {
    // The play zone is centred on x 0, so the right edge is the left one negated. The header's 90
    // GUI units are converted to world units before they are taken off the top at 5.
    const float left = levelgen::kScreenLeftWorld, right = -left, bottom = -5;
    const float top = 5 - 90 / levelgen::kGuiUnitsPerWorld;
    for (const auto& [level, text] : Sources()) {
        SCOPED_TRACE("Level" + std::to_string(level) + ".xml");
        std::unique_ptr<LevelBlob> blob = LevelBlobFormat::FromXml(text);
        ASSERT_TRUE(blob);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str()));
        const pugi::xml_node launcher = doc.document_element().child("scene").child("launcher");
        // A source without a launcher node is a blob level, which has the sliding launcher.
        const bool sliding = !launcher || std::string(launcher.child_value("kind")) == "SlideRocket";
        // Without a launcher node its line is at −4.5, so no road point of a blob level may lie
        // below −3.5. A launcher node without a y would be read as 0.
        const float launcherY = launcher ? launcher.child("position").child("y").text().as_float() : -4.5f;
        for (const LevelBlob::Road& road : blob->roads)
            for (const Vec3& p : road.splinePoints) {
                EXPECT_TRUE(p.x >= left && p.x <= right && p.y >= bottom && p.y <= top)
                    << road.splineName << " (" << p.x << ", " << p.y << ")";
                // The small allowance is for points that lie on the limit and differ from it only
                // by float rounding.
                EXPECT_LE(p.y, levelgen::kRoadTop + 1e-4f)
                    << road.splineName << " runs into the opponent's launcher";
                // Other launcher kinds do not slide along a line, so their roads may also pass at
                // the launcher's height.
                if (sliding) {
                    EXPECT_GE(p.y, launcherY + 1) << road.splineName << " runs over the launcher";
                }
            }
        if (!launcher) {
            // A blob level's launcher takes the duel parameters' player colours.
            std::set<std::string> balls;
            ASSERT_TRUE(blob->levelPlayParams.playerBalls);
            for (BALL_TYPE c : blob->levelPlayParams.playerBalls->CreateTypesArray())
                balls.insert(std::string(BallTypeName(c)));
            EXPECT_EQ(balls, ChainColours(level, text, *blob));
            // The rest of the loop reads the launcher node, which this level does not have.
            continue;
        }
        std::set<std::string> balls;
        for (pugi::xml_node ball : launcher.child("balls").children("BALL_TYPE"))
            balls.insert(ball.child_value());
        EXPECT_EQ(balls, ChainColours(level, text, *blob));
    }
}

TEST(LevelSources, TheCurveRisesWithTheLevel) {
    for (int level = 2; level <= levelgen::kLastLevel; ++level) {
        const levelgen::LevelPlan before = PlanOf(level - 1), plan = PlanOf(level);
        EXPECT_GE(plan.colors, before.colors) << level;
        // The one-road speed is compared here and not plan.speed, which may fall from one level to
        // the next when a level has short roads or is slowed.
        EXPECT_GE(levelgen::SpeedOf(level), levelgen::SpeedOf(level - 1)) << level;
        const bool shortRoads =
            plan.family == levelgen::RoadFamily::TwoRoads || plan.family == levelgen::RoadFamily::ThreeRoads;
        const float base = shortRoads ? levelgen::MultiRoadSpeedOf(level) : levelgen::SpeedOf(level);
        const int tenths = levelgen::SpeedTenthsOf(level);
        // The plan's speed starts from the short-road or the one-road speed; ten tenths leave it
        // as it is and fewer slow it down.
        EXPECT_FLOAT_EQ(plan.speed, tenths == 10 ? base : levelgen::SlowedSpeed(base, tenths)) << level;
        // Either reason alone must leave the level slower than the plain one-road speed for its
        // number.
        if (shortRoads || tenths < 10) {
            EXPECT_LT(plan.speed, levelgen::SpeedOf(level)) << level;
        }
        EXPECT_GT(plan.speed, 0) << level;
        // The balls rise up to the curve's top and hold after it.
        EXPECT_GE(plan.balls, before.balls) << level;
        // The first pair compared is the level after the top with the top itself, so the count is
        // held from there on.
        if (level > levelgen::kCurveTop) {
            EXPECT_EQ(plan.balls, before.balls) << level;
        }
    }
    // Eight tenths of the one-road and of the short-road speed.
    EXPECT_FLOAT_EQ(levelgen::SlowedSpeed(0.1f, 8), 0.08f);
    // 0.06 × 0.8 is 0.048 and 0.05 is expected, so the result is rounded to hundredths; 0.1 × 0.8
    // = 0.08 needs no rounding.
    EXPECT_FLOAT_EQ(levelgen::SlowedSpeed(0.06f, 8), 0.05f);
    EXPECT_GT(PlanOf(levelgen::kCurveTop).balls, PlanOf(1).balls);
    EXPECT_EQ(PlanOf(1).colors, 3);
    EXPECT_EQ(PlanOf(levelgen::kSceneLevels).colors, 6);
    EXPECT_EQ(PlanOf(1).family, levelgen::RoadFamily::GentleCurve);
}

TEST(LevelSources, HandWrittenLevelsRiseFromAGentleCurveToSeveralRoads) {
    std::set<levelgen::RoadFamily> families;
    int before = 0;
    for (int level : levelgen::kHandWrittenLevels) {
        // Strictly rising, so a level listed twice fails too.
        EXPECT_GT(level, before);
        before = level;
        // The word anywhere in the text marks a source as generated, so even an XML comment that
        // mentions it would fail a level written by hand.
        EXPECT_EQ(ReadText(kLevelsDir / ("Level" + std::to_string(level) + ".xml")).find("levelgen"),
                  std::string::npos)
            << "level " << level << " is written by hand";
        families.insert(PlanOf(level).family);
    }
    // Each of these four families must occur at least once among the levels written by hand;
    // further ones may occur too.
    for (levelgen::RoadFamily family : {levelgen::RoadFamily::GentleCurve, levelgen::RoadFamily::Spiral,
                                        levelgen::RoadFamily::TwoRoads, levelgen::RoadFamily::ThreeRoads})
        EXPECT_TRUE(families.count(family)) << levelgen::FamilyName(family);
}

TEST(LevelSources, WideLeftStripLevelsKeepTheStripFreeOfRoads) {
    for (int level : levelgen::kWideLeftStripLevels) {
        SCOPED_TRACE("Level" + std::to_string(level) + ".xml");
        // Checked first because at() throws for a level that has no source.
        ASSERT_TRUE(Sources().count(level));
        std::unique_ptr<LevelBlob> blob = LevelBlobFormat::FromXml(Sources().at(level));
        ASSERT_TRUE(blob);
        for (const LevelBlob::Road& road : blob->roads)
            for (const Vec3& point : road.splinePoints)
                EXPECT_GE(levelgen::WorldXToGui(point.x), levelgen::kWideLeftStripGui)
                    << road.splineName << " has a point at x " << point.x;
    }
}

// A road as a shape: its inner points (the end points only aim its ends) at 64 equal steps along it,
// moved to their centre and scaled to a mean radius of 1.
using Shape = std::vector<Vec2>;

// Needs at least two inner points, so four spline points, because the sampling reads a point and
// its successor. The inner points must not all coincide either, or the radius to divide by would
// be 0.
Shape ShapeOf(const LevelBlob::Road& road) {
    std::vector<Vec2> p;
    // Written as i + 1 < size so that an empty list cannot wrap round, as size − 1 would.
    for (size_t i = 1; i + 1 < road.splinePoints.size(); ++i)
        p.push_back({road.splinePoints[i].x, road.splinePoints[i].y});
    // The distance along the road from the first inner point to each point: pieces of length 3 and
    // 4 give 0, 3, 7.
    std::vector<float> along{0};
    for (size_t i = 1; i < p.size(); ++i)
        along.push_back(along.back() + Vec2::Distance(p[i - 1], p[i]));
    constexpr int kSteps = 64;
    Shape out;
    size_t j = 0;
    for (int i = 0; i < kSteps; ++i) {
        // Divided by kSteps − 1, so the first sample is the road's start and the last one its end.
        const float at = along.back() * static_cast<float>(i) / (kSteps - 1);
        // The target distance only grows, so j never has to go back. With distances 0, 3, 7 and a
        // target of 5, j moves to 1 and t becomes (5 − 3) / 4 = 0.5. The bound keeps j + 1 a valid
        // index.
        while (j + 2 < along.size() && along[j + 1] < at)
            ++j;
        // The lower limit avoids dividing by zero where two neighbouring points coincide.
        const float t = (at - along[j]) / std::max(1e-6f, along[j + 1] - along[j]);
        out.push_back({p[j].x + (p[j + 1].x - p[j].x) * t, p[j].y + (p[j + 1].y - p[j].y) * t});
    }
    Vec2 centre{0, 0};
    for (const Vec2& q : out)
        centre = {centre.x + q.x / kSteps, centre.y + q.y / kSteps};
    // Sums the mean of the squared distances, so the radius is a root mean square. Dividing by it
    // makes a large and a small copy of one road the same shape.
    float radius = 0;
    for (const Vec2& q : out)
        radius += ((q.x - centre.x) * (q.x - centre.x) + (q.y - centre.y) * (q.y - centre.y)) / kSteps;
    radius = std::sqrt(radius);
    for (Vec2& q : out)
        q = {(q.x - centre.x) / radius, (q.y - centre.y) / radius};
    return out;
}

// How far apart two shapes are, the second mirrored either way or run backwards as fits best.
float Apart(const Shape& a, const Shape& b) {
    // Both shapes must have the same number of points, as those from ShapeOf do. The result is the
    // root mean square distance between matching points, so 0 means the same shape.
    float best = 1e9f;
    // Two signs for x, two for y and two directions make eight fits, and the closest one counts.
    // Both signs negative is a half turn; other rotations are not tried, so a road turned by 90
    // degrees counts as a different shape.
    for (float mx : {1.0f, -1.0f})
        for (float my : {1.0f, -1.0f})
            for (bool backwards : {false, true}) {
                float sum = 0;
                for (size_t i = 0; i < a.size(); ++i) {
                    // Run backwards, the first point of one road is matched with the last point of
                    // the other.
                    const Vec2& q = b[backwards ? b.size() - 1 - i : i];
                    sum +=
                        (a[i].x - mx * q.x) * (a[i].x - mx * q.x) + (a[i].y - my * q.y) * (a[i].y - my * q.y);
                }
                best = std::min(best, std::sqrt(sum / static_cast<float>(a.size())));
            }
    return best;
}

TEST(LevelSources, TheFirstTwentyLevelsNeverRepeatARoadShape) {
    // Mirrored copies are about 0.05 apart, two draws of one family 0.1 to 0.2.
    constexpr float kLeast = 0.25f;
    std::map<int, std::vector<Shape>> shapes;
    for (int level = 1; level <= 20; ++level) {
        std::unique_ptr<LevelBlob> blob = LevelBlobFormat::FromXml(Sources().at(level));
        ASSERT_TRUE(blob) << level;
        for (const LevelBlob::Road& road : blob->roads)
            shapes[level].push_back(ShapeOf(road));
    }
    // b starts after a, so each pair is compared once and no level with itself.
    for (int a = 1; a <= 20; ++a)
        for (int b = a + 1; b <= 20; ++b) {
            // Levels with different numbers of roads cannot be copies of each other.
            if (shapes[a].size() != shapes[b].size()) continue;
            float apart = 0;
            // The largest distance counts, so two levels are a repeat only if all their roads
            // match in order: roads 0.1 and 0.4 apart give 0.4, which passes.
            for (size_t r = 0; r < shapes[a].size(); ++r)
                apart = std::max(apart, Apart(shapes[a][r], shapes[b][r]));
            EXPECT_GT(apart, kLeast) << "levels " << a << " and " << b;
        }

    // A mirrored copy of a road is caught.
    std::unique_ptr<LevelBlob> one = LevelBlobFormat::FromXml(Sources().at(1));
    ASSERT_TRUE(one);
    // A copy, so flipping its points leaves the level's own road as it was for the comparison.
    LevelBlob::Road mirrored = one->roads[0];
    for (Vec3& p : mirrored.splinePoints)
        p.x = -p.x;
    // Tests the measure itself: if Apart gave large values for copies too, the loop above would
    // pass whatever the roads looked like.
    EXPECT_LT(Apart(ShapeOf(one->roads[0]), ShapeOf(mirrored)), 0.01f);
}

} // namespace
} // namespace bd
