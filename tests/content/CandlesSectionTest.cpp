// The candles level's and the beetles' parts of a special scene: read with their settings, and bad
// settings refused at load with their reasons.
#include "content/TutorialTemplates.h"
#include "content/levels/SpecialLevelSection.h"
#include "content/levels/SpecialLevelSource.h"

#include <gtest/gtest.h>

#include <string>

namespace bd {
namespace {

// The scene comes last in an otherwise empty level record, so a test supplies just the kind and
// the elements that follow it.
std::string Source(const std::string& kind, const std::string& inside) {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<LevelBlob><name>Vigil</name><version>1</version><roadModes/><levelSpeedFactor>1</levelSpeedFactor>
<roadMask>-1</roadMask><roads/><scene><kind>)" +
           kind + "</kind>" + inside + "</scene></LevelBlob>\n";
}

// The ring element is written even when its text is empty, which satisfies the rule that a candles
// level needs a ring. That lets a case test something else without tripping over the ring first.
// The second text lands beside the ring, still inside the candles element.
std::string Candles(const std::string& ring, const std::string& rest = "") {
    return "<candles><ring>" + ring + "</ring>" + rest + "</candles>";
}

// One document fills every part of a candles scene at once, and the checks read back a value or a
// count from each, so a part that is parsed but dropped shows up here.
TEST(CandlesSection, ACandlesSceneGivesItsRingCandlesWispsAndDecorations) {
    std::string error;
    const auto s = SpecialLevelSource::FromXml(
        Source("CANDLES",
               Candles("<initRadius>1.2</initRadius><maxRadius>2</maxRadius><sparksRadiusStart>1.5</"
                       "sparksRadiusStart>",
                       "<offCandleRaySpeed>4</offCandleRaySpeed><candles><Candle><strengthK1>0.5</"
                       "strengthK1></Candle>"
                       "<Candle/></candles><wisps><maxWispsOnScreen>2</maxWispsOnScreen>"
                       "<flyZoneMin><x>-9</x><y>1</y></flyZoneMin></wisps>"
                       "<decorations><Decoration><minAlpha>0.2</minAlpha></Decoration></decorations>")),
        177, &error);
    ASSERT_TRUE(s) << error;
    ASSERT_TRUE(s->scene.candles);
    const SpecialLevelSection::Candles& c = *s->scene.candles;
    EXPECT_FLOAT_EQ(c.offCandleRaySpeed, 4);
    EXPECT_FLOAT_EQ(c.ring.maxRadius, 2);
    EXPECT_FLOAT_EQ(c.ring.sparksRadiusStart, 1.5f);
    // The second Candle element is empty and still counts: an entry without settings makes a
    // candle too.
    ASSERT_EQ(c.candles.size(), 2u);
    EXPECT_FLOAT_EQ(c.candles[0].strengthK1, 0.5f);
    ASSERT_TRUE(c.wisps);
    EXPECT_EQ(c.wisps->maxWispsOnScreen, 2);
    EXPECT_FLOAT_EQ(c.wisps->flyZoneMin.x, -9);
    ASSERT_EQ(c.decorations.size(), 1u);
    EXPECT_FLOAT_EQ(c.decorations[0].minAlpha, 0.2f);
}

// Each case is a label for the failure output, a whole document that breaks a rule, and the text
// expected in the error. Several cases sit right on a limit: equal radii of 2 and 2 are refused,
// because the largest radius has to be strictly above the starting one.
TEST(CandlesSection, BadCandleAndBeetleSettingsAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::string text;
        // Matched as a part of the message, so a case may give the full element path with the
        // wording, or just one of the two.
        const char* reason;
    };
    const Case cases[] = {
        {"no candles element", Source("CANDLES", ""),
         "LevelBlob/scene: a candles level needs its candles element"},
        {"no ring", Source("CANDLES", "<candles/>"),
         "LevelBlob/scene/candles: a candles level needs its ring"},
        {"max radius at the start radius",
         Source("CANDLES", Candles("<initRadius>2</initRadius><maxRadius>2</maxRadius>")),
         "LevelBlob/scene/candles/ring: maxRadius must be above initRadius"},
        {"max radius below the start radius",
         Source("CANDLES", Candles("<initRadius>2.5</initRadius><maxRadius>2</maxRadius>")),
         "maxRadius must be above initRadius"},
        {"sparks beyond the largest radius",
         Source("CANDLES", Candles("<maxRadius>3</maxRadius><sparksRadiusStart>3.5</sparksRadiusStart>")),
         "sparksRadiusStart must not be above maxRadius"},
        {"spark interval 0",
         Source("CANDLES", Candles("<sparksSpawnFreqRange><x>1</x><y>0</y></sparksSpawnFreqRange>")),
         "LevelBlob/scene/candles/ring/sparksSpawnFreqRange"},
        {"light range",
         Source("CANDLES",
                Candles("", "<candles><Candle><range><x>0</x><y>2</y></range></Candle></candles>")),
         "LevelBlob/scene/candles/candles/Candle/range"},
        {"unknown wisp setting", Source("CANDLES", Candles("", "<wisps><speed>1</speed></wisps>")),
         "LevelBlob/scene/candles/wisps/speed: unknown element"},
        {"candles on a roulette level", Source("ROULETTE", Candles("")), "only a candles level has candles"},
        {"beetles on a candles level", Source("CANDLES", Candles("") + "<beetles/>"),
         "only a roulette level has beetles"},
        {"beetle rate reaching 0",
         Source("ROULETTE", "<beetles><spawnFreqRange><x>0</x><y>1</y></spawnFreqRange></beetles>"),
         "LevelBlob/scene/beetles/spawnFreqRange: a spawn rate range must stay above 0"},
        {"negative beetle rate",
         Source("ROULETTE", "<beetles><spawnFreqRange><x>1</x><y>-2</y></spawnFreqRange></beetles>"),
         "a spawn rate range must stay above 0"},
        {"beetle colour",
         Source("ROULETTE", "<beetles><colours><BALL_TYPE>COLOR_ANY</BALL_TYPE></colours></beetles>"),
         "holds a ball that is not a plain colour"},
    };
    // The checks in this loop don't stop the test, so one wrong case still lets the others run,
    // and the label tells them apart.
    for (const Case& c : cases) {
        std::string error;
        // Level number 177 is passed for the roulette documents as well. The kind written in the
        // text, not the number, decides which elements are allowed, so the beetle cases reach
        // their own rules.
        EXPECT_FALSE(SpecialLevelSource::FromXml(c.text, 177, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// Reads two records by level number: 177 is the candles level and 152 the roulette level with
// beetles. Nothing is written by hand here, so this catches a shipped record that the reader
// refuses.
TEST(CandlesSection, TheBuiltInSourcesHoldTheCandlesLevelAndTheBeetles) {
    // The record names its lesson template, which the game registers at start.
    TutorialTemplates::Register();
    std::string error;
    const auto candles = SpecialLevelSource::ForLevel(177, &error);
    ASSERT_TRUE(candles) << error;
    EXPECT_EQ(candles->scene.kind, LEVEL_TYPE::CANDLES);
    ASSERT_TRUE(candles->scene.candles);
    // A lower bound, so a record with more candles still passes.
    EXPECT_GE(candles->scene.candles->candles.size(), 3u);
    EXPECT_TRUE(candles->scene.candles->wisps);
    EXPECT_FALSE(candles->scene.amulets.empty());
    EXPECT_FALSE(candles->scene.launcher->balls.empty());
    const auto roulette = SpecialLevelSource::ForLevel(152, &error);
    ASSERT_TRUE(roulette) << error;
    ASSERT_TRUE(roulette->scene.beetles);
    EXPECT_FALSE(roulette->scene.beetles->colours.empty());
}

} // namespace
} // namespace bd
