#include "profile/AchievementManager.h"

namespace bd {

void AchievementManager::Send(Achieve::EVENT /*event*/, int /*value*/) {}

} // namespace bd
