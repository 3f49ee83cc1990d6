#pragma once

#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bd {

// Reads the game server's replies.
class CommandProcessor final {
public:
    CommandProcessor() = delete;

    // Kinds of gift letters; the values are stored.
    enum class LETTER_TYPE : int32_t {
        EXTRA_LIVE = 1,
        SEND_GOLD = 2,
        GOLDEN_KEY = 3,
        REQUEST_FOR_HELP_LIVE = 4,
        REQUEST_FOR_HELP_GOLDEN_KEY = 5,
        SEND_CRISTALS = 6,
    };

    // How a network game ended for this side.
    enum class WIN_TYPE : int32_t {
        WIN = 0,
        LOOS = 1,
        BOTH_DIED = 2,
    };

    // A network game the server lists.
    struct GameHolder {
        std::string key;
        int32_t level = 0;
        std::string name;
    };

    // Waits for the server's list of games; the levels state clears it.
    static inline std::function<void(const std::vector<GameHolder>&)> getGameDelegat;

    // Makes the folders of downloaded content under the data root: "ExtLevels", its "NetImages" and
    // "GameDesign". False (logged) when one of them cannot be made.
    static bool InitPath();

    // Sends the corrected bonuses of the user awaiting confirmation and asks for its profile again.
    static void StartRestoreBonuses();
    // Waits 2 s, then asks for the profile of `userId` again.
    static Routine GetUserInfoReCall(int64_t userId);
};

} // namespace bd
