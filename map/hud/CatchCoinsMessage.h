#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gui/GUIStyle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <string>

namespace bd {

// The pulsing "catch the coins" text across the play field while the coins of a won duel fall; the
// duel switches its object on and off.
class CatchCoinsMessage final : public Component {
    BD_TYPE(CatchCoinsMessage, Component)

public:
    // Takes the skin's "WhiteText" style (keeping the template's font size and alignment), builds the
    // pulse, switches the message off and reads its text.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnGUI() override;

    // --- Set on the template
    GUIStyle style;
    // Only its y and height are used: x and width follow the level's play zone.
    Rect rect{};
    Color color = Color::White();
    float blinkPeriod = 1;
    Ease easyType = Ease::Linear;
    float fromAlpha = 0;
    float shadowOffset = 1;

    // --- Run time
    TweenPtr tw;
    std::string strLabel;
};

} // namespace bd
