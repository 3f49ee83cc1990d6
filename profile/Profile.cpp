#include "profile/Profile.h"

namespace bd {

std::shared_ptr<Profile> Profile::current;

// Bought launchers are matched as substrings of the comma-terminated list.
std::string Profile::GetCurRocket() const {
    return rockets.find(curRocket) != std::string::npos ? curRocket : std::string();
}

} // namespace bd
