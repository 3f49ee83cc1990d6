#include "road/TrainEnvironment.h"

#include "foundation/GamePrefs.h"

namespace bd {

bool TrainEnvironment::activeNetGame = false;
bool TrainEnvironment::botGame = false;
std::vector<std::deque<int>> TrainEnvironment::trainList;
std::function<void(TrainEnvironment::AchieveEvent)> TrainEnvironment::achievementSink;
std::function<void()> TrainEnvironment::launcherFireSink;

TrainDynamics& TrainEnvironment::Dynamics() {
    return GamePrefs::instance()->TRAIN_DYNAMICS;
}

float TrainEnvironment::ReferenceBallDiameter() {
    return GamePrefs::instance()->REFERENCE_BALL_DIAMETER;
}

float TrainEnvironment::RollbackTime() {
    return GamePrefs::instance()->BONUS_PARAMS.ROLLBACK_TIME;
}

float TrainEnvironment::RollbackSpeed() {
    return GamePrefs::instance()->BONUS_PARAMS.ROLLBACK_SPEED;
}

void TrainEnvironment::SendAchievement(AchieveEvent event) {
    if (achievementSink) achievementSink(event);
}

void TrainEnvironment::AllowCurrentLauncherFire() {
    if (launcherFireSink) launcherFireSink();
}

void TrainEnvironment::Reset() {
    activeNetGame = false;
    botGame = false;
    trainList.clear();
    achievementSink = nullptr;
    launcherFireSink = nullptr;
}

} // namespace bd
