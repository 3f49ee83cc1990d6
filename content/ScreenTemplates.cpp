/*
 * Builds the start-up windows, the video offers, the prize effects and two scenes in code, and
 * registers them by name. ScreenTemplates::Register is the way in: it sets up the logo textures,
 * then hands a builder function to Resources for each template and to SceneManager for each scene.
 * A window builder creates a GameObject, adds the window component and fills in its rectangles,
 * text keys and pictures. The logo and the splash are composed pixel by pixel: Stamp scales a
 * source through Sample and lays it down with BlendPixel. Finished textures are kept in Resources
 * under fixed names, where later builders find them.
 */
#include "content/ScreenTemplates.h"

#include "content/IntroScene.h"
#include "content/MenuBackdrop.h"
#include "content/OptionsTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/BallArt.h"
#include "content/art/BonusIconArt.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUIText.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/JoyMap.h"
#include "foundation/LangData.h"
#include "foundation/LangTable.h"
#include "foundation/LocDB.h"
#include "map/menus/Gui_MobileMainMenu.h"
#include "map/menus/Gui_SplashScreens.h"
#include "net/Gui_ServerConnection.h"
#include "profile/GUI_AskVideoBanner.h"
#include "profile/Gui_ShowVideoConfirm.h"
#include "profile/PrizeFlyUp.h"
#include "screens/gui/Gui_Message.h"
#include "screens/gui/Gui_MessageDialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace bd {

namespace {

using namespace kit;

// Messages and questions stand in front of the options, help and credits windows.
constexpr int kDialogDepth = -140;

// These names are used twice: AskVideoBanner stores them in its window, and Register registers the
// effect templates under them. Both sides must use the same constants, or the banner would name an
// effect that has no template.
constexpr const char* kCrystalsFX = "FX/CrystalsAdd";
constexpr const char* kShieldFX = "FX/ShieldAdd";
constexpr const char* kLifeFX = "FX/LifeAdd";

// --- The logo: the game's title over a row of shaded balls of the game's colours

constexpr int kLogoWidth = 768;
constexpr int kLogoHeight = 288;

// Lays `c` over the pixel with straight, not premultiplied, alpha. Half-opaque colour over an
// opaque pixel gives a = 0.5 + 1 * 0.5 = 1 and an even mix of both; over an empty pixel it gives a
// = 0.5 and keeps the pure colour of `c`, so soft edges do not darken on a transparent ground.
void BlendPixel(Image& img, int x, int y, Color c) {
    // Pixels outside the picture are dropped here, so callers may stamp over the borders without
    // clipping first.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height || c.a <= 0) return;
    const Color under = Image::Unpack(img.at(x, y));
    const float a = c.a + under.a * (1 - c.a);
    if (a <= 0) return;
    auto mix = [&](float top, float bottom) { return (top * c.a + bottom * under.a * (1 - c.a)) / a; };
    img.at(x, y) = Image::Pack(Color{mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), a});
}

// The colour of `src` at (u, v) in pixels, sampled between its four nearest pixels with their alpha
// weighting the colour, so scaled edges stay smooth.
Color Sample(const Image& src, float u, float v) {
    // Pixel centres lie at half coordinates, hence the 0.5: u = 0.5 is exactly column 0, and u = 1
    // lies midway between columns 0 and 1. The clamp repeats the border pixels beyond the edge and
    // needs a source of at least one pixel.
    const float fx = std::clamp(u - 0.5f, 0.0f, src.width - 1.0f),
                fy = std::clamp(v - 0.5f, 0.0f, src.height - 1.0f);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // In the last column or row the neighbour would lie outside the source, so the border pixel
    // stands in for it.
    const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    const float tx = fx - x0, ty = fy - y0;
    Color sum{0, 0, 0, 0};
    const std::pair<int, int> at[] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    const float w[] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    for (int i = 0; i < 4; ++i) {
        const Color c = Image::Unpack(src.at(at[i].first, at[i].second));
        // Colours are summed multiplied by their alpha and divided by the summed alpha at the end.
        // Halfway between opaque red and empty black this gives r = 0.5 / 0.5 = 1 with alpha 0.5:
        // still full red, where a plain average would give a dark fringe.
        sum.r += c.r * c.a * w[i];
        sum.g += c.g * c.a * w[i];
        sum.b += c.b * c.a * w[i];
        sum.a += c.a * w[i];
    }
    // Four fully transparent neighbours leave nothing to divide by.
    if (sum.a <= 0) return Color{0, 0, 0, 0};
    return Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a};
}

// `src` scaled by `scale` with its top-left corner at (x, y), tinted.
void Stamp(Image& img, const Image& src, float x, float y, float scale, Color tint) {
    // The target size is rounded to whole pixels; an empty source gives zero loops, so Sample is
    // not called for it. `scale` must be above zero because the loop divides by it.
    const int w = static_cast<int>(std::lround(src.width * scale)),
              h = static_cast<int>(std::lround(src.height * scale));
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            // Walks the target and maps each pixel's centre back into the source, so enlarging
            // leaves no holes. At scale 0.5 target column 0 asks for u = 1, the blend of source
            // columns 0 and 1.
            Color c = Sample(src, (px + 0.5f) / scale, (py + 0.5f) / scale);
            c = Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
            // The fraction of the position is cut off, so the stamp lands on whole pixels: x =
            // 126.67 starts at column 126.
            BlendPixel(img, static_cast<int>(x) + px, static_cast<int>(y) + py, c);
        }
}

// Paints from back to front on a transparent picture: balls, then the title's shadow, then the
// title. Later stamps cover earlier ones, so the order matters.
Image DrawLogo(const std::string& title) {
    Image img(kLogoWidth, kLogoHeight, 0);
    // Seven balls in an arc under the title.
    constexpr int kBalls = 7;
    // A float, so that kBall / ball.width below is not an integer division.
    constexpr float kBall = 104;
    for (int i = 0; i < kBalls; ++i) {
        const float t = static_cast<float>(i) / (kBalls - 1);
        // `t` runs from 0 to 1, which puts the first ball at x = 24 and the last at 24 + 616 =
        // 640, ending 24 short of the right edge. The sine lifts the middle: y is 176 at both ends
        // and 136 for the fourth ball.
        const float x = 24 + t * (kLogoWidth - 48 - kBall);
        const float y = kLogoHeight - kBall - 8 - 40 * std::sin(t * 3.14159265f);
        const Image ball = BallArt::DrawBall(i % BallArt::kColors, i * 2 % BallArt::kFrames);
        Stamp(img, ball, x, y, kBall / ball.width, Color::White());
    }
    // The title, with a dark shadow, across the top.
    const FontDesc font{GUIText::kDefaultFamily, 112, true, false};
    // Without a text texture, or with one of no width, the logo is the balls alone; the width
    // check also keeps the division for the scale away from zero.
    if (TexturePtr text = GUIText::LineTexture(font, title); text && text->width() > 0) {
        const float scale = std::min(1.0f, (kLogoWidth - 24.0f) / text->width());
        const float x = (kLogoWidth - text->width() * scale) * 0.5f;
        const float y = 6;
        Stamp(img, text->image(), x + 5, y + 5, scale, Color{0.05f, 0.04f, 0.1f, 0.85f});
        Stamp(img, text->image(), x, y, scale, Color{1, 0.86f, 0.35f, 1});
    }
    return img;
}

// Prepares one logo per language of the LocDB, named by the logo prefix plus the language's id.
// Without a LocDB no logo is registered, so the database has to be available before this runs.
void RegisterLogos() {
    const LocDB* loc = Resources::LoadAsset<LocDB>("LocDB");
    if (!loc) return;
    for (const LangData& lang : loc->langs) {
        const std::string name = std::string(Gui_SplashScreens::kLogoTexture) + lang.langID;
        // A texture already known under this name is kept, which also makes a repeated call
        // harmless.
        if (Resources::Has<Texture>(name)) continue;
        // Drawn when the splash first shows it.
        Resources::RegisterMaker<Texture>(name, Resources::MakeMaker([name, table = lang.tableName] {
                                              // `name` and `table` are captured as copies because
                                              // the maker runs after this loop's variables are
                                              // gone.
                                              std::string title = "Beadline";
                                              // The title comes from this language's own table. If
                                              // the table or its GAME_NAME entry is absent, the
                                              // title set above remains.
                                              if (const LangTable* t = Resources::LoadAsset<LangTable>(table))
                                                  if (const std::string* value = t->GetValue("GAME_NAME"))
                                                      title = *value;
                                              // The texture has to be registered under the very
                                              // name the maker was registered for, since that is
                                              // the name being asked for.
                                              Resources::Register<Texture>(
                                                  name, std::make_shared<Texture>(name, DrawLogo(title)));
                                          }));
    }
}

// --- Widgets

GameObject* MessageWindow(const char* name, Rect size) {
    // The label is 48 narrower than the window, which is the width the frame takes. Its height
    // follows the window too: a 600 x 320 window gets a label of 552 x 210. The text starts empty.
    GameObject* go = GameObject::Create(name);
    auto* w = Window<Gui_Message>(go, size);
    w->guiDepth = kDialogDepth;
    w->messageLabel = Label(Rect(0, 50, size.width - 48, size.height - 110), "", 24);
    return go;
}

// A question with No and Yes under a header; `warning` adds the blinking warning line over the buttons.
// Over every other window: the options and help ask their questions on top of themselves.
GameObject* DialogWindow(const char* name, bool warning) {
    GameObject* go = GameObject::Create(name);
    // The taller window makes room for the warning line. The buttons hang from the bottom edge at
    // height - 128, so they sit at y = 202 without the warning and at 252 with it, below the line
    // that ends at 230.
    const Rect size(0, 0, 620, warning ? 380 : 330);
    auto* w = Window<Gui_MessageDialog>(go, size, "DIALOG_HEADER");
    w->guiDepth = kDialogDepth;
    const float inner = size.width - 48;
    w->confirmNo = true;
    w->messageLabel = Label(Rect(0, 34, inner, 136), "", 26);
    w->warningLabel = Label(Rect(0, 180, inner, 50), warning ? "CHECK_PROGRESS_WARNING" : "", 22,
                            TextAnchor::MiddleCenter, kWarning);
    const float buttonsY = size.height - 48 - 80;
    // The pair is centred on the inner width of 572: No covers 56 to 256 and Yes 316 to 516,
    // leaving 56 on either side.
    w->btnNo = Button(Rect(inner * 0.5f - 230, buttonsY, 200, 64), "DIALOG_NO");
    w->btnYes = Button(Rect(inner * 0.5f + 30, buttonsY, 200, 64), "DIALOG_YES");
    return go;
}

// The project's own splash picture: a ring of shaded balls round the project's name, on a plain
// night-blue ground whose corner gives the screen its colour.
constexpr Color kSplashGround{0.05f, 0.06f, 0.14f, 1};

// Sets twelve balls 30 degrees apart on a circle of radius 110 and puts the name below. The ring
// reaches down to 150 + 110 + 28 = 288, clear of the text at 320. Colours repeat after six, so
// balls facing each other share one.
Image DrawProjectSplash() {
    constexpr int kW = 560, kH = 400;
    Image img(kW, kH, Image::Pack(kSplashGround));
    constexpr int kRing = 12;
    constexpr float kBall = 56;
    const Vec2 centre{kW * 0.5f, 150};
    for (int i = 0; i < kRing; ++i) {
        const float a = static_cast<float>(i) / kRing * 2 * 3.14159265f;
        const Image ball = BallArt::DrawBall(i % 6, i % BallArt::kFrames);
        // Stamp takes a top-left corner, so half a ball is subtracted to centre it on the circle:
        // ball 0 has its centre at (390, 150) and its corner at (362, 122).
        Stamp(img, ball, centre.x + std::cos(a) * 110 - kBall / 2, centre.y + std::sin(a) * 110 - kBall / 2,
              kBall / ball.width, Color::White());
    }
    const FontDesc font{GUIText::kDefaultFamily, 44, true, false};
    if (TexturePtr text = GUIText::LineTexture(font, "BEADLINE PROJECT"); text && text->width() > 0) {
        const float scale = std::min(1.0f, (kW - 40.0f) / text->width());
        Stamp(img, text->image(), (kW - text->width() * scale) * 0.5f, 320, scale, Color{1, 0.86f, 0.35f, 1});
    }
    return img;
}

// Shows a single picture. One already held under the picture's name wins; otherwise it is drawn
// here and registered, so the next splash finds it ready.
GameObject* Splash() {
    GameObject* go = GameObject::Create("Gui_SplashScreens");
    auto* splash = go->AddComponent<Gui_SplashScreens>();
    splash->guiDepth = -150;
    constexpr const char* kPicture = "Art/Splash/Project";
    TexturePtr picture = Resources::Load<Texture>(kPicture);
    if (!picture) {
        picture = std::make_shared<Texture>(kPicture, DrawProjectSplash());
        Resources::Register<Texture>(kPicture, picture);
    }
    splash->screens.push_back(picture);
    splash->fade_in_time = 0.8f;
    splash->show_time = 1.2f;
    splash->fade_out_time = 0.8f;
    splash->logoBackGround = Color{0.04f, 0.05f, 0.16f, 1};
    return go;
}

// A ring of eight dots, every second one lit; `phase` 0 or 1 lights the other half, so the two
// pictures cross-fade into a turning ring.
TexturePtr BusyPicture(int phase) {
    // The phase is part of the name, so the two pictures are held apart. Both put their dots in
    // the same eight places; only size and colour change, so a cross-fade shows no dot moving.
    // Phase 0 lights dots 0, 2, 4 and 6.
    return DrawnPicture("Gui/Busy" + std::to_string(phase + 1), 96, 96, [phase](Painter& p) {
        constexpr float kPi = 3.14159265f;
        for (int i = 0; i < 8; ++i) {
            const float a = i * kPi / 4;
            const Vec2 at{48 + 32 * std::cos(a), 48 + 32 * std::sin(a)};
            const bool lit = (i % 2) == phase;
            p.FillCircle(at, lit ? 10.0f : 7.0f,
                         lit ? Color{0.98f, 0.78f, 0.25f, 1} : Color{0.55f, 0.4f, 0.25f, 0.8f});
        }
    });
}

// Everything is centred on the inner width of 472: the 96-wide icon starts at 188 and the 210-wide
// button at 131, both with their middle at 236. The busy pictures have the same 96 x 96 size as
// the disc, so they lie over it exactly.
GameObject* ServerConnection() {
    GameObject* go = GameObject::Create("Gui_ServerConnection");
    auto* w = Window<Gui_ServerConnection>(go, Rect(0, 0, 520, 330));
    w->closeOutsideWindowClick = false;
    w->messageLabel = Label(Rect(0, 6, 472, 60), "SERVER_CONNECTING", 26);
    w->progressIcon = Icon(Rect(188, 72, 96, 96), DrawnPicture("Gui/BusyBack", 96, 96, [](Painter& p) {
                               p.FillCircle({48, 48}, 46, Color{0.3f, 0.18f, 0.08f, 0.25f});
                           }));
    w->progressAnim1 = BusyPicture(0);
    w->progressAnim2 = BusyPicture(1);
    w->btnCancel = Button(Rect(131, 192, 210, 64), "SERVER_CANCEL");
    AddJoyMap(go, "JoyMap", {"Cancel"}, "Cancel");
    return go;
}

// The question's key goes into `question`, while the label itself starts empty. The two buttons
// leave 26 on either side of the inner width of 512.
GameObject* SocialType() {
    GameObject* go = GameObject::Create("Gui_SocialType");
    auto* w = Window<Gui_SocialType>(go, Rect(0, 0, 560, 320));
    w->question = "SOCIAL_TYPE_QUESTION";
    w->messageLabel = Label(Rect(0, 10, 512, 110), "", 26);
    w->btnFB = Button(Rect(26, 160, 210, 64), "SOCIAL_TYPE_FB");
    w->btnVK = Button(Rect(276, 160, 210, 64), "SOCIAL_TYPE_VK");
    AddJoyMap(go, "JoyMap", {"FB", "VK"}, "FB");
    return go;
}

// Three labels stacked above two buttons. The No button is captioned as a restart here, and the
// gamepad's names follow that meaning: Continue and Restart.
GameObject* SaveProgress() {
    GameObject* go = GameObject::Create("Gui_SaveProgress");
    auto* w = Window<Gui_SaveProgress>(go, Rect(0, 0, 660, 420));
    w->messageLabel = Label(Rect(0, 6, 612, 60), "SAVE_PROGRESS_QUESTION", 26);
    w->messageLabel2 = Label(Rect(0, 72, 612, 90), "SAVE_PROGRESS_TEXT", 24);
    w->messageLabel3 = Label(Rect(0, 168, 612, 60), "SAVE_PROGRESS_KEEP", 24);
    w->btnYes = Button(Rect(36, 254, 250, 64), "DIALOG_YES");
    w->btnNo = Button(Rect(326, 254, 250, 64), "SAVE_PROGRESS_RESTART");
    w->confirmNo = true;
    AddJoyMap(go, "JoyMap", {"Continue", "Restart"}, "Continue");
    return go;
}

// Returns the held picture or draws the set of bonus icons and registers just the one asked for.
// Each new frame name therefore costs a full DrawAll once. An unknown name gives null and is not
// remembered, so asking again draws the set again.
TexturePtr BonusIcon(const std::string& frame) {
    const std::string name = "Art/Icons/" + frame;
    if (TexturePtr held = Resources::Load<Texture>(name)) return held;
    for (auto& [id, img] : BonusIconArt::DrawAll())
        if (id == frame) {
            auto t = std::make_shared<Texture>(name, img);
            Resources::Register<Texture>(name, t);
            return t;
        }
    return nullptr;
}

// Holds the pictures and effect names for all three prizes, with one place for the icon and one
// label for the count beside it. The pictures come from the same sources as those of the effects
// in Register, so the prize shown and the one flying up look alike.
GameObject* AskVideoBanner() {
    GameObject* go = GameObject::Create(GUI_AskVideoBanner::kTemplate);
    auto* w = Window<GUI_AskVideoBanner>(go, Rect(0, 0, 560, 380), "VIDEO_PRIZE_HEADER");
    w->messageLabel = Label(Rect(0, 40, 512, 80), "VIDEO_PRIZE_OFFER", 24);
    w->prizeIcon = Rect(166, 130, 80, 80);
    w->prizeCountLabel = Label(Rect(256, 130, 120, 80), "", 36, TextAnchor::MiddleLeft);
    w->btnYes = Button(Rect(131, 240, 250, 64), "VIDEO_WATCH");
    w->crystallIcon = Art::Texture("Icons/Crystal");
    w->lifeIcon = BonusIcon("BonusLife");
    w->shieldIcon = BonusIcon("BonusShield");
    w->crystalldAddFX = kCrystalsFX;
    w->shieldAddFX = kShieldFX;
    w->lifeAddFX = kLifeFX;
    return go;
}

// The icon and the button share the middle of the inner width: 216 + 40 and 131 + 125 both give
// 256.
GameObject* ShowVideoConfirm() {
    GameObject* go = GameObject::Create(Gui_ShowVideoConfirm::kTemplate);
    auto* w = Window<Gui_ShowVideoConfirm>(go, Rect(0, 0, 560, 340));
    w->text = Label(Rect(0, 10, 512, 110), "VIDEO_CONFIRM", 24);
    w->icon = Art::Texture("Icons/Play");
    w->iconRect = Rect(216, 120, 80, 80);
    w->yesButton = Button(Rect(131, 210, 250, 64), "VIDEO_WATCH");
    return go;
}

// The object carries only the component and its picture. The picture may be null, since BonusIcon
// gives null for an unknown frame.
GameObject* FlyUp(const char* name, TexturePtr icon) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<PrizeFlyUp>()->icon = std::move(icon);
    return go;
}

// --- Scenes

void SceneCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(Vec3{0, 0, -10});
    // The same numbers as kSplashGround, so the splash picture's ground and the empty scene match;
    // change both together.
    cam->AddComponent<Camera>()->backgroundColor = Color{0.05f, 0.06f, 0.14f, 1};
    cam->AddComponent<AudioListener>();
}

// Puts together the camera, the backdrop, the menu with its options button, and the gamepad map.
// The backdrop's depth of 100 places it behind the menu at 0, as lower depths lie in front.
void BuildMainMenu() {
    SceneCamera();
    GameObject* back = GameObject::Create("MenuBackdrop");
    back->AddComponent<MenuBackdrop>()->guiDepth = 100;
    GameObject* go = GameObject::Create("MainMenu");
    auto* menu = go->AddComponent<Gui_MobileMainMenu>();
    menu->guiDepth = 0;
    menu->playBtnRect = Rect(0, 110, 280, 96);
    // The button starts at 0, 0 with the size of playBtnRect, which holds its place on the screen;
    // the two sizes have to stay equal.
    menu->playButton = Button(Rect(0, 0, 280, 96), "MENU_PLAY", 40);
    menu->playButton.label.style.fontStyle = FontStyle::Bold;
    menu->copyrightLabel = Label(Rect(0, -40, 1004, 32), "MENU_CAPTION", 16, TextAnchor::MiddleRight, kText);
    OptionsTemplates::AddCallButton(OPTIONS_MODE::MAINMENU);
    // The gamepad's way through the menu: Play above the options; the buttons this edition lacks
    // are passed over. The menu and the options button place the controls.
    GameObject* mapObject = GameObject::Create("JMap_MainMenu", &go->transform());
    auto* map = mapObject->AddComponent<JoyMap>();
    // The order matters: the links below address Play as entry 0 and Options as entry 1.
    const char* names[] = {"Play", "Options", "NetPlay", "ChristmasBtn"};
    for (const char* name : names) {
        ControlEntry entry;
        entry.name = name;
        entry.position = GameObject::Create(name, &mapObject->transform());
        // Compares pointers, not text. That works because `name` is taken from this same array; a
        // name from elsewhere would need a string comparison.
        entry.skip = name != names[0] && name != names[1];
        map->controls.push_back(std::move(entry));
    }
    // Links go one way each, so the step down and the step back up are both set.
    map->controls[0].down = "Options";
    map->controls[1].up = "Play";
    map->StartState = "Play";
}

void BuildIntro() {
    IntroScene::Build();
}

} // namespace

// The check in `add` keeps whatever is already registered under a name, so a repeated call changes
// nothing. `build` may be a plain function or a lambda; lambdas serve the builders that need
// arguments, and there the name is given twice and must agree.
void ScreenTemplates::Register() {
    RegisterLogos();
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add("Gui_Message", [] { return MessageWindow("Gui_Message", Rect(0, 0, 600, 320)); });
    add("Gui_ServerMessage", [] { return MessageWindow("Gui_ServerMessage", Rect(0, 0, 720, 440)); });
    add("Gui_MessageDialog", [] { return DialogWindow("Gui_MessageDialog", false); });
    add("Gui_CheckProgress", [] { return DialogWindow("Gui_CheckProgress", true); });
    add("Gui_SplashScreens", Splash);
    add("Gui_ServerConnection", ServerConnection);
    add("Gui_SocialType", SocialType);
    add("Gui_SaveProgress", SaveProgress);
    add(GUI_AskVideoBanner::kTemplate, AskVideoBanner);
    add(Gui_ShowVideoConfirm::kTemplate, ShowVideoConfirm);
    add(kCrystalsFX, [] { return FlyUp(kCrystalsFX, Art::Texture("Icons/Crystal")); });
    add(kShieldFX, [] { return FlyUp(kShieldFX, BonusIcon("BonusShield")); });
    add(kLifeFX, [] { return FlyUp(kLifeFX, BonusIcon("BonusLife")); });
    // Scenes are looked up by number, so each has its own check beside those of the templates.
    if (!SceneManager::HasScene(kMainMenuScene))
        SceneManager::RegisterScene(kMainMenuScene, "MainMenuMobile", BuildMainMenu);
    if (!SceneManager::HasScene(kIntroScene)) SceneManager::RegisterScene(kIntroScene, "Intro", BuildIntro);
}

} // namespace bd
