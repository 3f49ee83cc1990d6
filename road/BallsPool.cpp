/*
 * Recycles balls of the common colours instead of destroying them. GetBall takes a parked ball of
 * the colour or falls back to CreateBall, and FreeBall parks the ball again or destroys it when it
 * cannot be pooled. A parked ball is inactive, sits under the pool object and is in state
 * NOT_INIT; ActivateBall undoes this and starts a new life by raising life_id. Awake registers the
 * pool and fills it in advance.
 */
#include "road/BallsPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "foundation/GameManager.h"
#include "foundation/Utils.h"

#include <algorithm>

namespace bd {

Ref<BallsPool> BallsPool::_instance;

BallsPool::~BallsPool() = default;

BallsPool* BallsPool::instance() {
    // Logs when there is no pool; FreeBall reads _instance directly because it can work without
    // one.
    if (!_instance) {
        Log::Error("BallsPool not created!");
        return nullptr;
    }
    return _instance.get();
}

bool BallsPool::HasInstance() {
    return _instance.alive();
}

void BallsPool::CreatePool() {
    if (_instance) return;
    Utils::CreateGO<BallsPool>("Balls POOL");
}

void BallsPool::Awake() {
    if (_instance) return; // a second pool stays unregistered
    _instance = this;
    // Lets OnDestroy tell the registered pool from a surplus one, which must not clear _instance.
    registered_ = true;
    PreInit(defaultPoolSize);
}

void BallsPool::OnDestroy() {
    if (registered_ && _instance == this) _instance.reset();
    registered_ = false;
    pool.clear();
}

void BallsPool::PreInit(int count) {
    // Indexing inserts an empty list for each colour before balls are made.
    for (int c = 0; c < kBallColorCount; ++c)
        pool[BallColor(c)];
    for (int c = 0; c < kBallColorCount; ++c) {
        std::vector<Ref<Ball>>& list = pool[BallColor(c)];
        if (static_cast<int>(list.size()) >= count) continue;
        for (int i = 0; i < count; ++i) {
            Ball* ball = CreateBall(BallColor(c));
            // A failure ends only this colour; the loop goes on with the next.
            if (!ball) break;
            // CreateBall hands back an activated ball, so it has to be parked before it joins the
            // list.
            DeactivateBall(ball);
            list.emplace_back(ball);
        }
    }
}

Ball* BallsPool::GetBall(BALL_TYPE type) {
    if (Ball::IsCommonColor(type)) {
        auto it = pool.find(type);
        if (it != pool.end()) {
            std::vector<Ref<Ball>>& list = it->second;
            while (!list.empty()) {
                // Copied before pop_back, which destroys the list's own Ref.
                Ref<Ball> taken = list.back();
                list.pop_back();
                if (!taken || taken->gameObject()->IsDestroying()) continue; // died while parked
                ActivateBall(taken.get());
                return taken.get();
            }
        }
    }
    // Reached for types that are not common and when no live parked ball is left.
    return CreateBall(type);
}

Ball* BallsPool::CreateBall(BALL_TYPE type) {
    if (type == BALL_TYPE::NONE) return nullptr;
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        Log::Error("No game manager to make a ball");
        return nullptr;
    }
    GameObject* go = gm->InstantiateBall(type);
    if (!go) return nullptr;
    Ball* ball = go->GetComponent<Ball>();
    if (!ball) {
        Log::Error("Ball template without a Ball: " + go->name);
        // Removes the instance just made, so a bad template leaves no stray object in the world.
        World::Destroy(go);
        return nullptr;
    }
    // The type is set before Init, so Init runs with the ball's colour in place.
    ball->type = type;
    ball->Init();
    if (type == BALL_TYPE::COLOR7_BLACK) ApplyBlackPower(ball);
    // New balls pass through the same activation as recycled ones and so also leave in IDLE with
    // life_id raised.
    ActivateBall(ball);
    return ball;
}

void BallsPool::ApplyBlackPower(Ball* ball) {
    GameManager* gm = GameManager::instance.get();
    Transform* mesh = ball->MeshTransform();
    if (!gm || !gm->blackBallPowerMaterial || !mesh) return;
    // The mesh's second renderer carries the black-power glow.
    std::vector<Renderer*> renderers = mesh->gameObject()->GetComponentsInChildren<Renderer>(true);
    if (renderers.size() >= 2) renderers[1]->sharedMaterial = gm->blackBallPowerMaterial;
}

void BallsPool::DeactivateBall(Ball* ball) {
    if (!ball) return;
    GameObject* go = ball->gameObject();
    go->SetActive(false);
    go->transform().SetLocalPosition(Vec3{1000, 1000, 1000});
    go->transform().SetParent(&transform(), true);
    // NOT_INIT is set after the reset so that it is the state the ball is left in; FreeBall relies
    // on it to recognise a parked ball.
    ball->ResetState();
    ball->SetState(Ball::State::NOT_INIT);
}

void BallsPool::ActivateBall(Ball* ball) {
    if (!ball) return;
    GameObject* go = ball->gameObject();
    go->SetActive(true);
    go->transform().SetParent(nullptr, true);
    go->transform().SetLocalRotation(Quat::Identity());
    if (Transform* node = ball->NodeTransform()) node->SetLocalPosition(Vec3::Zero());
    if (Transform* mesh = ball->MeshTransform()) mesh->SetLocalPosition(Vec3::Zero());
    // Invalidates handles from the previous life: a BallRef taken at life_id 3 returns null once
    // the ball is at 4.
    ball->life_id += 1;
    ball->SetState(Ball::State::IDLE);
}

void BallsPool::FreeBall(Ball* ball) {
    if (!ball) return;
    // The bonus is told first, before parking resets the ball or destruction begins.
    if (std::shared_ptr<Bonus> b = ball->bonus) b->OnBallDie();
    BallsPool* pool = _instance.get();
    // Parked balls wait in NOT_INIT; never park one twice.
    if (pool && ball->state == Ball::State::NOT_INIT && pool->IsParked(ball)) return;
    // The other types, and balls freed when no pool exists, fall through to real destruction.
    if (pool && Ball::IsCommonColor(ball->type)) {
        pool->DeactivateBall(ball);
        pool->pool[ball->type].emplace_back(ball);
        return;
    }
    ball->SetState(Ball::State::NOT_INIT);
    World::Destroy(ball->gameObject());
}

int BallsPool::ParkedCount(BALL_TYPE type) const {
    // Uses find rather than indexing, so asking adds no entry. The count includes balls that died
    // while parked, since GetBall drops those only when it reaches them.
    auto it = pool.find(type);
    return it == pool.end() ? 0 : static_cast<int>(it->second.size());
}

bool BallsPool::IsParked(const Ball* ball) const {
    auto it = pool.find(ball->type);
    if (it == pool.end()) return false;
    // A linear search through the parked balls of this colour; FreeBall needs it only for balls
    // already in NOT_INIT.
    return std::any_of(it->second.begin(), it->second.end(),
                       [ball](const Ref<Ball>& r) { return r.get() == ball; });
}

} // namespace bd
