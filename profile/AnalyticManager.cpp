/*
 * Passes usage events to an optional sink and supplies the number and text helpers that reports
 * use. Most report operations have empty bodies; only Analytics reaches the sink. AnalyticsTrack
 * is different in kind, as it changes the current profile's shop upgrades.
 */
#include "profile/AnalyticManager.h"

#include "level/PlayStats.h"
#include "profile/Profile.h"

#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace bd {

void AnalyticManager::Init() {}

void AnalyticManager::Analytics(const std::string& eventName, const std::string& eventParams) {
    if (sink) sink(eventName, eventParams);
}

void AnalyticManager::Analytics(const std::string& eventName, const std::string& eventParams,
                                bool /*force*/) {
    Analytics(eventName, eventParams);
}

void AnalyticManager::AppStartAnalitic() {}
void AnalyticManager::TutorialStart() {}
void AnalyticManager::TutorialComplete() {}
void AnalyticManager::Level15Complete() {}
void AnalyticManager::LevelLooseAnalitic(const std::string& /*eventName*/) {}
void AnalyticManager::LevelLoseAnalytics(bool /*replay*/, int /*level*/, int /*duelEnemyLife*/) {}
void AnalyticManager::LevelWinAnalytics(Gui_LevelWin* /*gui*/, bool /*replay*/, int /*failCounter*/) {}
void AnalyticManager::LevelWinHealth(int /*level*/, bool /*replay*/, const std::string& /*textLife*/) {}
void AnalyticManager::LevelLooseHealth(int /*level*/, int /*enemyHealth*/) {}
void AnalyticManager::IapOk(int /*gold*/, bool /*firstBuy*/, const std::string& /*productID*/) {}
void AnalyticManager::UpgrateAnalitick() {}

void AnalyticManager::AnalyticsTrack(SpellType spell) {
    Profile* p = Profile::current.get();
    if (!p) return;
    // A reference into the profile, so the increments below change the profile itself. No upper
    // limit is applied here.
    SpellLevels& u = p->currentShopUpgrades;
    switch (spell) {
    case SpellType::ATTACK:
        ++u.attackLevel;
        break;
    case SpellType::LIFE:
        ++u.lifeLevel;
        break;
    case SpellType::SHIELD:
        ++u.shieldLevel;
        break;
    case SpellType::REFLECTION:
        ++u.reflectLevel;
        break;
    case SpellType::POWERUP:
        ++u.powerupLevel;
        break;
    case SpellType::ULMAHEALTH:
        ++u.ulmaHealthLevel;
        break;
    default:
        break;
    }
}

// Digits are joined across other characters, so "pack2_100" gives 2100. A minus sign is skipped
// like any other character.
int AnalyticManager::ParsePrice(const std::string& productId) {
    long long value = 0;
    for (char c : productId) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps value far below the long long limit, however long the
        // text is.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

int AnalyticManager::GameTimeOf(float playSeconds) {
    const double minutes = static_cast<double>(playSeconds) / 60.0 + 0.5;
    // nearbyint follows the thread's current rounding mode, so the mode is set to nearest for this
    // one call and then restored. For example, 60 seconds give 1.5 and round to 2, while 120
    // seconds give 2.5 and also round to 2.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(minutes);
    std::fesetround(saved);
    return static_cast<int>(rounded);
}

int AnalyticManager::GetGameTime() {
    return PlayStats::instance ? GameTimeOf(PlayStats::instance->playTime) : 0;
}

std::string AnalyticManager::LevelText(int level) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", level);
    return text;
}

std::string AnalyticManager::RoundedGold(int gold) {
    // Below the cap an exact multiple still moves up: 100 gives (2 + 1) * 50 = 150, and 1949 gives
    // 1950.
    if (gold >= 1950) return "2000";
    return std::to_string((gold / 50 + 1) * 50);
}

} // namespace bd
