/*
 * Sends beetles over the screen at random intervals. Step counts down to a spawn, SpawnBeetle
 * builds the beetle and its ball, and StartBeetle places it just outside an edge at the height
 * CalcNewBeetleY picks. Awake publishes the screen edges and the fire margin as statics, which
 * each BeetleBrain reads to decide when to fire and when it has left. The level's end event kills
 * the remaining beetles and stops the countdown.
 */
#include "level/special/BeetleSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "level/special/BeetleBrain.h"
#include "level/special/CircleController.h"
#include "level/special/CircleLevel.h"
#include "road/Ball.h"

#include <algorithm>
#include <vector>

namespace bd {

void BeetleSpawner::Awake() {
    if (const Camera* camera = Camera::main())
        x_range = Vec2{camera->ViewportToWorldPoint(Vec3{0, 0.5f, 0}).x,
                       camera->ViewportToWorldPoint(Vec3{1, 0.5f, 0}).x};
    fire_offset = fireOffset;
    time_to_next_spawn = NextSpawnTime();
    if (CircleLevel* level = CircleLevel::instance.get())
        levelEndSub_ = level->onCircleLevelEnd.Add([this] { OnCircleLevelEnd(); });
}

void BeetleSpawner::OnDestroy() {
    // The callback holds this object, so it must not outlive it.
    levelEndSub_.Reset();
}

void BeetleSpawner::OnCircleLevelEnd() {
    OnLevelEnd();
}

void BeetleSpawner::OnLevelEnd() {
    for (BeetleBrain* beetle : gameObject()->GetComponentsInChildren<BeetleBrain>())
        beetle->DieWitchFX();
    SetEnabled(false);
}

float BeetleSpawner::NextSpawnTime() const {
    // Rates of 0.5 to 1 give waits of 2 down to 1 seconds. The range must stay above 0.
    return 1.0f / Random::Range(spawnFreqRange.x, spawnFreqRange.y);
}

void BeetleSpawner::Update() {
    Step(GameManager::dt);
}

void BeetleSpawner::Step(float dt) {
    time_to_next_spawn -= dt;
    if (time_to_next_spawn > 0) return;
    // Drawn before spawning, so an attempt that yields no beetle also waits a full interval.
    time_to_next_spawn = NextSpawnTime();
    SpawnBeetle();
}

BeetleBrain* BeetleSpawner::SpawnBeetle() {
    const BALL_TYPE colour = generator.NextBall();
    // Checked before anything is created, so an exhausted generator leaves no beetle without a
    // ball.
    if (colour == BALL_TYPE::NONE) return nullptr;
    GameObject* go = beetleTemplate.empty() ? nullptr : Resources::Instantiate(beetleTemplate, &transform());
    BeetleBrain* beetle = go ? go->GetComponent<BeetleBrain>() : nullptr;
    if (!beetle) return nullptr;
    if (Ball* ball = Ball::Create(colour)) {
        GameObject* holder = beetle->ballPosition.get();
        ball->transform().SetParent(holder ? &holder->transform() : &go->transform(), false);
        ball->transform().SetLocalPosition(Vec3::Zero());
        beetle->ball = BallRef(ball);
    }
    const bool fromLeft = Random::value() > 0.5f;
    const float speed = Random::Range(speedRange.x, speedRange.y);
    StartBeetle(*beetle, fromLeft, speed, CalcNewBeetleY());
    return beetle;
}

void BeetleSpawner::StartBeetle(BeetleBrain& beetle, bool fromLeft, float speed, float y) const {
    float x = 0;
    if (fromLeft) {
        // The half turn about y also flips the ball holder's depth, so its local z is negated to
        // keep the ball on the same side of the beetle.
        beetle.transform().Rotate(Vec3{0, 180, 0});
        if (GameObject* holder = beetle.ballPosition.get()) {
            Vec3 p = holder->transform().localPosition();
            p.z = -p.z;
            holder->transform().SetLocalPosition(p);
        }
        beetle.velocity = Vec3{speed, 0, 0};
        x = x_range.x - beetle.radius;
    } else {
        beetle.velocity = Vec3{-speed, 0, 0};
        x = x_range.y + beetle.radius;
    }
    beetle.transform().SetPosition(Vec3{x, y, -1});
}

float BeetleSpawner::CalcNewBeetleY() const {
    // Deliberately inverted start values: any ring within them replaces both, and with none left b
    // - a is -200, which leads to the branch centred on 0.
    float a = 100, b = -100;
    if (const CircleLevel* level = CircleLevel::instance.get()) {
        for (const CircleController* ring : level->Circles()) {
            if (ring->IsDone()) continue;
            const float cy = ring->transform().position().y;
            a = std::min(a, cy - ring->cur_radius);
            b = std::max(b, cy + ring->cur_radius);
        }
    }
    // A band that is too thin is widened about its middle: rings spanning 1.0 to 1.4 with a
    // minimum of 1 give heights from 0.7 to 1.7.
    if (b - a < minimalTargetHeihgt) {
        const float m = (a + b) / 2, h = minimalTargetHeihgt;
        return Random::Range(m - h / 2, m + h / 2);
    }
    return Random::Range(a, b);
}

} // namespace bd
