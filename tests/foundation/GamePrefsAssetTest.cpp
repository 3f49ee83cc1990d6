/*
 * Checks the record of tunables in two settings: as it ships with the game, and as read from small
 * files that the tests write themselves. Whole records are compared by writing them to XML and
 * splitting that into one text per field, so a difference can be traced to a field's name. A
 * loaded record is kept, which is why each test of the second group writes its file before it
 * first asks for the instance. After a failed load nothing is kept, and the next request reads the
 * file again.
 */
#include "foundation/GamePrefs.h"

#include "content/art/Art.h"
#include "content/art/BallArt.h"
#include "content/sound/Sounds.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Serial.h"
#include "road/BallInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bd {
namespace {

// Each top-level field of a record as the text of its element.
std::map<std::string, std::string> FieldTexts(const std::string& xml) {
    pugi::xml_document doc;
    // An expectation, because the ASSERT macros return without a value and cannot be used in a
    // function that returns a map.
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    std::map<std::string, std::string> out;
    for (pugi::xml_node el : doc.document_element().children()) {
        std::ostringstream s;
        // The raw format adds no indentation or line breaks, so two texts differ only where the
        // content does.
        el.print(s, "", pugi::format_raw);
        out[el.name()] = s.str();
    }
    return out;
}

// Reads the real asset folder. The caches are emptied before each test, so that a record altered
// elsewhere is not taken for the shipped one, and after it, so that nothing loaded here reaches
// later tests.
class ShippedTunables : public ::testing::Test {
protected:
    void SetUp() override { Resources::ClearCaches(); }
    void TearDown() override { Resources::ClearCaches(); }
};

// The asset shows every field for the designers and keeps the code's defaults except where the
// game deliberately plays otherwise: the bar and coin-run speeds (their defaults move the progress
// bar 0.01 per second and run the coins along a road at one unit per second), the ball table the
// record leaves empty, and the build's own texts.
TEST_F(ShippedTunables, AssetHoldsTheDefaultsExceptTheChosenValues) {
    GamePrefs* prefs = GamePrefs::instance();
    // Never read from a file, so it holds exactly the defaults written in the code.
    GamePrefs defaults;
    auto loaded = FieldTexts(Serial::ToXml(*prefs));
    auto fresh = FieldTexts(Serial::ToXml(defaults));
    std::set<std::string> changed;
    // Goes through the fields of the default record; a field absent from the loaded one reads as
    // an empty text and counts as changed. PROGRESS_SPEED, for example, is 50 in the asset against
    // 0.01 in the code and so enters the set.
    for (const auto& [name, text] : fresh)
        if (loaded[name] != text) changed.insert(name);
    // Equality of the sets works both ways: a sixth changed field fails, and so does one of these
    // five falling back to its default.
    EXPECT_EQ(changed, (std::set<std::string>{"BALLS", "PROGRESS_SPEED", "END_LEVEL_COIN_TROW_SPEED",
                                              "BUNDLE_VER", "PRODUCT_NAME"}));
    EXPECT_EQ(prefs->PROGRESS_SPEED, 50.0f);
    EXPECT_EQ(prefs->END_LEVEL_COIN_TROW_SPEED, 10.0f);
    EXPECT_EQ(prefs->BUNDLE_VER, "1.0.0");
}

TEST_F(ShippedTunables, AssetNamesEveryFieldAndNothingElse) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((Resources::AssetsRoot() + "/GamePrefs.xml").c_str()));
    std::set<std::string> inAsset;
    // Only elements are fields; other kinds of node are passed over.
    for (pugi::xml_node el : doc.document_element().children(/*any*/))
        if (el.type() == pugi::node_element) inAsset.insert(el.name());
    std::set<std::string> fields;
    for (const auto& f : GamePrefs::Fields().Fields())
        fields.insert(std::string(f.name));
    // A new field in the code has to be added to the asset too, and a removed one taken out of it.
    // The order of the fields does not matter here.
    EXPECT_EQ(inAsset, fields);
}

// The shipped record written out and read back is the same record, field for field, nested records
// and the ball table included; and the texts the asset leaves empty stay empty.
TEST_F(ShippedTunables, RecordSurvivesARoundTrip) {
    const GamePrefs* shipped = GamePrefs::instance();
    const std::string xml = Serial::ToXml(*shipped);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    GamePrefs again;
    Serial::ReadRoot(doc.document_element(), again);
    EXPECT_EQ(FieldTexts(Serial::ToXml(again)), FieldTexts(xml));
    // A field that the writer left out of both texts would go unnoticed in the comparison above,
    // so the number of balls and one value from each of two nested records are compared directly.
    ASSERT_EQ(again.BALLS.size(), shipped->BALLS.size());
    EXPECT_EQ(again.TRAIN_DYNAMICS.BALL_INSERTION_SPEED, shipped->TRAIN_DYNAMICS.BALL_INSERTION_SPEED);
    EXPECT_EQ(again.BONUS_PARAMS.SLOWDOWN_FACTOR, shipped->BONUS_PARAMS.SLOWDOWN_FACTOR);
    auto texts = FieldTexts(xml);
    // An empty text is written as a closed element, for example "<URL_VK_LIKE/>". A field that was
    // not written at all reads as an empty string and fails as well.
    for (const char* empty : {"URL_VK_LIKE", "URL_FB_LIKE", "URL_MORE_GAMES_GPLAY", "VK_APP_ID",
                              "URL_FOR_WALL_APPLE", "URL_FOR_WALL_GOOGLE", "URL_MORE_GAMES_ITUNES"})
        EXPECT_EQ(texts[empty], "<" + std::string(empty) + "/>") << empty;
}

// Fourteen colours in colour order, each naming its art, sound and effect after the colour.
TEST_F(ShippedTunables, BallTableDescribesEveryColour) {
    // The position in this list is the numeric value of BALL_TYPE, so the names must stay in the
    // order of the enumeration. The number inside a name is one higher: index 6 is COLOR7_BLACK,
    // whose collapse sound is "Sounds/Collapse/COLOR7_BLACK".
    static const char* const kTypes[] = {"COLOR1_BLUE",       "COLOR2_GREEN",       "COLOR3_RED",
                                         "COLOR4_YELLOW",     "COLOR5_VIOLET",      "COLOR6_WHITE",
                                         "COLOR7_BLACK",      "COLOR8_REDGREEN",    "COLOR9_BLUEYELLOW",
                                         "COLOR10_YELLOWRED", "COLOR11_VIOLETBLUE", "COLOR12_GREENVIOLET",
                                         "COLOR13_REDBLUE",   "COLOR14_GREENYELLOW"};
    GamePrefs* prefs = GamePrefs::instance();
    ASSERT_EQ(prefs->BALLS.size(), 14u);
    std::set<std::string> names;
    for (int i = 0; i < 14; ++i) {
        BallInfo* info = prefs->GetBall(static_cast<BALL_TYPE>(i));
        ASSERT_NE(info, nullptr);
        std::string type = kTypes[i];
        EXPECT_EQ(static_cast<int>(info->type), i);
        EXPECT_FALSE(info->colorName.empty());
        names.insert(info->colorName);
        // The mesh is named after colorName, while the sounds, the effect and the icons take the
        // name of the type.
        EXPECT_EQ(info->mesh, "Balls/Ball_" + info->colorName);
        EXPECT_EQ(info->collapseSound, "Sounds/Collapse/" + type);
        EXPECT_EQ(info->spellSound, "Sounds/Spells/" + type);
        EXPECT_EQ(info->destroyFX, "FX/Destroy_" + type);
        EXPECT_EQ(info->icon, "Art/Balls/" + type);
        EXPECT_EQ(info->iconBig, "Art/Balls/" + type);
        EXPECT_EQ(info->color.a, 1.0f);
        EXPECT_EQ(info->swapFXColor, info->color);
    }
    // A set drops duplicates, so a size of 14 means that no two balls share a colour name.
    EXPECT_EQ(names.size(), 14u);
    // The first index below the table and the first one above it both give null instead of a read
    // out of range.
    EXPECT_EQ(prefs->GetBall(static_cast<BALL_TYPE>(-1)), nullptr);
    EXPECT_EQ(prefs->GetBall(static_cast<BALL_TYPE>(14)), nullptr);
}

// The table points at the game's procedural art and synthesised sounds.
TEST_F(ShippedTunables, BallTableUsesTheGamesArtAndSounds) {
    // Both calls must come after SetUp has emptied the caches and before the first load below.
    Art::Init();
    Sounds::Init();
    GamePrefs* prefs = GamePrefs::instance();
    ASSERT_EQ(prefs->BALLS.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        const BallInfo& info = *prefs->BALLS[i];
        // The table and the procedural art each hold the body colours, and this keeps the two in
        // step, index by index.
        EXPECT_EQ(info.color, BallArt::BodyColor(i)) << i;
        EXPECT_NE(Resources::Load<Texture>(info.icon), nullptr) << info.icon;
        EXPECT_NE(Resources::Load<Texture>(info.iconBig), nullptr) << info.iconBig;
        EXPECT_NE(Resources::Load<AudioClip>(info.collapseSound), nullptr) << info.collapseSound;
    }
}

// Gives each test its own folder as the asset folder, so the shipped record plays no part and a
// test without a written file has no record at all.
class GamePrefsLoading : public ::testing::Test {
protected:
    void SetUp() override { dir.UseAsAssets(); }
    test::TempDir dir;
};

TEST_F(GamePrefsLoading, TwoReadsLoadTheAssetOnce) {
    dir.Write("GamePrefs.xml", "<GamePrefs><BALLS><BallInfo/></BALLS><FIRE_BALL_SPEED>14</FIRE_BALL_SPEED>"
                               "<BUNDLE_VER>2.5</BUNDLE_VER></GamePrefs>");
    GamePrefs* first = GamePrefs::instance();
    dir.Write("GamePrefs.xml",
              "<GamePrefs><BALLS><BallInfo/></BALLS><FIRE_BALL_SPEED>3</FIRE_BALL_SPEED></GamePrefs>");
    // The second file would give a speed of 3 and has no version. The same address, the 14 and the
    // "2.5" show that it was not read.
    EXPECT_EQ(GamePrefs::instance(), first);
    EXPECT_EQ(first->FIRE_BALL_SPEED, 14.0f);
    EXPECT_EQ(GamePrefs::bundle_version, "2.5");
}

TEST_F(GamePrefsLoading, DestroyedRecordIsLoadedAgain) {
    dir.Write("GamePrefs.xml",
              "<GamePrefs><BALLS><BallInfo/></BALLS><COUNT_NET_LEVELS>12</COUNT_NET_LEVELS></GamePrefs>");
    // Changes the record in memory only. Getting 12 back after the caches are emptied proves a
    // fresh read of the file.
    GamePrefs::instance()->COUNT_NET_LEVELS = 99;
    Resources::ClearCaches();
    EXPECT_EQ(GamePrefs::instance()->COUNT_NET_LEVELS, 12);
}

TEST_F(GamePrefsLoading, MissingRecordStopsEveryReader) {
    // Tried twice, since the first failure must not leave anything behind that a second caller
    // would receive as the record.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            GamePrefs::instance();
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "GamePrefs not found");
        }
    }
}

TEST_F(GamePrefsLoading, AnotherKindOfAssetUnderTheNameIsNotTheRecord) {
    // A proper asset but of another type, so the lookup by name succeeds and the check of the type
    // has to refuse it.
    class Other final : public Asset {};
    Resources::RegisterAsset("GamePrefs", std::make_unique<Other>());
    EXPECT_THROW(GamePrefs::instance(), std::runtime_error);
}

TEST_F(GamePrefsLoading, BrokenValueIsRefusedWithItsField) {
    LogCapture log;
    dir.Write(
        "GamePrefs.xml",
        "<GamePrefs><BALLS><BallInfo/></BALLS><BALLS><BallInfo><type>COLOR99_PINK</type></BallInfo></BALLS>"
        "</GamePrefs>");
    EXPECT_THROW(GamePrefs::instance(), std::runtime_error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "COLOR99_PINK"));
    // No clearing of the caches is needed between the two files, because the refused record was
    // not kept.
    dir.Write("GamePrefs.xml",
              "<GamePrefs><BALLS><BallInfo/></BALLS><TRAIN_DYNAMICS><ROLLOUT_SPEED>fast</ROLLOUT_SPEED>"
              "</TRAIN_DYNAMICS></GamePrefs>");
    EXPECT_THROW(GamePrefs::instance(), std::runtime_error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GamePrefs/TRAIN_DYNAMICS/ROLLOUT_SPEED"));
}

TEST_F(GamePrefsLoading, FieldsLeftOutKeepTheirDefaults) {
    dir.Write(
        "GamePrefs.xml",
        "<GamePrefs><BALLS><BallInfo/></BALLS><TRAIN_DYNAMICS><GOOUT_SPEED>30</GOOUT_SPEED></TRAIN_DYNAMICS>"
        "</GamePrefs>");
    GamePrefs* prefs = GamePrefs::instance();
    EXPECT_EQ(prefs->TRAIN_DYNAMICS.GOOUT_SPEED, 30.0f);
    // The file names only one field of the nested record. Its neighbour keeps the default of 10,
    // so the nested record is filled in field by field and not replaced by an empty one.
    EXPECT_EQ(prefs->TRAIN_DYNAMICS.ROLLOUT_SPEED, 10.0f);
    EXPECT_EQ(prefs->REFERENCE_DPI, 260);
    // The one ball the game needs at least.
    EXPECT_EQ(prefs->BALLS.size(), 1u);
}

} // namespace
} // namespace bd
