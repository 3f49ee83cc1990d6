#include "tests/support/Statics.h"

#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "foundation/SoundDB.h"
#include "level/PlayStats.h"
#include "road/Ball.h"
#include "road/Train.h"
#include "road/TrainEnvironment.h"

namespace bd::test {

void ResetStatics() {
    World::Reset();
    Ball::BALL_SCALE = 1;
    Ball::last_fire_player_id = 0;
    Ball::fly_balls_counter = 0;
    Ball::ResetTrajectoryColors();
    Ball::parent_transform.reset();
    Train::ClearStatic();
    TrainEnvironment::Reset();
    GameManager::dt = 0;
    SoundDB::instance = nullptr;
    PlayStats::instance = nullptr;
}

} // namespace bd::test
