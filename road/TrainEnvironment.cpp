/*
 * Gives the road code one place to reach the tunables, the network game's state and the
 * achievements, so that trains need not know the singletons behind them.
 */
#include "road/TrainEnvironment.h"

#include "foundation/GamePrefs.h"
#include "net/Connector.h"
#include "profile/achievements/AchievementManager.h"

namespace bd {

// Optional second receiver of achievement events; while it is empty, SendAchievement skips it.
std::function<void(TrainEnvironment::AchieveEvent)> TrainEnvironment::achievementSink;

// Returns the live tunables by reference, so a write through it affects every train that reads
// them afterwards.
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

// At most one of this and IsBotGame is true; with a game id of 0 both are false.
bool TrainEnvironment::IsActiveNetGame() {
    const Connector& c = *Connector::instance();
    return c.gameId > 0 && !c.botGame;
}

bool TrainEnvironment::IsBotGame() {
    const Connector& c = *Connector::instance();
    return c.gameId > 0 && c.botGame;
}

std::vector<std::deque<BALL_TYPE>>& TrainEnvironment::TrainQueues() {
    return Connector::instance()->trainList;
}

void TrainEnvironment::SendAchievement(AchieveEvent event) {
    if (event == AchieveEvent::END_ROLLOUT) AchievementManager::Send(Achieve::EVENT::END_ROLLOUT);
    if (achievementSink) achievementSink(event);
}

void TrainEnvironment::Reset() {
    Connector& c = *Connector::instance();
    c.gameId = 0;
    c.botGame = false;
    c.trainList.clear();
    // A receiver has to be set again after a reset. The tunables are left as they are.
    achievementSink = nullptr;
}

} // namespace bd
