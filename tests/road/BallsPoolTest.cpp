/*
 * Exercises how balls are recycled: Ball::Create takes a ball of a colour from the pool,
 * DestroyBall parks it there again, and a parked ball is inactive, a child of the pool and in
 * state NOT_INIT. The short tests pin down single rules, such as which ball comes back first and
 * what happens without a registered pool. The stress test then mixes these steps while keeping its
 * own record of who holds which ball, and compares that record with the static counters in Ball
 * and with the pool's lists.
 */
#include "road/BallsPool.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "tests/support/BallWorldTest.h"

#include <algorithm>
#include <set>
#include <vector>

namespace bd {
namespace {

constexpr BALL_TYPE kRed = BALL_TYPE::COLOR3_RED;
constexpr BALL_TYPE kBlack = BALL_TYPE::COLOR7_BLACK;

class BallsPoolTest : public BallWorldTest {};

// Runs without a registered pool, so that asking for a ball has to fail with null and a logged
// error.
class NoPoolTest : public BallWorldTest {
protected:
    NoPoolTest() : BallWorldTest(false) {}
};

TEST_F(BallsPoolTest, StartsWithThreeParkedBallsPerColour) {
    BallsPool* pool = BallsPool::instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name, "Balls POOL");
    for (int c = 0; c < kBallColorCount; ++c) {
        ASSERT_EQ(pool->ParkedCount(BallColor(c)), 3);
        for (const Ref<Ball>& b : pool->pool[BallColor(c)]) {
            EXPECT_EQ(b->GetState(), Ball::State::NOT_INIT);
            EXPECT_FALSE(b->gameObject()->activeSelf());
            EXPECT_EQ(b->transform().parent(), &pool->transform());
            EXPECT_EQ(b->type, BallColor(c));
        }
    }
}

TEST_F(BallsPoolTest, TakingUsesParkedBallsThenMakesNewOnes) {
    BallsPool* pool = BallsPool::instance();
    std::vector<Ball*> taken;
    // A fresh pool parks three balls per colour, so three takes empty the red list and the fourth
    // Create has to make a new ball.
    for (int i = 0; i < 3; ++i)
        taken.push_back(Ball::Create(kRed));
    EXPECT_EQ(pool->ParkedCount(kRed), 0);
    Ball* extra = Ball::Create(kRed);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), extra), 0);
    EXPECT_EQ(extra->GetState(), Ball::State::IDLE);
}

TEST_F(BallsPoolTest, FreedBallIsTheOneTakenNext) {
    Ball* b = Ball::Create(kRed);
    b->transform().SetPosition({4, 4, 0});
    // In TRAJECTORY the ball is counted in trajectory_colors, red at index 2. Freeing it has to
    // take it out of that count again, or the pool would leave a ball on the books that is no
    // longer in a chain.
    b->SetState(Ball::State::TRAJECTORY);
    b->DestroyBall(false);
    EXPECT_EQ(b->GetState(), Ball::State::NOT_INIT);
    EXPECT_EQ(Ball::trajectory_colors[2], 0);
    // Two other red balls are parked as well, so getting the same pointer back shows that the ball
    // freed last is handed out first.
    Ball* again = Ball::Create(kRed);
    EXPECT_EQ(again, b);
    EXPECT_EQ(again->transform().parent(), nullptr);
    EXPECT_EQ(again->GetState(), Ball::State::IDLE);
}

TEST_F(BallsPoolTest, BlackBallsKeepTheBlackPowerMaterialThroughReuse) {
    Ball* b = Ball::Create(kBlack);
    auto renderers = b->MeshTransform()->gameObject()->GetComponentsInChildren<Renderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[1]->sharedMaterial, blackPower);
    b->DestroyBall(true);
    Ball* again = Ball::Create(kBlack);
    EXPECT_EQ(again, b);
    // The renderers are looked up again because the point is what the reused ball shows now, not
    // what the earlier list recorded.
    renderers = again->MeshTransform()->gameObject()->GetComponentsInChildren<Renderer>(true);
    EXPECT_EQ(renderers[1]->sharedMaterial, blackPower);
}

TEST_F(BallsPoolTest, DestroyingTwiceFreesOnce) {
    BallsPool* pool = BallsPool::instance();
    Ball* b = Ball::Create(kRed);
    int events = 0;
    auto sub = LogicEvents::OnBallDestroy.Add([&](Ball*) { ++events; });
    b->DestroyBall(true);
    // The ball is already parked here, so this call must neither raise the event nor add a second
    // entry. Two entries for one ball would later give it to two owners.
    b->DestroyBall(true);
    EXPECT_EQ(events, 1);
    // One of three was taken and one came back: 3 - 1 + 1 = 3. A double free would show as 4.
    EXPECT_EQ(pool->ParkedCount(kRed), 3);
    BallsPool::FreeBall(b); // even freeing a parked ball directly parks it once
    EXPECT_EQ(pool->ParkedCount(kRed), 3);
}

TEST_F(BallsPoolTest, DestroyWithEffectSpawnsTheColoursEffect) {
    Ball* b = Ball::Create(kRed);
    b->transform().SetPosition({1, 2, 0});
    b->DestroyBall(true);
    EXPECT_EQ(CountObjects("Destroy_COLOR3_RED(Clone)"), 1);
    // The second ball is freed without an effect, so the count stays at the 1 left by the first.
    // No frame is stepped in between, so that first effect is still there to be counted.
    Ball* c = Ball::Create(kRed);
    c->DestroyBall(false);
    EXPECT_EQ(CountObjects("Destroy_COLOR3_RED(Clone)"), 1);
}

TEST_F(BallsPoolTest, BonusBallsWithoutColourAreDestroyedNotParked) {
    Ball* coin = Bonus::Create(BONUS_TYPE::COIN, BALL_TYPE::NONE);
    ASSERT_NE(coin, nullptr);
    coin->DestroyBall(true);
    // Destruction is queued until a frame is stepped, so the coin's pointer can still be read
    // here.
    EXPECT_TRUE(coin->gameObject()->IsDestroying());
    EXPECT_EQ(CountObjects("Destroy_COIN(Clone)"), 1);
    EXPECT_EQ(BallsPool::instance()->ParkedCount(BALL_TYPE::COLOR_UNIQUE), 0);
}

TEST_F(BallsPoolTest, SecondPoolStaysUnregisteredAndEmpty) {
    BallsPool* first = BallsPool::instance();
    BallsPool* second = GameObject::Create("Other pool")->AddComponent<BallsPool>();
    EXPECT_EQ(BallsPool::instance(), first);
    EXPECT_TRUE(second->pool.empty());
    // With a pool already registered this adds none: the count stays at the registered pool plus
    // the second one made by hand.
    BallsPool::CreatePool();
    EXPECT_EQ(World::FindObjectsOfType<BallsPool>().size(), 2u);
}

TEST_F(BallsPoolTest, DestroyedPoolEndsItsRegistration) {
    World::Destroy(BallsPool::instance()->gameObject());
    // The destroy queue is worked off during the frame, so the step has to come before the attempt
    // to create a ball.
    Engine::StepFrame();
    LogCapture log;
    EXPECT_EQ(Ball::Create(kRed), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BallsPool not created!"));
}

TEST_F(NoPoolTest, WithoutAPoolNoBallCanBeMade) {
    LogCapture log;
    EXPECT_EQ(Ball::Create(kRed), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BallsPool not created!"));
}

TEST_F(BallsPoolTest, CreateBallOfNoneGivesNone) {
    EXPECT_EQ(BallsPool::instance()->CreateBall(BALL_TYPE::NONE), nullptr);
    EXPECT_EQ(BallsPool::instance()->GetBall(BALL_TYPE::NONE), nullptr);
}

// Fires, inserts, collapses and recycles thousands of balls through the pool, with the double
// frees the game can produce, and checks that no ball ever has two owners.
TEST_F(BallsPoolTest, StressNoBallIsEverOwnedTwice) {
    // The fixed seed repeats the same colours and refusals on each run, so a failure can be
    // reproduced.
    RandomGen rnd(12345);
    BallsPool* pool = BallsPool::instance();
    std::set<Ball*> held; // balls out of the pool, each with one owner
    std::vector<Ball*> chain;
    std::vector<Ball*> flying;
    int made = 0, freed = 0;

    // The ball manager's part of a collapse: every collapsed ball is destroyed.
    auto onEnd = LogicEvents::OnCollapseBallsEnd.Add([&](const LogicEvents::BallList& balls, bool) {
        // Destroying a ball makes the listener below erase it from chain. That is harmless to this
        // loop because the list raised is a copy of the run, not chain itself.
        for (Ball* b : balls)
            b->DestroyBall(true);
    });
    auto onDestroy = LogicEvents::OnBallDestroy.Add([&](Ball* b) {
        // A second destroy event for the same ball fails here, since the first one erased it from
        // held. A failed ASSERT leaves only this lambda; the test itself carries on.
        ASSERT_EQ(held.count(b), 1u) << "destroyed a ball nobody holds";
        held.erase(b);
        chain.erase(std::remove(chain.begin(), chain.end(), b), chain.end());
        flying.erase(std::remove(flying.begin(), flying.end(), b), flying.end());
        ++freed;
    });
    auto take = [&](BALL_TYPE t) {
        Ball* b = Ball::Create(t);
        // These checks are EXPECT because ASSERT returns without a value and so cannot be used in
        // a lambda that returns a ball.
        EXPECT_NE(b, nullptr);
        EXPECT_EQ(held.count(b), 0u) << "the pool handed out a ball that is still held";
        EXPECT_FALSE(pool->IsParked(b));
        held.insert(b);
        ++made;
        return b;
    };

    // 400 rounds of 6 chain balls and 3 shots take 3600 balls, which is where the lower bound of
    // 3000 at the end comes from.
    for (int round = 0; round < 400; ++round) {
        // A spawner adds chain balls.
        for (int i = 0; i < 6; ++i) {
            Ball* b = take(BallColor(rnd.Range(0, 5)));
            b->transform().SetPosition({static_cast<float>(i), 0, 0});
            b->SetState(Ball::State::TRAJECTORY);
            chain.push_back(b);
        }
        // The launcher fires a few.
        for (int i = 0; i < 3; ++i) {
            Ball* b = take(BallColor(rnd.Range(0, 5)));
            b->FireDir({0, 1, 0}, 20);
            flying.push_back(b);
        }
        ASSERT_EQ(Ball::fly_balls_counter, static_cast<int>(flying.size()));
        // Some shots go in, some are refused and freed twice (listener and insertion path).
        while (!flying.empty()) {
            // The shot leaves flying before its fate is decided, so the destroy listener finds
            // nothing to erase there and the loop is sure to end.
            Ball* b = flying.back();
            flying.pop_back();
            if (rnd.Range(0, 3) == 0) {
                b->DestroyBall(true);
                b->DestroyBall(true);
            } else {
                // Changing state moves the ball from the fly counter to the count of its colour.
                // Without that, the check after the next launch would find more than three balls
                // in flight.
                b->SetState(Ball::State::TRAJECTORY);
                chain.push_back(b);
            }
        }
        // Runs collapse.
        while (chain.size() > 8) {
            LogicEvents::BallList run(chain.begin(), chain.begin() + 3);
            LogicEvents::OnCollapseBalls(run);
        }
        // A frame now and then clears the destroy queue and the effects.
        if (round % 50 == 0) Engine::StepFrame();

        int counted = 0;
        for (int c = 0; c < kBallColorCount; ++c)
            counted += Ball::trajectory_colors[static_cast<size_t>(c)];
        ASSERT_EQ(counted, static_cast<int>(chain.size()));
        for (const auto& [type, list] : pool->pool) {
            std::set<Ball*> unique;
            for (const Ref<Ball>& r : list) {
                ASSERT_TRUE(r);
                ASSERT_EQ(held.count(r.get()), 0u) << "a parked ball is also held";
                ASSERT_TRUE(unique.insert(r.get()).second) << "a ball parked twice";
                ASSERT_EQ(r->GetState(), Ball::State::NOT_INIT);
            }
        }
    }
    // Iterates over a copy, because the destroy listener erases from chain during the loop.
    for (Ball* b : std::vector<Ball*>(chain))
        b->DestroyBall(false);
    EXPECT_TRUE(held.empty());
    EXPECT_EQ(made, freed);
    EXPECT_GT(made, 3000);
    EXPECT_EQ(Ball::fly_balls_counter, 0);
    // Recycling kept the number of ball objects small.
    int parked = 0;
    for (const auto& [type, list] : pool->pool)
        parked += static_cast<int>(list.size());
    // At most 8 balls stay in the chain after a round and 9 are added in the next, so about 17 are
    // out at once. A total near the 3600 taken would mean that balls were made instead of reused.
    EXPECT_LT(parked, 200);
}

} // namespace
} // namespace bd
