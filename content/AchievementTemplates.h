#pragma once

namespace bd {

class GameObject;

// The achievements' templates: the manager "AchivementManager" with the authored achievements and
// store key of the data asset "achievements/AchivementManager", the plate "AchieveWindow", the pop-up
// queue "NewAchieveShower", the windows "Gui_AchievesTable" and "Gui_AchievesList", and the coin
// effects "FX/AchieveCoinRay", "FX/AchieveCoin" and "FX/AchieveCoinEnd".
class AchievementTemplates final {
public:
    AchievementTemplates() = delete;

    static constexpr const char* kManagerData = "achievements/AchivementManager";
    static constexpr const char* kPlate = "AchieveWindow";
    static constexpr const char* kShower = "NewAchieveShower";
    static constexpr const char* kTable = "Gui_AchievesTable";
    static constexpr const char* kList = "Gui_AchievesList";
    static constexpr const char* kCoinRay = "FX/AchieveCoinRay";
    static constexpr const char* kCoin = "FX/AchieveCoin";
    static constexpr const char* kCoinEnd = "FX/AchieveCoinEnd";

    // Registers every template but the manager's; later calls do nothing.
    static void Register();
    // The manager's object; without its data asset the manager has no achievements.
    static GameObject* BuildManager(const char* name);
};

} // namespace bd
