/*
 * Draws a counter panel and turns button, pad and background presses into OnClick, which plays the
 * sound and raises OnButtonClick. Start resolves the styles and the anchored rectangle that OnGUI
 * and Update share. The effects tween iconScale or iconXOffset, which the next drawing pass reads,
 * and starting one effect ends the other.
 */
#include "screens/gui/Gui_InfoPlusPanel.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"

#include <string>

namespace bd {

void Gui_InfoPlusPanel::Start() {
    const std::shared_ptr<GUISkin> skin = GUIExtension::GameSkin();
    // An empty name asks for no style at all.
    auto style = [&skin](const std::string& name) {
        return name.empty() ? GUIStyle::none() : skin->GetStyle(name);
    };
    foneStyle_ = style(foneStyle);
    centerTextStyle_ = style(centerTextStyle);
    buttonStyle_ = style(buttonStyle);
    iconLabel.InitUpdate();
    iconLabelNet.InitUpdate();
    Init();
}

void Gui_InfoPlusPanel::OnDestroy() {
    // The tweens' getters and setters capture this, so they must not outlive the component.
    Tweens::Kill(this);
}

void Gui_InfoPlusPanel::Init() {
    realRect_ = AspectKeeper::CalcActualAnchorRect(anchor, mainRect);
}

void Gui_InfoPlusPanel::OnClick() {
    SoundButton::BtnSnd(true);
    OnButtonClick.Raise();
}

void Gui_InfoPlusPanel::OnGUI() {
    GUI::skin = GUIExtension::GameSkin();
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::depth = guiDepth;
    GUI::enabled = !disabled;
    // Greyed; the alpha factor 2 makes up for the half alpha of disabled controls.
    GUI::color = disabled ? Color{0.7f, 0.7f, 0.7f, 2} : Color::White();
    GUI::BeginGroup(realRect_, {}, foneStyle_);
    GUI::Label(centerTextRect, GUIContent(centerText), centerTextStyle_);
    if (hidePlusButton) GUI::enabled = false;
    const bool clicked = GUI::Button(buttonRect, {}, buttonStyle_);
    if (clicked || (!joyCtrlName.empty() && JoyManager::IsPressed(joyCtrlName))) OnClick();
    GUI::EndGroup();
    GUI::enabled = true;

    // The group has ended, so the icon and its number must add the panel's position themselves.
    Vec2 offset = realRect_.position();
    // The tween runs from 0 to quakeOffset, so half is taken off to centre the shake: with 10 the
    // icon swings between about -5 and +5. At exactly 0 the shift is skipped and the icon rests in
    // place.
    if (iconXOffset != 0) offset.x += iconXOffset - quakeOffset * 0.5f;
    Rect r = ExtensionMethods::Offset(iconRect, offset);
    if (iconScale != 1) r = ExtensionMethods::ScaleFromCenter(r, iconScale);
    const TexturePtr& texture = GameManager::netGame ? iconNet : icon;
    if (texture) GUI::DrawTexture(r, texture);
    if (enableIconLabel) {
        GuiExLabel& label = GameManager::netGame ? iconLabelNet : iconLabel;
        label.text = std::to_string(iconNumber);
        label.Draw(offset.x, offset.y);
    }
}

void Gui_InfoPlusPanel::Update() {
    if (disabled || !clickToFone || hidePlusButton || !Input::GetMouseButtonDown(0)) return;
    const Vec3 mouse = AspectKeeper::ScreenToGameGUI(Input::mousePosition());
    const Vec2 p{mouse.x, mouse.y};
    // A press on the plus button is left to GUI::Button in OnGUI; taking it here too would raise
    // the event twice for one click.
    const Rect button = ExtensionMethods::Offset(buttonRect, realRect_.position());
    if (realRect_.Contains(p) && !button.Contains(p)) OnClick();
}

void Gui_InfoPlusPanel::ShowPulseFX() {
    Tweens::Kill(this);
    // A killed tween leaves its value midway, so both values are reset before the new tween reads
    // its start.
    iconScale = 1;
    iconXOffset = 0;
    Tweens::To<float>(
        TweenTarget(this), [this] { return iconScale; }, [this](const float& v) { iconScale = v; },
        pulseScale, pulsePeriod)
        ->SetEase(pulseEase)
        .SetLoops(pulseCount, pulseLoopType)
        .SetRealTime();
}

void Gui_InfoPlusPanel::ShowQuakeFX() {
    Tweens::Kill(this);
    iconScale = 1;
    iconXOffset = 0;
    // With the defaults, six Yoyo loops of 0.05 s take 0.3 s and, being even in number, end on
    // offset 0.
    Tweens::To<float>(
        TweenTarget(this), [this] { return iconXOffset; }, [this](const float& v) { iconXOffset = v; },
        quakeOffset, quakeTime)
        ->SetEase(quakeEase)
        .SetLoops(quakeCount, quakeLoopType)
        .SetRealTime();
}

} // namespace bd
