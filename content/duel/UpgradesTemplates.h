#pragma once

namespace bd {

// The duel's spell windows: "Gui_GetUpgrades" (the upgrades window with one help tooltip per row),
// "Gui_EnemyStatsPanel" (the opponent beside it), "Gui_StartDuelInfo" (the duel start information that
// the duel levels name), and the effects "FX/FX_UpgradeLevelUp" and "FX/FX_UpgradeAddLife".
class UpgradesTemplates final {
public:
    UpgradesTemplates() = delete;

    static constexpr const char* kGetUpgrades = "Gui_GetUpgrades";
    static constexpr const char* kEnemyStatsPanel = "Gui_EnemyStatsPanel";
    static constexpr const char* kStartDuelInfo = "Gui_StartDuelInfo";
    static constexpr const char* kLevelUpFx = "FX/FX_UpgradeLevelUp";
    static constexpr const char* kAddLifeFx = "FX/FX_UpgradeAddLife";

    // Registers the templates that are not registered yet.
    static void Register();
};

} // namespace bd
