/*
 * Writes and reads one stored push, field by field in the same fixed order.
 */
#include "profile/PushData.h"

#include "profile/ByteStream.h"

#include <optional>

namespace bd {

void PushData::SaveTo(ByteWriter& writer) const {
    writer.WriteString(FileTime::ToText(time));
    writer.WriteInt32(static_cast<int32_t>(type));
    writer.WriteString(name);
    writer.WriteString(socialId);
}

bool PushData::ReadFrom(ByteReader& reader) {
    std::string when;
    int32_t t = 0;
    if (!reader.ReadString(when) || !reader.ReadInt32(t) || !reader.ReadString(name) ||
        !reader.ReadString(socialId))
        return false;
    std::optional<Timestamp> parsed = FileTime::Parse(when);
    if (!parsed) return false;
    time = *parsed;
    // A number without an enumerator is kept as it stands; PushManager::ProcessPush matches no
    // case for it and does nothing.
    type = static_cast<PUSH_TYPES>(t);
    return true;
}

} // namespace bd
