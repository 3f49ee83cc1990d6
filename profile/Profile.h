#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bd {

// The player's persistent record. Exactly one profile is current; every subsystem reads and changes it
// through Profile::current. The fields are those the game reads so far, with a new profile's values.
class Profile final {
public:
    // The current profile; none before the profile manager is made.
    static std::shared_ptr<Profile> current;

    // The chosen launcher skin when it is bought; empty for the standard launcher.
    std::string GetCurRocket() const;

    // The highest common level open to the player.
    int cur_level = 1;
    // The player used the launcher's swap.
    bool swap_used = false;
    // Numbers of the levels whose star block was lifted.
    std::vector<int> levelPasses;
    // Bit (tutorial id AND 31) is set when that tutorial was shown.
    int32_t tutorShowedMask = 0;
    // The achievements' states in their text form.
    std::string achiev_states;
    // Payer-segment flag.
    bool isCowboy = false;
    // The selected launcher and the bought ones, each followed by ",".
    std::string curRocket;
    std::string rockets;
    // Version of the downloaded game parameters.
    int gameParamsVersion = 0;
    // One version byte per downloaded level-parameter file, level blob, launcher level and network level.
    std::vector<uint8_t> levelParamsVersion;
    std::vector<uint8_t> lbLevelVersion;
    std::vector<uint8_t> rocketLevelVersion;
    std::vector<uint8_t> multiplayerVersion;
};

} // namespace bd
