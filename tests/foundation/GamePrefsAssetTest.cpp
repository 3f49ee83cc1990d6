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
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    std::map<std::string, std::string> out;
    for (pugi::xml_node el : doc.document_element().children()) {
        std::ostringstream s;
        el.print(s, "", pugi::format_raw);
        out[el.name()] = s.str();
    }
    return out;
}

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
    GamePrefs defaults;
    auto loaded = FieldTexts(Serial::ToXml(*prefs));
    auto fresh = FieldTexts(Serial::ToXml(defaults));
    std::set<std::string> changed;
    for (const auto& [name, text] : fresh)
        if (loaded[name] != text) changed.insert(name);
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
    for (pugi::xml_node el : doc.document_element().children(/*any*/))
        if (el.type() == pugi::node_element) inAsset.insert(el.name());
    std::set<std::string> fields;
    for (const auto& f : GamePrefs::Fields().Fields())
        fields.insert(std::string(f.name));
    EXPECT_EQ(inAsset, fields);
}

// The defaults a fresh record has, as they read back from the shipped asset.
TEST_F(ShippedTunables, DefaultsReadBack) {
    auto texts = FieldTexts(Serial::ToXml(*GamePrefs::instance()));
    const std::map<std::string, std::string> expected = {
        {"REFERENCE_BALL_DIAMETER", "0.54"},
        {"FIRE_BALL_SPEED", "20"},
        {"GLOBAL_BALL_SPEED_FACTOR", "1"},
        {"SHOW_ROAD_SPEED", "10"},
        {"ADD_ROCKET_X_EXPAND", "0"},
        {"ROCKET_BALLS_SPAWN_PAUSE", "0.2"},
        {"COLLAPSE_COMBO_TIMEOUT", "1"},
        {"ROCKET_BALL_ROTATE_SPEED", "2"},
        {"THROW_RANGE", "<x>100</x><y>240</y>"},
        {"MAX_VIS_RADIUS_DELTA", "0.15"},
        {"CAST_SPHERE_RADIUS_FACTOR", "0.9"},
        {"LAST_BALL_FLASH_PERIOD", "1"},
        {"MAX_BLACK_BALL_POWER", "10"},
        {"LEVEL_TOP_OFFSET", "1"},
        {"LEVEL_BOTTOM_OFFSET", "1"},
        {"SHADOW_TYPE", "NONE"},
        {"MOBILE_QLTY_SHADOW", "true"},
        {"MOBILE_QLTY_PS_HIGH", "false"},
        {"LOWRES_PS_EMIT_FACTOR", "0.5"},
        {"END_LEVEL_COIN_TROW_STEP", "1"},
        {"TIME_BONUS_MAX", "300"},
        {"TIME_BONUS_DURATION", "600"},
        {"TIME_BOMB_DAMAGE", "1000"},
        {"CHRIST_BUTTON_FROM", "14"},
        {"SHOWSLIDE_TIME", "1"},
        {"SHOWSLIDE_SIDE", "LEFT_MIDDLE"},
        {"SHOWSLIDE_EASE", "Linear"},
        {"CLOSE_BUTTON_SIZE", "0"},
        {"STEAM_SCALE_FACTOR", "0.75"},
        {"REFERENCE_DPI", "260"},
        {"MUSIC_VOLUME", "0.7"},
        {"SOUND_VOLUME", "1"},
        {"DUEL_START_LIFE", "25"},
        {"DUEL_UPGRADE_LIFE_STEP", "5"},
        {"DUEL_UPGRADE_EXT_LIFE_LEVEL", "20"},
        {"DUEL_UPGRADE_EXT_LIFE_STEP", "20"},
        {"DUEL_SCORES_GOLD2SILVER", "200"},
        {"DUEL_SCORES_SILVER2BRONZE", "150"},
        {"DUEL_SCORES_BRONZE2NULL", "100"},
        {"DUEL_LIFE_POINT_SCORE", "200"},
        {"DUEL_AWARDSCORES_GOLD", "2500"},
        {"DUEL_AWARDSCORES_SILVER", "1000"},
        {"DUEL_AWARDSCORES_BRONZE", "500"},
        {"MIN_ADD_BALLS_TO_MINUS_STEPS", "0"},
        {"FAIL_COUNT_TO_SHOP", "3"},
        {"MAX_BONUS_TO_SHOW_SHOP", "3"},
        {"NETWORK_WITH_PAUSE", "true"},
        {"COUNT_NET_LEVELS", "10"},
        {"NET_SCORE_INC", "10"},
        {"NET_GAME_VERSION", "1"},
        {"NET_STEP_TIMER", "60"},
        {"NET_TIMER_BLINK_PERCENT", "20"},
        {"FOCUS_TIME", "3"},
        {"MAX_BOT_GAME", "4"},
        {"SHOW_FRIENDS_WINDOW_PERCENT", "100"},
        {"SHOW_FRIENDS_WINDOW_TIME", "1.5"},
        {"SALE_RANGE1_END", "100"},
        {"SALE_RANGE2_START", "1000"},
        {"LIKE_LEVELS_PERIOD", "5"},
        {"FLOAT_DROP_STEP", "5"},
        {"LB_VERSION", "1"},
        {"DISABLE_AUTOUPDATE", "false"},
        {"REMOTE_LOGGER", "false"},
        {"DRAW_DEBUG", "false"},
        {"DEBUG_ADDITIONAL_LOGS", "false"},
        {"DEBUG_DISABLE_EDITOR_CURSOR_HIDE", "false"},
        {"PROFILE_NAME_MAX_LEN", "20"},
        {"PROFILES_COUNT", "5"},
        {"DEBUG_DISABLE_TUTORIAL", "false"},
        {"SHOTS_BEFORE_RBM_HELP", "5"},
        {"COUNT_FRIEND_MAX", "30"},
        {"DBG_LEVELS_FROM_XML", "false"},
        {"TRAIN_DYNAMICS", "<MAX_BALL_CONNECT_DIST>0.001</MAX_BALL_CONNECT_DIST>"
                           "<BALL_INSERTION_SPEED>4</BALL_INSERTION_SPEED>"
                           "<COLLAPSE_MATCH_SPEED>2</COLLAPSE_MATCH_SPEED>"
                           "<AFTER_COLLAPSE_ROLLBACK_DISTANCE>2</AFTER_COLLAPSE_ROLLBACK_DISTANCE>"
                           "<AFTER_COLLAPSE_ROLLBACK_SPEED>10</AFTER_COLLAPSE_ROLLBACK_SPEED>"
                           "<BRAKE_DISTANCE>0.5</BRAKE_DISTANCE><TIME_TO_SPEEDUP>0.9</TIME_TO_SPEEDUP>"
                           "<NEAR_HOLE_SPEED_FACTOR>0.5</NEAR_HOLE_SPEED_FACTOR>"
                           "<NEAR_HOLE_TIME_TO_SLOWDOWN>2</NEAR_HOLE_TIME_TO_SLOWDOWN>"
                           "<ROLLOUT_SPEED>10</ROLLOUT_SPEED><GOOUT_SPEED>20</GOOUT_SPEED>"
                           "<ROLLOUT_TIME_TO_BRAKE>0.2</ROLLOUT_TIME_TO_BRAKE>"},
        {"BONUS_PARAMS",
         "<SLOWDOWN_FACTOR>0.5</SLOWDOWN_FACTOR><SLOWDOWN_TIME>3</SLOWDOWN_TIME>"
         "<ROLLBACK_TIME>3</ROLLBACK_TIME><ROLLBACK_SPEED>5</ROLLBACK_SPEED>"
         "<FIREFROMHOLE_SPEED>2</FIREFROMHOLE_SPEED><FIREFROMHOLE_BALLS>5</FIREFROMHOLE_BALLS>"},
    };
    for (const auto& [name, inner] : expected)
        EXPECT_EQ(texts[name], "<" + name + ">" + inner + "</" + name + ">") << name;
    for (const char* empty : {"URL_VK_LIKE", "URL_FB_LIKE", "URL_MORE_GAMES_GPLAY", "VK_APP_ID",
                              "URL_FOR_WALL_APPLE", "URL_FOR_WALL_GOOGLE", "URL_MORE_GAMES_ITUNES"})
        EXPECT_EQ(texts[empty], "<" + std::string(empty) + "/>") << empty;
}

// Fourteen colours in colour order, each naming its art, sound and effect after the colour.
TEST_F(ShippedTunables, BallTableDescribesEveryColour) {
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
        EXPECT_EQ(info->mesh, "Balls/Ball_" + info->colorName);
        EXPECT_EQ(info->collapseSound, "Sounds/Collapse/" + type);
        EXPECT_EQ(info->spellSound, "Sounds/Spells/" + type);
        EXPECT_EQ(info->destroyFX, "FX/Destroy_" + type);
        EXPECT_EQ(info->icon, "Art/Balls/" + type);
        EXPECT_EQ(info->iconBig, "Art/Balls/" + type);
        EXPECT_EQ(info->color.a, 1.0f);
        EXPECT_EQ(info->swapFXColor, info->color);
    }
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(prefs->GetBall(static_cast<BALL_TYPE>(-1)), nullptr);
    EXPECT_EQ(prefs->GetBall(static_cast<BALL_TYPE>(14)), nullptr);
}

// The table points at the game's procedural art and synthesised sounds.
TEST_F(ShippedTunables, BallTableUsesTheGamesArtAndSounds) {
    Art::Init();
    Sounds::Init();
    GamePrefs* prefs = GamePrefs::instance();
    ASSERT_EQ(prefs->BALLS.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        const BallInfo& info = *prefs->BALLS[i];
        EXPECT_EQ(info.color, BallArt::BodyColor(i)) << i;
        EXPECT_NE(Resources::Load<Texture>(info.icon), nullptr) << info.icon;
        EXPECT_NE(Resources::Load<Texture>(info.iconBig), nullptr) << info.iconBig;
        EXPECT_NE(Resources::Load<AudioClip>(info.collapseSound), nullptr) << info.collapseSound;
    }
}

class GamePrefsLoading : public ::testing::Test {
protected:
    void SetUp() override { dir.UseAsAssets(); }
    test::TempDir dir;
};

TEST_F(GamePrefsLoading, TwoReadsLoadTheAssetOnce) {
    dir.Write("GamePrefs.xml", "<GamePrefs><FIRE_BALL_SPEED>14</FIRE_BALL_SPEED>"
                               "<BUNDLE_VER>2.5</BUNDLE_VER></GamePrefs>");
    GamePrefs* first = GamePrefs::instance();
    dir.Write("GamePrefs.xml", "<GamePrefs><FIRE_BALL_SPEED>3</FIRE_BALL_SPEED></GamePrefs>");
    EXPECT_EQ(GamePrefs::instance(), first);
    EXPECT_EQ(first->FIRE_BALL_SPEED, 14.0f);
    EXPECT_EQ(GamePrefs::bundle_version, "2.5");
}

TEST_F(GamePrefsLoading, DestroyedRecordIsLoadedAgain) {
    dir.Write("GamePrefs.xml", "<GamePrefs><COUNT_NET_LEVELS>12</COUNT_NET_LEVELS></GamePrefs>");
    GamePrefs::instance()->COUNT_NET_LEVELS = 99;
    Resources::ClearCaches();
    EXPECT_EQ(GamePrefs::instance()->COUNT_NET_LEVELS, 12);
}

TEST_F(GamePrefsLoading, MissingRecordStopsEveryReader) {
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
    class Other final : public Asset {};
    Resources::RegisterAsset("GamePrefs", std::make_unique<Other>());
    EXPECT_THROW(GamePrefs::instance(), std::runtime_error);
}

TEST_F(GamePrefsLoading, BrokenValueIsRefusedWithItsField) {
    LogCapture log;
    dir.Write("GamePrefs.xml", "<GamePrefs><BALLS><BallInfo><type>COLOR99_PINK</type></BallInfo></BALLS>"
                               "</GamePrefs>");
    EXPECT_THROW(GamePrefs::instance(), std::runtime_error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "COLOR99_PINK"));
    dir.Write("GamePrefs.xml", "<GamePrefs><TRAIN_DYNAMICS><ROLLOUT_SPEED>fast</ROLLOUT_SPEED>"
                               "</TRAIN_DYNAMICS></GamePrefs>");
    EXPECT_THROW(GamePrefs::instance(), std::runtime_error);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GamePrefs/TRAIN_DYNAMICS/ROLLOUT_SPEED"));
}

TEST_F(GamePrefsLoading, FieldsLeftOutKeepTheirDefaults) {
    dir.Write("GamePrefs.xml", "<GamePrefs><TRAIN_DYNAMICS><GOOUT_SPEED>30</GOOUT_SPEED></TRAIN_DYNAMICS>"
                               "</GamePrefs>");
    GamePrefs* prefs = GamePrefs::instance();
    EXPECT_EQ(prefs->TRAIN_DYNAMICS.GOOUT_SPEED, 30.0f);
    EXPECT_EQ(prefs->TRAIN_DYNAMICS.ROLLOUT_SPEED, 10.0f);
    EXPECT_EQ(prefs->REFERENCE_DPI, 260);
    EXPECT_TRUE(prefs->BALLS.empty());
}

} // namespace
} // namespace bd
