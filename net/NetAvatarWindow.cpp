#include "net/NetAvatarWindow.h"

#include "engine/gui/GUI.h"

namespace bd {

void NetAvatarWindow::Init() {
    gamerNameStyle.baseStyle = fontName;
    gamerNameStyle.Init();
    gamerNameStyle.UpdateStyle();
    inited = true;
}

void NetAvatarWindow::UpdateTextStyle() {
    gamerNameStyle.UpdateStyle();
}

void NetAvatarWindow::Draw() {
    if (!inited) return;
    if (fbAvatar) GUI::color = Color::Black();
    if (fone)
        GUI::DrawTexture(Rect(foneRect.x + pos.x, foneRect.y + pos.y, foneRect.width, foneRect.height), fone);
    GUI::color = mouseOver ? overColor : Color::White();
    avatarIcon.Draw(pos.x, pos.y);
    if (ramka)
        GUI::DrawTexture(
            Rect(pos.x, pos.y, static_cast<float>(ramka->width()), static_cast<float>(ramka->height())),
            ramka);
    if (showName)
        GUI::Label(
            Rect(gamerNameRect.x + pos.x, gamerNameRect.y + pos.y, gamerNameRect.width, gamerNameRect.height),
            GUIContent(gamerName), gamerNameStyle);
    GUI::color = Color::White();
}

} // namespace bd
