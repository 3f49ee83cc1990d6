/*
 * Builds the windows shown around a level, from the mini-game and extra-level notices to the win,
 * lose, exit and two-player result windows, and registers them as named templates. The pictures
 * they need are painted in code through Picture, which puts them under one common texture prefix.
 * Builders set layout, text keys, pictures and pad input maps, while labels made with an empty
 * text get their content later from the window. Two helpers hold shared parts: InfoWindow for both
 * notices and AddOverGuiCamera for the effects of the mini-game win.
 */
#include "content/ResultTemplates.h"

#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/AvatarArt.h"
#include "content/art/BallArt.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyMap.h"
#include "map/windows/Gui_AddGameWin.h"
#include "map/windows/Gui_AddLevelInfo.h"
#include "map/windows/Gui_ExitLevel.h"
#include "map/windows/Gui_GameEndInfo.h"
#include "map/windows/Gui_LevelEndLocalMP.h"
#include "map/windows/Gui_LevelLoose.h"
#include "map/windows/Gui_LocalMPStatistic.h"
#include "map/windows/Gui_MiniGameInfo.h"
#include "map/windows/Gui_MiniGameWin.h"
#include "net/Avatars.h"
#include "screens/gui/OverGUICamera.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace bd {

namespace {

using namespace kit;

constexpr float kWidth = 600;
// The client area is 24 units narrower than the window on either side, hence the 48 that recurs in
// the sizes below. Rects inside a window are measured in this area, 552 wide here.
constexpr float kInner = kWidth - 48;

// --- Pictures

// A picture drawn once and registered as "Art/ResultWindows/<name>".
TexturePtr Picture(const std::string& name, int w, int h, const std::function<void(Painter&)>& draw) {
    // As a name is drawn once, two pictures must not share one, and a painter should not depend on
    // the window asking for it.
    return DrawnPicture("Art/ResultWindows/" + name, w, h, draw);
}

// A round badge of 128 pixels in colour c.
void Disc(Painter& p, Color c) {
    // The shadow is moved by (2, 4) and reaches y = 128, the bottom edge of the image. The rim is
    // the badge colour at 55 per cent, left showing 5 pixels wide by the smaller disc on top.
    p.FillCircle({66, 68}, 60, Color{0, 0, 0, 0.3f});
    p.FillCircle({64, 64}, 60, Color{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1});
    p.FillCircle({64, 64}, 55, c);
}

const Color kLight{1, 1, 1, 0.95f};

TexturePtr PlanePicture() {
    return Picture("Plane", 128, 128, [](Painter& p) {
        Disc(p, Color{0.25f, 0.55f, 0.9f, 1});
        // The body comes first, then the two wings above and below it and the tail fin,
        // overlapping the body so that no gap shows.
        p.FillPolygon({{24, 66}, {104, 56}, {110, 62}, {104, 68}}, kLight);
        p.FillPolygon({{56, 62}, {78, 62}, {62, 30}, {54, 30}}, kLight);
        p.FillPolygon({{56, 64}, {78, 64}, {62, 98}, {54, 98}}, kLight);
        p.FillPolygon({{26, 64}, {36, 64}, {30, 46}, {24, 46}}, kLight);
    });
}

TexturePtr MelodyPicture() {
    return Picture("Melody", 128, 128, [](Painter& p) {
        Disc(p, Color{0.6f, 0.3f, 0.8f, 1});
        p.FillCircle({46, 88}, 12, kLight);
        p.FillCircle({86, 80}, 12, kLight);
        p.Line({56, 88}, {56, 34}, 6, kLight);
        p.Line({96, 80}, {96, 26}, 6, kLight);
        // The beam is thicker than the stems and painted after them, covering their upper ends.
        p.Line({56, 36}, {96, 28}, 9, kLight);
    });
}

TexturePtr RoulettePicture() {
    return Picture("Roulette", 128, 128, [](Painter& p) {
        Disc(p, Color{0.15f, 0.55f, 0.3f, 1});
        p.FillCircle({64, 64}, 40, Color{0.75f, 0.15f, 0.1f, 1});
        for (int i = 0; i < 8; ++i) {
            // The step is an eighth of a turn in radians, so the eight spokes go once round; i = 2
            // points straight down to (64, 104).
            const float a = static_cast<float>(i) * 0.785398f;
            p.Line({64, 64}, {64 + 40 * std::cos(a), 64 + 40 * std::sin(a)}, 3, kLight);
        }
        // Painted last to cover the point where the spokes meet.
        p.FillCircle({64, 64}, 10, Color{0.95f, 0.8f, 0.2f, 1});
    });
}

TexturePtr CandlesPicture() {
    return Picture("Candles", 128, 128, [](Painter& p) {
        Disc(p, Color{0.3f, 0.2f, 0.45f, 1});
        for (int i = 0; i < 3; ++i) {
            // The candles stand at x = 38, 64 and 90, the middle one on the badge's centre and 12
            // pixels taller than its neighbours.
            const float x = 38 + 26 * static_cast<float>(i);
            const float top = i == 1 ? 48.0f : 60.0f;
            // The height is taken from the top, so that all three end at y = 100: the middle
            // candle is 52 high, the others 40.
            p.FillRoundRect(Rect(x - 8, top, 16, 100 - top), 3, Color{0.95f, 0.92f, 0.8f, 1});
            p.FillPolygon({{x, top - 22}, {x + 7, top - 8}, {x, top - 2}, {x - 7, top - 8}},
                          Color{1.0f, 0.7f, 0.15f, 1});
        }
    });
}

TexturePtr StatuePicture() {
    return Picture("Statue", 128, 128, [](Painter& p) {
        Disc(p, Color{0.55f, 0.5f, 0.45f, 1});
        const Color stone{0.85f, 0.82f, 0.75f, 1};
        // The parts overlap or touch to read as one figure: the body runs to y = 98, into the base
        // that starts at 96, and the head's lower edge meets the body at 54.
        p.FillRoundRect(Rect(36, 96, 56, 12), 2, stone);
        p.FillRoundRect(Rect(50, 54, 28, 44), 6, stone);
        p.FillCircle({64, 40}, 14, stone);
        p.Line({50, 62}, {34, 44}, 7, stone);
    });
}

TexturePtr SwordsPicture() {
    return Picture("Swords", 80, 80, [](Painter& p) {
        const Color blade{0.9f, 0.9f, 0.95f, 1}, hilt{0.65f, 0.4f, 0.12f, 1};
        // Wider dark strokes lie under the blades as an outline, 1.5 pixels showing on each side,
        // so both must be painted before either blade.
        p.Line({14, 14}, {62, 62}, 7, Color{0.2f, 0.2f, 0.25f, 1});
        p.Line({66, 14}, {18, 62}, 7, Color{0.2f, 0.2f, 0.25f, 1});
        p.Line({14, 14}, {58, 58}, 4, blade);
        p.Line({66, 14}, {22, 58}, 4, blade);
        // The hilts cross their blades at a right angle near the lower ends, around (56, 56) and
        // (24, 56).
        p.Line({50, 62}, {62, 50}, 5, hilt);
        p.Line({30, 62}, {18, 50}, 5, hilt);
    });
}

TexturePtr OkMarkPicture() {
    return Picture("OkMark", 64, 64, [](Painter& p) {
        p.FillCircle({32, 32}, 29, Color{0.1f, 0.45f, 0.15f, 1});
        p.FillCircle({32, 32}, 26, Color{0.2f, 0.7f, 0.3f, 1});
        // The two strokes of the tick share the point (28, 43).
        p.Line({18, 33}, {28, 43}, 7, kLight);
        p.Line({28, 43}, {47, 22}, 7, kLight);
    });
}

// The look the map's info windows share: their text lines and the button at the bottom.
template <class T> T* InfoWindow(GameObject* go, Rect size, const std::string& header) {
    // T must have the label, icon, swords and button fields set here. Callers add what differs:
    // the text key of the first line and the pictures or an extra label.
    T* w = Window<T>(go, size, header);
    w->labelStyle.fontSize = 24;
    w->labelStyle.textColor = kInk;
    w->labelStyle.textAnchor = TextAnchor::MiddleCenter;
    // For the 560 wide windows of both callers this gives 512.
    const float inner = size.width - 48;
    w->label1Rect = Rect(0, 40, inner, 44);
    w->label2Rect = Rect(0, 236, inner, 40);
    // The kind's picture is centred on this point.
    w->iconRect = Rect(inner / 2, 160, 0, 0);
    // At the right of the picture, 20 units from the client area's edge.
    w->swordsRect = Rect(inner - 100, 100, 80, 80);
    w->swordsIcon = SwordsPicture();
    w->lifeLostInfo =
        Label(Rect(0, 272, inner, 36), "INFO_REPLAY_COSTS_LIFE", 18, TextAnchor::MiddleCenter, kWarning);
    w->buttonButLocId = "LEVEL_INFO_START";
    // The button is centred, at x = 146 for a width of 560. In y, 48 is the client area's margins
    // and 84 the button's 64 plus 20 below it: a height of 470 gives 338.
    w->buttonRect = Rect((inner - 220) * 0.5f, size.height - 48 - 84, 220, 64);
    // In the calls here the last argument repeats one of the listed names, so renaming an entry
    // means changing both places.
    AddJoyMap(go, "JoyMap", {"Ok"}, "Ok");
    return w;
}

GameObject* MiniGameInfo() {
    GameObject* go = GameObject::Create("Gui_MiniGameInfo");
    auto* w = InfoWindow<Gui_MiniGameInfo>(go, Rect(0, 0, 560, 470), "MINIGAME_INFO_HEADER");
    w->label1Id = "MINIGAME_INFO";
    // The window is given the pictures of all five kinds, because one template serves every
    // mini-game.
    w->planeIcon = PlanePicture();
    w->melodyIcon = MelodyPicture();
    w->ruletteIcon = RoulettePicture();
    w->candlesIcon = CandlesPicture();
    w->statuyaIcon = StatuePicture();
    return go;
}

GameObject* AddLevelInfo() {
    GameObject* go = GameObject::Create("Gui_AddLevelInfo");
    // The header is empty here, unlike the mini-game notice, and no picture of a kind is set.
    auto* w = InfoWindow<Gui_AddLevelInfo>(go, Rect(0, 0, 560, 470), "");
    w->label1Id = "ADD_LEVEL_INFO";
    // Takes the same place as label2Rect from InfoWindow, so the two lines are not meant to carry
    // text together.
    w->descLabel = Label(Rect(0, 236, 512, 40), "", 24);
    return go;
}

GameObject* AddGameWin() {
    GameObject* go = GameObject::Create("Gui_AddGameWin");
    auto* w = Window<Gui_AddGameWin>(go, Rect(0, 0, 560, 420), "RESULT_WIN_HEADER");
    const float inner = 560 - 48;
    w->labelStyle.fontSize = 26;
    w->labelStyle.textColor = kInk;
    w->labelStyle.textAnchor = TextAnchor::MiddleCenter;
    w->label1Rect = Rect(0, 40, inner, 50);
    w->label1Id = "ADD_GAME_WIN_TEXT";
    w->buttonButLocId = "DIALOG_OK";
    w->buttonRect = Rect((inner - 220) * 0.5f, 420 - 48 - 84, 220, 64);
    AddJoyMap(go, "JoyMap", {"Ok"}, "Ok");
    // Centred by taking half of its 128 units off the middle: 256 - 64 = 192.
    w->rocketIcon = Icon(Rect(inner / 2 - 64, 96, 128, 128), Art::Texture("Launchers/Player"));
    w->iconOk = OkMarkPicture();
    // The mark covers the rocket's lower right corner, reaching 22 units past its right edge and 6
    // below it.
    w->iconOkRect = Rect(inner / 2 + 30, 174, 56, 56);
    return go;
}

// The layer of the effects drawn over the GUI.
constexpr uint32_t kOverGuiLayer = 1u << 30;

// A camera of the window's own that draws its rays over the windows.
Ref<OverGUICamera> AddOverGuiCamera(GameObject* go) {
    // Made a child of the window's object, so that the camera belongs to it and shares its
    // transform.
    GameObject* cam = GameObject::Create("OverGUICamera", &go->transform());
    cam->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    // Clearing would wipe the picture already on the screen; the rays have to be added on top of
    // it.
    camera->clearFlags = CameraClear::Nothing;
    // The camera sees this one layer, and the component below is told the same one. The two must
    // agree, or the rays would not be drawn by this camera.
    camera->cullingMask = kOverGuiLayer;
    // Cameras with a higher depth render later, so this one follows those below 50.
    camera->depth = 50;
    auto* over = cam->AddComponent<OverGUICamera>();
    over->overGuiLayer = kOverGuiLayer;
    return Ref<OverGUICamera>(over);
}

GameObject* MiniGameWin() {
    GameObject* go = GameObject::Create("Gui_MiniGameWin");
    auto* w = Window<Gui_MiniGameWin>(go, Rect(0, 0, 560, 420), "RESULT_WIN_HEADER");
    const float inner = 560 - 48;
    w->planeIcon = PlanePicture();
    w->melodyIcon = MelodyPicture();
    w->ruletteIcon = RoulettePicture();
    w->candlesIcon = CandlesPicture();
    w->statuyaIcon = StatuePicture();
    // A rect without size, as in InfoWindow: it gives a point on the window's middle line rather
    // than an area.
    w->minigameIconRect = Rect(inner / 2, 80, 0, 0);
    // One row shared by both rewards: money takes x from 60 to 234, the separator 254 to 258 and
    // crystals 296 to 470. The 44 unit icons sit 3 lower than the 50 unit labels to share their
    // middle line.
    const float y = 170;
    w->moneyLabel = Label(Rect(60, y, 120, 50), "", 30, TextAnchor::MiddleRight);
    w->moneyIcon = Icon(Rect(190, y + 3, 44, 44), "Gui/GoldIcon");
    w->separator = Icon(Rect(inner / 2 - 2, y, 4, 50), Art::Texture("Gui/WhiteBox"));
    // The texture is plain white, so this tint gives the line its brown colour.
    w->separator.color = Color{0.55f, 0.38f, 0.2f, 0.7f};
    w->crystalLabel = Label(Rect(inner / 2 + 40, y, 120, 50), "", 30, TextAnchor::MiddleRight);
    w->crystalIcon = Icon(Rect(inner / 2 + 170, y + 3, 44, 44), "Icons/Crystal");
    w->okButton = Button(Rect((inner - 220) * 0.5f, 420 - 48 - 84, 220, 64), "DIALOG_OK");
    // The effects are given by resource name, not as loaded objects.
    w->plainRayPS = "LevelWin/FX/PlainRay";
    w->moneyRayPS = "LevelWin/FX/ScoreRayGold";
    w->timePlainRay = 0.8f;
    w->timeAnimDigits = 1;
    w->delayAfterCount = 0.5f;
    // Needs the window's object to exist already, as the camera is attached to its transform.
    w->overGUICamera = AddOverGuiCamera(go);
    AddJoyMap(go, "JoyMap", {"Ok", "Close"}, "Ok");
    return go;
}

// The lose window; its exit form (left from the options) asks whether to leave. `lifeLine`: the line
// about the life it costs, with its heart (the builds where a life costs nothing have none, and no room
// for it).
GameObject* LevelLoose(const char* name, bool lifeLine) {
    GameObject* go = GameObject::Create(name);
    // The form without the life line is 80 units lower. The buttons are placed from the height and
    // follow it: y = 248 at 380 and 168 at 300.
    const Rect size(0, 0, kWidth, lifeLine ? 380 : 300);
    auto* w = Window<Gui_LevelLoose>(go, size, "RESULT_LOOSE_HEADER");
    // The texts of the exit form and of the battle form are both set here as keys, so one template
    // can show either.
    w->exitHeaderID = "EXIT_LEVEL_HEADER";
    w->exitLabel1ID = "LOOSE_EXIT_TEXT1";
    w->exitLabel2ID = "LOOSE_EXIT_TEXT2";
    w->buttleLabel1ID = "LOOSE_BUTTLE_TEXT1";
    w->buttleLabel2ID = "LOOSE_BUTTLE_TEXT2";
    w->label1 = Label(Rect(0, 34, kInner, 100), "", 26);
    // The heart and its line share the middle y = 168 (146 + 22 and 136 + 32), with 12 units
    // between them.
    w->icon = Icon(Rect(60, 146, 48, 44), "Icons/Heart");
    w->label2 = Label(Rect(120, 136, kInner - 160, 64), "", 22, TextAnchor::MiddleLeft, kWarning);
    const float buttonsY = size.height - 48 - 84;
    // The pair is centred with a gap of 60: 46 to 246 and 306 to 506 in the 552 wide area.
    w->exitButton = Button(Rect(kInner * 0.5f - 230, buttonsY, 200, 64), "RESULT_EXIT");
    w->replayButton = Button(Rect(kInner * 0.5f + 30, buttonsY, 200, 64), "RESULT_REPLAY");
    AddJoyMap(go, "JMap_LevelLoose", {"Exit", "Replay", "Close"}, "Replay");
    return go;
}

// No buttons are placed here: the window gets a top space, a least button width and a gap in place
// of fixed rects.
GameObject* ExitLevel() {
    GameObject* go = GameObject::Create("Gui_ExitLevel");
    auto* w = Window<Gui_ExitLevel>(go, Rect(0, 0, 520, 240), "EXIT_LEVEL_HEADER");
    w->topSpace = 20;
    w->minBtnWidth = 180;
    w->betweenBtnSpace = 40;
    return go;
}

GameObject* GameEndInfo() {
    GameObject* go = GameObject::Create("Gui_GameEndInfo");
    auto* w = Window<Gui_GameEndInfo>(go, Rect(0, 0, 560, 280), "GAME_END_HEADER");
    // The message ends at y = 180, within the client area of 280 - 48 = 232.
    w->messageLabel = Label(Rect(0, 10, 512, 170), "LEVEL_NOT_EXIST", 26);
    return go;
}

// The two-player windows.
GameObject* LevelEndLocalMP() {
    GameObject* go = GameObject::Create("Gui_LevelEndLocalMP");
    auto* w = Window<Gui_LevelEndLocalMP>(go, Rect(0, 0, kWidth, 240), "RESULT_MP_HEADER");
    // The cancel input exits; there is no close button.
    w->needCloseBtn = false;
    const float y = 240 - 48 - 84;
    // The same pair of places as in the lose window, so exit stays on the left and replay on the
    // right.
    w->exitButton = Button(Rect(kInner * 0.5f - 230, y, 200, 64), "RESULT_EXIT");
    w->replayButton = Button(Rect(kInner * 0.5f + 30, y, 200, 64), "RESULT_REPLAY");
    AddJoyMap(go, "JoyMap", {"Exit", "Replay", "Close"}, "Replay");
    return go;
}

GameObject* LocalMPStatistic() {
    GameObject* go = GameObject::Create("Gui_LocalMPStatistic");
    const float width = 760, height = 740, inner = width - 48;
    auto* w = Window<Gui_LocalMPStatistic>(go, Rect(0, 0, width, height), "STAT_HEADER");
    w->needCloseBtn = false;
    // The client area starts below the header line.
    w->clientAreaOffset = RectOffset(-24, -24, -64, -24);
    // The avatars have a place but no picture yet. They mirror each other, 20 units from the
    // client area's left and right edges: the second starts at 712 - 116 = 596.
    w->AvatarP1 = Icon(Rect(20, 10, 96, 96), TexturePtr{});
    w->AvatarP2 = Icon(Rect(inner - 116, 10, 96, 96), TexturePtr{});
    // Backgrounds, frames and the winner's marks get an empty rect; here they receive just their
    // picture and tint.
    for (GuiIcon* fone : {&w->FoneAvatarP1, &w->FoneAvatarP2})
        *fone = Icon(Rect(), "Gui/WhiteBox");
    w->FoneAvatarP1.color = w->FoneAvatarP2.color = Color{0.55f, 0.75f, 0.9f, 1};
    for (GuiIcon* frame : {&w->RamkaAvatarP1, &w->RamkaAvatarP2})
        *frame = Icon(Rect(), Picture("AvatarFrame", 108, 108, [](Painter& p) {
                          p.StrokeRoundRect(Rect(2, 2, 104, 104), 10, 6, Color{0.65f, 0.45f, 0.2f, 1});
                      }));
    // The ends are notched 17 pixels inwards at half height like a ribbon, and the half alpha lets
    // what lies behind show through.
    w->PipeWin = Icon(Rect(), Picture("WinRibbon", 213, 113, [](Painter& p) {
                          p.FillPolygon({{0, 20}, {213, 20}, {196, 56}, {213, 92}, {0, 92}, {17, 56}},
                                        Color{0.85f, 0.2f, 0.15f, 0.5f});
                      }));
    w->RamkaWin = Icon(Rect(), Picture("WinFrame", 178, 168, [](Painter& p) {
                           p.StrokeRoundRect(Rect(4, 4, 170, 160), 16, 8, Color{1.0f, 0.8f, 0.15f, 1});
                       }));
    w->SeparatorLine = Icon(Rect(20, 160, inner - 40, 3), "Gui/WhiteBox");
    w->miniSeparatorLine = Icon(Rect(120, 350, inner - 240, 2), "Gui/WhiteBox");
    w->SeparatorLine.color = w->miniSeparatorLine.color = Color{0.55f, 0.38f, 0.2f, 0.7f};
    w->StatisticLabel = Label(Rect(140, 10, inner - 280, 50), "STAT_TITLE", 30);
    w->TimeOfGameLabel = Label(Rect(140, 70, inner - 280, 50), "STAT_TIME", 24);
    // Both value columns are 120 wide, from 300 to 420 and from 470 to 590, right of the captions
    // that end at 280.
    const float colP1 = 300, colP2 = 470, rowH = 38;
    // Ties a caption and the two players' values to a text key and a height, so that a new
    // statistic is one more row in the list below.
    struct Row {
        GuiExLabel Gui_LocalMPStatistic::*caption;
        GuiExLabel Gui_LocalMPStatistic::*p1;
        GuiExLabel Gui_LocalMPStatistic::*p2;
        const char* key;
        float y;
    };
    using S = Gui_LocalMPStatistic;
    // The rows form two blocks with fixed starts. The first ends at 176 + 3 * 38 = 290, where the
    // favourite ball row follows up to 346, then the thin line at 350 and the spells heading from
    // 356 to 396. The second starts at 400 and ends at 552. Another row in the first block would
    // run into these, so the later heights would have to move too.
    for (const Row& r :
         {Row{&S::CountShootLabel, &S::CountShootP1, &S::CountShootP2, "STAT_SHOTS", 176},
          Row{&S::DamageLabel, &S::DamageP1, &S::DamageP2, "STAT_DAMAGE", 176 + rowH},
          Row{&S::CountComboLabel, &S::CountComboP1, &S::CountComboP2, "STAT_COMBO", 176 + 2 * rowH},
          Row{&S::DefenseLabel, &S::DefenseP1, &S::DefenseP2, "STAT_DEFENSE", 400},
          Row{&S::AmplifyLabel, &S::AmplifyP1, &S::AmplifyP2, "STAT_AMPLIFY", 400 + rowH},
          Row{&S::HealLabel, &S::HealP1, &S::HealP2, "STAT_HEAL", 400 + 2 * rowH},
          Row{&S::ReflectLabel, &S::ReflectP1, &S::ReflectP2, "STAT_REFLECT", 400 + 3 * rowH}}) {
        w->*r.caption = Label(Rect(20, r.y, 260, rowH), r.key, 22, TextAnchor::MiddleLeft);
        // The values start empty; the captions alone have a text key.
        w->*r.p1 = Label(Rect(colP1, r.y, 120, rowH), "", 24);
        w->*r.p2 = Label(Rect(colP2, r.y, 120, rowH), "", 24);
    }
    w->LikeBallColorLabel =
        Label(Rect(20, 176 + 3 * rowH, 260, 56), "STAT_LIKE_BALL", 22, TextAnchor::MiddleLeft);
    // Centred in its column (36 + 48 + 36 = 120) and in the 56 unit row (4 + 48 + 4).
    w->LikeBallColorP1 = Icon(Rect(colP1 + 36, 176 + 3 * rowH + 4, 48, 48), TexturePtr{});
    w->LikeBallColorP2 = Icon(Rect(colP2 + 36, 176 + 3 * rowH + 4, 48, 48), TexturePtr{});
    w->GetBonusLabel = Label(Rect(20, 356, inner - 40, 40), "STAT_SPELLS", 24);
    // The index is the ball's number, and ColorName turns it into the texture name, so the array
    // must keep that order.
    for (int i = 0; i < Gui_LocalMPStatistic::kBallPictures; ++i)
        w->LikeBallsAll[static_cast<size_t>(i)] = Art::Texture(std::string("Balls/") + BallArt::ColorName(i));
    // The built-in avatars by number, as network players pick them.
    AvatarArt::Register();
    // Asked for after the avatar art has been registered, so that the pictures are in place before
    // they are looked up by number.
    const Avatars builtIn = Avatars::Default();
    // Appended in order, which keeps an avatar's position in the list equal to its number. An
    // empty default list would leave the window without avatars.
    for (size_t i = 0; i < builtIn.avatarStr.size(); ++i)
        w->avatars.push_back(builtIn.GetAvatar(static_cast<int>(i)));
    // The 88 is the larger top offset of 64 plus 24 below, so the client area is 652 high. The
    // buttons start at 572, 20 under the last row, and end 16 above the bottom.
    const float y = height - 88 - 80;
    w->exitButton = Button(Rect(inner * 0.5f - 230, y, 200, 64), "RESULT_EXIT");
    w->replayButton = Button(Rect(inner * 0.5f + 30, y, 200, 64), "RESULT_REPLAY");
    AddJoyMap(go, "JoyMap", {"Exit", "Replay", "Close"}, "Replay");
    return go;
}

} // namespace

void ResultTemplates::Register() {
    // A name that already has a template is left as it is, so calling this twice does no harm and
    // an earlier registration takes precedence.
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add("Gui_MiniGameWin", MiniGameWin);
    add("Gui_AddGameWin", AddGameWin);
    // One builder serves two template names. The name goes in a second time as an argument,
    // because the created object carries it too, and the flag chooses the form with or without the
    // life line.
    add("Gui_LevelLoose", [] { return LevelLoose("Gui_LevelLoose", true); });
    add("Gui_LevelLooseSteam", [] { return LevelLoose("Gui_LevelLooseSteam", false); });
    add("Gui_ExitLevel", ExitLevel);
    add("Gui_MiniGameInfo", MiniGameInfo);
    add("Gui_AddLevelInfo", AddLevelInfo);
    add("Gui_GameEndInfo", GameEndInfo);
    add("Gui_LevelEndLocalMP", LevelEndLocalMP);
    add("Gui_LocalMPStatistic", LocalMPStatistic);
}

} // namespace bd
