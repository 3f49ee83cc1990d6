#pragma once

#include "duel/Spell.h"

#include <functional>
#include <string>

namespace bd {

class Gui_LevelWin;

// The one entry for usage reports. No analytics service is attached in this edition: the report
// operations reach only the sink, which is empty in the game. AnalyticsTrack is the one operation with
// an effect of its own. Main thread.
class AnalyticManager final {
public:
    AnalyticManager() = delete;

    // Receives every reported event with its parameter text; empty in the game.
    using Sink = std::function<void(const std::string& eventName, const std::string& eventParams)>;
    static inline Sink sink;

    static void Init();
    static void Analytics(const std::string& eventName, const std::string& eventParams);
    static void Analytics(const std::string& eventName, const std::string& eventParams, bool force);
    static void AppStartAnalitic();
    static void TutorialStart();
    static void TutorialComplete();
    static void Level15Complete();
    static void LevelLooseAnalitic(const std::string& eventName);
    static void LevelLoseAnalytics(bool replay, int level, int duelEnemyLife);
    static void LevelWinAnalytics(Gui_LevelWin* gui, bool replay, int failCounter);
    static void LevelWinHealth(int level, bool replay, const std::string& textLife);
    static void LevelLooseHealth(int level, int enemyHealth);
    static void IapOk(int gold, bool firstBuy, const std::string& productID);
    static void UpgrateAnalitick();

    // Raises the current profile's bought level of the six upgradable spells by one; any other value
    // changes nothing.
    static void AnalyticsTrack(SpellType spell);
    // The decimal digits of `productId` read as one integer; 0 without digits, the largest int when
    // they do not fit.
    static int ParsePrice(const std::string& productId);
    // The running level's play time in minutes plus one half, rounded half to even; 0 between levels.
    static int GetGameTime();
    // The same rule on a play time in seconds.
    static int GameTimeOf(float playSeconds);
    static int Round(int number) { return number; }

    // Reporting helpers shared by the game's rules.
    // The level number with at least two digits ("07").
    static std::string LevelText(int level);
    // The gold held as the reports give it: the next multiple of 50 above it, "2000" from 1950 on.
    static std::string RoundedGold(int gold);
};

} // namespace bd
