/*
 * Turns avatar numbers into textures or frame names through one list of resource names, which
 * Default fills with the folder prefix that FrameOf takes off again.
 */
#include "net/Avatars.h"

#include "engine/resources/Resources.h"
#include "level/AvatarsDB.h"

namespace bd {

TexturePtr Avatars::GetAvatar(int index) const {
    if (!Has(index)) return nullptr;
    return Resources::Load<Texture>(avatarStr[static_cast<size_t>(index)]);
}

std::string Avatars::FrameOf(int index) const {
    if (!Has(index)) return {};
    const std::string& name = avatarStr[static_cast<size_t>(index)];
    // "Avatars/cat" gives "cat"; a name without the prefix is returned whole.
    return name.starts_with(kFolder) ? name.substr(kFolder.size()) : name;
}

Avatars Avatars::Default() {
    Avatars list;
    if (const AvatarsDB* db = Resources::LoadAsset<AvatarsDB>("AvatarsDB"))
        for (const AvatarsDB::Avatar& a : db->avatars)
            list.avatarStr.push_back(std::string(kFolder) + a.frameId);
    return list;
}

} // namespace bd
