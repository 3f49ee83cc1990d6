/*
 * Sizes and places a label once at start, then draws it over an optional background while showFlag
 * is set. Update flips that flag on a timer, and OnEnable resets the timer, flag and blink count,
 * so a text switched on again starts visible with its full number of blinks.
 */
#include "screens/gui/SceneText.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/time/Time.h"
#include "foundation/ExtensionMethods.h"
#include "level/BaseLevel.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"

namespace bd {

void SceneText::Start() {
    label.Init();
    label.UpdateStyle();
    CalcLabelRects();
}

void SceneText::CalcLabelRects() {
    label.UpdateRectToText();
    if (!needAnchor) return;
    const BaseLevel* level = BaseLevel::instance.get();
    const Rect parent = anchorAtPlayZone && level ? level->guiPlayZoneRect : AspectKeeper::actualNativeRect();
    // label.rect is both input and output: its offset and fitted size go in, the anchored
    // rectangle comes out, so the fitting has to come first.
    label.rect = ExtensionMethods::CalcGUIAnchorRect(parent, anchor, label.rect);
}

void SceneText::OnEnable() {
    curTimer = 0;
    showFlag = true;
    curBlinkCounter = 0;
}

void SceneText::Update() {
    if (blinkPeriod <= 0) return;
    curTimer += Time::unscaledDeltaTime;
    if (curTimer <= blinkPeriod) return;
    // Keeps the remainder so the rhythm does not drift: 0.52 with a period of 0.5 leaves 0.02.
    curTimer -= blinkPeriod;
    showFlag = !showFlag;
    // Counted only when the text reappears: blinkToOff 3 with a period of 0.5 switches off after
    // about 3 seconds.
    if (showFlag && blinkToOff > 0 && ++curBlinkCounter >= blinkToOff) SetEnabled(false);
}

void SceneText::OnGUI() {
    if (!showFlag) return;
    const std::shared_ptr<GUISkin> skin = GUIExtension::GameSkin();
    GUI::skin = skin;
    GUI::matrix = AspectKeeper::guiMatrix;
    if (!foneStyle.empty()) {
        GUI::color = foneColor;
        const Rect r = label.rect;
        GUI::Label({r.x - static_cast<float>(foneExtend.left), r.y - static_cast<float>(foneExtend.top),
                    r.width + static_cast<float>(foneExtend.horizontal()),
                    r.height + static_cast<float>(foneExtend.vertical())},
                   GUIContent(), skin->GetStyle(foneStyle));
        GUI::color = Color::White();
    }
    label.Draw();
}

} // namespace bd
