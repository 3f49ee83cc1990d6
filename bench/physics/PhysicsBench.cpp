#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace bd {
namespace {

constexpr float kBallRadius = 0.27f;

// `count` balls one unit apart in a square, centred on the origin: the area grows with the count,
// the density does not.
void BuildBalls(int count) {
    World::Reset();
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("ball" + std::to_string(i));
        float x = static_cast<float>(i % side) - side * 0.5f, y = static_cast<float>(i / side) - side * 0.5f;
        go->transform().SetPosition({x, y, 0});
        go->AddComponent<SphereCollider>()->SetRadius(kBallRadius);
    }
}

// The aim pointer's cast: from below the field straight up for 100 units, first hit.
void BM_SphereCastFirstHit(benchmark::State& state) {
    BuildBalls(static_cast<int>(state.range(0)));
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(state.range(0)))));
    Vec3 origin{0.1f, -side * 0.5f - 3.0f, 0};
    for (auto _ : state) {
        auto hit = Physics::SphereCast(origin, kBallRadius, {0, 1, 0}, 100);
        benchmark::DoNotOptimize(hit);
    }
    World::Reset();
}
BENCHMARK(BM_SphereCastFirstHit)->Arg(40)->Arg(400);

// A slanted cast that passes between the rows for 3 units and collects every hit.
void BM_SphereCastAllShort(benchmark::State& state) {
    BuildBalls(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto hits = Physics::SphereCastAll({-1.5f, -0.5f, 0}, kBallRadius, {1, 0.2f, 0}, 3);
        benchmark::DoNotOptimize(hits);
    }
    World::Reset();
}
BENCHMARK(BM_SphereCastAllShort)->Arg(40)->Arg(400);

// The radius bomb's look-up: every ball within one unit of a point.
void BM_OverlapSphere(benchmark::State& state) {
    BuildBalls(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto found = Physics::OverlapSphere({0.3f, 0.2f, 0}, 1.0f);
        benchmark::DoNotOptimize(found);
    }
    World::Reset();
}
BENCHMARK(BM_OverlapSphere)->Arg(40)->Arg(400);

// A frame's first cast after every ball moved a little (the chains roll each frame): the cast pays
// for re-reading every placement once.
void BM_SphereCastAfterEveryBallMoved(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    BuildBalls(count);
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    Vec3 origin{0.1f, -side * 0.5f - 3.0f, 0};
    auto& objects = World::Get().Objects();
    float dx = 1e-3f;
    for (auto _ : state) {
        for (auto& go : objects)
            go->transform().Translate({dx, 0, 0});
        dx = -dx;
        Physics::SyncTransforms();
        auto hit = Physics::SphereCast(origin, kBallRadius, {0, 1, 0}, 100);
        benchmark::DoNotOptimize(hit);
    }
    World::Reset();
}
BENCHMARK(BM_SphereCastAfterEveryBallMoved)->Arg(40)->Arg(400);

} // namespace
} // namespace bd

BENCHMARK_MAIN();
