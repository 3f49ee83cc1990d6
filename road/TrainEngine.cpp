#include "road/TrainEngine.h"

namespace bd {

void TrainEngine::Update(float dt) {
    if (cur_speed == to_speed) return;
    cur_speed += acceleration * dt;
    // With zero acceleration a higher target is reached at once and a lower one never. Landing exactly
    // on the target ends the change too, or the acceleration would stay and the engine never stop.
    if ((acceleration > 0 && cur_speed >= to_speed) || (acceleration <= 0 && cur_speed <= to_speed)) {
        cur_speed = to_speed;
        acceleration = 0;
    }
}

void TrainEngine::ChangeSpeedByTime(float speed, float time) {
    to_speed = speed;
    // A time of 0 or less (a tunable set to 0) means at once, never an infinite acceleration.
    if (time <= 0) {
        cur_speed = speed;
        acceleration = 0;
        return;
    }
    acceleration = (speed - cur_speed) / time;
}

bool TrainEngine::BreakByDistance(float distance) {
    to_speed = 0;
    if (distance != 0 && cur_speed != 0) {
        acceleration = -(cur_speed * cur_speed) / (2 * distance);
        // A backward motion slows toward 0 as well.
        if (cur_speed < 0 && acceleration < 0) acceleration = -acceleration;
        return false;
    }
    Stop();
    return true;
}

} // namespace bd
