/*
 * Draws the gamepad legend panel and holds three small visual helpers for cursors, fading
 * materials and pad icons. Other code sets the legend's flags and text keys through ChangeState,
 * and OnGUI reads them on its next pass. OnGUI also measures the panel from the rows it has just
 * drawn and stores the result, so each pass draws with the rectangle worked out by an earlier one.
 * The helpers share nothing with the legend; two of them hand their work to tweens that run on
 * after the starting method returns.
 */
#include "foundation/Gui_Legends.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/states/States.h"

namespace bd {

namespace {

// Vertical distance between two rows, and the panel's height beyond its rows.
constexpr float kRowStep = 50;
// Three drawn rows give a panel height of 3 x 50 + 40 = 190.
constexpr float kPanelMargin = 40;

} // namespace

// The rows hold pointers to this component's own members, so flag and label changes show without
// rebuilding anything, but a row must not outlive the component. The order of the list is the
// order down the panel.
std::vector<Gui_Legends::Row> Gui_Legends::DrawnRows() {
    return {{&XButoonDraw, &labelXbutton, &iconXbutton},
            {&OButoonDraw, &labelObutton, &iconObutton},
            {&SqButoonDraw, &labelSqbutton, &iconSqbutton},
            {&TrButoonDraw, &labelTrbutton, &iconTrbutton},
            {&LAButoonDraw, &labelLAbutton, &iconLAbutton},
            {&RAButoonDraw, &labelRAbutton, &iconRAbutton},
            {&R1ButoonDraw, &labelR1button, &iconR1button},
            {&L1ButoonDraw, &labelL1button, &iconL1button},
            {&OptionsButoonDraw, &labelOptionsbutton, &iconOptionsbutton}};
}

// The snapshot is taken first, so currentCSC describes the panel's own settings before any
// ChangeState. The background style is copied only when the skin has one named LegendStyle;
// otherwise hasStyle_ stays false and the rows are drawn without a background.
void Gui_Legends::Awake() {
    CreateCSC();
    skin = GUIExtension::GameSkin();
    if (skin && !LegendStyle.empty()) {
        if (GUIStyle* s = skin->FindStyle(LegendStyle)) {
            style = *s;
            hasStyle_ = true;
        }
    }
}

// The X row's rectangles must be saved before initButtons runs, because it overwrites the
// rectangles of all rows, the X row included. Saving them later would add the panel's position to
// them a second time.
void Gui_Legends::Start() {
    StartTempRectLabel = labelXbutton.rect;
    StartTempRectIcon = iconXbutton.rect;
    initButtons();
    for (GuiExLabel* l :
         {&labelXbutton, &labelObutton, &labelSqbutton, &labelTrbutton, &labelR1button, &labelR2button,
          &labelRAbutton, &labelL1button, &labelL2button, &labelLAbutton, &labelOptionsbutton})
        l->Init();
}

// The saved rectangles are offsets from the panel's corner: with the panel at (1000, 500) and a
// label saved at (60, 20), the labels land at (1060, 520). All rows get the same place; OnGUI
// spreads them by the offset it passes to Draw.
void Gui_Legends::initButtons() {
    Vec2 at{currentRectFromResolution.x, currentRectFromResolution.y};
    Rect label{at.x + StartTempRectLabel.x, at.y + StartTempRectLabel.y, StartTempRectLabel.width,
               StartTempRectLabel.height};
    Rect icon{at.x + StartTempRectIcon.x, at.y + StartTempRectIcon.y, StartTempRectIcon.width,
              StartTempRectIcon.height};
    for (GuiExLabel* l :
         {&labelXbutton, &labelObutton, &labelSqbutton, &labelTrbutton, &labelR1button, &labelR2button,
          &labelRAbutton, &labelL1button, &labelL2button, &labelLAbutton, &labelOptionsbutton})
        l->rect = label;
    for (GuiIcon* i : {&iconXbutton, &iconObutton, &iconSqbutton, &iconTrbutton, &iconR1button, &iconR2button,
                       &iconRAbutton, &iconL1button, &iconL2button, &iconLAbutton, &iconOptionsbutton})
        i->rect = icon;
}

void Gui_Legends::OnGUI() {
    GUI::matrix = AspectKeeper::guiMatrix;
    tempWinBase.clear();
    for (Gui_WindowBase2* w : World::FindObjectsOfType<Gui_WindowBase2>())
        if (w->gameObject()->activeInHierarchy() && w->enabled()) tempWinBase.push_back(w);
    // With no state on the root, current is null and matches none of the screens below, so only an
    // open window can bring up the legend.
    const BaseState* current = States::root.IsEmpty() ? nullptr : States::root.cur_state();
    show = !tempWinBase.empty() || current == &States::main_menu || current == &States::select_level ||
           current == &States::options;
    if (!show) return;
    GUI::depth = GUIdepth;
    if (hasStyle_) GUI::Label(currentRectFromResolution, GUIContent(), style);
    float offset = 0;
    for (const Row& row : DrawnRows()) {
        // A switched-off row leaves offset alone, so the rows after it move up and no gap remains.
        if (!*row.draw) continue;
        row.label->Draw(0, offset);
        row.icon->Draw(0, offset);
        offset += kRowStep;
    }
    // Works on a copy, so LegendRect keeps its configured size. The new height depends on the rows
    // just drawn, which is why the placement comes last and takes effect on the next pass.
    Rect panel = LegendRect;
    panel.height = offset + kPanelMargin;
    currentRectFromResolution = AspectKeeper::CalcActualAnchorRect(ANCHOR::RIGHT_BOTTOM, panel);
    initButtons();
}

// Each flag and key is copied into the live members first; the labels are initialised again only
// after their new keys are in place.
void Gui_Legends::ChangeState(const ChangeStateClass& csc) {
    XButoonDraw = csc.Xbutton;
    OButoonDraw = csc.Obutton;
    SqButoonDraw = csc.Sqbutton;
    TrButoonDraw = csc.Trbutton;
    R1ButoonDraw = csc.R1button;
    R2ButoonDraw = csc.R2button;
    RAButoonDraw = csc.RAbutton;
    L1ButoonDraw = csc.L1button;
    L2ButoonDraw = csc.L2button;
    LAButoonDraw = csc.LAbutton;
    OptionsButoonDraw = csc.Optionsbutton;
    labelXbutton.locID = csc.XLabelID;
    labelObutton.locID = csc.OLabelID;
    labelSqbutton.locID = csc.SqLabelID;
    labelTrbutton.locID = csc.TrLabelID;
    labelR1button.locID = csc.R1LabelID;
    labelR2button.locID = csc.R2LabelID;
    labelRAbutton.locID = csc.RALabelID;
    labelL1button.locID = csc.L1LabelID;
    labelL2button.locID = csc.L2LabelID;
    labelLAbutton.locID = csc.LALabelID;
    labelOptionsbutton.locID = csc.OptionsLabelID;
    for (GuiExLabel* l :
         {&labelXbutton, &labelObutton, &labelSqbutton, &labelTrbutton, &labelR1button, &labelR2button,
          &labelRAbutton, &labelL1button, &labelL2button, &labelLAbutton, &labelOptionsbutton})
        l->Init();
    currentCSC = csc;
}

// The mirror image of ChangeState: a button added to the record needs a line in both, or its
// setting is lost in one direction.
void Gui_Legends::CreateCSC() {
    ChangeStateClass csc;
    csc.Xbutton = XButoonDraw;
    csc.Obutton = OButoonDraw;
    csc.Sqbutton = SqButoonDraw;
    csc.Trbutton = TrButoonDraw;
    csc.R1button = R1ButoonDraw;
    csc.R2button = R2ButoonDraw;
    csc.RAbutton = RAButoonDraw;
    csc.L1button = L1ButoonDraw;
    csc.L2button = L2ButoonDraw;
    csc.LAbutton = LAButoonDraw;
    csc.Optionsbutton = OptionsButoonDraw;
    csc.XLabelID = labelXbutton.locID;
    csc.OLabelID = labelObutton.locID;
    csc.SqLabelID = labelSqbutton.locID;
    csc.TrLabelID = labelTrbutton.locID;
    csc.R1LabelID = labelR1button.locID;
    csc.R2LabelID = labelR2button.locID;
    csc.RALabelID = labelRAbutton.locID;
    csc.L1LabelID = labelL1button.locID;
    csc.L2LabelID = labelL2button.locID;
    csc.LALabelID = labelLAbutton.locID;
    csc.OptionsLabelID = labelOptionsbutton.locID;
    currentCSC = csc;
}

// Both tweens are built once and paused at once, leaving OnEnable and OnDisable to run and hold
// them. An object without a Sprite pulses in scale only, and alphaTween stays null.
void CursorAnimator::Awake() {
    Transform& t = transform();
    Vec3 scale{targetScale, targetScale, targetScale};
    scaleTween = Tweens::ScaleTo(t, scale, time);
    scaleTween->SetEase(easeType).SetLoops(-1, LoopType::Yoyo).SetRealTime();
    scaleTween->Pause();
    if (Sprite* sprite = GetComponent<Sprite>()) {
        // The callbacks hold a Ref rather than the raw pointer, so a step taken after the sprite
        // is gone reads white and writes nothing.
        Ref<Sprite> ref(sprite);
        alphaTween = Tweens::AlphaTo(
            TweenTarget(sprite), [ref] { return ref ? ref->color : Color::White(); },
            [ref](const Color& c) {
                if (ref) ref->color = c;
            },
            targetAlpha, time);
        alphaTween->SetEase(easeType).SetLoops(-1, LoopType::Yoyo).SetRealTime();
        alphaTween->Pause();
    }
}

void CursorAnimator::OnEnable() {
    if (scaleTween) scaleTween->Play();
    if (alphaTween) alphaTween->Play();
}

void CursorAnimator::OnDisable() {
    if (scaleTween) scaleTween->Pause();
    if (alphaTween) alphaTween->Pause();
}

// Tweens with endless loops never complete by themselves, so they have to be killed along with the
// component.
void CursorAnimator::OnDestroy() {
    if (scaleTween) scaleTween->Kill();
    if (alphaTween) alphaTween->Kill();
}

// Without a renderer or a material there is no tween, and then destroyAtEnd has no effect either.
void FadeAlpha::Start() {
    Renderer* r = GetComponent<Renderer>();
    if (!r) return;
    MaterialPtr m = r->material();
    if (!m) return;
    // The callbacks capture copies of the name and the material pointer, so changing colorName
    // later does not redirect a running fade.
    std::string name = colorName;
    TweenPtr tween = Tweens::ColorTo(
        TweenTarget(m.get(), this), [m, name] { return m->GetColor(name); },
        [m, name](const Color& c) { m->SetColor(name, c); }, targetColor, fadeTime);
    tween->SetEase(easeType).SetRealTime(timeScaleIndependent);
    if (destroyAtEnd) {
        Ref<GameObject> self(gameObject());
        tween->OnComplete([self] {
            if (self) World::Destroy(self.get());
        });
    }
}

// A renderer assigned beforehand wins over the object's own, and without a gamepad material the
// present picture stays.
void GSjoyIcon::Start() {
    if (!selfRender) selfRender = GetComponent<Renderer>();
    if (gamepad && selfRender) selfRender->sharedMaterial = gamepad;
}

} // namespace bd
