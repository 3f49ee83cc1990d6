#include "net/Letter.h"

#include "profile/ByteStream.h"

namespace bd {

void Letter::SaveTo(ByteWriter& writer) const {
    writer.WriteString(socialId);
    writer.WriteInt32(static_cast<int32_t>(type));
    writer.WriteString(name);
    writer.WriteBool(select);
    writer.WriteBool(newLetter);
    writer.WriteBool(systemLetter);
    writer.WriteInt32(remoteValue);
}

bool Letter::ReadFrom(ByteReader& reader) {
    int32_t t = 0;
    bool ok = reader.ReadString(socialId) && reader.ReadInt32(t) && reader.ReadString(name) &&
              reader.ReadBool(select) && reader.ReadBool(newLetter) && reader.ReadBool(systemLetter) &&
              reader.ReadInt32(remoteValue);
    type = static_cast<CommandProcessor::LETTER_TYPE>(t);
    markLetter = false;
    return ok;
}

} // namespace bd
