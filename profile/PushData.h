#pragma once

#include "profile/FileTime.h"

#include <cstdint>
#include <string>

namespace bd {

class ByteReader;
class ByteWriter;

// What a stored push does when it takes effect; the values are stored.
enum class PUSH_TYPES : int32_t {
    LIFE_RESTORED = 1,
    GIFT_FROM_FRIEND = 2,
    GIFT_FROM_SYSTEM = 3,
    LEVEL_UNLOCKED = 4,
    NET_LIFE_RESTORED = 5,
    HARD_LEVEL_UNLOCKED = 6,
};

// A stored push record of the profile's push list.
class PushData final {
public:
    // Format version of the stored list.
    static constexpr int32_t VERSION = 1000;

    PushData() = default;
    PushData(Timestamp when, PUSH_TYPES pushType) : time(when), type(pushType) {}

    // The time as file-time text, the type, the name, the social id.
    void SaveTo(ByteWriter& writer) const;
    // False when the stream ends early or the time text is no usable file time.
    bool ReadFrom(ByteReader& reader);

    Timestamp time{};
    PUSH_TYPES type = PUSH_TYPES::LIFE_RESTORED;
    std::string name;
    std::string socialId;

    bool operator==(const PushData&) const = default;
};

} // namespace bd
