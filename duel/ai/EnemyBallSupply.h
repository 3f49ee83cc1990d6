#pragma once

#include "road/Ball.h"

namespace bd {

class BallGenerator;

// The opponent launcher's next ball: in a network duel the next ball the other side dealt (while any
// are queued), otherwise the launcher's own generator's.
BALL_TYPE NextEnemyBall(BallGenerator& generator);

} // namespace bd
