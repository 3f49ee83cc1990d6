#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/ANCHOR.h"
#include "screens/gui/GuiEvent.h"
#include "screens/gui/GuiExLabel.h"

#include <string>

namespace bd {

// A counter panel drawn in its own drawing pass: an anchored background with a centred text, an icon
// with a number over it, and a plus button; the icon can pulse and shake. The lives-and-money panel
// owns two of them. The plus button acts on release; with clickToFone a press anywhere else on the
// panel acts at once.
class Gui_InfoPlusPanel final : public Component {
    BD_TYPE(Gui_InfoPlusPanel, Component)

public:
    // Recomputes the anchored rectangle; call it again when the layout changes.
    void Init();
    // The click sound and OnButtonClick.
    void OnClick();
    // The icon swells and comes back, on real time; stops the effects running.
    void ShowPulseFX();
    // The icon shakes about its place, on real time; stops the effects running.
    void ShowQuakeFX();
    const Rect& realRect() const { return realRect_; }

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // --- Set on the template or by the owner
    bool clickToFone = false;
    // Greyed, no input.
    bool disabled = false;
    ANCHOR anchor = ANCHOR::LEFT_TOP;
    Rect mainRect{0, 0, 200, 60};
    std::string foneStyle;
    // The icon, relative to the panel; iconNet replaces icon during a network game.
    Rect iconRect{};
    TexturePtr icon;
    TexturePtr iconNet;
    // The number over the icon (the second during a network game).
    GuiExLabel iconLabel;
    GuiExLabel iconLabelNet;
    bool enableIconLabel = true;
    int iconNumber = 0;
    // Animated by the pulse and the quake.
    float iconScale = 1;
    float iconXOffset = 0;
    Rect centerTextRect{};
    std::string centerTextStyle;
    std::string centerText;
    // The plus button is drawn disabled and the panel press is off.
    bool hidePlusButton = false;
    Rect buttonRect{};
    std::string buttonStyle;
    // Gamepad control that presses the plus button.
    std::string joyCtrlName;
    float pulsePeriod = 0.15f;
    float pulseScale = 1.3f;
    Ease pulseEase = Ease::InOutSine;
    int pulseCount = 2;
    LoopType pulseLoopType = LoopType::Yoyo;
    float quakeTime = 0.05f;
    float quakeOffset = 10;
    Ease quakeEase = Ease::Linear;
    int quakeCount = 6;
    LoopType quakeLoopType = LoopType::Yoyo;

    GuiEvent OnButtonClick;

private:
    GUIStyle foneStyle_ = GUIStyle::none();
    GUIStyle centerTextStyle_ = GUIStyle::none();
    GUIStyle buttonStyle_ = GUIStyle::none();
    Rect realRect_{};
};

} // namespace bd
