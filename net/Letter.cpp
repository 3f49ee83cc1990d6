/*
 * Stores a letter as a fixed sequence of fields without names or a version mark, so SaveTo and
 * ReadFrom must keep the same order and types.
 */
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

std::string Letter::TypeName(CommandProcessor::LETTER_TYPE type) {
    using T = CommandProcessor::LETTER_TYPE;
    switch (type) {
    case T::EXTRA_LIVE:
        return "EXTRA_LIVE";
    case T::SEND_GOLD:
        return "SEND_GOLD";
    case T::GOLDEN_KEY:
        return "GOLDEN_KEY";
    case T::REQUEST_FOR_HELP_LIVE:
        return "REQUEST_FOR_HELP_LIVE";
    case T::REQUEST_FOR_HELP_GOLDEN_KEY:
        return "REQUEST_FOR_HELP_GOLDEN_KEY";
    case T::SEND_CRISTALS:
        return "SEND_CRISTALS";
    }
    // Reached for numbers outside the enum, which ReadFrom accepts and casts without a check.
    return std::to_string(static_cast<int32_t>(type));
}

std::string Letter::ToString() const {
    return "Letter[name=" + name + ";socialId=" + socialId + ";type=" + TypeName(type) + "]";
}

bool Letter::ReadFrom(ByteReader& reader) {
    // Read into a copy: a truncated record leaves this letter as it was.
    Letter read;
    int32_t t = 0;
    // The chain stops at the first field that cannot be read, so its order is the order in the
    // stream.
    const bool ok = reader.ReadString(read.socialId) && reader.ReadInt32(t) && reader.ReadString(read.name) &&
                    reader.ReadBool(read.select) && reader.ReadBool(read.newLetter) &&
                    reader.ReadBool(read.systemLetter) && reader.ReadInt32(read.remoteValue);
    if (!ok) return false;
    // The assignment that follows replaces the whole letter, so markLetter, which is not in the
    // stream, returns to false.
    read.type = static_cast<CommandProcessor::LETTER_TYPE>(t);
    *this = std::move(read);
    return true;
}

} // namespace bd
