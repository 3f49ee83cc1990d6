#include "content/OptionsTemplates.h"

#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "map/Gui_Credits.h"
#include "map/Gui_Options.h"
#include "map/Gui_OptionsCallButton.h"
#include "map/Gui_OptionsDesctop.h"
#include "map/Gui_VideoSettings.h"
#include "screens/states/State_OptionsDesctop.h"
#include "screens/states/State_VideoSettings.h"

#include <string>

namespace bd {

namespace {

using kit::Button;
using kit::kText;
using kit::Label;

constexpr Color kIcon{1, 0.92f, 0.7f, 1};
constexpr Color kOff{0.85f, 0.15f, 0.1f, 1};
constexpr int kIconSize = 48;

// A square button showing only its icon, centred on it.
GuiExButton IconButton(float size) {
    GuiExButton button = Button(Rect(0, 0, size, size), "");
    button.icon.rect = Rect((size - kIconSize) * 0.5f, (size - kIconSize) * 0.5f, kIconSize, kIconSize);
    return button;
}

// A window of the kit over the other windows.
template <class T> T* Window(GameObject* go, Rect size, const std::string& header = {}) {
    T* w = kit::Window<T>(go, size, header);
    w->guiDepth = -110;
    return w;
}

// --- Icons: a note and a loudspeaker, crossed out when off; three dots for the corner button.

Image NoteIcon(bool off) {
    Image img(kIconSize, kIconSize, 0);
    Painter p(img);
    p.FillCircle({15, 35}, 7, kIcon);
    p.FillCircle({35, 31}, 7, kIcon);
    p.Line({21, 35}, {21, 10}, 3, kIcon);
    p.Line({41, 31}, {41, 6}, 3, kIcon);
    p.Line({21, 10}, {41, 6}, 5, kIcon);
    if (off) p.Line({6, 6}, {42, 42}, 5, kOff);
    return img;
}

Image SpeakerIcon(bool off) {
    Image img(kIconSize, kIconSize, 0);
    Painter p(img);
    p.FillPolygon({{8, 18}, {16, 18}, {28, 8}, {28, 40}, {16, 30}, {8, 30}}, kIcon);
    if (off) {
        p.Line({6, 6}, {42, 42}, 5, kOff);
    } else {
        p.Line({32, 16}, {36, 24}, 3, kIcon);
        p.Line({36, 24}, {32, 32}, 3, kIcon);
        p.Line({37, 9}, {43, 24}, 3, kIcon);
        p.Line({43, 24}, {37, 39}, 3, kIcon);
    }
    return img;
}

Image DotsIcon() {
    Image img(kIconSize, kIconSize, 0);
    Painter p(img);
    for (int i = 0; i < 3; ++i)
        p.FillCircle({24, 10.0f + 14.0f * i}, 5, kIcon);
    return img;
}

TexturePtr Icon(const std::string& name, const Image& img) {
    if (TexturePtr held = Resources::Load<Texture>(name)) return held;
    auto t = std::make_shared<Texture>(name, img);
    Resources::Register<Texture>(name, t);
    return t;
}

template <class W> void SwitchIcons(W* w) {
    w->btnMusicIcon0 = Icon("Art/Options/MusicOn", NoteIcon(false));
    w->btnMusicIcon1 = Icon("Art/Options/MusicOff", NoteIcon(true));
    w->btnSoundIcon0 = Icon("Art/Options/SoundOn", SpeakerIcon(false));
    w->btnSoundIcon1 = Icon("Art/Options/SoundOff", SpeakerIcon(true));
}

// The drop-down: buttons of `size` under the corner button, a language label over the language button.
GameObject* OptionsDropDown(const char* name, float size) {
    GameObject* go = GameObject::Create(name);
    auto* w = go->AddComponent<Gui_Options>();
    w->windowRect = Rect(0, 0, 1024, 768);
    w->windowStyle.clear();
    w->needCloseBtn = false;
    w->disableShowSlide = true;
    w->closeOutsideWindowClick = false;
    w->backFoneColor = Color{0, 0, 0, 0.35f};
    w->guiDepth = -120;
    w->offset = 10;
    w->showTime = 0.25f;
    w->musicButton = IconButton(size);
    w->soundButton = IconButton(size);
    w->helpButton = Button(Rect(0, 0, size, size), "?", 34);
    w->langButton = IconButton(size);
    w->langButton.label.locID.clear();
    w->aboutButton = Button(Rect(0, 0, size, size), "i", 34);
    w->resetButton = Button(Rect(0, 0, size, size), "R", 30);
    w->exitButton = Button(Rect(0, 0, size, size), "X", 30);
    w->helpButton.label.text = "?";
    w->aboutButton.label.text = "i";
    w->resetButton.label.text = "R";
    w->exitButton.label.text = "X";
    for (GuiExButton* b : {&w->helpButton, &w->aboutButton, &w->resetButton, &w->exitButton})
        b->label.locID.clear();
    w->langName = Label(Rect(-80, 0, 76, size), "", 18, TextAnchor::MiddleRight, kText);
    SwitchIcons(w);
    return go;
}

// The desktop options: one column of buttons, those of `mode` shown.
GameObject* OptionsDesctop(const char* name, OPTIONS_MODE mode) {
    GameObject* go = GameObject::Create(name);
    int rows = 5;
    if (mode == OPTIONS_MODE::MAINMENU) rows = 7;
    if (mode == OPTIONS_MODE::PLAY) rows = 6;
    const float height = 48.0f + 44 + rows * 70.0f + 12;
    auto* w = Window<Gui_OptionsDesctop>(go, Rect(0, 0, 420, height), "OPTIONS_HEADER");
    w->mode = mode;
    w->rowStep = 70;
    const Rect row(62, 0, 248, 58);
    w->musicButton = Button(row, "");
    w->soundButton = Button(row, "");
    w->langButton = Button(row, "");
    w->videoButton = Button(row, "OPTIONS_VIDEO");
    w->helpButton = Button(row, "OPTIONS_HELP");
    w->aboutButton = Button(row, "OPTIONS_ABOUT");
    w->resetButton = Button(row, "OPTIONS_RESET");
    w->exitButton = Button(row, "OPTIONS_EXIT");
    for (GuiExButton* b : {&w->musicButton, &w->soundButton}) {
        b->icon.rect = Rect(8, 5, kIconSize, kIconSize);
        b->label.rect = Rect(40, 0, row.width - 40, row.height);
    }
    SwitchIcons(w);
    return go;
}

GameObject* VideoSettings() {
    GameObject* go = GameObject::Create("Gui_VideoSettings");
    auto* w = Window<Gui_VideoSettings>(go, Rect(0, 0, 480, 380), "VIDEO_HEADER");
    w->guiDepth = -115;
    w->resolutionLabel = Label(Rect(0, 36, 432, 36), "VIDEO_RESOLUTION", 24);
    w->resolutionButton = Button(Rect(91, 78, 250, 58), "");
    w->fullScreenButton = Button(Rect(66, 152, 300, 58), "");
    w->applyButton = Button(Rect(116, 232, 200, 58), "VIDEO_APPLY");
    return go;
}

GameObject* Credits() {
    GameObject* go = GameObject::Create("Gui_Credits");
    auto* w = Window<Gui_Credits>(go, Rect(0, 0, 640, 480), "CREDITS_HEADER");
    w->guiDepth = -130;
    w->creditsLabel = Label(Rect(0, 20, 592, 300), "CREDITS_TEXT", 24);
    w->closeButton = Button(Rect(196, 340, 200, 58), "CREDITS_CLOSE");
    return go;
}

} // namespace

void OptionsTemplates::Register() {
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add(State_Options::kTemplate, [] { return OptionsDropDown(State_Options::kTemplate, 72); });
    add(State_Options::kMobileTemplate, [] { return OptionsDropDown(State_Options::kMobileTemplate, 60); });
    add(State_OptionsDesctop::kTemplate,
        [] { return OptionsDesctop(State_OptionsDesctop::kTemplate, OPTIONS_MODE::MAINMENU); });
    add(State_OptionsDesctop::kMapTemplate,
        [] { return OptionsDesctop(State_OptionsDesctop::kMapTemplate, OPTIONS_MODE::SELECTLEVEL); });
    add(State_OptionsDesctop::kPlayTemplate,
        [] { return OptionsDesctop(State_OptionsDesctop::kPlayTemplate, OPTIONS_MODE::PLAY); });
    add(State_VideoSettings::kTemplate, VideoSettings);
    add(State_Options::kCreditsTemplate, Credits);
}

void OptionsTemplates::AddCallButton(OPTIONS_MODE mode) {
    GameObject* go = GameObject::Create("OptionsCallButton");
    auto* b = go->AddComponent<Gui_OptionsCallButton>();
    b->mode = mode;
    b->anchor = ANCHOR::RIGHT_TOP;
    // Over the drop-down's backdrop, so the open options can be closed with it.
    b->guiDepth = -125;
    b->button = IconButton(60);
    b->button.buttonRect = Rect(-16, 12, 60, 60);
    b->buttonPointsIcon = Icon("Art/Options/Dots", DotsIcon());
    b->buttonYIcon = b->buttonPointsIcon;
}

} // namespace bd
