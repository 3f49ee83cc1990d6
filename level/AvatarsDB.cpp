/*
 * Loads the avatar list from XML and answers lookups on it. The Fields tables tell the serialiser
 * which members to read, Read then checks the result, and the background lookups build on
 * FindByFrameId. Searches are linear and the first match wins among duplicates. Returned pointers
 * lead into `avatars`, so changing that vector can leave them dangling.
 */
#include "level/AvatarsDB.h"

#include "engine/log/Log.h"
#include "engine/serial/Bounds.h"
#include "engine/serial/Serial.h"

namespace bd {

const RecordType<AvatarsDB::Avatar>& AvatarsDB::Avatar::Fields() {
    static const RecordType<Avatar> type("Avatar", {
                                                       BD_FIELD(Avatar, name),
                                                       BD_FIELD(Avatar, frameId),
                                                       BD_FIELD(Avatar, foneIndex),
                                                       BD_FIELD(Avatar, atlas),
                                                       BD_FIELD(Avatar, locIdName),
                                                       BD_FIELD(Avatar, isRightOrient),
                                                       BD_FIELD(Avatar, descID),
                                                   });
    return type;
}

const RecordType<AvatarsDB>& AvatarsDB::Fields() {
    static const RecordType<AvatarsDB> type("AvatarsDB", {BD_FIELD(AvatarsDB, avatars)});
    return type;
}

namespace {

// The portrait backgrounds are numbered from 1.
constexpr IntBound<AvatarsDB::Avatar> kAvatarBounds[] = {
    {"foneIndex", &AvatarsDB::Avatar::foneIndex, 1, 1000}};

} // namespace

// The fields are read first because the checks work on the filled list. The index in the prefix,
// such as "avatars[2]/", tells which entry a bound refers to.
void AvatarsDB::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
    CheckNotEmpty(avatars.size(), "avatars");
    for (size_t i = 0; i < avatars.size(); ++i)
        CheckBounds(avatars[i], kAvatarBounds, "avatars[" + std::to_string(i) + "]/");
}

const AvatarsDB::Avatar* AvatarsDB::FindByName(std::string_view name) const {
    for (const Avatar& a : avatars)
        if (a.name == name) return &a;
    return nullptr;
}

// Unlike FindByName, a miss here is logged as an error.
const AvatarsDB::Avatar* AvatarsDB::FindByFrameId(std::string_view frameId) const {
    for (const Avatar& a : avatars)
        if (a.frameId == frameId) return &a;
    Log::Error("Not found Avatar " + std::string(frameId) + " in AvatarDB");
    return nullptr;
}

// An unknown frame falls back to 1, the lowest background number, so GetFoneFrameByAvatarFrame
// then answers "AvatarFone1".
int32_t AvatarsDB::GetFoneIndexByAvatarFrame(std::string_view frameId) const {
    const Avatar* a = FindByFrameId(frameId);
    return a ? a->foneIndex : 1;
}

std::string AvatarsDB::GetFoneFrameByAvatarFrame(std::string_view frameId) const {
    return "AvatarFone" + std::to_string(GetFoneIndexByAvatarFrame(frameId));
}

} // namespace bd
