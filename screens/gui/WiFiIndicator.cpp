/*
 * Places the icon once in Start and blinks its two waves by fading their colour to transparent
 * white and back. Both tweens have the component as their target, which is how OnDestroy finds
 * them.
 */
#include "screens/gui/WiFiIndicator.h"

#include "engine/gui/GUI.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"

namespace bd {

TweenPtr WiFiIndicator::Blink(GuiIcon& icon) {
    // The tween's lambdas keep this address, so the tween must not outlive the component that
    // holds the icon.
    GuiIcon* i = &icon;
    TweenPtr t = Tweens::ColorTo(
        TweenTarget(this), [i] { return i->color; }, [i](const Color& c) { i->color = c; }, Color{1, 1, 1, 0},
        period);
    t->SetEase(easeType).SetLoops(-1, loopType);
    return t;
}

void WiFiIndicator::Start() {
    AspectKeeper::AdjustCameraAspect();
    pos = ExtensionMethods::CalcGUIAnchorRect(AspectKeeper::actualNativeRect(), anchor, fone.rect).position();
    tween1_ = Blink(icon1);
    // With period 1 and offset 0.5 the first wave is half a fade ahead.
    tween1_->GoTo(periodOffset, true);
    tween2_ = Blink(icon2);
    if (!isActiveAndEnabled()) OnDisable();
}

void WiFiIndicator::OnEnable() {
    // Null until Start has created the tweens.
    if (tween1_) tween1_->Play();
    if (tween2_) tween2_->Play();
}

void WiFiIndicator::OnDisable() {
    if (tween1_) tween1_->Pause();
    if (tween2_) tween2_->Pause();
}

void WiFiIndicator::OnDestroy() {
    Tweens::Kill(this);
}

void WiFiIndicator::OnGUI() {
    GUI::skin = GUIExtension::GameSkin();
    GUI::matrix = AspectKeeper::guiMatrix;
    fone.Draw(pos.x, pos.y);
    icon1.Draw(pos.x, pos.y);
    icon2.Draw(pos.x, pos.y);
}

} // namespace bd
