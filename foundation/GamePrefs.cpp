#include "foundation/GamePrefs.h"

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "road/Ball.h"
#include "road/BallInfo.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

namespace bd {

namespace {

Ref<GamePrefs>& Held() {
    static Ref<GamePrefs> held;
    return held;
}

float ReadFloat(const pugi::xml_node& root, const char* name, float def) {
    pugi::xml_node n = root.child(name);
    return n ? n.text().as_float(def) : def;
}
int ReadInt(const pugi::xml_node& root, const char* name, int def) {
    pugi::xml_node n = root.child(name);
    return n ? n.text().as_int(def) : def;
}
bool ReadBool(const pugi::xml_node& root, const char* name, bool def) {
    pugi::xml_node n = root.child(name);
    return n ? n.text().as_bool(def) : def;
}

} // namespace

GamePrefs::GamePrefs() = default;
GamePrefs::~GamePrefs() = default;

GamePrefs* GamePrefs::instance() {
    Ref<GamePrefs>& held = Held();
    if (!held) {
        GamePrefs* loaded = Resources::LoadAsset<GamePrefs>("GamePrefs");
        if (!loaded) throw std::runtime_error("GamePrefs not found! Use KobKob/Game/Create GamePrefs");
        held = loaded;
    }
    return held.get();
}

BallInfo* GamePrefs::GetBall(BALL_TYPE type) const {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(BALLS.size())) return nullptr;
    return BALLS[static_cast<size_t>(i)].get();
}

void GamePrefs::Read(const pugi::xml_node& root) {
    std::vector<std::shared_ptr<BallInfo>> balls;
    for (pugi::xml_node b : root.child("BALLS").children("BallInfo")) {
        auto info = std::make_shared<BallInfo>();
        info->Read(b);
        balls.push_back(std::move(info));
    }
    REFERENCE_BALL_DIAMETER = ReadFloat(root, "REFERENCE_BALL_DIAMETER", REFERENCE_BALL_DIAMETER);
    FIRE_BALL_SPEED = ReadFloat(root, "FIRE_BALL_SPEED", FIRE_BALL_SPEED);
    COLLAPSE_COMBO_TIMEOUT = ReadFloat(root, "COLLAPSE_COMBO_TIMEOUT", COLLAPSE_COMBO_TIMEOUT);
    if (pugi::xml_node bp = root.child("BONUS_PARAMS")) {
        BONUS_PARAMS.SLOWDOWN_FACTOR = ReadFloat(bp, "SLOWDOWN_FACTOR", BONUS_PARAMS.SLOWDOWN_FACTOR);
        BONUS_PARAMS.SLOWDOWN_TIME = ReadFloat(bp, "SLOWDOWN_TIME", BONUS_PARAMS.SLOWDOWN_TIME);
        BONUS_PARAMS.ROLLBACK_TIME = ReadFloat(bp, "ROLLBACK_TIME", BONUS_PARAMS.ROLLBACK_TIME);
        BONUS_PARAMS.ROLLBACK_SPEED = ReadFloat(bp, "ROLLBACK_SPEED", BONUS_PARAMS.ROLLBACK_SPEED);
        BONUS_PARAMS.FIREFROMHOLE_SPEED = ReadFloat(bp, "FIREFROMHOLE_SPEED", BONUS_PARAMS.FIREFROMHOLE_SPEED);
        BONUS_PARAMS.FIREFROMHOLE_BALLS = ReadFloat(bp, "FIREFROMHOLE_BALLS", BONUS_PARAMS.FIREFROMHOLE_BALLS);
    }
    if (pugi::xml_node tr = root.child("THROW_RANGE")) {
        THROW_RANGE.x = tr.attribute("x").as_float(THROW_RANGE.x);
        THROW_RANGE.y = tr.attribute("y").as_float(THROW_RANGE.y);
    }
    const int shadow = ReadInt(root, "SHADOW_TYPE", static_cast<int>(SHADOW_TYPE));
    if (shadow != 0 && shadow != 1) throw std::runtime_error("Bad SHADOW_TYPE: " + std::to_string(shadow));
    SHADOW_TYPE = static_cast<BALL_SHADOW_TYPE>(shadow);
    MOBILE_QLTY_SHADOW = ReadBool(root, "MOBILE_QLTY_SHADOW", MOBILE_QLTY_SHADOW);
    TIME_BONUS_MAX = ReadInt(root, "TIME_BONUS_MAX", TIME_BONUS_MAX);
    TIME_BONUS_DURATION = ReadInt(root, "TIME_BONUS_DURATION", TIME_BONUS_DURATION);
    TIME_BOMB_DAMAGE = ReadInt(root, "TIME_BOMB_DAMAGE", TIME_BOMB_DAMAGE);
    CLOSE_BUTTON_SIZE = ReadInt(root, "CLOSE_BUTTON_SIZE", CLOSE_BUTTON_SIZE);
    BALLS = std::move(balls);
}

} // namespace bd
