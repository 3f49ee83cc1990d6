#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"
#include "engine/tween/Ease.h"
#include "foundation/ANCHOR.h"
#include "road/BonusParams.h"
#include "road/TrainDynamics.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class BallInfo;
enum class BALL_TYPE : int32_t;

// Kind of ball shadow.
enum class BALL_SHADOW_TYPE : int32_t { NONE = 0, SPRITE = 1 };

// The game's tunables, one data asset named "GamePrefs" (assets/GamePrefs.xml). Fields missing from
// the asset keep the defaults below. Loaded once and shared; only GLOBAL_BALL_SPEED_FACTOR and the
// in-game editor write to it, and nothing is saved back.
class GamePrefs final : public Asset {
    BD_TYPE(GamePrefs, Asset)

public:
    GamePrefs();
    ~GamePrefs() override;

    // The record, loaded on first use and again after the held one was destroyed; throws
    // std::runtime_error("GamePrefs not found") when there is no "GamePrefs" asset. Never null.
    static GamePrefs* instance();
    // BALLS[type]; null outside the table.
    BallInfo* GetBall(BALL_TYPE type) const;

    static const RecordType<GamePrefs>& Fields();
    // Reads the fields; throws std::runtime_error naming the field when a tunable is out of range.
    void Read(const pugi::xml_node& root) override;
    // The first tunable outside its range, as "GamePrefs/FIELD: reason"; none when all fit.
    std::optional<std::string> CheckRanges() const;

    // BUNDLE_VER of the last loaded record.
    static std::string bundle_version;

    // --- Ball kinds and ball motion
    std::vector<std::shared_ptr<BallInfo>> BALLS; // one per colour, index = colour 0 .. 13
    float REFERENCE_BALL_DIAMETER = 0.54f;        // world units at ball scale 1
    float FIRE_BALL_SPEED = 20;                   // fired, reflected and thrown-in balls
    float GLOBAL_BALL_SPEED_FACTOR = 1;           // multiplies the trains' time step
    float SHOW_ROAD_SPEED = 10;                   // the road-showing marker
    float ADD_ROCKET_X_EXPAND = 0;                // widening of a sliding launcher's catch range
    float ROCKET_BALLS_SPAWN_PAUSE = 0.2f;        // seconds before a launcher loads balls
    float COLLAPSE_COMBO_TIMEOUT = 1;             // seconds within which collapses are one combo
    float ROCKET_BALL_ROTATE_SPEED = 2;           // spin of the ball waiting in the launcher
    TrainDynamics TRAIN_DYNAMICS;
    BonusParams BONUS_PARAMS;
    Vec2 THROW_RANGE{100, 240};             // random throw of a ball thrown out of play
    float MAX_VIS_RADIUS_DELTA = 0.15f;     // the AI's depth limit for visible chain balls
    float CAST_SPHERE_RADIUS_FACTOR = 0.9f; // sliding launcher's sphere cast, times the ball radius
    float LAST_BALL_FLASH_PERIOD = 1;       // seconds of the aim pointer's flashing
    float MAX_BLACK_BALL_POWER = 10;        // full strength of the black-ball animation

    // --- Level play and presentation
    float PROGRESS_SPEED = 1; // the shown progress moves by time step x this / 100 per frame
    float LEVEL_TOP_OFFSET = 1;
    float LEVEL_BOTTOM_OFFSET = 1;
    BALL_SHADOW_TYPE SHADOW_TYPE = BALL_SHADOW_TYPE::NONE;
    bool MOBILE_QLTY_SHADOW = true;
    bool MOBILE_QLTY_PS_HIGH = false;
    float LOWRES_PS_EMIT_FACTOR = 0.5f;
    float END_LEVEL_COIN_TROW_SPEED = 1; // world units per second of the coin run at a level's end
    float END_LEVEL_COIN_TROW_STEP = 1;  // world units between its coins
    int TIME_BONUS_MAX = 300;
    int TIME_BONUS_DURATION = 600; // seconds
    int TIME_BOMB_DAMAGE = 1000;
    int CHRIST_BUTTON_FROM = 14;
    float SHOWSLIDE_TIME = 1; // seconds of a window's slide-in
    ANCHOR SHOWSLIDE_SIDE = ANCHOR::LEFT_MIDDLE;
    Ease SHOWSLIDE_EASE = Ease::Linear;
    int CLOSE_BUTTON_SIZE = 0; // GUI pixels; 0 keeps each window's own size
    float STEAM_SCALE_FACTOR = 0.75f;
    int REFERENCE_DPI = 260;
    float MUSIC_VOLUME = 0.7f;
    float SOUND_VOLUME = 1;

    // --- Duel and scores
    int DUEL_START_LIFE = 25;
    int DUEL_UPGRADE_LIFE_STEP = 5;
    int DUEL_UPGRADE_EXT_LIFE_LEVEL = 20;
    int DUEL_UPGRADE_EXT_LIFE_STEP = 20;
    int DUEL_SCORES_GOLD2SILVER = 200;
    int DUEL_SCORES_SILVER2BRONZE = 150;
    int DUEL_SCORES_BRONZE2NULL = 100;
    int DUEL_LIFE_POINT_SCORE = 200;
    int DUEL_AWARDSCORES_GOLD = 2500;
    int DUEL_AWARDSCORES_SILVER = 1000;
    int DUEL_AWARDSCORES_BRONZE = 500;
    int MIN_ADD_BALLS_TO_MINUS_STEPS = 0;
    int FAIL_COUNT_TO_SHOP = 3;
    int MAX_BONUS_TO_SHOW_SHOP = 3;

    // --- Network and social
    bool NETWORK_WITH_PAUSE = true;
    int COUNT_NET_LEVELS = 10;
    int NET_SCORE_INC = 10;
    uint8_t NET_GAME_VERSION = 1;
    float NET_STEP_TIMER = 60;          // seconds per shot
    float NET_TIMER_BLINK_PERCENT = 20; // percent of the turn left
    float FOCUS_TIME = 3;               // minutes
    int MAX_BOT_GAME = 4;
    int SHOW_FRIENDS_WINDOW_PERCENT = 100;
    float SHOW_FRIENDS_WINDOW_TIME = 1.5f;
    std::string URL_VK_LIKE;
    std::string URL_FB_LIKE;
    std::string URL_MORE_GAMES_GPLAY;

    // --- Shop
    int SALE_RANGE1_END = 100;
    int SALE_RANGE2_START = 1000;
    int LIKE_LEVELS_PERIOD = 5;
    int FLOAT_DROP_STEP = 5;

    // --- Build version and debug switches
    std::string BUNDLE_VER;
    int LB_VERSION = 1; // highest level-blob version accepted
    bool DISABLE_AUTOUPDATE = false;
    bool REMOTE_LOGGER = false;
    bool DRAW_DEBUG = false;
    bool DEBUG_ADDITIONAL_LOGS = false;
    bool DEBUG_DISABLE_EDITOR_CURSOR_HIDE = false;

    // --- Kept in the record, read by nothing
    int PROFILE_NAME_MAX_LEN = 20;
    int PROFILES_COUNT = 5;
    bool DEBUG_DISABLE_TUTORIAL = false;
    int SHOTS_BEFORE_RBM_HELP = 5;
    std::string PRODUCT_NAME;
    std::string VK_APP_ID;
    int COUNT_FRIEND_MAX = 30;
    std::string URL_FOR_WALL_APPLE;
    std::string URL_FOR_WALL_GOOGLE;
    std::string URL_MORE_GAMES_ITUNES;
    bool DBG_LEVELS_FROM_XML = false;
};

} // namespace bd
