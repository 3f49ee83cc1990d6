#pragma once

namespace bd {

// Speeds and distances of ball chains, with their defaults. Units are world units and seconds.
struct TrainDynamics {
    float MAX_BALL_CONNECT_DIST = 0.001f;       // neighbours closer than this touch
    float BALL_INSERTION_SPEED = 4;             // width growth of an inserted wagon per second
    float COLLAPSE_MATCH_SPEED = 2;             // closing speed of a gap with matching ends
    float AFTER_COLLAPSE_ROLLBACK_DISTANCE = 2; // extra distance rolled back after a match
    float AFTER_COLLAPSE_ROLLBACK_SPEED = 10;   // speed at which a rollback starts
    float BRAKE_DISTANCE = 0.5f;                // braking distance before an obstacle
    float TIME_TO_SPEEDUP = 0.9f;               // seconds to reach a new target speed
    float NEAR_HOLE_SPEED_FACTOR = 0.5f;        // speed factor near the hole
    float NEAR_HOLE_TIME_TO_SLOWDOWN = 2;       // seconds to slow down near the hole
    float ROLLOUT_SPEED = 10;                   // speed of a train rolling out from the start
    float GOOUT_SPEED = 20;                     // speed of all trains leaving a lost level
    float ROLLOUT_TIME_TO_BRAKE = 0.2f;         // seconds to brake from rollout to normal speed
};

} // namespace bd
