#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class GUISkin;
class Gui_WindowBase2;
class Renderer;

// Which pad buttons the gamepad legend shows, and the text key of each.
struct ChangeStateClass {
    bool Xbutton = false;
    bool Obutton = false;
    bool Sqbutton = false;
    bool Trbutton = false;
    bool R1button = false;
    bool R2button = false;
    bool RAbutton = false;
    bool L1button = false;
    bool L2button = false;
    bool LAbutton = false;
    bool Optionsbutton = false;
    std::string XLabelID = "LEGEND_SELECT";
    std::string OLabelID = "LEGEND_BACK";
    std::string SqLabelID = "LEGEND_UPGRADES";
    std::string TrLabelID;
    std::string R1LabelID = "LEGEND_ZOOM_IN";
    std::string R2LabelID;
    std::string RALabelID = "LEGEND_MOVE_MAP";
    std::string L1LabelID = "LEGEND_ZOOM_OUT";
    std::string L2LabelID;
    std::string LALabelID = "LEGEND_SELECT_LEVEL";
    std::string OptionsLabelID = "LEGEND_OPTIONS";
};

// The gamepad legend in the bottom right corner: one row per pad button that does something on the
// screen, its picture and its text. Drawn while a window is up or the main menu, the level choice or
// the options are current.
class Gui_Legends final : public Component {
    BD_TYPE(Gui_Legends, Component)

public:
    // Whether the legend is drawn.
    static inline bool show = true;

    void Awake() override;
    void Start() override;
    void OnGUI() override;

    // Shows the buttons `csc` switches on, with its texts, and keeps it as currentCSC.
    void ChangeState(const ChangeStateClass& csc);
    // A record of the flags and label keys the panel has now, kept as currentCSC.
    void CreateCSC();
    // Every row's label and icon at the panel's place, from the X row's rectangles.
    void initButtons();

    bool XButoonDraw = true;
    bool OButoonDraw = true;
    bool SqButoonDraw = true;
    bool TrButoonDraw = true;
    bool R1ButoonDraw = true;
    bool R2ButoonDraw = true;
    bool RAButoonDraw = true;
    bool L1ButoonDraw = true;
    bool L2ButoonDraw = true;
    bool LAButoonDraw = true;
    bool OptionsButoonDraw = true;
    GuiExLabel labelXbutton, labelObutton, labelSqbutton, labelTrbutton, labelR1button, labelR2button,
        labelRAbutton, labelL1button, labelL2button, labelLAbutton, labelOptionsbutton;
    GuiIcon iconXbutton, iconObutton, iconSqbutton, iconTrbutton, iconR1button, iconR2button, iconRAbutton,
        iconL1button, iconL2button, iconLAbutton, iconOptionsbutton;

    // The GUI style of the panel's background; empty for none.
    std::string LegendStyle;
    GUIStyle style;
    std::shared_ptr<GUISkin> skin;
    // The panel on the reference canvas; its height follows the rows.
    Rect LegendRect{0, 0, 250, 0};
    int32_t GUIdepth = -199;
    ChangeStateClass currentCSC;
    Rect StartTempRectLabel{};
    Rect StartTempRectIcon{};
    // The panel on screen.
    Rect currentRectFromResolution{};
    // The windows found in the last drawing pass.
    std::vector<Gui_WindowBase2*> tempWinBase;

private:
    struct Row {
        bool* draw;
        GuiExLabel* label;
        GuiIcon* icon;
    };
    // In drawing order; R2 and L2 are never drawn.
    std::vector<Row> DrawnRows();
    bool hasStyle_ = false;
};

// Makes a cursor pulse: its scale and its alpha go to the targets and back without end, in real
// time, while the component is enabled.
class CursorAnimator final : public Component {
    BD_TYPE(CursorAnimator, Component)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float targetScale = 1.2f;
    float targetAlpha = 0.5f;
    float time = 1;
    Ease easeType = Ease::Linear;
    TweenPtr scaleTween;
    TweenPtr alphaTween;
};

// Fades the colour of the object's material to targetColor at its first step.
class FadeAlpha final : public Component {
    BD_TYPE(FadeAlpha, Component)

public:
    void Start() override;

    std::string colorName = "color";
    Color targetColor{0, 0, 0, 0};
    float fadeTime = 1;
    Ease easeType = Ease::Linear;
    bool destroyAtEnd = false;
    bool timeScaleIndependent = true;
};

// Gives a pad icon its gamepad picture.
class GSjoyIcon final : public Component {
    BD_TYPE(GSjoyIcon, Component)

public:
    void Start() override;

    MaterialPtr gamepad;
    Ref<Renderer> selfRender;
};

} // namespace bd
