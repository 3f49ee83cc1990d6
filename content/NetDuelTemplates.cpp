#include "content/NetDuelTemplates.h"

#include "content/NetLobbyTemplates.h"
#include "content/NetPlateTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyMap.h"
#include "net/Avatars.h"
#include "net/Gui_NetChat.h"
#include "net/Gui_NetGameWating.h"
#include "net/Gui_NetInGameMenu.h"
#include "net/Gui_NetMessage.h"
#include "screens/gui/PriceLoadIndicator.h"

#include <cmath>
#include <string>
#include <utility>

namespace bd {

namespace {

using namespace kit;

constexpr int kLevelW = 200;
constexpr int kLevelH = 140;
constexpr int kAvatar = 84;
constexpr int kIcon = 36;

const Color kGold{0.95f, 0.78f, 0.3f, 1};

TexturePtr Picture(const std::string& name, int w, int h, const std::function<void(Painter&)>& draw) {
    return DrawnPicture("Art/NetDuel/" + name, w, h, draw);
}

// The empty seat: a grey figure with a question mark.
TexturePtr WaitAvatar() {
    return Picture("WaitAvatar", kAvatar, kAvatar, [](Painter& p) {
        const float c = kAvatar / 2.0f;
        p.FillCircle({c, c}, c - 1, Color{0.32f, 0.34f, 0.4f, 1});
        const Color figure{0.62f, 0.64f, 0.7f, 1};
        p.FillCircle({c, c - 10}, 15, figure);
        p.FillPolygon(
            {{c - 28, kAvatar - 10.0f}, {c - 18, c + 10}, {c + 18, c + 10}, {c + 28, kAvatar - 10.0f}},
            figure);
        const Color mark{0.95f, 0.94f, 0.9f, 1};
        p.Ring({c, c - 16}, 6, 3.5f, mark);
        p.FillRoundRect(Rect(c + 0.5f, c - 21, 4, 8), 1.5f, Color{0.62f, 0.64f, 0.7f, 1});
        p.Line({c + 2, c - 11}, {c, c - 6}, 3.5f, mark);
        p.FillCircle({c, c - 1}, 2.2f, mark);
    });
}

TexturePtr LevelFrame() {
    return Picture("LevelFrame", kLevelW + 16, kLevelH + 16, [](Painter& p) {
        p.StrokeRoundRect(Rect(3, 3, kLevelW + 10, kLevelH + 10), 16, 6, kGold);
        p.StrokeRoundRect(Rect(1, 1, kLevelW + 14, kLevelH + 14), 17, 2, kInk);
    });
}

// An open door with an arrow leaving through it.
TexturePtr ExitIcon() {
    return Picture("ExitIcon", kIcon, kIcon, [](Painter& p) {
        p.FillRoundRect(Rect(4, 3, 18, 30), 2, Color{0.45f, 0.27f, 0.12f, 1});
        p.FillPolygon({{8, 5}, {20, 2}, {20, 34}, {8, 31}}, Color{0.72f, 0.48f, 0.22f, 1});
        p.FillCircle({17, 18}, 1.6f, kGold);
        p.Line({20, 18}, {32, 18}, 3, kText);
        p.FillPolygon({{34, 18}, {28, 12}, {28, 24}}, kText);
    });
}

// A speech bubble.
TexturePtr ChatIcon() {
    return Picture("ChatIcon", kIcon, kIcon, [](Painter& p) {
        p.FillRoundRect(Rect(2, 4, 32, 22), 9, kText);
        p.FillPolygon({{8, 24}, {16, 24}, {7, 33}}, kText);
        for (float x : {11.0f, 18.0f, 25.0f})
            p.FillCircle({x, 15}, 2.3f, kInk);
    });
}

// Beads on a ring in ink, fading along it: a spinner that shows on the parchment.
TexturePtr InkSpinner() {
    return Picture("Spinner", 100, 100, [](Painter& p) {
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 6;
            const Color bead{kInk.r, kInk.g, kInk.b, 0.12f + 0.08f * static_cast<float>(i)};
            p.FillCircle({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)}, 7, bead);
        }
    });
}

// The spinner of a window at `rect` in the window (centred across it when asked), with a number when
// asked; hidden until the window shows it.
Ref<PriceLoadIndicator> WindowSpinner(GameObject* go, Rect rect, bool centred, bool number) {
    Ref<PriceLoadIndicator> spinner = Spinner(go);
    spinner->texture = InkSpinner();
    spinner->rect = rect;
    spinner->needCenterX = centred;
    spinner->needProgressNumber = number;
    if (number) {
        // The number takes the place of the front picture.
        spinner->textureFront.reset();
        spinner->progressNumber = Label(Rect(0, 0, rect.width, rect.height), "", 32);
    }
    spinner->gameObject()->SetActive(false);
    return spinner;
}

// A gamepad map of controls one above the other; the cursor starts on the first.
void AddColumnJoyMap(GameObject* go, const char* name, std::initializer_list<const char*> controls) {
    GameObject* mapObject = AddJoyMap(go, name, controls, *controls.begin());
    for (ControlEntry& entry : mapObject->GetComponent<JoyMap>()->controls) {
        entry.up = std::exchange(entry.left, std::string());
        entry.down = std::exchange(entry.right, std::string());
    }
}

// The client area is 592 x 432: under the header the opponent's avatar, rating plate and lives, then
// the level picture with the countdown beside it, and Exit at the bottom right.
GameObject* GameWating() {
    NetLobbyTemplates::LevelPictures();
    GameObject* go = GameObject::Create(NetDuelTemplates::kGameWating);
    auto* w = Window<Gui_NetGameWating>(go, Rect(0, 0, 640, 480), "NET_WAIT_HEADER");
    w->needCloseBtn = false;
    w->closeOutsideWindowClick = false;
    // Behind the messages that may come up while it waits.
    w->guiDepth = -90;
    w->avatarTemplate = NetPlateTemplates::kAvatarPlate;
    w->ratingTemplate = NetPlateTemplates::kRatingPlate;
    w->avatars = Avatars::Default();
    w->enemyNameRect = Rect(-10, 102, 120, 26);
    w->fontSize = 18;
    w->avatarEnemyPos = Vec2{16, 44};
    w->ratingEnemyPos = Vec2{136, 62};
    w->waitAvatar = WaitAvatar();
    w->iconHeart = Icon(Rect(510, 64, 60, 60), "Gui/HeartIcon");
    w->labelHeart = Label(Rect(0, 0, 60, 54), "", 24, TextAnchor::MiddleCenter, kText);
    w->levelIconRect = Rect(24, 210, kLevelW, kLevelH);
    w->levelIconRamka = Icon(Rect(-8, -8, kLevelW + 16, kLevelH + 16), LevelFrame());
    // In window units: beside the level picture.
    w->spinner = WindowSpinner(go, Rect(384, 240, 100, 100), false, true);
    w->spinner->guiDepth = -95;
    w->exitBtn = Button(Rect(336, 362, 220, 64), "NET_EXIT", 24);
    w->exitBtn.icon = Icon(Rect(14, 14, kIcon, kIcon), ExitIcon());
    GameObject* map = AddJoyMap(go, "JMap", {"Exit"}, "Exit");
    // Exit opens once the wait is over.
    map->GetComponent<JoyMap>()->controls.front().skip = true;
    return go;
}

// The client area is 512 x 252: the text over the Exit button.
GameObject* InGameMenu() {
    GameObject* go = GameObject::Create(NetDuelTemplates::kInGameMenu);
    auto* w = Window<Gui_NetInGameMenu>(go, Rect(0, 0, 560, 300), "NET_INGAME_MENU");
    w->exitText = Label(Rect(16, 8, 480, 140), "NET_EXIT_DUEL_TEXT", 24);
    w->exitText.style.wordWrap = true;
    w->exitBtn = Button(Rect(146, 168, 220, 64), "NET_EXIT", 24);
    w->exitBtn.icon = Icon(Rect(14, 14, kIcon, kIcon), ExitIcon());
    AddJoyMap(go, "JMap", {"Exit", "Close"}, "Exit");
    return go;
}

// The client area is 552 x 312: the text, the spinner under it and the button to the menus.
GameObject* Message() {
    GameObject* go = GameObject::Create(NetDuelTemplates::kMessage);
    auto* w = Window<Gui_NetMessage>(go, Rect(0, 0, 600, 360), "NET_MESSAGE_HEADER");
    w->needCloseBtn = false;
    w->closeOutsideWindowClick = false;
    w->messageLabel = Label(Rect(16, 4, 520, 150), "", 24);
    w->messageLabel.style.wordWrap = true;
    w->spinner = WindowSpinner(go, Rect(0, 186, 64, 64), true, false);
    w->exitButton = Button(Rect(166, 240, 220, 64), "NET_TO_MAIN_MENU", 24);
    AddJoyMap(go, "JMap", {"MainMenu"}, "MainMenu");
    return go;
}

// The client area is 412 x 416: six phrase buttons in a column under the header.
GameObject* Chat() {
    GameObject* go = GameObject::Create(NetDuelTemplates::kChat);
    auto* w = Window<Gui_NetChat>(go, Rect(0, 0, 460, 464), "NET_CHAT_HEADER");
    w->buttonRect = Rect(36, 40, 340, 54);
    w->labelRect = Rect(56, 0, 270, 54);
    w->yAddBtn = 62;
    w->msg0Btn = Button(w->buttonRect, "", 22);
    w->msg0Btn.label.style.textAnchor = TextAnchor::MiddleLeft;
    for (GuiExButton* b : {&w->msg0Btn, &w->msg1Btn, &w->msg2Btn, &w->msg3Btn, &w->msg4Btn, &w->msg5Btn}) {
        b->icon = Icon(Rect(12, 9, kIcon, kIcon), ChatIcon());
        b->buttonRect = w->buttonRect;
    }
    AddColumnJoyMap(go, "JMap", {"msg0", "msg1", "msg2", "msg3", "msg4", "msg5", "Close"});
    return go;
}

} // namespace

void NetDuelTemplates::Register() {
    NetPlateTemplates::Register();
    NetLobbyTemplates::Register();
    auto add = [](const char* name, GameObject* (*build)()) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add(kGameWating, GameWating);
    add(kInGameMenu, InGameMenu);
    add(kMessage, Message);
    add(kChat, Chat);
}

} // namespace bd
