/*
 * Steps the world with one dt as both of its times, checking for a quit request before each
 * headless frame.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace bd {

void Engine::StepFrame(float dt) {
    World::Get().Step(dt, dt);
}

int Engine::RunHeadless(int frames, float dt) {
    int run = 0;
    while (run < frames && !Application::IsQuitRequested()) {
        StepFrame(dt);
        ++run;
    }
    return run;
}

} // namespace bd
