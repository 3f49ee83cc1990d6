#pragma once

#include "engine/core/Component.h"
#include "foundation/TemplateSet.h"
#include "foundation/VideoModeSupport.h"
#include "level/LEVEL_TYPE.h"

#include <string>

namespace bd {

// Swaps a level scene's screen-mode pieces for the variants of the current screen mode when the
// level is created: the duel panel and the duel ball size (from the mode's template set) and the
// player's and the opponent's launchers (mobile or desktop variant, the player's skin). One per
// level scene; the sets are data assets named by the scene.
class TemplateSetSwitcher final : public Component {
    BD_TYPE(TemplateSetSwitcher, Component)

public:
    TemplateSetSwitcher() = default;

    // The screen mode the scene's pieces were made for; NOT_INIT turns switching off.
    SCREEN_ASPECT_MODE curSceneMode = SCREEN_ASPECT_MODE::NOT_INIT;
    // Template set assets of each screen mode, the desktop store build, the TV build, and one no
    // mode selects.
    std::string hdWide;
    std::string hdQuad;
    std::string mobileWide;
    std::string mobileQuad;
    std::string steam;
    std::string appleTV;
    std::string hdQuadPS4;

    // The scene's launchers, then its template set, for a level of kind `levelType`.
    static void Activate(LEVEL_TYPE levelType);
    // Chooses and applies the set; answers it, or null when none applies.
    const TemplateSet* ActivateTemplates(LEVEL_TYPE levelType);
    // The opponent's launcher on a duel, the player's with the profile's skin, then the launcher
    // manager collects them again.
    static void ReplaceRockets(LEVEL_TYPE levelType);
    // After the launcher shop: the player's launcher with the profile's skin.
    static void ReplaceDuelPlayerRocket();
    // At a network duel's start: both launchers by name, and the duel set going.
    static void ReplaceDuelRockets(const std::string& playerRocket, const std::string& enemyRocket);
    static bool IsMobile();
    // The game manager's screen mode; NOT_INIT before it is known.
    static SCREEN_ASPECT_MODE CalcVideoMode();

    // The six template set assets of the game.
    static constexpr const char* kHdWideSet = "TemplateSets/HdWide";
    static constexpr const char* kHdQuadSet = "TemplateSets/HdQuad";
    static constexpr const char* kMobileWideSet = "TemplateSets/MobileWide";
    static constexpr const char* kMobileQuadSet = "TemplateSets/MobileQuad";
    static constexpr const char* kSteamSet = "TemplateSets/Steam";
    static constexpr const char* kAppleTVSet = "TemplateSets/AppleTV";
    // The scene's pieces made for HD_WIDE, with the game's six sets.
    void UseGameSets();

private:
    // The set asset name chosen for this build and screen; empty for none.
    std::string ChooseSet() const;
};

} // namespace bd
