#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace bd {

// The built-in avatar pictures a network player picks by number: resource names of textures.
class Avatars final {
public:
    // The resource prefix of the avatar textures ("Avatars/<frame>").
    static constexpr std::string_view kFolder = "Avatars/";

    std::vector<std::string> avatarStr;

    // The picture of avatarStr[index]; none for a number out of range or a picture not loaded.
    TexturePtr GetAvatar(int index) const;
    // The frame name of avatarStr[index] (the name without kFolder); empty out of range.
    std::string FrameOf(int index) const;
    bool Has(int index) const { return index >= 0 && static_cast<size_t>(index) < avatarStr.size(); }

    // The avatars of the avatars table, in its order (empty without the table).
    static Avatars Default();
};

} // namespace bd
