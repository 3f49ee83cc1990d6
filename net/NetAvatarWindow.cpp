/*
 * Draws a player's plate in immediate mode, back to front: background, masked picture, frame,
 * name. ShowAvatar chooses the picture and sets fbAvatar, which Draw later reads to colour the
 * background. Init must run first, since Draw returns at once until inited is set.
 */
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
    // Replaces the black that a social photo's background may have used; otherwise the picture,
    // frame and name would be drawn black too.
    GUI::color = mouseOver ? overColor : Color::White();
    avatarIcon.Draw(pos.x, pos.y);
    // The frame is drawn at its texture's own size, not scaled to a rectangle.
    if (ramka)
        GUI::DrawTexture(
            Rect(pos.x, pos.y, static_cast<float>(ramka->width()), static_cast<float>(ramka->height())),
            ramka);
    if (showName)
        GUI::Label(
            Rect(gamerNameRect.x + pos.x, gamerNameRect.y + pos.y, gamerNameRect.width, gamerNameRect.height),
            GUIContent(gamerName), gamerNameStyle);
    // GUI::color is shared by later drawing, so the tint must not outlast the plate.
    GUI::color = Color::White();
}

bool NetAvatarWindow::ShowAvatar(const Avatars& avatars, int avatarId, const TexturePtr& photo) {
    // A number of -1 with a photo shows the photo. With no photo it shows avatar 0 and still
    // answers true.
    fbAvatar = avatarId < 0 && photo != nullptr;
    if (fbAvatar) {
        set_icon(photo);
        return true;
    }
    const bool builtIn = avatars.Has(avatarId);
    set_icon(avatars.GetAvatar(builtIn ? avatarId : 0));
    return builtIn || avatarId < 0;
}

} // namespace bd
