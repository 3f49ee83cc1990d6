// The ball ring: spawning, radius, insertion, growth, runs, shrinking, breaking up, target colours.
#include "level/special/CircleController.h"
#include "level/special/CandleCircleController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "tests/support/BallWorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bd {
namespace {

constexpr BALL_TYPE R = BALL_TYPE::COLOR3_RED;
constexpr BALL_TYPE G = BALL_TYPE::COLOR2_GREEN;
constexpr BALL_TYPE B = BALL_TYPE::COLOR1_BLUE;
constexpr BALL_TYPE Y = BALL_TYPE::COLOR4_YELLOW;
constexpr BALL_TYPE ANY = BALL_TYPE::COLOR_ANY;

// A ring that spawns a fixed list of colours (a wildcard becomes a red ball marked COLOR_ANY).
class FixedRing final : public CircleController {
public:
    // Must be filled before the ring wakes, since waking spawns the balls from this list.
    std::vector<BALL_TYPE> colours;
    void SpawnBalls() override {
        for (BALL_TYPE c : colours) {
            Ball* ball = Ball::Create(c == ANY ? R : c);
            ASSERT_NE(ball, nullptr);
            if (c == ANY) ball->type = ANY;
            // Adding at balls_count() appends, so place i holds colour i, an order the tests rely
            // on when they name places by index.
            AddSpawnedBall(ball, balls_count());
        }
    }
};

// Rings are built by hand and updated by direct calls. Two clocks matter: the step passed to
// UpdateCircle, and Time::deltaTime, which governs how fast an inserted ball grows in.
class CircleControllerTest : public BallWorldTest {
protected:
    void SetUp() override {
        BallWorldTest::SetUp();
        Time::deltaTime = 1.0f / 60;
    }

    // A ring woken with its settings in place, as a level scene makes it.
    template <class T = CircleController, class Setup> T* MakeRing(Setup&& setup, Vec3 at = Vec3::Zero()) {
        GameObject* go = GameObject::Create("Ring");
        // Kept inactive while the component is added, so the ring does not wake and spawn with
        // default settings. Activating it after setup is what fills it.
        go->SetActive(false);
        go->transform().SetPosition(at);
        T* ring = go->AddComponent<T>();
        setup(*ring);
        go->SetActive(true);
        return ring;
    }

    // With the default threshold of 0 a ring never breaks up for having too few places, so tests
    // of other behaviour are not disturbed.
    FixedRing* Fixed(std::vector<BALL_TYPE> colours, int lessThen = 0) {
        return MakeRing<FixedRing>([&](FixedRing& r) {
            r.colours = colours;
            r.lessThenBallsDie = lessThen;
        });
    }

    // An emptied place is listed as NONE, so the list is as long as the ring has places and shows
    // which ones are shrinking.
    static std::vector<BALL_TYPE> Colours(const CircleController& ring) {
        std::vector<BALL_TYPE> out;
        for (const Sector& s : ring.sectors)
            out.push_back(s.Get() ? s.Get()->type : BALL_TYPE::NONE);
        return out;
    }
};

TEST_F(CircleControllerTest, SpawnsTheBallsInitRadiusHoldsAndTakesTheRadiusOfItsPlaces) {
    struct Case {
        float initRadius;
        int balls;
    };
    // ⌊r × 2π / 0.54⌋ balls of diameter 0.54.
    for (const Case c : {Case{2, 23}, Case{1, 11}, Case{0.3f, 3}, Case{0, 0}}) {
        // For radius 2 the circumference of 12.57 holds 23.3 diameters, so 23 balls; for 0.3 it is
        // 1.88 / 0.54 = 3.5, so 3.
        CircleController* ring = MakeRing([&](CircleController& r) { r.initRadius = c.initRadius; });
        EXPECT_EQ(ring->balls_count(), c.balls) << c.initRadius;
        // The ring then fits its balls and not initRadius: 23 balls give 23 × 0.54 / 2π = 1.98.
        // One ball radius is the floor: 3 balls would give 0.258 and so get 0.27, as does an empty
        // ring.
        const float expected =
            std::max(Ball::RADIUS(), c.balls * Ball::DIAMETER() / CircleController::kTwoPi);
        EXPECT_FLOAT_EQ(ring->cur_radius, expected) << c.initRadius;
        for (const Sector& s : ring->sectors) {
            ASSERT_NE(s.Get(), nullptr);
            EXPECT_EQ(s.Get()->state, Ball::State::TRAJECTORY);
            EXPECT_EQ(CircleController::GetParentCircle(s.Get()), ring);
            EXPECT_NEAR(Vec3::Distance(s.Get()->transform().position(), ring->transform().position()),
                        ring->cur_radius, 1e-4f);
        }
        // The level's second Init changes nothing.
        ring->Init();
        EXPECT_EQ(ring->balls_count(), c.balls);
    }
}

TEST_F(CircleControllerTest, AFiredBallGoesInOnTheSideOfTheTargetItTouched) {
    FixedRing* ring = Fixed({R, G, B, Y, R, G});
    Ball* target = ring->sectors[2].Get();
    // Points the way arc positions and place indexes increase, so a negative side lies towards
    // place 1 and a positive one towards place 3.
    const Vec3 along = target->RoadDirection();
    struct Case {
        float side; // along the target's direction of increasing arc position
        int index;
        BALL_TYPE colour;
        bool matched;
    };
    // Behind the target the ball takes the target's index; in front, the next one.
    for (const Case c : {Case{-1, 2, G, true}, Case{1, 3, Y, true}, Case{-1, 2, R, false}}) {
        Ball* fired = Ball::Create(c.colour);
        fired->transform().SetPosition(target->transform().position() + along * (0.3f * c.side));
        bool matched = false;
        const int before = ring->balls_count();
        ASSERT_TRUE(ring->OnTryInsert(fired, target, 0, matched));
        EXPECT_EQ(ring->balls_count(), before + 1);
        EXPECT_EQ(ring->FindSectorIndex(fired), c.index);
        // A match is reported when a neighbour has the same colour. Green at index 2 stands next
        // to the green of place 1, yellow at 3 next to the old yellow, while red at 2 lies between
        // green and blue.
        EXPECT_EQ(matched, c.matched);
        const Sector& s = ring->sectors[static_cast<size_t>(c.index)];
        EXPECT_TRUE(s.is_insertion);
        // The place opens from nothing, so the insertion itself adds no length to the ring.
        EXPECT_EQ(s.width, 0);
        EXPECT_TRUE(ring->IsBallInInsertion(fired));
        // Taken out by hand so that each case starts from the same six places with the target at
        // index 2.
        ring->sectors.erase(ring->sectors.begin() + c.index);
        fired->DestroyBall(false);
    }
    // A ball the ring does not hold, and a ring refusing insertion.
    Ball* fired = Ball::Create(R);
    // Tried before insertion is disabled, so this refusal can only come from the target not being
    // found in the ring.
    Ball* stranger = ChainBall(R, Vec3{5, 5, 0});
    bool matched = false;
    EXPECT_FALSE(ring->OnTryInsert(fired, stranger, 0, matched));
    ring->disableInsertion = true;
    EXPECT_FALSE(ring->OnTryInsert(fired, target, 0, matched));
}

TEST_F(CircleControllerTest, AGrowingBallSlidesInAtTheEngineFrameTime) {
    FixedRing* ring = Fixed({R, G, B, Y, R, G});
    int inserted = 0;
    EventSubscription sub = LogicEvents::OnBallInserted.Add([&](Ball*) { ++inserted; });
    Ball* fired = Ball::Create(B);
    const Vec3 from = ring->sectors[2].Get()->transform().position() + Vec3{0, -1, 0};
    fired->transform().SetPosition(from);
    ring->InsertBall(fired, 2);
    const float speed = GamePrefs::instance()->TRAIN_DYNAMICS.BALL_INSERTION_SPEED;
    // The place opens by the insertion speed × the raw frame time, whatever the level's step.
    Time::deltaTime = 0.05f;
    // The step passed in is 50 times smaller than Time::deltaTime, so the width shows which of the
    // two drives the growth.
    ring->UpdateCircle(0.001f);
    const Sector& s = ring->sectors[2];
    EXPECT_NEAR(s.width, speed * 0.05f, 1e-5f);
    // On the blend from where it hit to its place on the ring, by the share of the place open.
    const float t = s.width / Ball::DIAMETER();
    // The middle of place 2 when fully open: two whole places before it and half of its own, 2.5 ×
    // 0.54 = 1.35 of arc. The half-open width does not enter.
    const float p = 2.5f * Ball::DIAMETER();
    // Negative because arc positions increase clockwise while angles increase anticlockwise.
    const float a = -p / ring->cur_radius;
    const Vec3 onRing = ring->transform().TransformPoint(
        Vec3{ring->cur_radius * std::cos(a), ring->cur_radius * std::sin(a), 0});
    const Vec3 expected = Vec3::Lerp(from, onRing, t);
    EXPECT_NEAR(Vec3::Distance(fired->transform().position(), expected), 0, 1e-4f);
    EXPECT_GT(t, 0.0f);
    EXPECT_LT(t, 1.0f);
    // The event belongs to the end of the growth and is not raised while the place is still
    // opening.
    EXPECT_EQ(inserted, 0);
    // A frame long enough finishes it: full width, no longer growing, a check and the event.
    Time::deltaTime = 0.5f;
    ring->UpdateCircle(0.1f);
    // The width stops at one diameter however long the frame was.
    EXPECT_FLOAT_EQ(ring->sectors[2].width, Ball::DIAMETER());
    EXPECT_FALSE(ring->sectors[2].is_insertion);
    EXPECT_TRUE(ring->sectors[2].need_check_match3);
    // Both flags are needed: the ring's tells the update to look for runs, the place's tells it
    // where to start.
    EXPECT_TRUE(ring->need_check_match3);
    EXPECT_EQ(inserted, 1);
    EXPECT_NEAR(Vec3::Distance(fired->transform().position(), ring->transform().position()), ring->cur_radius,
                1e-4f);
}

TEST_F(CircleControllerTest, ARunWalksBothWaysEachBallAgainstTheOneBefore) {
    struct Case {
        std::vector<BALL_TYPE> ring;
        int start;
        std::vector<BALL_TYPE> after;
    };
    const BALL_TYPE _ = BALL_TYPE::NONE;
    const std::vector<Case> cases = {
        {{R, R, R, G, B}, 1, {_, _, _, G, B}},
        {{R, R, G, B}, 0, {R, R, G, B}},
        // Round the end of the list.
        {{R, R, G, B, R}, 0, {_, _, G, B, _}},
        // A wildcard joins a red and a green run.
        {{G, R, ANY, G, B}, 2, {G, _, _, _, B}},
        // A ring of one colour goes whole.
        {{Y, Y, Y, Y, Y, Y}, 3, {_, _, _, _, _, _}},
    };
    for (const Case& c : cases) {
        FixedRing* ring = Fixed(c.ring);
        ring->sectors[static_cast<size_t>(c.start)].need_check_match3 = true;
        // Each ball is compared with the one before it, not with the first. In {G, R, ANY, G, B}
        // from place 2, the wildcard accepts the red behind and the green ahead, and the run stops
        // at places 0 and 4, so places 1 to 3 go.
        ring->CheckMatch3();
        EXPECT_EQ(Colours(*ring), c.after) << "start " << c.start;
        // The check uses up the place's flag in every case, including the run of two that stays.
        EXPECT_EQ(ring->FindMatch3Sector(), -1);
        // Collapsed places keep their width until they shrink.
        EXPECT_FLOAT_EQ(ring->CalcLength(), c.ring.size() * Ball::DIAMETER());
        // Removed before the next case so that the rings do not pile up in the same spot.
        World::Destroy(ring->gameObject());
    }
}

TEST_F(CircleControllerTest, EmptyPlacesShrinkAwayAndAClosingGapWithMatchingSidesCollapsesNext) {
    FixedRing* ring = Fixed({R, R, G, G, G, R, B, Y, B, Y});
    ring->collapseSpeed = 5;
    ring->sectors[3].need_check_match3 = true;
    // An update looks at the places only when the ring's flag is up too, unlike a direct call of
    // CheckMatch3.
    ring->need_check_match3 = true;
    ring->UpdateCircle(0.05f);
    // The greens are gone after this update but their three places still count while they shrink.
    EXPECT_EQ(Colours(*ring).size(), 10u);
    EXPECT_TRUE(ring->is_busy);
    // The greens shrink away; the reds on both sides meet and go.
    for (int i = 0; i < 20; ++i)
        ring->UpdateCircle(0.05f);
    // Reds 0 and 1 alone are too few; with red 5 brought next to them by the closed gap they make
    // three. Nobody sets a flag for this second run, so the closing gap must ask for the check
    // itself.
    EXPECT_EQ(Colours(*ring), (std::vector<BALL_TYPE>{B, Y, B, Y}));
    // Four balls give 0.344, above the floor of one ball radius, so the radius follows the places
    // here.
    EXPECT_NEAR(ring->cur_radius, 4 * Ball::DIAMETER() / CircleController::kTwoPi, 1e-5f);
}

TEST_F(CircleControllerTest, TheRingBreaksUpWhenItsPlacesFallBelowTheThreshold) {
    // Fewer than lessThenBallsDie from the start: broken up in the first update.
    FixedRing* small = Fixed({R, G, B}, 4);
    // Three places are below the threshold of 4, so a single update both decides and carries out
    // the break-up.
    small->UpdateCircle(0.02f);
    EXPECT_TRUE(small->IsDone());
    EXPECT_FALSE(small->is_busy);

    // Empty places count: three full and three shrinking hold the ring together.
    FixedRing* ring = Fixed({R, R, R, G, B, Y}, 4);
    // Slow enough that the emptied places outlive the first update; with a fast collapse the six
    // places counted below could already be fewer.
    ring->collapseSpeed = 1;
    ring->sectors[0].need_check_match3 = true;
    ring->need_check_match3 = true;
    ring->UpdateCircle(0.1f);
    EXPECT_EQ(ring->balls_count(), 6);
    EXPECT_FALSE(ring->Stop);
    int frames = 0;
    // Bounded, so that a ring which never stops fails the next check instead of looping for ever.
    while (!ring->Stop && frames++ < 100)
        ring->UpdateCircle(0.1f);
    EXPECT_TRUE(ring->Stop);
    // The three emptied places have gone and only three full ones are left, below the threshold of
    // 4. The balls are still in place: Stop comes one update before the break-up.
    EXPECT_EQ(ring->balls_count(), 3);
    // Taken before the break-up, because afterwards the ring no longer leads to its balls.
    Ball* left = ring->sectors[0].Get();
    ring->UpdateCircle(0.1f);
    EXPECT_TRUE(ring->IsDone());
    EXPECT_FALSE(left->IsLive());
}

TEST_F(CircleControllerTest, ExactlyTheThresholdHoldsAndOneFewerBreaksUpWithTheReward) {
    GameObject* levelGo = GameObject::Create("Level");
    levelGo->AddComponent<BaseLevel>();
    LogCapture log;
    struct Case {
        std::vector<BALL_TYPE> colours;
        bool breaks;
    };
    for (const Case& c : {Case{{R, G, B, Y}, false}, Case{{R, G, B}, true}}) {
        FixedRing* ring = Fixed(c.colours, 4);
        ring->rewardCoins = 7;
        // Cleared for each case, so that a reward message can only come from the ring under test.
        log.Clear();
        ring->UpdateCircle(0.02f);
        EXPECT_EQ(ring->IsDone(), c.breaks) << c.colours.size();
        // The comparison is strict: 4 places with a threshold of 4 hold, 3 break up and leave the
        // ring empty.
        EXPECT_EQ(ring->balls_count(), c.breaks ? 0 : 4);
        Engine::StepFrame(1.0f / 60);
        EXPECT_EQ(log.Contains(LogLevel::Info, "THROW reward crystals: 7"), c.breaks) << c.colours.size();
        World::Destroy(ring->gameObject());
    }
}

TEST_F(CircleControllerTest, ARingAtItsSmallestRadiusTurnsOnlyInTheRouletteLevel) {
    GameObject* levelGo = GameObject::Create("Level");
    auto* level = levelGo->AddComponent<BaseLevel>();
    for (const int levelNum : {152, 151, 177}) {
        level->overrideLevelNum = levelNum;
        // Two balls would need a radius of 2 × 0.54 / 2π = 0.17, below the floor, so the ring sits
        // at its smallest radius.
        FixedRing* ring = Fixed({R, G});
        ring->rotateSpeed = 1;
        ring->UpdateCircle(0.02f);
        ASSERT_FLOAT_EQ(ring->cur_radius, ring->min_radius);
        // Read after the first update, when the ring has reached its smallest radius, so turning
        // done on the way there is not counted.
        const float before = ring->transform().localEulerAngles().z;
        for (int i = 0; i < 10; ++i)
            ring->UpdateCircle(0.02f);
        const bool turned = std::fabs(ring->transform().localEulerAngles().z - before) > 1e-3f;
        EXPECT_EQ(turned, levelNum == 152) << levelNum;
        // A ring held still at its smallest radius reports itself busy, while the turning one on
        // 152 does not.
        EXPECT_EQ(ring->is_busy, levelNum != 152) << levelNum;
        World::Destroy(ring->gameObject());
    }
}

TEST_F(CircleControllerTest, ABeetlesBallGrowsInWithoutACheckOfItsOwn) {
    FixedRing* ring = Fixed({G, R, R, B, Y, B});
    int inserted = 0;
    EventSubscription sub = LogicEvents::OnBallInserted.Add([&](Ball*) { ++inserted; });
    Ball* beetle = Ball::Create(R);
    // A parent_id marks the ball as a beetle's, which is what keeps the check and the event from
    // following its growth.
    beetle->parent_id = 1;
    beetle->transform().SetPosition(ring->sectors[2].Get()->transform().position());
    ring->InsertBall(beetle, 3);
    Time::deltaTime = 0.5f;
    ring->UpdateCircle(0.02f);
    // The first update finishes the growth; the second would act on any check it had asked for.
    // The three reds side by side must still be there after both.
    ring->UpdateCircle(0.02f);
    EXPECT_FALSE(ring->sectors[3].is_insertion);
    EXPECT_FALSE(ring->sectors[3].need_check_match3);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(Colours(*ring), (std::vector<BALL_TYPE>{G, R, R, R, B, Y, B}));
    // A neighbour's check takes it into the run.
    ring->sectors[1].need_check_match3 = true;
    // Walking from place 1 meets reds 1, 2 and 3, so the beetle's ball is an ordinary member of a
    // run that something else starts.
    ring->CheckMatch3();
    EXPECT_FALSE(beetle->IsLive());
}

TEST_F(CircleControllerTest, ARingKeepsItsArcWhenItTurns) {
    FixedRing* ring = Fixed({R, G, B, Y, R, G});
    ring->rotateSpeed = 0.5f;
    const float before = ring->transform().eulerAngles().z;
    ring->UpdateCircle(0.1f);
    // It turns clockwise by rotateSpeed × dt of arc.
    const float turned = std::remainder(ring->transform().eulerAngles().z - before, 360.0f);
    // The arc is 0.5 × 0.1 = 0.05. Six balls give a radius of 0.516, so the turn is 0.05 / 0.516 =
    // 0.097 radian or about 5.6 degrees. The remainder keeps the difference small when the angle
    // wraps from 0 to 360.
    EXPECT_NEAR(turned, -0.05f / ring->cur_radius * 57.29578f, 1e-3f);
}

TEST_F(CircleControllerTest, TargetColoursReplaceEvenlySpreadPlacesAfterThePause) {
    CandleCircleController* ring = MakeRing<CandleCircleController>([](CandleCircleController& r) {
        r.ballColors.types = {R, G};
        // Ten diameters of circumference, plus a margin so that rounding cannot cut the count to
        // 9. The extra 0.01 adds about 0.12 of a ball, too little for an eleventh.
        r.initRadius = 10 * 0.54f / CircleController::kTwoPi + 0.01f;
        // None of these is among the ring's ordinary colours apart from their own places, so a
        // replaced place can be told from an untouched one.
        r.targetColors = {Y, B, Y};
        r.targetBallSpawnPause = 0.5f;
    });
    ASSERT_EQ(ring->balls_count(), 10);
    // Before the pause is over no target may show.
    for (BALL_TYPE t : Colours(*ring))
        EXPECT_TRUE(t == R || t == G);
    // Placed once the pause is over.
    for (int i = 0; i < 6; ++i)
        Engine::StepFrame(0.1f);
    // 10 places, 3 targets: places 0, 3 and 6 (sums of 3.33 cut down).
    const std::vector<BALL_TYPE> c = Colours(*ring);
    EXPECT_EQ(c[0], Y);
    EXPECT_EQ(c[3], B);
    EXPECT_EQ(c[6], Y);
    for (size_t i : {1u, 2u, 4u, 5u, 7u, 8u, 9u})
        EXPECT_TRUE(c[i] == R || c[i] == G) << i;
    // The replacements must be tied to the ring like the balls they replaced, since the parent
    // ring is looked up from the ball.
    for (const Sector& s : ring->sectors)
        EXPECT_EQ(CircleController::GetParentCircle(s.Get()), ring);
    // Hiding gives the target places ordinary colours again; the ring does not lose them.
    ring->HideTargetBalls();
    for (BALL_TYPE t : Colours(*ring))
        EXPECT_TRUE(t == R || t == G);
}

} // namespace
} // namespace bd
