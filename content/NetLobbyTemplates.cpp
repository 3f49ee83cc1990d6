/*
 * Registers the lobby windows, their particle effects and the makers of the level pictures. Each
 * window comes from a builder that creates the object, adds the window component and fills in its
 * layout; one builder serves both forms of the duel lobby, and the desktop main window is the
 * ordinary one with two rectangles changed. The windows refer to plates and effects by template
 * name, so those have to be registered before a window looks them up. Most positions are in the
 * client area, while spinners and effects are placed in the whole window and add its border
 * themselves.
 */
#include "content/NetLobbyTemplates.h"

#include "content/NetPlateTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Painter.h"
#include "content/fx/Emitter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"
#include "level/AddLifeNum.h"
#include "net/Avatars.h"
#include "net/Gui_NetCreateGame.h"
#include "net/Gui_NetMain.h"
#include "screens/gui/PriceLoadIndicator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bd {

namespace {

using namespace kit;

// The size of a level picture. The frames and icon rectangles here follow it, but the level grid
// in NetListTemplates.cpp repeats 200 x 140 as plain numbers and has to be changed along with it.
constexpr int kLevelW = 200;
constexpr int kLevelH = 140;
constexpr float kPi = 3.14159265f;

const Color kBeads[] = {{0.9f, 0.2f, 0.2f, 1},
                        {0.2f, 0.7f, 0.25f, 1},
                        {0.2f, 0.4f, 0.9f, 1},
                        {0.95f, 0.8f, 0.2f, 1},
                        {0.7f, 0.3f, 0.8f, 1}};

// Level `n`: a bead chain winding over a field; level 0, the random level, a die.
void DrawLevel(Painter& p, int n) {
    const Rect all(0, 0, kLevelW, kLevelH);
    if (n == 0) {
        p.FillRoundRectGradient(all, 14, Color{0.45f, 0.3f, 0.6f, 1}, Color{0.2f, 0.12f, 0.3f, 1});
        const Rect die(kLevelW / 2.0f - 45, kLevelH / 2.0f - 45, 90, 90);
        p.FillRoundRect(die, 16, Color{0.97f, 0.95f, 0.9f, 1});
        p.StrokeRoundRect(die, 16, 3, Color{0.3f, 0.18f, 0.08f, 1});
        for (Vec2 d : {Vec2{-25, -25}, Vec2{25, -25}, Vec2{0, 0}, Vec2{-25, 25}, Vec2{25, 25}})
            p.FillCircle({kLevelW / 2.0f + d.x, kLevelH / 2.0f + d.y}, 8, Color{0.15f, 0.1f, 0.1f, 1});
        return;
    }
    // Background, number of waves and phase all come from `n`, so a level looks the same each time
    // it is drawn. Level 3 gets hue 0.6, four half waves and a phase of 2.1.
    const float hue = static_cast<float>(n % 5) / 5;
    p.FillRoundRectGradient(all, 14, Color{0.3f + 0.3f * hue, 0.55f, 0.35f + 0.2f * (1 - hue), 1},
                            Color{0.12f, 0.25f + 0.1f * hue, 0.15f, 1});
    const float waves = 1 + static_cast<float>(n % 4);
    const float phase = static_cast<float>(n) * 0.7f;
    // Dividing by 21 puts the last of the 22 beads at t = 1, x = 184, where the hole is drawn over
    // it afterwards. Beads are 8 apart with a radius of 8, so they overlap into a chain. The swing
    // of 48 keeps them between y 14 and y 126 of the 140.
    for (int i = 0; i < 22; ++i) {
        const float t = static_cast<float>(i) / 21;
        const float x = 16 + t * (kLevelW - 32);
        const float y = kLevelH / 2.0f + std::sin(t * waves * kPi + phase) * (kLevelH / 2.0f - 22);
        // Each step of 7 moves the colour on by 2 modulo 5, so neighbours differ and five beads in
        // a row show all five colours. Level 3 starts with colours 3, 0, 2, 4, 1.
        p.FillCircle({x, y}, 8, kBeads[(i * 7 + n) % 5]);
        p.FillCircle({x - 2.5f, y - 2.5f}, 2.5f, Color{1, 1, 1, 0.6f});
    }
    // The hole at the chain's end.
    p.FillCircle({kLevelW - 16.0f, kLevelH / 2.0f + std::sin(waves * kPi + phase) * (kLevelH / 2.0f - 22)},
                 11, Color{0.05f, 0.03f, 0.02f, 1});
}

} // namespace

// Each picture is drawn when it is first asked for.
void NetLobbyTemplates::LevelPictures() {
    // A negative count is taken as 0, so level 0 gets its maker in any case. The loop includes
    // `count`: with 20 levels it registers level0 to level20. Register and the window builders all
    // call this, so it has to stand being repeated.
    const int count = std::max(GamePrefs::instance()->COUNT_NET_LEVELS, 0);
    for (int n = 0; n <= count; ++n) {
        std::string path = "Net/levels/level" + std::to_string(n);
        // The maker outlives this loop, so it holds its own copies of `path` and `n`. It drops the
        // result of DrawnPicture, so the picture has to be drawn under the very path the maker is
        // registered for.
        Resources::RegisterMaker<Texture>(path, Resources::MakeMaker([path, n] {
                                              DrawnPicture(path, kLevelW, kLevelH,
                                                           [n](Painter& p) { DrawLevel(p, n); });
                                          }));
    }
}

namespace {

// The frame is 8 wider than the level picture on every side, so whoever places it has to start 8
// to the left of the level and 8 above it.
TexturePtr LevelFrame() {
    return DrawnPicture("Art/NetLobby/LevelFrame", kLevelW + 16, kLevelH + 16, [](Painter& p) {
        p.StrokeRoundRect(Rect(3, 3, kLevelW + 10, kLevelH + 10), 16, 6, Color{0.95f, 0.78f, 0.3f, 1});
        p.StrokeRoundRect(Rect(1, 1, kLevelW + 14, kLevelH + 14), 17, 2, Color{0.3f, 0.18f, 0.08f, 1});
    });
}

// The client area is 712 x 472: the plates at the top left, the level at the top right, the bet block
// below and Play at the bottom.
GameObject* NetMain(const char* name) {
    NetLobbyTemplates::LevelPictures();
    GameObject* go = GameObject::Create(name);
    auto* w = Window<Gui_NetMain>(go, Rect(0, 0, 760, 520), "NET_LOBBY_HEADER");
    w->avatarTemplate = NetPlateTemplates::kAvatarPlate;
    w->ratingTemplate = NetPlateTemplates::kRatingPlate;
    w->avatars = Avatars::Default();
    // The size of the avatar plate with its name: the name line starts at 102 and is 26 high,
    // which gives 128. The rating rectangle below is likewise the rating plate's own 360 x 64.
    w->avatarRect = Rect(20, 16, 100, 128);
    w->ratingRect = Rect(136, 30, 360, 64);
    w->avatarBtn = Button(Rect(136, 104, 170, 48), "NET_AVATAR_BTN", 20);
    w->ratingBtn = Button(Rect(318, 104, 178, 48), "NET_PLAYERS_BTN", 20);
    w->levelIcon = Icon(Rect(500, 16, kLevelW, kLevelH), TexturePtr());
    w->levelRamkaIcon = Icon(Rect(492, 8, kLevelW + 16, kLevelH + 16), LevelFrame());
    w->selectLevelLabel = Label(Rect(492, 164, kLevelW + 16, 30), "NET_RANDOM_LEVEL", 20);
    w->foneStavkaStyle = "FoneDark";
    w->foneStavkaOffset = RectOffset(-60, -60, -214, -120);
    w->stavkaLabel = Label(Rect(80, 224, 250, 30), "NET_BET", 22);
    w->rateDelBtn = Button(Rect(86, 262, 52, 52), "", 20);
    w->rateDelBtn.buttonStyleName = "ButtonTriangleLeft";
    w->money1Icon = Icon(Rect(150, 270, 36, 36), "Gui/GoldIcon");
    w->rateLabel = Label(Rect(188, 262, 80, 52), "", 30);
    w->rateAddBtn = Button(Rect(272, 262, 52, 52), "", 20);
    w->rateAddBtn.buttonStyleName = "ButtonTriangleRight";
    w->vyigryshLabel = Label(Rect(382, 224, 250, 30), "NET_WINNING", 22);
    w->money2Icon = Icon(Rect(440, 270, 36, 36), "Gui/GoldIcon");
    w->winningLabel = Label(Rect(480, 262, 100, 52), "", 30);
    w->playBtn = Button(Rect(246, 380, 220, 72), "NET_PLAY", 28);
    w->spinner = Spinner(go);
    w->spinner->gameObject()->SetActive(false);
    AddJoyMap(go, "JMap", {"Avatar", "Rating", "StavkaLeft", "StavkaRight", "PlayGame"}, "PlayGame");
    return go;
}

// The desktop form: no bet block, so the level sits in the middle and Play under it.
GameObject* NetMainSteam(const char* name) {
    NetLobbyTemplates::LevelPictures();
    // Everything else is taken over from NetMain, so a change there reaches this form too. The bet
    // controls keep their rectangles, and some of them overlap the new place of Play, so the two
    // can't be shown together.
    GameObject* go = NetMain(name);
    auto* w = go->GetComponent<Gui_NetMain>();
    w->windowRect = Rect(0, 0, 760, 380);
    w->playBtn.buttonRect = Rect(246, 230, 220, 72);
    return go;
}

// --- The duel lobby

constexpr const char* kChangeLevelFx = "Net/FX/ChangeLevel";
constexpr const char* kResultFx = "Net/FX/Result";
constexpr const char* kFlyMoneyFx = "Net/FX/FlyMoney";
// Used for both the window's flight time and the life of the coin effect, so the coins can't run
// out before the flight ends.
constexpr float kFlyMoneyTime = 0.9f;

std::vector<Vec2> HeartShape(Vec2 c, float scale) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 64; ++i) {
        const float t = static_cast<float>(i) / 64 * 2 * kPi;
        // The sine is negative for half of the points. std::pow takes a negative base only with a
        // whole exponent; a fractional one would give NaN.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        // At t = 0 this gives 5, the notch between the lobes, and at t = pi it gives -17, the
        // lower tip. The curve counts y upwards and the picture downwards, hence the minus where
        // the point is stored.
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({c.x + x * scale, c.y - y * scale});
    }
    return pts;
}

// The network heart: red with a dark edge and a shine.
TexturePtr NetHeart() {
    return DrawnPicture("Art/NetLobby/Heart", 72, 64, [](Painter& p) {
        const Vec2 c{36, 34};
        // Painted from the back: shadow, dark heart, red heart, shine. The red one is scaled by
        // 1.7 instead of 2, which leaves a dark edge of nearly 5 at the sides.
        p.FillPolygon(HeartShape(c + Vec2{2, 3}, 2.0f), Color{0, 0, 0, 0.3f});
        p.FillPolygon(HeartShape(c, 2.0f), Color{0.5f, 0.05f, 0.1f, 1});
        p.FillPolygon(HeartShape(c, 1.7f), Color{0.92f, 0.16f, 0.26f, 1});
        p.FillCircle({c.x - 13, c.y - 11}, 6, Color{1, 1, 1, 0.45f});
    });
}

// The empty seat: a grey figure in a dashed ring.
TexturePtr EmptySeat() {
    return DrawnPicture("Art/NetLobby/EmptySeat", 84, 84, [](Painter& p) {
        p.FillRoundRectGradient(Rect(0, 0, 84, 84), 12, Color{0.55f, 0.58f, 0.62f, 1},
                                Color{0.32f, 0.34f, 0.38f, 1});
        const Color figure{0.78f, 0.8f, 0.84f, 1};
        p.FillCircle({42, 32}, 15, figure);
        // The body runs to y 92 in a picture 84 high, so its lower rounded corners fall outside
        // and only the shoulders show.
        p.FillRoundRect(Rect(16, 52, 52, 40), 20, figure);
        for (int i = 0; i < 16; ++i) {
            // A dash starts every pi/8 and covers pi/16, so dashes and gaps are equally long. Each
            // dash is a straight line between two points of the circle.
            const float a = static_cast<float>(i) / 16 * 2 * kPi;
            const float b = a + kPi / 16;
            p.Line({42 + 38 * std::cos(a), 42 + 38 * std::sin(a)},
                   {42 + 38 * std::cos(b), 42 + 38 * std::sin(b)}, 2.5f, Color{0.9f, 0.92f, 0.95f, 0.8f});
        }
    });
}

// A gold coin of the flying-gold effect.
void Coin() {
    DrawnPicture("Art/NetLobby/Coin", 32, 32, [](Painter& p) {
        p.FillCircle({16, 16}, 15, Color{0.6f, 0.38f, 0.05f, 1});
        p.FillCircle({16, 16}, 12.5f, Color{1, 0.8f, 0.2f, 1});
        p.Ring({16, 16}, 8.5f, 2, Color{0.8f, 0.55f, 0.1f, 1});
        p.FillCircle({12, 11}, 3, Color{1, 1, 0.85f, 0.7f});
    });
}

// An effect of `emitter` that ends its object after `time` seconds.
GameObject* Effect(const char* name, const fx::Emitter& emitter, float time) {
    GameObject* go = GameObject::Create(name);
    fx::AddEmitter(go, emitter);
    // `time` has to be longer than the life of a particle, or the last ones vanish with the
    // object. The level change allows 0.7 for sparks that live 0.5, the result 1.1 for stars that
    // live 0.9.
    go->AddComponent<AddLifeNum>()->time = time;
    return go;
}

void RegisterLobbyEffects() {
    Coin();
    // Takes `build` as auto because each lambda has its own type. A name that is already
    // registered keeps its template.
    auto add = [](const char* name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add(kChangeLevelFx, [] {
        fx::Emitter e;
        e.name = "Sparks";
        e.texture = "FX/Spark";
        e.color = Color{1, 0.88f, 0.45f, 1};
        e.loop = false;
        e.burst = 30;
        e.life = 0.5f;
        e.speed = 2.0f;
        e.size = 0.35f;
        e.endSize = 0.05f;
        e.radius = 0.6f;
        return Effect(kChangeLevelFx, e, 0.7f);
    });
    add(kResultFx, [] {
        fx::Emitter e;
        e.name = "Stars";
        e.texture = "FX/Glow";
        e.color = Color{1, 0.95f, 0.6f, 1};
        e.loop = false;
        e.burst = 70;
        e.life = 0.9f;
        e.speed = 3.2f;
        e.size = 0.5f;
        e.endSize = 0.05f;
        e.radius = 0.4f;
        return Effect(kResultFx, e, 1.1f);
    });
    add(kFlyMoneyFx, [] {
        fx::Emitter e;
        e.name = "Coins";
        e.texture = "NetLobby/Coin";
        // This emitter loops, so the coins stop only when the object ends. At 40 a second and a
        // life of 0.35 about 14 coins are in the air at once, which makes a trail.
        e.loop = true;
        e.rate = 40;
        e.life = 0.35f;
        e.speed = 0.5f;
        e.size = 0.45f;
        e.endSize = 0.2f;
        e.radius = 0.15f;
        return Effect(kFlyMoneyFx, e, kFlyMoneyTime + 0.3f);
    });
}

// The client area is 852 x 512: the player on the left, the opponent on the right, each with the
// avatar, the heart and the readiness under them, the two rating plates across the middle, and the
// level between its arrows above Play.
GameObject* NetCreateGame(const char* name, bool steam) {
    NetLobbyTemplates::LevelPictures();
    GameObject* go = GameObject::Create(name);
    auto* w = Window<Gui_NetCreateGame>(go, Rect(0, 0, 900, 600), "NET_CREATE_GAME_HEADER");
    // Takes 24 off the left, right and bottom and 64 off the top: 900 x 600 becomes 852 x 512. The
    // sums with 24 and 64 further down repeat this border and have to change with it.
    w->clientAreaOffset = RectOffset(-24, -24, -64, -24);
    w->avatarTemplate = NetPlateTemplates::kAvatarPlate;
    w->ratingTemplate = NetPlateTemplates::kRatingPlate;
    w->avatars = Avatars::Default();
    // Relative to the avatar plate: 180 wide from -40 has its middle at 50, the middle of the 100
    // wide plate.
    w->gamerNameRect = Rect(-40, 102, 180, 26);
    w->enemyNameRect = Rect(-40, 102, 180, 26);
    w->fontSize = 20;
    // Without hearts the avatars sit in the middle of their sides.
    w->avatarGamerPos = steam ? Vec2{130, 10} : Vec2{50, 10};
    // The sides mirror each other in the 852 width: 50 from either edge with hearts, 130 without.
    // At 130 the avatar's middle is 180, that of the 360 wide rating plate below it.
    w->avatarEnemyPos = steam ? Vec2{622, 10} : Vec2{702, 10};
    w->ratingGamerPos = Vec2{0, 200};
    w->ratingEnemyPos = Vec2{492, 200};
    w->waitAvatar = EmptySeat();
    w->foneStyle1 = "FoneDark";
    w->foneRect1 = Rect(-6, -6, 372, 196);
    w->foneStyle2 = "FoneDark";
    w->foneRect2 = Rect(486, -6, 372, 196);
    // The arrows leave 18 on each side of the level picture, which is centred at x 426, half of
    // 852. Both arrows and picture have their middle at y 348.
    w->leftButtonRect = Rect(252, 320, 56, 56);
    w->rightButtonRect = Rect(544, 320, 56, 56);
    w->levelIconRectCreator = Rect(326, 278, kLevelW, kLevelH);
    w->levelIconRect = Rect(326, 278, kLevelW, kLevelH);
    w->ramka = LevelFrame();
    w->ramkaPos = Rect(-8, -8, kLevelW + 16, kLevelH + 16);
    w->playBtn = Button(Rect(640, 430, 200, 68), "NET_PLAY", 28);
    w->playerReadyLabel = Label(Rect(0, 148, 360, 36), "NET_READY", 24, TextAnchor::MiddleCenter, kText);
    w->readyLabel = Label(Rect(492, 148, 360, 36), "NET_READY", 24, TextAnchor::MiddleCenter, kText);
    w->playerLifeLabel =
        Label(Rect(160, 100, 140, 26), "NET_NO_LIVES", 18, TextAnchor::MiddleCenter, kWarning);
    w->enemyLifeLabel =
        Label(Rect(552, 100, 140, 26), "NET_NO_LIVES", 18, TextAnchor::MiddleCenter, kWarning);
    w->iconMyHeartRect = Rect(194, 26, 72, 64);
    w->iconMyHeart = NetHeart();
    w->labelMyHeart = Label(Rect(194, 26, 72, 60), "", 26, TextAnchor::MiddleCenter, kText);
    w->iconHeartRect = Rect(586, 26, 72, 64);
    w->iconHeart = NetHeart();
    w->labelHeart = Label(Rect(586, 26, 72, 60), "", 26, TextAnchor::MiddleCenter, kText);
    w->spinner = Spinner(go);
    // In the window, so the border of 24 and 64 is added; the 10 centres an 80 spinner on the 100
    // avatar. With hearts this gives (736, 84). It reads avatarEnemyPos, which has to be set
    // before.
    w->spinner->rect = Rect(24 + w->avatarEnemyPos.x + 10, 64 + w->avatarEnemyPos.y + 10, 80, 80);
    w->spinner->needCenterX = false;
    w->spinner->needProgressNumber = true;
    w->spinner->progressNumber = Label(Rect(0, 0, 80, 80), "", 26, TextAnchor::MiddleCenter, kText);
    w->spinner->gameObject()->SetActive(false);
    w->lifeSpinner = Spinner(go);
    // Worked out the same way from the opponent's heart, which also has to be set first: 6 and 2
    // centre the 60 spinner in 72 x 64, at (616, 92).
    w->lifeSpinner->rect = Rect(24 + w->iconHeartRect.x + 6, 64 + w->iconHeartRect.y + 2, 60, 60);
    w->lifeSpinner->needCenterX = false;
    w->lifeSpinner->gameObject()->SetActive(false);
    w->overGuiRoot = Ref<OverGUICamera>(EffectsCamera(go));
    w->changeLevelPS = kChangeLevelFx;
    w->winPS = kResultFx;
    // From the rating plates, in the window.
    w->gamerWinPos = Vec2{24 + 32, 64 + 32};
    // Both sides have the same value because it counts from each one's own plate. The 32, 32 is
    // the middle of the gold disc on the rating plate; the rest is the window's border.
    w->enemyWinPos = Vec2{24 + 32, 64 + 32};
    w->flyMoneyPS = kFlyMoneyFx;
    w->flyMoneyTime = kFlyMoneyTime;
    w->flyMoneyEase = Ease::InOutSine;
    // Here the point is in the window itself: y 232 in the client area is the middle of the rating
    // plates, which start at 200 and are 64 high.
    w->flyMoneyFrom = Vec2{24 + 200, 64 + 232};
    w->flyMoneyOffset = Vec2{-10, -10};
    w->quakeTime = 0.05f;
    w->quakePlayerOffset = 10;
    w->quakeEnemyOffset = 10;
    w->quakeCount = 6;
    w->pulsePeriod = 0.3f;
    w->pulseScale = 1.3f;
    w->pulseCount = 2;
    AddJoyMap(go, "JMap", {"LeftBtn", "RightBtn", "PlayGame"}, "PlayGame");
    return go;
}

} // namespace

void NetLobbyTemplates::Register() {
    // The plates come first because the windows below name them as their avatar and rating
    // templates.
    NetPlateTemplates::Register();
    LevelPictures();
    if (!Resources::HasTemplate(kNetMain))
        Resources::RegisterTemplate(kNetMain, [] { return NetMain(kNetMain); });
    if (!Resources::HasTemplate(kNetMainSteam))
        Resources::RegisterTemplate(kNetMainSteam, [] { return NetMainSteam(kNetMainSteam); });
    RegisterLobbyEffects();
    if (!Resources::HasTemplate(kNetCreateGame))
        Resources::RegisterTemplate(kNetCreateGame, [] { return NetCreateGame(kNetCreateGame, false); });
    if (!Resources::HasTemplate(kNetCreateGameSteam))
        Resources::RegisterTemplate(kNetCreateGameSteam,
                                    [] { return NetCreateGame(kNetCreateGameSteam, true); });
}

} // namespace bd
