#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// The avatars table, the data asset "AvatarsDB" (assets/AvatarsDB.xml): the portraits of the heroine
// and the opponents with their backgrounds. Dialogs and levels name an avatar by its frame id.
class AvatarsDB final : public Asset {
    BD_TYPE(AvatarsDB, Asset)

public:
    struct Avatar {
        std::string name;
        // The portrait's frame name in the avatars atlas.
        std::string frameId;
        // Number of the portrait's background, from 1.
        int32_t foneIndex = 1;
        // Resource name of the sprite atlas that holds the portrait.
        std::string atlas;
        // Text key of the avatar's name.
        std::string locIdName;
        // The portrait faces right; icons of portraits that do not are drawn mirrored.
        bool isRightOrient = false;
        // Text key of the avatar's description.
        std::string descID;

        static const RecordType<Avatar>& Fields();
    };

    std::vector<Avatar> avatars;

    static const RecordType<AvatarsDB>& Fields();
    void Read(const pugi::xml_node& root) override;

    // The first avatar named `name`, or null.
    const Avatar* FindByName(std::string_view name) const;
    // The first avatar with that frame, or null after logging "Not found Avatar <frameId> in AvatarDB".
    const Avatar* FindByFrameId(std::string_view frameId) const;
    // That avatar's background number; 1 (and the error above) when no avatar has that frame.
    int32_t GetFoneIndexByAvatarFrame(std::string_view frameId) const;
    // "AvatarFone" followed by that background number: the background's frame name in the atlas.
    std::string GetFoneFrameByAvatarFrame(std::string_view frameId) const;
};

} // namespace bd
