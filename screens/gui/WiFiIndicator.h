#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/ANCHOR.h"
#include "screens/gui/GuiIcon.h"

namespace bd {

// A connection-wait icon anchored on the screen: a background and two waves blinking out of phase on
// endless tweens, which play while the component is enabled and pause while it is not.
class WiFiIndicator final : public Component {
    BD_TYPE(WiFiIndicator, Component)

public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnGUI() override;

    ANCHOR anchor = ANCHOR::CENTER;
    GuiIcon fone;
    GuiIcon icon1;
    GuiIcon icon2;
    Ease easeType = Ease::InOutSine;
    float period = 1;
    // How far ahead the first wave starts.
    float periodOffset = 0.5f;
    LoopType loopType = LoopType::Yoyo;

    Vec2 pos{};

private:
    TweenPtr Blink(GuiIcon& icon);
    TweenPtr tween1_;
    TweenPtr tween2_;
};

} // namespace bd
