#pragma once

namespace bd {

// Speed controller of a train. Speeds in units per second (negative toward the road start),
// acceleration in units per second squared. Drivers set targets; the train reads the move.
class TrainEngine final {
public:
    // Advances the speed toward the target by one frame of `dt` seconds.
    void Update(float dt);
    float GetMove(float dt) const { return cur_speed * dt; }
    void Stop() { acceleration = cur_speed = to_speed = 0; }
    // Reaches `speed` in `time` seconds from the current speed.
    void ChangeSpeedByTime(float speed, float time);
    // Brakes to a stop within about `distance` units; true when it stopped at once.
    bool BreakByDistance(float distance);

    bool IsStopped() const { return cur_speed == 0 && acceleration == 0; }
    bool IsSpeedUp() const { return cur_speed < to_speed && acceleration > 0; }
    bool IsBreaking() const { return cur_speed != 0 && acceleration < 0 && to_speed == 0; }
    bool IsConstSpeed() const { return cur_speed == to_speed && cur_speed != 0; }

    float acceleration = 0;
    float cur_speed = 0;
    float to_speed = 0;
};

} // namespace bd
