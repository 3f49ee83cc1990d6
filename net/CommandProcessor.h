#pragma once

namespace bd {

// Reads the game server's replies.
class CommandProcessor final {
public:
    CommandProcessor() = delete;

    // Makes the folders of downloaded content under the data root: "ExtLevels", its "NetImages" and
    // "GameDesign". False (logged) when one of them cannot be made.
    static bool InitPath();
};

} // namespace bd
