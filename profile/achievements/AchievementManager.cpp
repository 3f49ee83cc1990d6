#include "profile/achievements/AchievementManager.h"

namespace bd {

void AchievementManager::Awake() {
    CheckMultipleInstances();
}

void AchievementManager::Send(Achieve::EVENT event) {
    Send(event, -1);
}

// With no achievement states every event is heard and none advances anything.
void AchievementManager::Send(Achieve::EVENT /*event*/, int /*value*/) {}

std::vector<uint8_t>& AchievementManager::Xor(std::vector<uint8_t>& bytes, std::string_view key) {
    if (key.empty()) return bytes;
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<uint8_t>(key[i % key.size()]);
    return bytes;
}

bool AchievementManager::RestoreFromString(const std::string& /*text*/) {
    ResetAll();
    return false;
}

std::string AchievementManager::StoreToString() const {
    return {};
}

void AchievementManager::ResetAll() {}

void AchievementManager::Init() {}

void AchievementManager::DoSnapShotFreshAchievements() {}

void AchievementManager::ResetSnapShotFreshAchievements() {}

} // namespace bd
