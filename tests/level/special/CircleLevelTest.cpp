// The roulette level on level 152's scene: the launcher feed, progress by places, amulet contacts,
// the single win, and a level without rings.
#include "level/special/CircleLevel.h"

#include "content/levels/LevelBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "level/KobkobLevel.h"
#include "level/Rocket.h"
#include "level/special/CircleController.h"
#include "level/special/CircleSensor.h"
#include "road/Ball.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>

namespace bd {
namespace {

constexpr BALL_TYPE WHITE = BALL_TYPE::COLOR6_WHITE; // on no ring of level 152

// Each test plays the real level 152 with its three rings and its launcher. The tests change rings
// or launcher by hand and then call the level's own steps, such as CheckBalls or
// UpdateCircleLeveleProgress, to see the effect without waiting for a frame.
class CircleLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::InitState(7);
        ASSERT_TRUE(LevelBoot::StartLevel(152)) << run.Problems();
        ASSERT_TRUE(GameRun::RunUntil(
            [] {
                const CircleLevel* l = CircleLevel::instance.get();
                return l && l->startLevelGuard && !l->IsSequenceInProgress();
            },
            20))
            << run.Problems();
        level = CircleLevel::instance.get();
        rocket = Rocket::current.get();
        // The launcher is needed by Hold and the feed tests, so a level without one stops here and
        // not at a null pointer later.
        ASSERT_NE(rocket, nullptr);
        ASSERT_EQ(level->Circles().size(), 3u);
    }

    // A colour some ring holds.
    BALL_TYPE OnRing(size_t ring = 0) const {
        for (const Sector& s : level->Circles()[ring]->sectors)
            if (s.Get()) return s.Get()->type;
        return BALL_TYPE::NONE;
    }

    // Replaces both of the launcher's balls, so a test knows exactly what the feed finds.
    void Hold(BALL_TYPE cur, BALL_TYPE next) {
        rocket->UpdateBalls(Ball::Create(cur), Ball::Create(next), false);
    }

    std::set<BALL_TYPE> RingColours() const {
        std::set<BALL_TYPE> out;
        for (const CircleController* ring : level->Circles())
            for (const Sector& s : ring->sectors)
                if (s.Get()) out.insert(s.Get()->type);
        return out;
    }

    GameRun run;
    CircleLevel* level = nullptr;
    Rocket* rocket = nullptr;
};

TEST_F(CircleLevelTest, TheFeedKeepsTheLaunchersBallsToColoursOnTheRings) {
    const BALL_TYPE on = OnRing();
    ASSERT_NE(on, BALL_TYPE::NONE);
    ASSERT_EQ(RingColours().count(WHITE), 0u);
    struct Case {
        BALL_TYPE cur, next;
        bool swapRefused;
        // What the current ball is afterwards: the one it had, the one that was next, or new.
        enum { Kept, Moved, New } after;
    };
    const Case cases[] = {
        {on, on, false, Case::Kept},
        // Swap, then generate: the current ball is the one it had, the next one is new.
        {on, WHITE, false, Case::Kept},
        // The swap refused: the generation alone moves the absent colour up.
        {on, WHITE, true, Case::Moved},
        {WHITE, on, false, Case::Moved},
        {WHITE, WHITE, false, Case::New},
    };
    for (const Case& c : cases) {
        Hold(c.cur, c.next);
        // Kept to compare the balls themselves: a new ball may happen to have the same colour as
        // the old one.
        Ball* cur = rocket->cur_ball.get();
        Ball* next = rocket->next_ball.get();
        rocket->disableFlags = c.swapRefused ? DISABLE_FLAGS::SWAP : DISABLE_FLAGS::NONE;
        level->CheckBalls();
        // These two describe what the check found at its start, before it swapped or replaced a
        // ball.
        EXPECT_EQ(level->BallFindFirst, c.cur == on);
        EXPECT_EQ(level->BallFindTwo, c.next == on);
        Ball* now = rocket->cur_ball.get();
        switch (c.after) {
        case Case::Kept:
            // With an absent colour next, the swap brings it forward and the generation then moves
            // the good ball back up. The current ball ends where it was and only the next one is
            // new.
            EXPECT_EQ(now, cur);
            if (c.next != on) {
                EXPECT_NE(rocket->next_ball.get(), next);
            }
            break;
        case Case::Moved:
            EXPECT_EQ(now, next);
            break;
        case Case::New:
            EXPECT_NE(now, cur);
            EXPECT_NE(now, next);
            // Where neither ball could be used, the new one must have a colour that some ring
            // holds at this moment.
            EXPECT_EQ(RingColours().count(now->type), 1u);
            break;
        }
    }
    // The last cases leave the flag as they set it, so it is put back for whatever runs after the
    // loop.
    rocket->disableFlags = DISABLE_FLAGS::NONE;
}

TEST_F(CircleLevelTest, WithOneRingLeftHoldingAColourTheLauncherCannotMakeTheFeedWaits) {
    const std::vector<CircleController*> rings = level->Circles();
    rings[0]->DestroyAllBalls(false);
    rings[1]->DestroyAllBalls(false);
    // The launcher makes one colour of the last ring only.
    const BALL_TYPE only = OnRing(2);
    // The last ring holds more colours than this one, so the launcher cannot serve it fully.
    rocket->ball_generator.SetBalls({only});
    Hold(WHITE, WHITE);
    Ball* cur = rocket->cur_ball.get();
    level->CheckBalls();
    // Both held balls are absent from the ring and would normally be replaced; the same ball
    // staying shows that the feed is waiting.
    EXPECT_EQ(rocket->cur_ball.get(), cur);
    // A launcher that makes every colour of the ring is fed again.
    rocket->ball_generator.SetBalls(
        {BALL_TYPE::COLOR1_BLUE, BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR4_YELLOW});
    level->CheckBalls();
    EXPECT_NE(rocket->cur_ball.get(), cur);
}

TEST_F(CircleLevelTest, ProgressCountsPlaces) {
    const std::vector<CircleController*> rings = level->Circles();
    const int total = level->total_balls;
    EXPECT_EQ(total, rings[0]->balls_count() + rings[1]->balls_count() + rings[2]->balls_count());
    // Read before the ring is destroyed, as its places are gone afterwards.
    const int first = rings[0]->balls_count();
    rings[0]->DestroyAllBalls(false);
    level->UpdateCircleLeveleProgress();
    // Progress is the share of the starting places that have gone: with 10 of 40 removed it is
    // 0.25.
    EXPECT_FLOAT_EQ(level->progress_k1(), static_cast<float>(first) / total);
    // A ball growing in lowers it.
    Ball* fired = Ball::Create(OnRing(1));
    fired->transform().SetPosition(rings[1]->transform().position());
    rings[1]->InsertBall(fired, 0);
    level->UpdateCircleLeveleProgress();
    // The new place counts from the moment of insertion, though it is still opening: 10 gone and 1
    // added of 40 gives 9 / 40.
    EXPECT_FLOAT_EQ(level->progress_k1(), static_cast<float>(first - 1) / total);
    // A collapse leaves its places until they have shrunk away.
    rings[2]->Match3Balls({0, 1, 2});
    // The three emptied places still count, so the value must not move yet.
    level->UpdateCircleLeveleProgress();
    EXPECT_FLOAT_EQ(level->progress_k1(), static_cast<float>(first - 1) / total);
}

TEST_F(CircleLevelTest, AnAmuletIgnoresABallStillGrowingInAndLosesTheLevelOnceItHasGrownIn) {
    CircleController* ring = level->Circles()[2];
    CircleSensor* sensor = World::FindObjectOfType<CircleSensor>();
    ASSERT_NE(sensor, nullptr);
    int ends = 0;
    EventSubscription sub = level->onCircleLevelEnd.Add([&] { ++ends; });
    Ball* fired = Ball::Create(OnRing(2));
    fired->transform().SetPosition(ring->transform().position());
    ring->InsertBall(fired, 1);
    // The contact is reported by hand, so the same ball and sensor can be tried before and after
    // the growth without moving either.
    level->OnCollide(fired, sensor);
    EXPECT_FALSE(level->IsLevelEnded());
    EXPECT_FALSE(level->stop_all);
    // Grown in: the same contact loses the level, and the ring goes without reward.
    Time::deltaTime = 1;
    // A step of 0 moves nothing by itself; the growth follows Time::deltaTime, and one second is
    // enough to complete it.
    ring->UpdateBallsPos(0);
    ASSERT_FALSE(ring->IsBallInInsertion(fired));
    level->OnCollide(fired, sensor);
    EXPECT_TRUE(level->IsLevelLoose());
    EXPECT_TRUE(level->stop_all);
    EXPECT_TRUE(ring->IsDone());
    // The kill ray starts at the amulet that was touched, unlike a loss that has no contact.
    EXPECT_EQ(level->killStartPos, sensor->transform().position());
    EXPECT_EQ(ends, 1);
    // Frozen: the other rings no longer turn.
    const float angle = level->Circles()[0]->transform().eulerAngles().z;
    // Half a second is far more than one frame, so a ring that still turned would show it.
    GameRun::Run(0.5f);
    EXPECT_FLOAT_EQ(level->Circles()[0]->transform().eulerAngles().z, angle);
    // Counted again after those frames: a lost level must not report its end a second time.
    EXPECT_EQ(ends, 1);
}

TEST_F(CircleLevelTest, ABreakUpPaysTheRingsRewardAndARingClearedWholeNone) {
    const std::vector<CircleController*> rings = level->Circles();
    // Ring 0 pays 3, ring 2 pays 2 (level 152's source).
    std::vector<int> all;
    for (int i = 0; i < rings[0]->balls_count(); ++i)
        all.push_back(i);
    // Emptying every place as one run clears the ring without a break-up, so its reward of 3 must
    // not appear.
    rings[0]->Match3Balls(all);
    // A threshold above the number of places makes ring 2 break up on its own and pay its reward
    // of 2.
    rings[2]->lessThenBallsDie = 100;
    ASSERT_TRUE(GameRun::RunUntil([&] { return rings[0]->IsDone() && rings[2]->IsDone(); }, 30));
    // Leaves time for the reward to be thrown after both rings are done, and for a wrong one to
    // show up as well.
    GameRun::Run(1);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "THROW reward crystals: 2"));
    EXPECT_FALSE(run.log.Contains(LogLevel::Info, "THROW reward crystals: 3"));
}

TEST_F(CircleLevelTest, TheWinIsTakenOnce) {
    int ends = 0;
    EventSubscription sub = level->onCircleLevelEnd.Add([&] { ++ends; });
    level->ForceWin();
    // The level goes on running after the win, so these frames would raise the event again if the
    // win were not taken just once.
    GameRun::Run(0.5f);
    EXPECT_TRUE(level->IsLevelWin());
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(level->progress_k1(), 1);
    EXPECT_TRUE(GameRun::RunUntil([] { return LevelBoot::IsOutroOver(); }, 20));
    EXPECT_EQ(LevelBoot::Result(), LevelState::Result::WIN);
    // The count is repeated after the outro, which is the longest stretch in which a second end
    // could slip in.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(run.log.Count(LogLevel::Error), 0) << run.Problems();
}

TEST(CircleLevelFile, ALevelWithoutRingsIsWonInItsFirstFrame) {
    GameRun run;
    // The file is written into the run's own data folder, and its name matters: the level number
    // 152 checked below is not in the XML text.
    const std::string path = (run.game.data.path / "Level152.xml").string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the level is started from it.
    std::ofstream(path) << R"(<LevelBlob><name>Empty wheel</name><version>1</version><roadModes/>
        <levelSpeedFactor>1</levelSpeedFactor><roadMask>-1</roadMask><roads/>
        <scene><kind>ROULETTE</kind></scene></LevelBlob>)";
    std::string error;
    ASSERT_TRUE(LevelBoot::StartLevelFile(path, &error)) << error;
    ASSERT_TRUE(
        GameRun::RunUntil([] { return CircleLevel::instance && CircleLevel::instance->IsLevelEnded(); }, 20))
        << run.Problems();
    EXPECT_TRUE(CircleLevel::instance->IsLevelWin());
    EXPECT_EQ(CircleLevel::instance->total_balls, 0);
    // With no places at the start the share would be 0 / 0; an empty level counts as finished, so
    // the value is 1.
    EXPECT_FLOAT_EQ(CircleLevel::instance->progress_k1(), 1);
    EXPECT_EQ(CircleLevel::instance->overrideLevelNum, 152);
    // A numbered start after the file plays that level, not the file again.
    ASSERT_TRUE(LevelBoot::StartLevel(92)) << run.Problems();
    ASSERT_TRUE(GameRun::RunUntil([] { return KobkobLevel::instance != nullptr; }, 120)) << run.Problems();
    // The roulette level must be gone once another level has taken over, or code that reads the
    // instance would still find it.
    EXPECT_FALSE(CircleLevel::instance);
}

} // namespace
} // namespace bd
