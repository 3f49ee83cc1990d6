#pragma once

#include <cstddef>
#include <cstdint>

namespace bd {

// Limits on what the game server may send. Lengths read from a reply above these (or below 0) refuse
// the reply whole.
struct NetCaps final {
    // Bytes of one read of the connection.
    static constexpr size_t READ_BUFFER_SIZE = 2048;
    // A parameter table (XML text) and the server's copy of the profile.
    static constexpr int32_t MAX_XML_BYTES = 1 << 20;
    static constexpr int32_t MAX_PROFILE_BYTES = 1 << 20;
    // The text of one server message.
    static constexpr int32_t MAX_MESSAGE_BYTES = 64 << 10;
    // A level blob or a level picture.
    static constexpr int32_t MAX_BLOB_BYTES = 16 << 20;
    static constexpr int32_t MAX_PICTURE_BYTES = 16 << 20;
    // A replay file of reads (--net-replay).
    static constexpr size_t MAX_REPLAY_FILE_BYTES = size_t(1) << 20;
};

} // namespace bd
