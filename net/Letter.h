#pragma once

#include "net/CommandProcessor.h"

#include <cstdint>
#include <string>
#include <utility>

namespace bd {

class ByteReader;
class ByteWriter;

// A gift letter from a friend or from the game itself.
class Letter final {
public:
    // Format version of the profile's letter list.
    static constexpr int32_t VERSION = 1000;

    Letter() = default;
    // A new letter (not yet seen).
    Letter(std::string socialId_, CommandProcessor::LETTER_TYPE type_, std::string name_)
        : socialId(std::move(socialId_)), type(type_), name(std::move(name_)), newLetter(true) {}

    // "Letter[name=…;socialId=…;type=EXTRA_LIVE]".
    std::string ToString() const;
    // The member name of a letter kind; its number for a value outside the kinds.
    static std::string TypeName(CommandProcessor::LETTER_TYPE type);

    // Writes the stored fields in order: id, type, name, the three flags, the remote value.
    void SaveTo(ByteWriter& writer) const;
    // Reads what SaveTo wrote; false when the stream ends early.
    bool ReadFrom(ByteReader& reader);

    std::string socialId;
    CommandProcessor::LETTER_TYPE type = CommandProcessor::LETTER_TYPE::EXTRA_LIVE;
    std::string name;
    bool select = false;
    bool newLetter = false;
    bool systemLetter = false;
    // Gold or crystals a system letter brings.
    int32_t remoteValue = 0;
    // Marked in the letters window; not stored.
    bool markLetter = false;

    bool operator==(const Letter&) const = default;
};

} // namespace bd
