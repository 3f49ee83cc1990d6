#include "content/NetLobbyTemplates.h"

#include "content/NetPlateTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/GamePrefs.h"
#include "net/Avatars.h"
#include "net/Gui_NetMain.h"
#include "screens/gui/PriceLoadIndicator.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bd {

namespace {

using namespace kit;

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
    const float hue = static_cast<float>(n % 5) / 5;
    p.FillRoundRectGradient(all, 14, Color{0.3f + 0.3f * hue, 0.55f, 0.35f + 0.2f * (1 - hue), 1},
                            Color{0.12f, 0.25f + 0.1f * hue, 0.15f, 1});
    const float waves = 1 + static_cast<float>(n % 4);
    const float phase = static_cast<float>(n) * 0.7f;
    for (int i = 0; i < 22; ++i) {
        const float t = static_cast<float>(i) / 21;
        const float x = 16 + t * (kLevelW - 32);
        const float y = kLevelH / 2.0f + std::sin(t * waves * kPi + phase) * (kLevelH / 2.0f - 22);
        p.FillCircle({x, y}, 8, kBeads[(i * 7 + n) % 5]);
        p.FillCircle({x - 2.5f, y - 2.5f}, 2.5f, Color{1, 1, 1, 0.6f});
    }
    // The hole at the chain's end.
    p.FillCircle({kLevelW - 16.0f, kLevelH / 2.0f + std::sin(waves * kPi + phase) * (kLevelH / 2.0f - 22)},
                 11, Color{0.05f, 0.03f, 0.02f, 1});
}

// Each picture is drawn when it is first asked for.
void RegisterLevelPictures() {
    const int count = std::max(GamePrefs::instance()->COUNT_NET_LEVELS, 0);
    for (int n = 0; n <= count; ++n) {
        std::string path = "Net/levels/level" + std::to_string(n);
        Resources::RegisterMaker<Texture>(path, Resources::MakeMaker([path, n] {
                                              DrawnPicture(path, kLevelW, kLevelH,
                                                           [n](Painter& p) { DrawLevel(p, n); });
                                          }));
    }
}

TexturePtr LevelFrame() {
    return DrawnPicture("Art/NetLobby/LevelFrame", kLevelW + 16, kLevelH + 16, [](Painter& p) {
        p.StrokeRoundRect(Rect(3, 3, kLevelW + 10, kLevelH + 10), 16, 6, Color{0.95f, 0.78f, 0.3f, 1});
        p.StrokeRoundRect(Rect(1, 1, kLevelW + 14, kLevelH + 14), 17, 2, Color{0.3f, 0.18f, 0.08f, 1});
    });
}

// The client area is 712 x 472: the plates at the top left, the level at the top right, the bet block
// below and Play at the bottom.
GameObject* NetMain(const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* w = Window<Gui_NetMain>(go, Rect(0, 0, 760, 520), "NET_LOBBY_HEADER");
    w->avatarTemplate = NetPlateTemplates::kAvatarPlate;
    w->ratingTemplate = NetPlateTemplates::kRatingPlate;
    w->avatars = Avatars::Default();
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
    GameObject* go = NetMain(name);
    auto* w = go->GetComponent<Gui_NetMain>();
    w->windowRect = Rect(0, 0, 760, 380);
    w->playBtn.buttonRect = Rect(246, 230, 220, 72);
    return go;
}

} // namespace

void NetLobbyTemplates::Register() {
    NetPlateTemplates::Register();
    RegisterLevelPictures();
    if (!Resources::HasTemplate(kNetMain))
        Resources::RegisterTemplate(kNetMain, [] { return NetMain(kNetMain); });
    if (!Resources::HasTemplate(kNetMainSteam))
        Resources::RegisterTemplate(kNetMainSteam, [] { return NetMainSteam(kNetMainSteam); });
}

} // namespace bd
