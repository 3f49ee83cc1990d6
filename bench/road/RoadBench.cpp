// Distance look-ups on roads: every ball on every road asks one per frame.
#include "road/Edge.h"
#include "road/GraphPath.h"
#include "road/GraphPathSplineProxy.h"
#include "road/PlainRoadPiece.h"
#include "road/RoadGraph.h"
#include "road/Spline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace bd;

// A winding road along x: `points` control points, 10 units apart, swinging ±15 in y.
std::vector<Vec3> WindingPoints(int points, float x0 = 0) {
    std::vector<Vec3> out;
    for (int i = 0; i < points; ++i)
        out.push_back({x0 + 10.0f * i, 15.0f * std::sin(i * 0.7f), 0});
    return out;
}

// Distances spread over [0, length) in a fixed random order, so look-ups do not walk the
// table in step.
std::vector<float> Distances(float length, size_t count = 4096) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> d(0, length);
    std::vector<float> out(count);
    for (float& x : out)
        x = d(rng);
    return out;
}

// One spline look-up; the argument is the number of control points (table = 20 × (n − 2)).
void BM_SplineGetDistancePos(benchmark::State& state) {
    Spline spline;
    spline.SetPathPoints(WindingPoints(static_cast<int>(state.range(0))), Spline::kDefaultSmooth);
    const std::vector<float> ds = Distances(spline.GetLength());
    size_t i = 0;
    float heading = 0;
    for (auto _ : state) {
        Vec3 p = spline.GetDistancePos(ds[i], heading);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(heading);
        i = (i + 1) & (ds.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["table"] = static_cast<double>(spline.GetSegments().size());
}
BENCHMARK(BM_SplineGetDistancePos)->Arg(8)->Arg(32)->Arg(128);

// Balls in chain order: consecutive look-ups a ball diameter apart, as a train places its balls.
void BM_SplineGetDistancePosChain(benchmark::State& state) {
    Spline spline;
    spline.SetPathPoints(WindingPoints(32), Spline::kDefaultSmooth);
    const float length = spline.GetLength();
    float head = 0;
    float heading = 0;
    for (auto _ : state) {
        for (int b = 0; b < 50; ++b) {
            Vec3 p = spline.GetDistancePos(head - 0.54f * b, heading);
            benchmark::DoNotOptimize(p);
        }
        head += 0.1f;
        if (head > length) head = 0;
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_SplineGetDistancePosChain);

// A four-piece route: find the piece, then look up on its spline (a railroad's position on road).
struct Route {
    std::vector<std::unique_ptr<PlainRoadPiece>> pieces;
    RoadGraph graph;
    Route() {
        std::vector<RoadPiece*> raw;
        for (int k = 0; k < 4; ++k) {
            std::vector<Vec3> pts = WindingPoints(12, 0);
            // Each piece starts where the previous one ended.
            const float shift = 90.0f * k;
            for (Vec3& p : pts)
                p.x += shift;
            if (k > 0) pts[1] = pieces.back()->spline.GetLastPoint();
            pieces.push_back(std::make_unique<PlainRoadPiece>("Road" + std::to_string(k), pts));
            raw.push_back(pieces.back().get());
        }
        graph.SetPieces(raw);
        graph.Init();
    }
};

void BM_RoutePositionOnRoad(benchmark::State& state) {
    Route route;
    const GraphPath& path = *route.graph.pathes.front();
    const std::vector<float> ds = Distances(path.length);
    size_t i = 0;
    float heading = 0;
    for (auto _ : state) {
        const GraphPath::EdgeAndDistance at = path.GetEdgeAndDistance(ds[i]);
        Vec3 p = at.edge->spline().GetDistancePos(at.distance, heading);
        benchmark::DoNotOptimize(p);
        i = (i + 1) & (ds.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pieces"] = static_cast<double>(path.edges.size());
}
BENCHMARK(BM_RoutePositionOnRoad);

void BM_RouteProxyGetDistancePos(benchmark::State& state) {
    Route route;
    GraphPathSplineProxy proxy(*route.graph.pathes.front());
    const std::vector<float> ds = Distances(proxy.GetLength());
    size_t i = 0;
    float heading = 0;
    for (auto _ : state) {
        Vec3 p = proxy.GetDistancePos(ds[i], heading);
        benchmark::DoNotOptimize(p);
        i = (i + 1) & (ds.size() - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RouteProxyGetDistancePos);

// Rebuilding a table (a moved or rescaled piece).
void BM_SplineBuild(benchmark::State& state) {
    const std::vector<Vec3> pts = WindingPoints(static_cast<int>(state.range(0)));
    Spline spline;
    for (auto _ : state) {
        spline.SetPathPoints(pts, Spline::kDefaultSmooth);
        benchmark::DoNotOptimize(spline.GetLength());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SplineBuild)->Arg(8)->Arg(32);

} // namespace

BENCHMARK_MAIN();
