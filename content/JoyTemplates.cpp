/*
 * Supplies the templates for gamepad play: cursors, the pad's on and off icons, the camera over
 * the GUI, the manager and the button legend. Register binds each name to a factory, and objects
 * are made when a factory is run. Manager does not go through the templates for its own parts: it
 * calls Cursor and OverGuiCamera directly, parents the results to itself and keeps them inactive.
 * Cursors and icons share one atlas, while the legend's pictures become separate textures.
 */
#include "content/JoyTemplates.h"

#include "content/WindowKit.h"
#include "content/art/JoyArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "foundation/Gui_Legends.h"
#include "foundation/JoyManager.h"
#include "screens/gui/OverGUICamera.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bd {

namespace {

constexpr float kPixelsPerUnit = 100;
// The over-GUI camera's layer, away from the scene's own layers.
// The legend's X row: its text right of its picture; the panel's width.
constexpr Rect kLegendIcon{10, 10, JoyArt::kButtonSize, JoyArt::kButtonSize};
// Starts at x = 60 and ends at 240, which leaves 20 pixels free inside the panel's width of 260.
constexpr Rect kLegendLabel{60, 10, 180, JoyArt::kButtonSize};
constexpr float kLegendWidth = 260;

// Created on first use and shared from then on by cursors and icons.
SpriteAtlasPtr Atlas() {
    static SpriteAtlasPtr atlas = [] {
        // The sheet is drawn again when its pixels are first asked for.
        auto draw = []() -> std::vector<std::pair<std::string, Image>> {
            // The names here are the frames that Cursor and Icon ask for. The function captures
            // nothing, so it can be run again at any time with the same result.
            return {
                {"CursorCircle", JoyArt::DrawCursorCircle()},     {"CursorQuad", JoyArt::DrawCursorQuad()},
                {"CursorQuadQuad", JoyArt::DrawCursorQuadQuad()}, {"PadOn", JoyArt::DrawPadIcon(true)},
                {"PadOff", JoyArt::DrawPadIcon(false)},
            };
        };
        SpriteAtlasPtr a = SpriteAtlas::PackLazy("Joy/Pad", draw, kPixelsPerUnit, false);
        Resources::Register<SpriteAtlas>("Joy/Pad", a);
        return a;
    }();
    return atlas;
}

// Used both by the templates and by Manager, which is why the object's name and its frame are
// separate arguments.
GameObject* Cursor(const char* name, const char* frame) {
    GameObject* go = GameObject::Create(name);
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(Atlas(), frame);
    s->sortingOrder = 100;
    // Makes the cursor pulse towards 1.15 of its size and 0.6 opacity, with half a second as the
    // time.
    auto* pulse = go->AddComponent<CursorAnimator>();
    pulse->targetScale = 1.15f;
    pulse->targetAlpha = 0.6f;
    pulse->time = 0.5f;
    pulse->easeType = Ease::InOutSine;
    return go;
}

// A passing notice: it fades over 3 seconds and is destroyed at the end, so nobody has to remove
// it.
GameObject* Icon(const char* name, const char* frame) {
    GameObject* go = GameObject::Create(name);
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(Atlas(), frame);
    s->sortingOrder = 100;
    auto* fade = go->AddComponent<FadeAlpha>();
    fade->colorName = "_Color";
    fade->fadeTime = 3;
    fade->easeType = Ease::InQuad;
    fade->destroyAtEnd = true;
    auto* joy = go->AddComponent<GSjoyIcon>();
    joy->selfRender = s;
    return go;
}

// Serves as a template and as a part of Manager. It is returned inactive, so whoever uses it must
// switch it on.
GameObject* OverGuiCamera() {
    OverGUICamera* over = kit::EffectsCamera(nullptr, JoyTemplates::kOverGuiCamera);
    over->autoSetLayetToChild = true;
    GameObject* go = over->gameObject();
    go->SetActive(false);
    return go;
}

GameObject* Manager() {
    GameObject* go = GameObject::Create(JoyTemplates::kManager);
    GameObject* cam = OverGuiCamera();
    cam->transform().SetParent(&go->transform(), false);
    auto* jm = go->AddComponent<JoyManager>();
    // The manager gets template names for the prefabs and icons, so these must match what Register
    // binds.
    jm->cursorCirclePrefab = JoyTemplates::kCursorCircle;
    jm->cursorQuadPrefab = JoyTemplates::kCursorQuad;
    jm->cursorQuadQuadPrefab = JoyTemplates::kCursorQuadQuad;
    jm->joyEnabledIcon = JoyTemplates::kEnabledIcon;
    jm->joyDisabledIcon = JoyTemplates::kDisabledIcon;
    jm->overGuiCamera = cam->GetComponent<OverGUICamera>();
    // The two players' cursor sets, hidden until SetCursorInst shows them.
    Ref<GameObject>* sets[2][3] = {{&jm->cursorCircleP1, &jm->cursorQuadP1, &jm->cursorQuadQuadP1},
                                   {&jm->cursorCircleP2, &jm->cursorQuadP2, &jm->cursorQuadQuadP2}};
    const char* frames[3] = {"CursorCircle", "CursorQuad", "CursorQuadQuad"};
    for (int p = 0; p < 2; ++p)
        for (int t = 0; t < 3; ++t) {
            // For p = 1 and t = 2 this makes "CursorQuadQuadP2", stored in cursorQuadQuadP2.
            std::string name = std::string(frames[t]) + "P" + std::to_string(p + 1);
            GameObject* c = Cursor(name.c_str(), frames[t]);
            c->transform().SetParent(&go->transform(), false);
            c->SetActive(false);
            *sets[p][t] = c;
        }
    return go;
}

GameObject* Legends() {
    GameObject* go = GameObject::Create(JoyTemplates::kLegends);
    auto* legend = go->AddComponent<Gui_Legends>();
    legend->LegendRect = {0, 0, kLegendWidth, 0};
    std::vector<std::pair<std::string, Image>> buttons = JoyArt::DrawLegendButtons();
    // Paired by index with the pictures from DrawLegendButtons, so that function must return them
    // in this order and no more than eleven.
    GuiIcon* icons[] = {&legend->iconXbutton,  &legend->iconObutton,      &legend->iconSqbutton,
                        &legend->iconTrbutton, &legend->iconR1button,     &legend->iconR2button,
                        &legend->iconRAbutton, &legend->iconL1button,     &legend->iconL2button,
                        &legend->iconLAbutton, &legend->iconOptionsbutton};
    for (size_t i = 0; i < buttons.size(); ++i) {
        std::string name = "Joy/Legend" + buttons[i].first;
        // The pixels are moved out, so the images in buttons must not be used after this; the name
        // is still intact.
        auto texture = std::make_shared<Texture>(name, std::move(buttons[i].second));
        Resources::Register<Texture>(name, texture);
        icons[i]->texture = texture;
        icons[i]->rect = kLegendIcon;
    }
    legend->labelXbutton.rect = kLegendLabel;
    legend->iconXbutton.rect = kLegendIcon;
    // A default-made object, needed just for its initial label IDs, which are copied into the
    // labels below.
    ChangeStateClass keys;
    GuiExLabel* labels[] = {&legend->labelXbutton,  &legend->labelObutton,      &legend->labelSqbutton,
                            &legend->labelTrbutton, &legend->labelR1button,     &legend->labelR2button,
                            &legend->labelRAbutton, &legend->labelL1button,     &legend->labelL2button,
                            &legend->labelLAbutton, &legend->labelOptionsbutton};
    const std::string* ids[] = {&keys.XLabelID,  &keys.OLabelID,  &keys.SqLabelID,     &keys.TrLabelID,
                                &keys.R1LabelID, &keys.R2LabelID, &keys.RALabelID,     &keys.L1LabelID,
                                &keys.L2LabelID, &keys.LALabelID, &keys.OptionsLabelID};
    // The 11 is the length of labels and ids, whose entries pair up by index. A new button needs
    // an entry in both, and in icons.
    for (size_t i = 0; i < 11; ++i) {
        labels[i]->locID = *ids[i];
        // The labels all get the X row's place; the same goes for the icons above.
        labels[i]->rect = kLegendLabel;
        labels[i]->enableShadow = true;
    }
    return go;
}

} // namespace

void JoyTemplates::Register() {
    // Cursor and Icon take arguments, so they are wrapped in lambdas; the factories without
    // arguments are passed directly. Unlike HudTemplates::Register, there is no check for an
    // earlier registration.
    Resources::RegisterTemplate(kCursorCircle, [] { return Cursor(kCursorCircle, "CursorCircle"); });
    Resources::RegisterTemplate(kCursorQuad, [] { return Cursor(kCursorQuad, "CursorQuad"); });
    Resources::RegisterTemplate(kCursorQuadQuad, [] { return Cursor(kCursorQuadQuad, "CursorQuadQuad"); });
    Resources::RegisterTemplate(kEnabledIcon, [] { return Icon(kEnabledIcon, "PadOn"); });
    Resources::RegisterTemplate(kDisabledIcon, [] { return Icon(kDisabledIcon, "PadOff"); });
    Resources::RegisterTemplate(kOverGuiCamera, OverGuiCamera);
    Resources::RegisterTemplate(kManager, Manager);
    Resources::RegisterTemplate(kLegends, Legends);
}

} // namespace bd
