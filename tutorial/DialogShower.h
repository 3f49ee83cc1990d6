#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace bd {

// The dialog player: one dialog of a level's sequence, with its key prefix, speakers, mirroring
// and backgrounds.
class DialogShower final : public Component {
    BD_TYPE(DialogShower, Component)

public:
    // The skip button's size, as for the comics player.
    static Vec2 SkipButtonSize(Vec2 own);

    // A dialog is on screen; the navigation map is ready only then.
    bool showDialog = false;
    // Prefix of the text keys of the dialog's lines.
    std::string dialogIDPrefix;
    // The speakers' pictures, whether each is mirrored, and the backgrounds indexed by
    // background number − 1.
    std::vector<TexturePtr> avatars;
    std::vector<bool> avatarMirror;
    std::vector<TexturePtr> avatarFones;
};

} // namespace bd
