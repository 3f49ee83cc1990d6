#pragma once

namespace bd {

// The duel's scene templates: the duel panel ("Duel/Gui_DuelPanel") and the same panel under the
// names the template sets give it for each screen mode ("Duel/Gui_DuelPanel_HdWide", ...). The panel
// holds the spell caster and the two sides in "Player Panel" and "Enemy Panel": portrait, life gauge,
// the power-up, reflect and shield plates, and the ball row. The wide panels put the sides in the two
// side strips; the 4:3 panels stack both in the left strip, the opponent above. Also the five flying
// numbers, the turn indicator, the ball colour selector and the social avatar picture of network duels.
class DuelTemplates final {
public:
    DuelTemplates() = delete;

    static constexpr const char* kDuelPanel = "Duel/Gui_DuelPanel";
    static constexpr const char* kAttackNumber = "Duel/Numbers/Attack";
    static constexpr const char* kLifeNumber = "Duel/Numbers/Life";
    static constexpr const char* kShieldNumber = "Duel/Numbers/Shield";
    static constexpr const char* kPowerupNumber = "Duel/Numbers/Powerup";
    static constexpr const char* kReflectionNumber = "Duel/Numbers/Reflection";
    static constexpr const char* kTurnShower = "Duel/TurnShower";
    static constexpr const char* kBallSelector = "Duel/BallSelector";
    static constexpr const char* kSocialAvatarIcon = "SocialAvatarIcon";
    // Text keys of the turn indicator.
    static constexpr const char* kPlayerTurnKey = "DUEL_YOUR_TURN";
    static constexpr const char* kEnemyTurnKey = "DUEL_ENEMY_TURN";
    // The highest level that shows the turn texts.
    static constexpr int kLastTextShowLevel = 10;
    // Width of each side strip of a duel level, GUI units.
    static constexpr float kStripWidth = 240;

    // Registers every template; later calls do nothing.
    static void Register();
};

} // namespace bd
