// One decision of the duel's shot search: the opponent asks for its shot on a settled field of
// three roads of 50 balls in six colours, with both launchers and obstacles over one road.
#include "content/launchers/LauncherTemplates.h"
#include "content/levels/LevelBoot.h"
#include "duel/DuelComponent.h"
#include "duel/ai/BestBallFinder.h"
#include "duel/ai/EnemyAI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/Utils.h"
#include "level/BaseLevel.h"
#include "level/LevelBlobBuiltIns.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "road/Layer.h"
#include "road/Railroad.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "tests/support/BenchGame.h"
#include "tests/support/TrainFixtures.h"
#include "tools/levelgen/DifficultyCurve.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

// Every allocation of the program is counted, so the benchmark can tell how many a decision makes.
namespace {
long g_allocations = 0;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace bd;

constexpr int kBalls = 50;

// The level base around the field: its play zone, no intro.
class BenchLevel final : public BaseLevel {
    BD_TYPE(BenchLevel, BaseLevel)

public:
    void OnFirstFrame() override {}
};

// The field: three overlapping straight roads at three heights in a play zone 60 wide, each with a
// train of 50 balls whose colours come in runs of one to three, the player's launcher below, the
// opponent's above, a few obstacle walls over the lowest road, and the duel with its finder.
class DuelField {
public:
    DuelField() : trains(Setup()) {
        Random::InitState(2024u);
        Profile::current = std::make_shared<Profile>();
        LauncherTemplates::Register();
        level = GameObject::Create("Level")->AddComponent<BenchLevel>();
        level->playZoneRect = Rect{0, -6, 60, 12};
        level->level_loaded = true;
        player = Resources::Instantiate(LauncherTemplates::kPlayerRocket, Vec3{30, -4.3f, 0})
                     ->GetComponent<Rocket>();
        enemy = Resources::Instantiate(LauncherTemplates::kEnemyRocket,
                                       Vec3{30, LauncherTemplates::kEnemyLauncherY, 0})
                    ->GetComponent<Rocket>();
        RocketManager* manager = RocketManager::instance();
        manager->CollectRockets();
        manager->InitSlideRockets();

        Railroad* roads[3] = {trains.railroad.get(), &trains.AddRoad(1), &trains.AddRoad(2)};
        uint32_t seed = 7;
        const char colours[] = "BGRYVW";
        for (int r = 0; r < 3; ++r) {
            std::string letters;
            char last = 0;
            while (static_cast<int>(letters.size()) < kBalls) {
                seed = seed * 1103515245u + 12345u;
                char c = colours[(seed >> 16) % 6];
                if (c == last) c = colours[((seed >> 16) + 1) % 6];
                const int run = 1 + static_cast<int>((seed >> 8) % 3);
                for (int i = 0; i < run && static_cast<int>(letters.size()) < kBalls; ++i)
                    letters += c;
                last = c;
            }
            trains.AddTrain(letters, 2 + 10.0f * static_cast<float>(r), 1, roads[r]);
        }
        for (int i = 0; i < 6; ++i) {
            GameObject* wall = GameObject::Create("Wall");
            wall->layer = Layer::INDEX_VIRTUALOBSTACLES();
            wall->transform().SetPosition(Vec3{24 + 4.0f * static_cast<float>(i), -3.2f, 0});
            wall->AddComponent<BoxCollider>()->SetSize(Vec3{1.2f, 0.2f, 2});
        }

        GameObject* go = GameObject::Create("Duel");
        duel = go->AddComponent<DuelComponent>();
        finder = go->AddComponent<BestBallFinder>();
        Engine::StepFrame();
        player->UpdateBalls(Ball::Create(BALL_TYPE::COLOR3_RED), Ball::Create(BALL_TYPE::COLOR2_GREEN),
                            false);
        enemy->UpdateBalls(Ball::Create(BALL_TYPE::COLOR5_VIOLET), Ball::Create(BALL_TYPE::COLOR1_BLUE),
                           false);
        if (TrainManager::instance->trains.size() != 3)
            throw std::runtime_error("the field has no three trains");
    }
    ~DuelField() {
        Profile::current.reset();
        // The scene goes while the tunables it read are still there.
        World::Reset();
    }

    static TrainRoadSetup Setup() {
        TrainRoadSetup s;
        s.layout = {RoadLayouts::Line("Road1", {0, -1.5f, 0}, {60, -1.5f, 0}),
                    RoadLayouts::Line("Road2", {0, 0.2f, 0}, {60, 0.2f, 0}),
                    RoadLayouts::Line("Road3", {0, 1.9f, 0}, {60, 1.9f, 0})};
        s.nearHole = 58;
        return s;
    }

    TrainFixture trains;
    BaseLevel* level = nullptr;
    Rocket* player = nullptr;
    Rocket* enemy = nullptr;
    DuelComponent* duel = nullptr;
    BestBallFinder* finder = nullptr;
};

void Decide(benchmark::State& state, BestBallFinder::LEVEL level) {
    DuelField field;
    field.finder->difficultyLevel = static_cast<int32_t>(level);
    // Warm the arrays up before timing.
    benchmark::DoNotOptimize(field.finder->FindBestBall());
    const int64_t sweeps0 = BestBallFinder::sweepCount;
    const long allocs0 = g_allocations;
    int64_t found = 0;
    for (auto _ : state) {
        const std::optional<BestBallFinder::Result> r = field.finder->FindBestBall();
        found += r && r->HasTarget() ? 1 : 0;
        benchmark::DoNotOptimize(r);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sweeps_per_decision"] = static_cast<double>(BestBallFinder::sweepCount - sweeps0) / n;
    state.counters["allocs_per_decision"] = static_cast<double>(g_allocations - allocs0) / n;
    state.counters["targeted"] = static_cast<double>(found) / n;
}

void BM_AiDecisionHard(benchmark::State& state) {
    Decide(state, BestBallFinder::LEVEL::VERYHARD);
}
void BM_AiDecisionHard2(benchmark::State& state) {
    Decide(state, BestBallFinder::LEVEL::VERYHARD_2);
}
void BM_AiDecisionSimple(benchmark::State& state) {
    Decide(state, BestBallFinder::LEVEL::SIMPLE);
}

// The shipped duel level with the most chain balls, the most roads among those.
int LargestDuelLevel() {
    int best = 1;
    std::pair<int, int> most{0, 0};
    for (int n : LevelBlobBuiltIns::Numbers()) {
        if (levelgen::IsHandWritten(n) || levelgen::IsSpecialLevel(n)) continue;
        const levelgen::LevelPlan plan = levelgen::PlanOf(n);
        const std::pair<int, int> size{plan.balls, plan.roads};
        if (size > most) {
            most = size;
            best = n;
        }
    }
    return best;
}

// One decision of the opponent's search at VERYHARD on the largest shipped duel level, started as
// `--level N` starts it and left to roll in for 20 seconds with no shot.
void BM_AiDecisionLargestLevel(benchmark::State& state) {
    Random::InitState(12345);
    Utils::OrderRandom().SetSource(std::make_shared<SeededRandom>(20240601));
    BenchGame game("ai");
    LevelBlobBuiltIns::Register();
    const int n = LargestDuelLevel();
    if (!LevelBoot::StartLevel(n)) {
        state.SkipWithError(("level " + std::to_string(n) + " does not start").c_str());
        return;
    }
    for (int frame = 0; frame < 20 * 60; ++frame)
        Engine::StepFrame(1.0f / 60);
    DuelComponent* duel = DuelComponent::instance.get();
    EnemyAI* ai = duel ? duel->ai.get() : nullptr;
    BestBallFinder* finder = ai ? ai->ball_finder.get() : nullptr;
    if (!finder || !TrainManager::instance) {
        state.SkipWithError(("level " + std::to_string(n) + " has no duel opponent").c_str());
        return;
    }
    finder->difficultyLevel = static_cast<int32_t>(BestBallFinder::LEVEL::VERYHARD);
    int balls = 0;
    for (const Train* train : TrainManager::instance->trains)
        balls += static_cast<int>(train->GetWagonBalls().size());
    benchmark::DoNotOptimize(finder->FindBestBall());
    const int64_t sweeps0 = BestBallFinder::sweepCount;
    int64_t found = 0;
    for (auto _ : state) {
        const std::optional<BestBallFinder::Result> r = finder->FindBestBall();
        found += r && r->HasTarget() ? 1 : 0;
        benchmark::DoNotOptimize(r);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["level"] = n;
    state.counters["chain_balls"] = balls;
    state.counters["sweeps_per_decision"] =
        static_cast<double>(BestBallFinder::sweepCount - sweeps0) / iterations;
    state.counters["targeted"] = static_cast<double>(found) / iterations;
}

} // namespace

BENCHMARK(BM_AiDecisionLargestLevel)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AiDecisionHard)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AiDecisionHard2)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AiDecisionSimple)->Repetitions(5)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
