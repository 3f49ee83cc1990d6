#pragma once

#include "engine/core/Math.h"

namespace bd {

class GameObject;

// The launcher templates of the play field:
//   "Duel Player Rocket"         the player's sliding launcher on the desktop (mouse and keys)
//   "Duel Player Rocket Mobile"  the same for touch screens
//   "Duel Player Rocket Candles" the candles level's desktop launcher with a fixed colour list
//   "Player Rotate Rocket"       the player's turning launcher (aim by dragging, fire by a tap)
//   "Duel Enemy Rocket"          the duel opponent's sliding launcher above the field, firing down
//   "Duel Enemy Rocket Mobile"   the same on touch screens
//   "Launchers/Pointer"          the aim pointer with "PrimaryPart", "SecondaryPart" and "InsertMarker"
//   "RocketManager"              the level's launcher register
//   "BallKillArea"               bands around the field that remove the balls crossing them: thrown
//                                balls and coins falling below the field, shots that missed
// A launcher holds its balls in "ActiveBall" and "SecondBall", animates its "Body", catches thrown
// balls with its "Catcher" and flashes "SwapFX" after a swap; "GlowAimRay" runs up to the pointer.
class LauncherTemplates final {
public:
    LauncherTemplates() = delete;

    static constexpr const char* kPlayerRocket = "Duel Player Rocket";
    static constexpr const char* kPlayerRocketMobile = "Duel Player Rocket Mobile";
    // The candles level's desktop launcher, with its fixed colour list.
    static constexpr const char* kPlayerRocketCandles = "Duel Player Rocket Candles";
    static constexpr const char* kPlayerRotateRocket = "Player Rotate Rocket";
    static constexpr const char* kEnemyRocket = "Duel Enemy Rocket";
    static constexpr const char* kEnemyRocketMobile = "Duel Enemy Rocket Mobile";
    static constexpr const char* kPointer = "Launchers/Pointer";
    static constexpr const char* kRocketManager = "RocketManager";
    static constexpr const char* kBallKillArea = "BallKillArea";

    // Where the player's launcher stands on the reference field, and how close a tap must be.
    static constexpr float kLauncherY = -4.3f;
    // Where the duel opponent's launcher stands, mirrored above the field.
    static constexpr float kEnemyLauncherY = 4.3f;
    // The launcher-relative tap zone: the whole field width, from below the launcher up past the
    // line above which no gesture starts.
    static constexpr Rect kTapZone{-12, -1.5f, 24, 9};
    // A turning launcher stands inside the field: taps count all around it.
    static constexpr Rect kRotateTapZone{-12, -9, 24, 18};
    // The field the kill area surrounds (reference camera, widest screen), the gap between field
    // and bands, the bands' thickness and the length of the bands above and below.
    static constexpr Rect kField{-9, -5, 18, 10};
    static constexpr float kKillMargin = 2;
    static constexpr float kKillBand = 3;
    static constexpr float kKillWidth = 80;

    // Registers every template; later calls do nothing. Uses the art when it is ready.
    static void Register();
    // The line above which no gesture starts: two units below the top of the main camera's view
    // (of the reference view without a camera), leaving the top bar to the level's buttons.
    static float DragZoneOffset();
};

} // namespace bd
