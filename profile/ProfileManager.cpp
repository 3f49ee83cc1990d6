#include "profile/ProfileManager.h"

#include "profile/Profile.h"

#include <memory>
#include <utility>

namespace bd {

ProfileManager::ProfileManager() {
    Profile::current = std::make_shared<Profile>();
}

void ProfileManager::SaveProfile() {}

void ProfileManager::ResetProfile() {
    auto fresh = std::make_shared<Profile>();
    if (const std::shared_ptr<Profile>& old = Profile::current) {
        fresh->gameParamsVersion = old->gameParamsVersion;
        fresh->levelParamsVersion = old->levelParamsVersion;
        fresh->lbLevelVersion = old->lbLevelVersion;
        fresh->rocketLevelVersion = old->rocketLevelVersion;
        fresh->multiplayerVersion = old->multiplayerVersion;
        fresh->isCowboy = old->isCowboy;
    }
    Profile::current = std::move(fresh);
    SaveProfile();
}

} // namespace bd
