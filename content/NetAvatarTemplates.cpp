/*
 * Builds two windows in code and registers their builders as templates under fixed names. Each
 * builder creates the object, adds the window component, fills in its layout and pictures, and
 * attaches a gamepad map whose control names go with that window. Other templates, such as the
 * avatar plate and the rocket shop, are referred to by name, so Register sets up the plates first.
 */
#include "content/NetAvatarTemplates.h"

#include "content/NetPlateTemplates.h"
#include "content/SideScreenTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "net/Avatars.h"
#include "net/Gui_LocalMPMain.h"
#include "net/Gui_NetAvatar.h"

#include <string>

namespace bd {

namespace {

using namespace kit;

constexpr int kCell = 96;

TexturePtr Picture(const std::string& name, int w, int h, const std::function<void(Painter&)>& draw) {
    return DrawnPicture("Art/NetAvatar/" + name, w, h, draw);
}

// The client area is 392 x 188: the plate in the middle between the two arrows.
GameObject* NetAvatar() {
    GameObject* go = GameObject::Create(NetAvatarTemplates::kNetAvatar);
    auto* w = Window<Gui_NetAvatar>(go, Rect(0, 0, 440, 236), "NET_AVATAR_HEADER");
    w->avatarTemplate = NetPlateTemplates::kAvatarPlate;
    w->avatars = Avatars::Default();
    w->avatarPos = Vec2{146, 60};
    // The arrows mirror each other: 40 units lie left of this one, and the right one ends at 352,
    // 40 short of the client width of 392.
    w->leftButtonRect = Rect(40, 78, 64, 64);
    w->rightButtonRect = Rect(288, 78, 64, 64);
    AddJoyMap(go, "JMap", {"LeftBtn", "RightBtn"}, "RightBtn");
    return go;
}

// A player's marker: a ring in the player's colour.
TexturePtr SelectMarker(const std::string& name, Color c) {
    return Picture(name, kCell, kCell, [c](Painter& p) {
        p.Ring({kCell / 2.0f, kCell / 2.0f}, kCell / 2.0f - 4, 6, c);
    });
}

// By the same margins as the window above, the client area is 712 x 472, so the avatar area, 24 to
// 688 across, leaves 24 units on either side. The shared ring and background icons must be set
// before the loop that copies them into each avatar's entry.
GameObject* LocalMPMain() {
    GameObject* go = GameObject::Create(NetAvatarTemplates::kLocalMPMain);
    auto* w = Window<Gui_LocalMPMain>(go, Rect(0, 0, 760, 520), "LOCAL_MP_HEADER");
    w->rocketShopTemplate = SideScreenTemplates::kRocketShopP2;
    w->avatarRect = Rect(24, 24, 664, 224);
    w->AVAoffsetX = kCell;
    w->AVAoffsetY = kCell + 16;
    const Rect cell(0, 0, kCell, kCell);
    w->BackGrouds[0] = Picture("BackgroundP1", 320, 240, [](Painter& p) {
        p.FillRoundRectGradient(Rect(0, 0, 320, 240), 16, Color{0.3f, 0.4f, 0.8f, 1},
                                Color{0.1f, 0.15f, 0.4f, 1});
    });
    w->BackGrouds[1] = Picture("BackgroundP2", 320, 240, [](Painter& p) {
        p.FillRoundRectGradient(Rect(0, 0, 320, 240), 16, Color{0.8f, 0.3f, 0.3f, 1},
                                Color{0.4f, 0.1f, 0.1f, 1});
    });
    w->RamnkaRingAvatar =
        Icon(cell, Picture("Ring", kCell, kCell, [](Painter& p) {
                 p.Ring({kCell / 2.0f, kCell / 2.0f}, kCell / 2.0f - 8, 5, Color{0.95f, 0.78f, 0.3f, 1});
             }));
    w->BackgroundAvatar =
        Icon(cell, Picture("Background", kCell, kCell, [](Painter& p) {
                 // Same radius as the ring, 48 - 8 = 40, so the disc fills it; the selection
                 // markers use 44 and sit just outside.
                 p.FillCircle({kCell / 2.0f, kCell / 2.0f}, kCell / 2.0f - 8, Color{0.18f, 0.26f, 0.42f, 1});
             }));
    w->AvatarIconSelect = Icon(cell, SelectMarker("Select", Color::White()));
    w->AvatarIconSelectP1 = Icon(cell, SelectMarker("SelectP1", Color{0, 0, 1, 1}));
    w->AvatarIconSelectP2 = Icon(cell, SelectMarker("SelectP2", Color{1, 0, 0, 1}));
    const Avatars avatars = Avatars::Default();
    // Entries are added in avatar order, so index i in AvatarsArr matches GetAvatar(i).
    for (int i = 0; i < static_cast<int>(avatars.avatarStr.size()); ++i) {
        AvatarsArray a;
        a.RamnkaRingAvatar = w->RamnkaRingAvatar;
        a.BackgroundAvatar = w->BackgroundAvatar;
        // Inset by 12 on each side, which leaves a 72 x 72 picture inside the 96 cell.
        a.AvatarsIcon = Icon(Rect(12, 12, kCell - 24, kCell - 24), avatars.GetAvatar(i));
        a.enable = true;
        w->AvatarsArr.push_back(a);
    }
    w->avatarButton = GUIContent(" ");
    w->ratingButton = GUIContent(" ");
    GameObject* map = AddJoyMap(go, "JoyMapAll", {"Close"}, "Close");
    w->JoyMapAll = map->GetComponent<JoyMap>();
    return go;
}

} // namespace

// Each name is checked on its own, so a template that is already registered stays as it is and
// does not stop the other from being added.
void NetAvatarTemplates::Register() {
    NetPlateTemplates::Register();
    if (!Resources::HasTemplate(kNetAvatar)) Resources::RegisterTemplate(kNetAvatar, NetAvatar);
    if (!Resources::HasTemplate(kLocalMPMain)) Resources::RegisterTemplate(kLocalMPMain, LocalMPMain);
}

} // namespace bd
