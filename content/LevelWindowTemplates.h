#pragma once

namespace bd {

class GameObject;

// The level windows of the map and the level's end, and the level's stars bar, drawn in code:
//   "Gui_LevelInfo"     the duel level's info window (the map's duelInfoPrefab)
//   "Gui_LevelWin"      the win window with its effects and its over-GUI camera
//   "Gui_RecordsPanel"  the per-level records panel both windows make, kept disabled
//   "StarsProgress"     the stars bar of the level HUD
//   "SocialButtons"     the three share buttons (Facebook, Twitter, VK)
//   "LevelWin/FX/..."   the win window's effects: the plain, gold, silver, bronze and health score
//                       rays, the new-star burst, the crystal ray and one flying-star trail per star
class LevelWindowTemplates final {
public:
    LevelWindowTemplates() = delete;

    static constexpr const char* kLevelInfo = "Gui_LevelInfo";
    static constexpr const char* kLevelWin = "Gui_LevelWin";
    static constexpr const char* kRecordsPanel = "Gui_RecordsPanel";
    static constexpr const char* kStarsProgress = "StarsProgress";
    static constexpr const char* kSocialButtons = "SocialButtons";

    // Registers every template; later calls do nothing.
    static void Register();
    // The stars bar in the level's HUD, at the right edge of the play zone.
    static GameObject* AddStarsProgress();
    // Starts drawing the stars bar's pictures on worker threads.
    static void PrefetchStarsProgress();
};

} // namespace bd
