/*
 * Holds the game's tunables as one shared record that is described by a field list, filled from
 * XML and checked before use. The enumeration tables and XmlValue specialisations at the top tell
 * the serializer how to handle the field types that need more than a plain value. Fields names the
 * members, Read fills them and then runs CheckRanges, and a value out of range ends the load with
 * an exception. instance() loads the record on first use, keeps a handle to it and loads it again
 * if the object has died. Loading also refreshes the static bundle_version.
 */
#include "foundation/GamePrefs.h"

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Serial.h"
#include "road/BallInfo.h"

#include <pugixml.hpp>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bd {

// Value names of the enumerations the record holds, as the XML spells them.
static const EnumTable<ANCHOR>& EnumTableOf(ANCHOR) {
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // unnamed argument only selects the overload by type. The texts are part of the data format:
    // changing one makes XML that uses the old spelling unreadable for that value.
    static const EnumTable<ANCHOR> t{"ANCHOR",
                                     {
                                         {ANCHOR::LEFT_TOP, "LEFT_TOP"},
                                         {ANCHOR::MIDDLE_TOP, "MIDDLE_TOP"},
                                         {ANCHOR::RIGHT_TOP, "RIGHT_TOP"},
                                         {ANCHOR::LEFT_MIDDLE, "LEFT_MIDDLE"},
                                         {ANCHOR::CENTER, "CENTER"},
                                         {ANCHOR::RIGHT_MIDDLE, "RIGHT_MIDDLE"},
                                         {ANCHOR::LEFT_BOTTOM, "LEFT_BOTTOM"},
                                         {ANCHOR::MIDDLE_BOTTOM, "MIDDLE_BOTTOM"},
                                         {ANCHOR::RIGHT_BOTTOM, "RIGHT_BOTTOM"},
                                     }};
    return t;
}

static const EnumTable<BALL_SHADOW_TYPE>& EnumTableOf(BALL_SHADOW_TYPE) {
    // Has the same form as the ANCHOR table; a new shadow type needs its own pair here before it
    // can be named in the XML.
    static const EnumTable<BALL_SHADOW_TYPE> t{
        "BALL_SHADOW_TYPE", {{BALL_SHADOW_TYPE::NONE, "NONE"}, {BALL_SHADOW_TYPE::SPRITE, "SPRITE"}}};
    return t;
}

static const EnumTable<Ease>& EnumTableOf(Ease) {
    // The lambda fills the table once, so that the finished table can be const.
    static const EnumTable<Ease> t = [] {
        EnumTable<Ease> table{"Ease", {}};
        // Walks the numeric values from 0 to InOutBounce inclusive. This relies on the easings
        // being numbered without gaps and on InOutBounce being the last; one placed after it would
        // get no name.
        for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
            table.values.emplace_back(static_cast<Ease>(i), EaseName(static_cast<Ease>(i)));
        return table;
    }();
    return t;
}

// The two plain records inside the tunables, in their element-per-field form.
template <> struct XmlValue<TrainDynamics> {
    // Lists the members that are exchanged with the XML. Read and Write below share this one list,
    // so a member added to the struct must be added here too, or it is neither loaded nor stored.
    // The static is built on first use.
    static const RecordType<TrainDynamics>& Type() {
        static const RecordType<TrainDynamics> type(
            "TrainDynamics", {
                                 BD_FIELD(TrainDynamics, MAX_BALL_CONNECT_DIST),
                                 BD_FIELD(TrainDynamics, BALL_INSERTION_SPEED),
                                 BD_FIELD(TrainDynamics, COLLAPSE_MATCH_SPEED),
                                 BD_FIELD(TrainDynamics, AFTER_COLLAPSE_ROLLBACK_DISTANCE),
                                 BD_FIELD(TrainDynamics, AFTER_COLLAPSE_ROLLBACK_SPEED),
                                 BD_FIELD(TrainDynamics, BRAKE_DISTANCE),
                                 BD_FIELD(TrainDynamics, TIME_TO_SPEEDUP),
                                 BD_FIELD(TrainDynamics, NEAR_HOLE_SPEED_FACTOR),
                                 BD_FIELD(TrainDynamics, NEAR_HOLE_TIME_TO_SLOWDOWN),
                                 BD_FIELD(TrainDynamics, ROLLOUT_SPEED),
                                 BD_FIELD(TrainDynamics, GOOUT_SPEED),
                                 BD_FIELD(TrainDynamics, ROLLOUT_TIME_TO_BRAKE),
                             });
        return type;
    }
    static std::string_view ItemName() { return "TrainDynamics"; }
    // A plain record has no null form, so no value of it counts as absent.
    static bool Absent(const TrainDynamics&) { return false; }
    // Fills the given record in place, so `v` is the member inside the tunables and not a copy
    // that would have to be assigned back.
    static void Read(const pugi::xml_node& el, TrainDynamics& v) { Type().Read(el, v); }
    static void Write(pugi::xml_node& el, const TrainDynamics& v) { Type().Write(el, v); }
};

template <> struct XmlValue<BonusParams> {
    // The same arrangement as for TrainDynamics: one list serves both directions, and a new member
    // takes part only once it is listed.
    static const RecordType<BonusParams>& Type() {
        static const RecordType<BonusParams> type("BonusParams",
                                                  {
                                                      BD_FIELD(BonusParams, SLOWDOWN_FACTOR),
                                                      BD_FIELD(BonusParams, SLOWDOWN_TIME),
                                                      BD_FIELD(BonusParams, ROLLBACK_TIME),
                                                      BD_FIELD(BonusParams, ROLLBACK_SPEED),
                                                      BD_FIELD(BonusParams, FIREFROMHOLE_SPEED),
                                                      BD_FIELD(BonusParams, FIREFROMHOLE_BALLS),
                                                  });
        return type;
    }
    static std::string_view ItemName() { return "BonusParams"; }
    static bool Absent(const BonusParams&) { return false; }
    static void Read(const pugi::xml_node& el, BonusParams& v) { Type().Read(el, v); }
    static void Write(pugi::xml_node& el, const BonusParams& v) { Type().Write(el, v); }
};

// The ball table: one <BallInfo> element per colour, in colour order.
template <> struct XmlValue<std::vector<std::shared_ptr<BallInfo>>> {
    // An empty table still counts as present. Whether it is acceptable is decided later, by
    // CheckRanges.
    static bool Absent(const std::vector<std::shared_ptr<BallInfo>>&) { return false; }
    // Collects into a local list and replaces `out` only at the end. An exception halfway
    // therefore leaves the old table untouched, and a second read does not append to the first.
    static void Read(const pugi::xml_node& el, std::vector<std::shared_ptr<BallInfo>>& out) {
        std::vector<std::shared_ptr<BallInfo>> balls;
        for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling()) {
            // Comments, text and elements with another name are skipped without taking up a slot,
            // so two <BallInfo> elements with a comment between them still get the indices 0 and
            // 1. The order of the elements matters, because GetBall uses the ball type as the
            // index.
            if (child.type() != pugi::node_element || BallInfo::Fields().Name() != child.name()) continue;
            auto info = std::make_shared<BallInfo>();
            info->Read(child);
            // Derived after Read because it needs colorName: "RED" gives "Ball_RED". It replaces
            // whatever `name` held before.
            info->name = "Ball_" + info->colorName;
            // `info` is empty after the move, so anything still to be set on the ball has to be
            // set before this line.
            balls.push_back(std::move(info));
        }
        out = std::move(balls);
    }
    static void Write(pugi::xml_node& el, const std::vector<std::shared_ptr<BallInfo>>& balls) {
        for (const auto& info : balls) {
            // A null slot has no element to write. Leaving it out would shift the later balls when
            // the table is read back, but CheckRanges refuses such a table, so a record that
            // passed it keeps its indices.
            if (!info) continue;
            // append_child needs a null-terminated name, so the name goes through a std::string.
            // The temporary lives until the call ends, and pugixml keeps its own copy.
            pugi::xml_node c = el.append_child(std::string(BallInfo::Fields().Name()).c_str());
            BallInfo::Fields().Write(c, *info);
        }
    }
};

// Empty until instance() has loaded the record for the first time, so code that needs the version
// must call instance() before reading it.
std::string GamePrefs::bundle_version;

GamePrefs::GamePrefs() = default;
GamePrefs::~GamePrefs() = default;

// Never returns null: a record that cannot be found raises an exception, so callers may use the
// result at once. A failed load leaves `held` unset and the next call tries again.
GamePrefs* GamePrefs::instance() {
    static Ref<GamePrefs> held;
    // Asked on every call, because the handle does not keep the record from dying. After a reload
    // the address may differ, so callers should fetch the pointer anew and not store it.
    if (!held.alive()) {
        GamePrefs* loaded = Resources::LoadAsset<GamePrefs>("GamePrefs");
        if (!loaded) throw std::runtime_error("GamePrefs not found");
        held = Ref<GamePrefs>(loaded);
        // Copied on each load, so the static text follows the record in use.
        bundle_version = loaded->BUNDLE_VER;
    }
    return held.get();
}

// Uses the type as a position in BALLS and gives null for a value outside the table. The ball
// still belongs to the table, so the pointer is good only while the table keeps it.
BallInfo* GamePrefs::GetBall(BALL_TYPE type) const {
    int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(BALLS.size())) return nullptr;
    return BALLS[index].get();
}

namespace {

// A tunable whose value outside lo ... hi breaks the game; `above` excludes lo itself.
struct Tunable {
    const char* name;
    // A pointer to member, so one loop can check any float of the record through `this->*field`.
    // Members of other types do not fit and are checked separately in CheckRanges.
    float GamePrefs::*field;
    // `hi` is part of the permitted range in every case; only `lo` can be excluded.
    float lo, hi;
    bool above;
};

// The entries are checked from top to bottom and the first fault is the one reported. The last
// value decides about the lower limit: FIRE_BALL_SPEED of 0 is refused because its limit is
// excluded, while SHOWSLIDE_TIME of 0 is accepted. A volume may be exactly 0 or exactly 1.
constexpr Tunable kTunables[] = {
    // A diameter of 0 lets every chain collapse at once.
    {"REFERENCE_BALL_DIAMETER", &GamePrefs::REFERENCE_BALL_DIAMETER, 0.01f, 100, false},
    {"FIRE_BALL_SPEED", &GamePrefs::FIRE_BALL_SPEED, 0, 10000, true},
    // Negative runs the trains backwards.
    {"GLOBAL_BALL_SPEED_FACTOR", &GamePrefs::GLOBAL_BALL_SPEED_FACTOR, 0, 100, true},
    {"SHOW_ROAD_SPEED", &GamePrefs::SHOW_ROAD_SPEED, 0, 10000, true},
    {"ROCKET_BALLS_SPAWN_PAUSE", &GamePrefs::ROCKET_BALLS_SPAWN_PAUSE, 0, 60, false},
    {"COLLAPSE_COMBO_TIMEOUT", &GamePrefs::COLLAPSE_COMBO_TIMEOUT, 0, 60, false},
    {"CAST_SPHERE_RADIUS_FACTOR", &GamePrefs::CAST_SPHERE_RADIUS_FACTOR, 0, 10, true},
    {"PROGRESS_SPEED", &GamePrefs::PROGRESS_SPEED, 0, 10000, true},
    {"END_LEVEL_COIN_TROW_SPEED", &GamePrefs::END_LEVEL_COIN_TROW_SPEED, 0, 10000, true},
    {"END_LEVEL_COIN_TROW_STEP", &GamePrefs::END_LEVEL_COIN_TROW_STEP, 0, 10000, true},
    {"SHOWSLIDE_TIME", &GamePrefs::SHOWSLIDE_TIME, 0, 60, false},
    {"MUSIC_VOLUME", &GamePrefs::MUSIC_VOLUME, 0, 1, false},
    {"SOUND_VOLUME", &GamePrefs::SOUND_VOLUME, 0, 1, false},
    {"NET_STEP_TIMER", &GamePrefs::NET_STEP_TIMER, 0, 100000, true},
};

// Streams drop trailing zeros, so a limit appears in the message as "0.01" or "100";
// std::to_string would give "0.010000" and "100.000000".
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

// The check needs the complete record, so it runs after all fields have been read. When it throws,
// the members already hold the refused values, so the object must not be used after the exception.
void GamePrefs::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
    if (std::optional<std::string> fault = CheckRanges()) throw std::runtime_error(*fault);
}

// Returns the text of the first fault found, or nullopt when everything passes. It changes nothing
// and does not throw for a bad value; turning a fault into an exception is left to Read.
std::optional<std::string> GamePrefs::CheckRanges() const {
    for (const Tunable& t : kTunables) {
        const float v = this->*t.field;
        // Passes a value that is finite and within its limits. FIRE_BALL_SPEED = 0 fails, since
        // `above` demands v > 0, and the text reads "GamePrefs/FIRE_BALL_SPEED: 0 is outside 0
        // (excluded) ... 10000". The isfinite test makes an infinity or a value that is not a
        // number a fault as well.
        if (std::isfinite(v) && (t.above ? v > t.lo : v >= t.lo) && v <= t.hi) continue;
        return std::string("GamePrefs/") + t.name + ": " + Number(v) + " is outside " + Number(t.lo) +
               (t.above ? " (excluded)" : "") + " ... " + Number(t.hi);
    }
    // Whole numbers cannot go through the float table, so they are tested one by one. An
    // LB_VERSION of 0 gives "GamePrefs/LB_VERSION: 0 is below 1".
    if (LB_VERSION < 1) return "GamePrefs/LB_VERSION: " + std::to_string(LB_VERSION) + " is below 1";
    // A duration of 0 is permitted; only negative values are faults.
    if (TIME_BONUS_DURATION < 0)
        return "GamePrefs/TIME_BONUS_DURATION: " + std::to_string(TIME_BONUS_DURATION) + " is below 0";
    // The chains are made of the ball table's colours: a game needs them all drawable.
    if (BALLS.empty()) return std::string("GamePrefs/BALLS: the ball table is empty");
    for (size_t i = 0; i < BALLS.size(); ++i) {
        const BallInfo* b = BALLS[i].get();
        // The index in the text counts from 0, so the second <BallInfo> element is reported as
        // BallInfo[1].
        const std::string where = "GamePrefs/BALLS/BallInfo[" + std::to_string(i) + "]";
        // The XML reader above stores no null, so this covers a table filled in another way. It
        // must come before the colours, which are read through the pointer.
        if (!b) return where + ": missing";
        // Both colours are tested in all four channels, but only for being finite: a channel above
        // 1 or below 0 is not a fault.
        for (const Color& c : {b->color, b->swapFXColor})
            if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a))
                return where + ": a colour is not a number";
    }
    return std::nullopt;
}

// The one list of members that are exchanged with the XML, built on the first call. A new tunable
// has to be added here, and its limits in kTunables or CheckRanges. The types of BALLS,
// TRAIN_DYNAMICS and BONUS_PARAMS rely on the XmlValue specialisations above; a specialisation
// must be declared before the first use that would instantiate it, so they have to stay ahead of
// this function.
const RecordType<GamePrefs>& GamePrefs::Fields() {
    static const RecordType<GamePrefs> type("GamePrefs",
                                            {
                                                BD_FIELD(GamePrefs, BALLS),
                                                BD_FIELD(GamePrefs, REFERENCE_BALL_DIAMETER),
                                                BD_FIELD(GamePrefs, FIRE_BALL_SPEED),
                                                BD_FIELD(GamePrefs, GLOBAL_BALL_SPEED_FACTOR),
                                                BD_FIELD(GamePrefs, SHOW_ROAD_SPEED),
                                                BD_FIELD(GamePrefs, ADD_ROCKET_X_EXPAND),
                                                BD_FIELD(GamePrefs, ROCKET_BALLS_SPAWN_PAUSE),
                                                BD_FIELD(GamePrefs, COLLAPSE_COMBO_TIMEOUT),
                                                BD_FIELD(GamePrefs, ROCKET_BALL_ROTATE_SPEED),
                                                BD_FIELD(GamePrefs, TRAIN_DYNAMICS),
                                                BD_FIELD(GamePrefs, BONUS_PARAMS),
                                                BD_FIELD(GamePrefs, THROW_RANGE),
                                                BD_FIELD(GamePrefs, MAX_VIS_RADIUS_DELTA),
                                                BD_FIELD(GamePrefs, CAST_SPHERE_RADIUS_FACTOR),
                                                BD_FIELD(GamePrefs, LAST_BALL_FLASH_PERIOD),
                                                BD_FIELD(GamePrefs, MAX_BLACK_BALL_POWER),

                                                BD_FIELD(GamePrefs, PROGRESS_SPEED),
                                                BD_FIELD(GamePrefs, LEVEL_TOP_OFFSET),
                                                BD_FIELD(GamePrefs, LEVEL_BOTTOM_OFFSET),
                                                BD_FIELD(GamePrefs, SHADOW_TYPE),
                                                BD_FIELD(GamePrefs, MOBILE_QLTY_SHADOW),
                                                BD_FIELD(GamePrefs, MOBILE_QLTY_PS_HIGH),
                                                BD_FIELD(GamePrefs, LOWRES_PS_EMIT_FACTOR),
                                                BD_FIELD(GamePrefs, END_LEVEL_COIN_TROW_SPEED),
                                                BD_FIELD(GamePrefs, END_LEVEL_COIN_TROW_STEP),
                                                BD_FIELD(GamePrefs, TIME_BONUS_MAX),
                                                BD_FIELD(GamePrefs, TIME_BONUS_DURATION),
                                                BD_FIELD(GamePrefs, TIME_BOMB_DAMAGE),
                                                BD_FIELD(GamePrefs, CHRIST_BUTTON_FROM),
                                                BD_FIELD(GamePrefs, SHOWSLIDE_TIME),
                                                BD_FIELD(GamePrefs, SHOWSLIDE_SIDE),
                                                BD_FIELD(GamePrefs, SHOWSLIDE_EASE),
                                                BD_FIELD(GamePrefs, CLOSE_BUTTON_SIZE),
                                                BD_FIELD(GamePrefs, STEAM_SCALE_FACTOR),
                                                BD_FIELD(GamePrefs, REFERENCE_DPI),
                                                BD_FIELD(GamePrefs, MUSIC_VOLUME),
                                                BD_FIELD(GamePrefs, SOUND_VOLUME),

                                                BD_FIELD(GamePrefs, DUEL_START_LIFE),
                                                BD_FIELD(GamePrefs, DUEL_UPGRADE_LIFE_STEP),
                                                BD_FIELD(GamePrefs, DUEL_UPGRADE_EXT_LIFE_LEVEL),
                                                BD_FIELD(GamePrefs, DUEL_UPGRADE_EXT_LIFE_STEP),
                                                BD_FIELD(GamePrefs, DUEL_SCORES_GOLD2SILVER),
                                                BD_FIELD(GamePrefs, DUEL_SCORES_SILVER2BRONZE),
                                                BD_FIELD(GamePrefs, DUEL_SCORES_BRONZE2NULL),
                                                BD_FIELD(GamePrefs, DUEL_LIFE_POINT_SCORE),
                                                BD_FIELD(GamePrefs, DUEL_AWARDSCORES_GOLD),
                                                BD_FIELD(GamePrefs, DUEL_AWARDSCORES_SILVER),
                                                BD_FIELD(GamePrefs, DUEL_AWARDSCORES_BRONZE),
                                                BD_FIELD(GamePrefs, MIN_ADD_BALLS_TO_MINUS_STEPS),
                                                BD_FIELD(GamePrefs, FAIL_COUNT_TO_SHOP),
                                                BD_FIELD(GamePrefs, MAX_BONUS_TO_SHOW_SHOP),

                                                BD_FIELD(GamePrefs, NETWORK_WITH_PAUSE),
                                                BD_FIELD(GamePrefs, COUNT_NET_LEVELS),
                                                BD_FIELD(GamePrefs, NET_SCORE_INC),
                                                BD_FIELD(GamePrefs, NET_GAME_VERSION),
                                                BD_FIELD(GamePrefs, NET_STEP_TIMER),
                                                BD_FIELD(GamePrefs, NET_TIMER_BLINK_PERCENT),
                                                BD_FIELD(GamePrefs, FOCUS_TIME),
                                                BD_FIELD(GamePrefs, MAX_BOT_GAME),
                                                BD_FIELD(GamePrefs, SHOW_FRIENDS_WINDOW_PERCENT),
                                                BD_FIELD(GamePrefs, SHOW_FRIENDS_WINDOW_TIME),
                                                BD_FIELD(GamePrefs, URL_VK_LIKE),
                                                BD_FIELD(GamePrefs, URL_FB_LIKE),
                                                BD_FIELD(GamePrefs, URL_MORE_GAMES_GPLAY),

                                                BD_FIELD(GamePrefs, SALE_RANGE1_END),
                                                BD_FIELD(GamePrefs, SALE_RANGE2_START),
                                                BD_FIELD(GamePrefs, LIKE_LEVELS_PERIOD),
                                                BD_FIELD(GamePrefs, FLOAT_DROP_STEP),

                                                BD_FIELD(GamePrefs, BUNDLE_VER),
                                                BD_FIELD(GamePrefs, LB_VERSION),
                                                BD_FIELD(GamePrefs, DISABLE_AUTOUPDATE),
                                                BD_FIELD(GamePrefs, REMOTE_LOGGER),
                                                BD_FIELD(GamePrefs, DRAW_DEBUG),
                                                BD_FIELD(GamePrefs, DEBUG_ADDITIONAL_LOGS),
                                                BD_FIELD(GamePrefs, DEBUG_DISABLE_EDITOR_CURSOR_HIDE),

                                                BD_FIELD(GamePrefs, PROFILE_NAME_MAX_LEN),
                                                BD_FIELD(GamePrefs, PROFILES_COUNT),
                                                BD_FIELD(GamePrefs, DEBUG_DISABLE_TUTORIAL),
                                                BD_FIELD(GamePrefs, SHOTS_BEFORE_RBM_HELP),
                                                BD_FIELD(GamePrefs, PRODUCT_NAME),
                                                BD_FIELD(GamePrefs, VK_APP_ID),
                                                BD_FIELD(GamePrefs, COUNT_FRIEND_MAX),
                                                BD_FIELD(GamePrefs, URL_FOR_WALL_APPLE),
                                                BD_FIELD(GamePrefs, URL_FOR_WALL_GOOGLE),
                                                BD_FIELD(GamePrefs, URL_MORE_GAMES_ITUNES),
                                                BD_FIELD(GamePrefs, DBG_LEVELS_FROM_XML),
                                            });
    return type;
}

} // namespace bd
