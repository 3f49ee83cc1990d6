/*
 * Registers builder functions for the network, friends and launcher-strip windows with Resources
 * under fixed template names. Register first hands over to the sibling template classes and then
 * adds its own names, and a name that already has a template keeps it. The builders here create a
 * GameObject named after the template, attach the window component through kit::Window and fill
 * that component's public fields with labels, buttons and textures. The layout is plain numbers
 * measured inside the window.
 */
#include "content/SideScreenTemplates.h"

#include "content/FriendsTemplates.h"
#include "content/LetterWindowTemplates.h"
#include "content/NetAvatarTemplates.h"
#include "content/NetDuelTemplates.h"
#include "content/NetListTemplates.h"
#include "content/NetLobbyTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "net/Gui_NetNoSocialMessage.h"
#include "net/Gui_NetWindow.h"
#include "profile/shop/Gui_RocketShop.h"
#include "profile/shop/Gui_RocketShopP2.h"

#include <string>

namespace bd {

namespace {

using kit::Button;
using kit::Window;

// Narrows kit::Label for this file: the text is centred, and it takes the kit's ink colour unless
// the caller gives another.
GuiExLabel Label(Rect rect, const std::string& locID, int fontSize, Color color = kit::kInk) {
    return kit::Label(rect, locID, fontSize, TextAnchor::MiddleCenter, color);
}

// A plain window: header, text and one button (a second one when the state gives it an action).
GameObject* NetWindow(const std::string& name, const std::string& header, const std::string& text,
                      const std::string& buttonKey, const std::string& button2Key = {}) {
    GameObject* go = GameObject::Create(name);
    const Rect size(0, 0, 600, 360);
    auto* w = Window<Gui_NetWindow>(go, size, header);
    // The content is laid out 48 narrower than the window: 600 gives 552, the width
    // NetNoSocialMessage writes out as a number.
    const float inner = size.width - 48;
    w->messageLabel = Label(Rect(0, 20, inner, 160), text, 24);
    // The 84 is the button's height of 64 plus 20 of space below it. With 48 taken off the height
    // as well, y is 360 - 48 - 84 = 228.
    const float y = size.height - 48 - 84;
    // An empty second key means one centred button at x = (552 - 220) / 2 = 166, and button2 is
    // not assigned. Two buttons start at 276 - 240 = 36 and 276 + 20 = 296, which leaves a gap of
    // 40 between them and 36 on either side.
    if (button2Key.empty()) {
        w->button = Button(Rect((inner - 220) * 0.5f, y, 220, 64), buttonKey);
    } else {
        w->button = Button(Rect(inner * 0.5f - 240, y, 220, 64), buttonKey);
        w->button2 = Button(Rect(inner * 0.5f + 20, y, 220, 64), button2Key);
    }
    return go;
}

// The request to log in before the network game, with its login button.
GameObject* NetNoSocialMessage(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    auto* w = Window<Gui_NetNoSocialMessage>(go, Rect(0, 0, 600, 360), "NET_MESSAGE_HEADER");
    w->messageLabel = Label(Rect(0, 20, 552, 160), "NET_NO_SOCIAL", 24);
    w->socialBtn = Button(Rect(166, 228, 220, 64), "NET_NO_SOCIAL_LOGIN");
    kit::AddJoyMap(go, "JoyMap", {"Ok"}, "Ok");
    return go;
}

// A strip of launcher cells 120 wide, five of them in view.
template <class T> GameObject* RocketStrip(const char* name) {
    // T can be any window class with the members set below. Both strips come from here, so a
    // change to the layout shows in each of them.
    GameObject* go = GameObject::Create(name);
    auto* w = Window<T>(go, Rect(0, 560, 648, 200));
    // With centring off the strip stays at the rect given above. It has no close button, no
    // closing by a click outside and a fully transparent backdrop, so it can lie along a screen
    // without acting as a dialog.
    w->needCenterRect = false;
    w->needCloseBtn = false;
    w->closeOutsideWindowClick = false;
    w->backFoneColor = Color{0, 0, 0, 0};
    w->scroller.isXSlide = true;
    w->scroller.oneRecordSize = 120;
    w->scroller.scrollRect = Rect(0, 0, 600, 152);
    w->scroller.moveElasticFriction = 4;
    w->scroller.lastCellSpaceFactor = 0;
    w->commonRocket.icon.texture = Art::Texture("Launchers/Player");
    // Under the "Chosen" marker line at the cell's top.
    w->commonRocket.icon.rect = Rect(30, 22, 60, 60);
    w->commonRocket.label = Label(Rect(0, 84, 120, 26), "ROCKET_DEFAULT", 18);
    // This button and selectButton take the same rect, so a cell has room for one of them at a
    // time.
    w->commonRocket.button = Button(Rect(10, 112, 100, 38), "", 20);
    w->commonRocket.button.icon.texture = Art::Texture("Gui/GoldIcon");
    w->commonRocket.button.icon.rect = Rect(4, 7, 24, 24);
    w->commonRocket.selectButton = Button(Rect(10, 112, 100, 38), "ROCKET_SHOP_SELECT", 18);
    w->currentMarkerLabel = Label(Rect(0, 0, 120, 22), "ROCKET_SHOP_CURRENT", 16);
    w->currentMarkerLabel.InitUpdate();
    w->absentRocketIcon.texture = Art::Texture("Icons/Lock");
    w->absentRocketIcon.rect = Rect(30, 20, 60, 60);
    w->disabledRocketColor = Color{0.45f, 0.45f, 0.45f, 1};
    return go;
}

} // namespace

void SideScreenTemplates::Register() {
    // The letters, keys and prize windows.
    LetterWindowTemplates::Register();
    // The check makes the first registration win, so a repeated call leaves these names as they
    // were.
    auto add = [](const std::string& name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    auto plain = [&add](const std::string& name, const std::string& header, const std::string& text,
                        const std::string& buttonKey, const std::string& button2Key = {}) {
        // The builder outlives this call, so it captures copies of the strings; references to the
        // parameters would dangle by the time a window is built.
        add(name, [=] { return NetWindow(name, header, text, buttonKey, button2Key); });
    };
    // The network duel.
    NetLobbyTemplates::Register();
    NetAvatarTemplates::Register();
    NetListTemplates::Register();
    plain("Net/Gui_NetNewLevel", "NET_MESSAGE_HEADER", "NET_NEW_LEVEL", "DIALOG_OK");
    NetDuelTemplates::Register();
    add("Net/Gui_NetNoSocialMessage", [] { return NetNoSocialMessage("Net/Gui_NetNoSocialMessage"); });
    // Friends.
    add("Net/Gui_Friends", [] { return FriendsTemplates::Gift("Net/Gui_Friends"); });
    add("Net/Gui_FriendsRequest", [] { return FriendsTemplates::Request("Net/Gui_FriendsRequest"); });
    // The name is captured by value. It points to a string literal, so it stays valid after the
    // loop has moved on.
    for (const char* name : {"Net/Gui_VKFriendsList", "Net/Gui_FBFriendsList"})
        add(name, [name] { return FriendsTemplates::SocialList(name); });
    // The launcher strips.
    add(kRocketShop, [] { return RocketStrip<Gui_RocketShop>(kRocketShop); });
    // The name is a static constant of the class, so the lambda can use it without a capture.
    add(kRocketShopP2, [] { return RocketStrip<Gui_RocketShopP2>(kRocketShopP2); });
}

} // namespace bd
