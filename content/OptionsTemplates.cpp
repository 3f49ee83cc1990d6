/*
 * Builds the options, video settings, credits and help windows in code and offers them to
 * Resources as named templates. Each builder creates a GameObject, adds its window component and
 * fills in rects, captions and icons; the icons are painted into small images and shared as
 * textures under "Art/..." names. Register ties the builders to their names and registers the
 * language flags at once. AddCallButton stands apart from the templates: it puts the corner button
 * straight into the scene. Window depths follow one scale in which a lower guiDepth lies further
 * in front.
 */
#include "content/OptionsTemplates.h"

#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/BallArt.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "map/menus/Gui_Credits.h"
#include "map/menus/Gui_MainHelp.h"
#include "map/menus/Gui_Options.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "map/menus/Gui_OptionsDesctop.h"
#include "map/menus/Gui_PlaneHelp.h"
#include "map/menus/Gui_VideoSettings.h"
#include "road/Ball.h"
#include "screens/gui/EasyHider.h"
#include "screens/states/State_OptionsDesctop.h"
#include "screens/states/State_VideoSettings.h"

#include <cmath>
#include <string>

namespace bd {

namespace {

using kit::Button;
using kit::kText;
using kit::Label;

constexpr Color kIcon{1, 0.92f, 0.7f, 1};
constexpr Color kOff{0.85f, 0.15f, 0.1f, 1};
// Serves both as the pixel side of the drawn icons and as their side in window units. The painters
// below use fixed coordinates for a 48 pixel image, so a change here would not rescale their
// strokes.
constexpr int kIconSize = 48;

// A square button showing only its icon, centred on it.
GuiExButton IconButton(float size) {
    GuiExButton button = Button(Rect(0, 0, size, size), "");
    // Half of the space left over goes on either side: a 72 unit button puts the icon at 12, a 60
    // unit one at 6.
    button.icon.rect = Rect((size - kIconSize) * 0.5f, (size - kIconSize) * 0.5f, kIconSize, kIconSize);
    return button;
}

// A window of the kit over the other windows.
template <class T> T* Window(GameObject* go, Rect size, const std::string& header = {}) {
    T* w = kit::Window<T>(go, size, header);
    // The default depth for these windows. Builders that need another place in the order overwrite
    // it after this call, as the video settings do with -115 and the credits and help with -130.
    w->guiDepth = -110;
    return w;
}

// --- Icons: a note and a loudspeaker, crossed out when off; three dots for the corner button.

Image NoteIcon(bool off) {
    // A zero pixel has zero alpha, so whatever is not painted stays transparent. BigNote relies on
    // this when it reuses the note's alpha as a mask.
    Image img(kIconSize, kIconSize, 0);
    Painter p(img);
    p.FillCircle({15, 35}, 7, kIcon);
    p.FillCircle({35, 31}, 7, kIcon);
    p.Line({21, 35}, {21, 10}, 3, kIcon);
    p.Line({41, 31}, {41, 6}, 3, kIcon);
    p.Line({21, 10}, {41, 6}, 5, kIcon);
    // Painted last, so that the stroke lies over the note.
    if (off) p.Line({6, 6}, {42, 42}, 5, kOff);
    return img;
}

// The off form swaps the sound waves for the crossing stroke, while the loudspeaker itself is the
// same in both.
Image SpeakerIcon(bool off) {
    Image img(kIconSize, kIconSize, 0);
    Painter p(img);
    p.FillPolygon({{8, 18}, {16, 18}, {28, 8}, {28, 40}, {16, 30}, {8, 30}}, kIcon);
    if (off) {
        p.Line({6, 6}, {42, 42}, 5, kOff);
    } else {
        // Two strokes meeting at x = 36 make the near wave and two meeting at x = 43 the far one,
        // both pointing away from the loudspeaker at y = 24.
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
    // The centres fall at y = 10, 24 and 38, which is symmetric in the 48 pixel image.
    for (int i = 0; i < 3; ++i)
        p.FillCircle({24, 10.0f + 14.0f * i}, 5, kIcon);
    return img;
}

// Eight balls of radius 12 sit on a circle of radius 34 around (50, 50). They reach 46 pixels from
// the centre, so they stay inside the image, and neighbouring centres are about 26 pixels apart,
// so the balls do not touch.
Image CreditsBall() {
    Image img(100, 100, 0);
    Painter p(img);
    const Color colours[] = {{0.85f, 0.15f, 0.12f, 1}, {0.95f, 0.75f, 0.1f, 1}, {0.2f, 0.7f, 0.2f, 1},
                             {0.15f, 0.4f, 0.9f, 1},   {0.6f, 0.25f, 0.8f, 1},  {0.95f, 0.95f, 0.95f, 1},
                             {0.15f, 0.15f, 0.18f, 1}, {0.95f, 0.5f, 0.1f, 1}};
    // The count must match the colour table, which is indexed by i. The first ball is at the
    // right, (84, 50), and the third at the bottom, (50, 84), since y grows downwards.
    for (int i = 0; i < 8; ++i) {
        const float a = i / 8.0f * 6.2831853f;
        const Vec2 c{50 + std::cos(a) * 34, 50 + std::sin(a) * 34};
        p.FillCircle(c, 12, colours[i]);
        // The highlight sits up and left of the centre and is painted after its ball to remain
        // visible.
        p.FillCircle({c.x - 4, c.y - 4}, 4, Color{1, 1, 1, 0.6f});
    }
    return img;
}

// Doubles the note by repeating pixels: target (95, 95) reads source (47, 47), so x / 2 and y / 2
// stay within the small image.
Image BigNote() {
    const Image small = NoteIcon(false);
    Image img(kIconSize * 2, kIconSize * 2, 0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // In the windows' ink, to stand out from their parchment.
            const Color c = Image::Unpack(small.at(x / 2, y / 2));
            // Just the alpha comes from the small note; its own colour is dropped.
            img.at(x, y) = Image::Pack(Color{kit::kInk.r, kit::kInk.g, kit::kInk.b, c.a});
        }
    return img;
}

// The language flags of the language buttons, simple stripes and crosses of the project's own.
Image FlagEN() {
    // The fill is the blue field. The order of painting makes the flag: white diagonals, narrower
    // red ones over them, then the white upright cross hiding where the diagonals meet, and the
    // red cross inside it.
    Image img(kIconSize, 32, Image::Pack(Color{0.1f, 0.2f, 0.5f, 1}));
    Painter p(img);
    p.Line({0, 0}, {48, 32}, 6, Color::White());
    p.Line({0, 32}, {48, 0}, 6, Color::White());
    p.Line({0, 0}, {48, 32}, 2.5f, Color{0.8f, 0.1f, 0.15f, 1});
    p.Line({0, 32}, {48, 0}, 2.5f, Color{0.8f, 0.1f, 0.15f, 1});
    p.FillRoundRect(Rect(19, 0, 10, 32), 0, Color::White());
    p.FillRoundRect(Rect(0, 11, 48, 10), 0, Color::White());
    p.FillRoundRect(Rect(21, 0, 6, 32), 0, Color{0.8f, 0.1f, 0.15f, 1});
    p.FillRoundRect(Rect(0, 13, 48, 6), 0, Color{0.8f, 0.1f, 0.15f, 1});
    return img;
}

// The stripes are 11, 11 and 10 pixels high, since 32 does not divide by three.
Image FlagRU() {
    Image img(kIconSize, 32, 0);
    Painter p(img);
    p.FillRoundRect(Rect(0, 0, 48, 11), 0, Color::White());
    p.FillRoundRect(Rect(0, 11, 48, 11), 0, Color{0.1f, 0.3f, 0.75f, 1});
    p.FillRoundRect(Rect(0, 22, 48, 10), 0, Color{0.8f, 0.1f, 0.15f, 1});
    return img;
}

// The game pad's Y button: a yellow disc with a dark Y.
Image YIcon() {
    Image img(kIconSize, kIconSize, 0);
    Painter p(img);
    p.FillCircle({24, 24}, 20, Color{0.95f, 0.8f, 0.15f, 1});
    const Color ink{0.2f, 0.15f, 0.05f, 1};
    // The three strokes share the end point (24, 24), the centre of the disc.
    p.Line({15, 12}, {24, 24}, 5, ink);
    p.Line({33, 12}, {24, 24}, 5, ink);
    p.Line({24, 24}, {24, 37}, 5, ink);
    return img;
}

// Declared ahead of its definition because RegisterFlags calls it first. It is distinct from
// kit::Icon, which makes a GuiIcon from a rect and a picture.
TexturePtr Icon(const std::string& name, const Image& img);

// The language button gets no icon from the builders here, so the flags are registered by name
// from Register instead of through a window.
void RegisterFlags() {
    Icon("Art/Flags/EN", FlagEN());
    Icon("Art/Flags/RU", FlagRU());
}

TexturePtr Icon(const std::string& name, const Image& img) {
    // The first image registered under a name wins. The argument has already been painted by the
    // time of this lookup and is dropped when the texture exists, so a changed drawing needs a new
    // name to show up beside the old one.
    if (TexturePtr held = Resources::Load<Texture>(name)) return held;
    auto t = std::make_shared<Texture>(name, img);
    Resources::Register<Texture>(name, t);
    return t;
}

// A template because the drop-down and the desktop window are different types with the same four
// icon fields. Index 0 is the on picture and index 1 the off picture.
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
    // This window is made without kit::Window: an empty style and no close button leave just the
    // buttons over the dimming backdrop.
    w->windowStyle.clear();
    w->needCloseBtn = false;
    w->disableShowSlide = true;
    w->closeOutsideWindowClick = false;
    w->backFoneColor = Color{0, 0, 0, 0.35f};
    // In front of the windows at -110 and -115, but behind the corner button at -125.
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
    // These captions are literal signs, not localisation keys. The text is set directly and the
    // locID cleared in the loop below, so that no lookup is left to replace it.
    w->helpButton.label.text = "?";
    w->aboutButton.label.text = "i";
    w->resetButton.label.text = "R";
    w->exitButton.label.text = "X";
    for (GuiExButton* b : {&w->helpButton, &w->aboutButton, &w->resetButton, &w->exitButton})
        b->label.locID.clear();
    // The rect ends 6 units left of its origin (-136 + 130 = -6), and the right alignment keeps
    // the name close to that edge whatever its length.
    w->langName = Label(Rect(-136, 0, 130, size), "", 18, TextAnchor::MiddleRight, kText);
    SwitchIcons(w);
    return go;
}

// The desktop options: one column of buttons; the buttons of the other screens are absent (width 0).
GameObject* OptionsDesctop(const char* name, OPTIONS_MODE mode) {
    GameObject* go = GameObject::Create(name);
    constexpr float kStep = 70;
    // Room for all eight buttons; the window loses one step per absent button.
    const float height = 48.0f + 44 + 8 * kStep + 12;
    auto* w = Window<Gui_OptionsDesctop>(go, Rect(0, 0, 420, height), "OPTIONS_HEADER");
    w->mode = mode;
    const Rect row(62, 44, 248, 58);
    // Rows are 58 high at a step of 70, which leaves 12 between buttons. The last, at(7), starts
    // at y = 44 + 490 = 534.
    auto at = [&row](int i) { return Rect(row.x, row.y + kStep * i, row.width, row.height); };
    w->musicButton = Button(at(0), "OPTIONS_MUSIC");
    w->soundButton = Button(at(1), "OPTIONS_SOUND");
    w->helpButton = Button(at(2), "OPTIONS_HELP");
    w->langButton = Button(at(3), "LANG_NAME");
    w->videoButton = Button(at(4), "OPTIONS_VIDEO");
    w->aboutButton = Button(at(5), "OPTIONS_ABOUT");
    w->resetButton = Button(at(6), "OPTIONS_RESET");
    w->exitButton = Button(at(7), "OPTIONS_EXIT");
    for (GuiExButton* b : {&w->musicButton, &w->soundButton, &w->langButton}) {
        b->icon.rect = Rect(8, 5, kIconSize, kIconSize);
        // The caption is centred in the 208 units right of x = 40, shifting it away from the icon.
        b->label.rect = Rect(40, 0, row.width - 40, row.height);
    }
    // A width of 0 marks a button as absent. The main menu keeps seven buttons (no help), the
    // level map four (music, sound, video, exit) and a level five (those four and help).
    const bool main = mode == OPTIONS_MODE::MAINMENU;
    if (mode != OPTIONS_MODE::PLAY) w->helpButton.buttonRect.width = 0;
    for (GuiExButton* b : {&w->langButton, &w->aboutButton, &w->resetButton})
        if (!main) b->buttonRect.width = 0;
    SwitchIcons(w);
    return go;
}

GameObject* VideoSettings() {
    GameObject* go = GameObject::Create("Gui_VideoSettings");
    auto* w = Window<Gui_VideoSettings>(go, Rect(0, 0, 520, 470), "VIDEO_HEADER");
    // In front of the desktop options at -110, from which it differs by 5, and still behind the
    // drop-down.
    w->guiDepth = -115;
    w->scroller.scrollRect = Rect(40, 40, 360, 250);
    // Five records of 50 fill the 250 unit high list. The scroll bar has the same top and height
    // and stands 12 units to its right.
    w->scroller.oneRecordSize = 50;
    w->scroller.lastCellSpaceFactor = 0;
    w->scrollStringRect = Rect(60, 0, 220, 46);
    w->scrollStringStyle.fontSize = 24;
    w->scrollStringStyle.textAnchor = TextAnchor::MiddleLeft;
    w->scrollStringStyle.textColor = kit::kInk;
    w->scrollCheckRect = Rect(10, 5, 36, 36);
    w->scrollBar = Rect(412, 40, 16, 250);
    w->scrollSize = 60;
    // The box is set 5 lower than its label because it is 36 high and the label 46, which lines up
    // their middles at y = 323.
    w->fullscreenCheckRect = Rect(50, 305, 36, 36);
    w->fullscreenCheckLabel = Label(Rect(96, 300, 300, 46), "VIDEO_FULLSCREEN", 24, TextAnchor::MiddleLeft);
    w->applyButton = Button(Rect(136, 354, 200, 58), "VIDEO_APPLY");
    return go;
}

// The credits: the project's credits text scrolling up through the window, a ring of balls leading it.
GameObject* Credits() {
    GameObject* go = GameObject::Create("Gui_Credits");
    auto* w = Window<Gui_Credits>(go, Rect(0, 0, 640, 520), "CREDITS_HEADER");
    // In front of the corner button as well, whose depth is -125.
    w->guiDepth = -130;
    // The text scrolls below the header, a line's gap under it.
    w->clientScrollArea = Rect(0, 52, 592, 368);
    w->locIdCreditsText = "CREDITS_TEXT";
    w->scrollSpeed = 40;
    w->tabSize = 3;
    // The ring is centred in the 592 wide client area: 246 + 50 = 296. It ends at y = 140, and the
    // text starts 20 below it.
    w->mainIcon = kit::Icon(Rect(246, 40, 100, 100), Icon("Art/Options/CreditsBall", CreditsBall()));
    w->mainLabel = Label(Rect(0, 160, 592, 0), "", 24);
    w->bundleBuildLabel = Label(Rect(0, 430, 592, 28), "", 16, TextAnchor::MiddleRight);
    return go;
}

// The levels' help: how to play under the header, then a line per spell colour with the colour's ball.
GameObject* MainHelp() {
    GameObject* go = GameObject::Create("Gui_MainHelp");
    auto* w = Window<Gui_MainHelp>(go, Rect(0, 0, 700, 600), "HELP_HEADER");
    w->guiDepth = -130;
    // The header stands over the client area's first 30 units.
    w->mainBlockLabel = Label(Rect(0, 34, 652, 96), "HELP_TEXT", 22);
    w->spellsLabel = Label(Rect(0, 134, 652, 36), "HELP_SPELLS", 22);
    // Pointers to members let one loop fill twelve separately named fields. A new colour needs a
    // row here with its label, icon, text key and ball.
    struct Row {
        GuiExLabel Gui_MainHelp::*label;
        GuiIcon Gui_MainHelp::*icon;
        const char* key;
        BALL_TYPE ball;
    };
    const Row rows[] = {
        {&Gui_MainHelp::redLabel, &Gui_MainHelp::redIcon, "HELP_RED", BALL_TYPE::COLOR3_RED},
        {&Gui_MainHelp::greenLabel, &Gui_MainHelp::greenIcon, "HELP_GREEN", BALL_TYPE::COLOR2_GREEN},
        {&Gui_MainHelp::blueLabel, &Gui_MainHelp::blueIcon, "HELP_BLUE", BALL_TYPE::COLOR1_BLUE},
        {&Gui_MainHelp::violetLabel, &Gui_MainHelp::violetIcon, "HELP_VIOLET", BALL_TYPE::COLOR5_VIOLET},
        {&Gui_MainHelp::blackLabel, &Gui_MainHelp::blackIcon, "HELP_BLACK", BALL_TYPE::COLOR7_BLACK},
        {&Gui_MainHelp::yelowLabel, &Gui_MainHelp::yelowIcon, "HELP_YELLOW", BALL_TYPE::COLOR4_YELLOW}};
    // The six rows take 60 units apiece, from 176 to a last one at 476 that ends at 528, within
    // the 552 high client area.
    float y = 176;
    for (const Row& r : rows) {
        const int kind = static_cast<int>(r.ball);
        // The ball's number is part of the texture name, so colours do not share a picture. The 0
        // asks for the same frame argument for every colour.
        w->*r.icon = kit::Icon(Rect(20, y, 52, 52),
                               Icon("Art/Help/Ball" + std::to_string(kind), BallArt::DrawBall(kind, 0)));
        w->*r.label = Label(Rect(86, y, 560, 52), r.key, 22, TextAnchor::MiddleLeft);
        y += 60;
    }
    return go;
}

// The melody level's help: a note and how the level is played.
GameObject* MelodyHelp() {
    GameObject* go = GameObject::Create("Gui_MelodyHelp");
    // The melody help reuses the Gui_PlaneHelp window; just the phrase and the picture make it the
    // melody's.
    auto* w = Window<Gui_PlaneHelp>(go, Rect(0, 0, 600, 360), "HELP_HEADER");
    w->guiDepth = -130;
    w->phraseID = "HELP_MELODY";
    w->helpImage = kit::Icon(Rect(228, 30, kIconSize * 2, kIconSize * 2), Icon("Art/Help/Note", BigNote()));
    w->helpLabel = Label(Rect(0, 140, 552, 140), "", 24);
    return go;
}

} // namespace

void OptionsTemplates::Register() {
    // Skips names that already have a template, so an earlier registration under the same name is
    // kept and a repeated call changes nothing.
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    // The lambdas bind the arguments a shared builder needs. The two drop-downs differ in name and
    // in button size, 72 against 60.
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
    add("Gui_MainHelp", MainHelp);
    add("Gui_MelodyHelp", MelodyHelp);
    // Outside the template check, so it runs on each call; Icon then returns the textures it
    // already holds.
    RegisterFlags();
}

// Creates a live object, so each call adds another button; there is no check for an existing one.
void OptionsTemplates::AddCallButton(OPTIONS_MODE mode) {
    GameObject* go = GameObject::Create("OptionsCallButton");
    auto* b = go->AddComponent<Gui_OptionsCallButton>();
    b->mode = mode;
    b->anchor = ANCHOR::RIGHT_TOP;
    // Over the drop-down's backdrop, so the open options can be closed with it.
    b->guiDepth = -125;
    b->button = IconButton(60);
    // Replaces the rect but keeps its 60 unit size, since IconButton has centred the icon for that
    // size. The negative x moves the button inwards from the right edge it is anchored to.
    b->button.buttonRect = Rect(-16, 12, 60, 60);
    b->buttonPointsIcon = Icon("Art/Options/Dots", DotsIcon());
    b->buttonYIcon = Icon("Art/Options/PadY", YIcon());
    // In a level the button set slides it off the right edge in the opponent's turn.
    if (mode == OPTIONS_MODE::PLAY) {
        // The hider is added in levels alone; on the other screens the button has no such
        // component and stays in place.
        auto* hider = go->AddComponent<EasyHider>();
        hider->hideOffset = Vec3{kPlayButtonHideX, 0, 0};
        hider->timeToHide = kPlayButtonHideTime;
    }
}

} // namespace bd
