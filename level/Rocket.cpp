#include "level/Rocket.h"

#include "level/LogicEvents.h"

namespace bd {

Ref<Rocket> Rocket::current;

BALL_TYPE Rocket::GenerateNextBall() {
    if (LogicEvents::OnOverrideRocketBallGenerate.HasListeners()) {
        BALL_TYPE t = LogicEvents::RaiseOverrideRocketBallGenerate();
        if (t != BALL_TYPE::NONE) return t;
    }
    return ball_generator.NextBall();
}

} // namespace bd
