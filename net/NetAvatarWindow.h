#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "net/Avatars.h"
#include "screens/gui/GuiMaskedIcon.h"
#include "screens/gui/TextStyle.h"

#include <string>

namespace bd {

// A player's plate inside a multiplayer window: the picture through a mask on a background, a frame
// and the name. Its owner sets the position and texts, calls Init and then Draw from its own drawing.
class NetAvatarWindow final : public Component {
    BD_TYPE(NetAvatarWindow, Component)

public:
    // The picture.
    void set_icon(TexturePtr texture) { avatarIcon.texture = std::move(texture); }
    // Shows `photo` for a number below 0 when there is one, else the built-in avatar `avatarId`, or
    // avatar 0 for a number the built-in avatars lack; answers false for a number 0 or above they lack.
    bool ShowAvatar(const Avatars& avatars, int avatarId, const TexturePtr& photo);
    // Builds the name's style from the skin's style `fontName`; the plate draws from then on.
    void Init();
    // Applies the name's style again (a changed language or scale).
    void UpdateTextStyle();
    // Draws the plate at `pos` in the owner's drawing; nothing before Init.
    void Draw();

    std::string fontName = "Label";
    GuiMaskedIcon avatarIcon;
    TexturePtr fone;
    // Relative to `pos`.
    Rect foneRect{};
    TexturePtr ramka;
    std::string gamerName;
    // Relative to `pos`.
    Rect gamerNameRect{};
    TextStyle gamerNameStyle;
    // Tint of picture, frame and name while `mouseOver` is set.
    Color overColor = Color::White();
    Vec2 pos{};
    bool mouseOver = false;
    bool showName = true;
    // The picture is a social photo: it gets a black backing.
    bool fbAvatar = false;
    bool inited = false;
    // Kept for the editor; nothing reads them.
    Rect iconRect{0, 0, 50, 50};
    Rect fbRect{};
};

} // namespace bd
