#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gui/GUIStyle.h"
#include "foundation/ANCHOR.h"
#include "screens/gui/GuiExLabel.h"

#include <string>

namespace bd {

// A text drawn in its own drawing pass, anchored on the screen or in the level's play zone, over an
// optional tinted background; it can blink on real time and switch itself off after some blinks.
class SceneText final : public Component {
    BD_TYPE(SceneText, Component)

public:
    // Sizes the label to its text and anchors it.
    void CalcLabelRects();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

    GuiExLabel label;
    bool needAnchor = true;
    ANCHOR anchor = ANCHOR::CENTER;
    bool anchorAtPlayZone = false;
    // Skin style of the background; empty for none.
    std::string foneStyle;
    RectOffset foneExtend{};
    Color foneColor = Color::White();
    // Seconds between switching off and on; 0 does not blink.
    float blinkPeriod = 0;
    // Blinks after which the text switches itself off; 0 blinks for ever.
    int blinkToOff = 0;

    float curTimer = 0;
    bool showFlag = true;
    int curBlinkCounter = 0;
};

} // namespace bd
