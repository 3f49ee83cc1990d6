/*
 * Checks a single ball through its life: created, fired or placed on a chain, handed over on
 * contact, thrown, and recycled through the pool. SetState is the hub, since layer, rigid body,
 * flight counter and colour registry change with the state. A contact in flight leads to
 * OnCollision, which snaps the ball to the touched one, offers insertable balls through the static
 * event OnBallTryInsert and acts on the answer. The counter, the registry and the scale are
 * statics shared by all balls, so leaving a state must undo what entering it did.
 */
#include "road/Ball.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "level/PlayStats.h"
#include "road/BallsPool.h"
#include "road/Bonus_TimerBomb.h"
#include "road/Layer.h"
#include "road/Spline.h"
#include "tests/support/BallWorldTest.h"

#include <cmath>

namespace bd {
namespace {

using State = Ball::State;
// Its index in trajectory_colors is one below the colour number, so red is 2 and blue is 0.
constexpr BALL_TYPE kRed = BALL_TYPE::COLOR3_RED;
constexpr BALL_TYPE kBlue = BALL_TYPE::COLOR1_BLUE;

class BallTest : public BallWorldTest {};

// An empty component that a ball does not carry by itself, added to show that ResetState removes
// foreign components.
class Probe final : public Component {
    BD_TYPE(Probe, Component)
};

// --- State machine -------------------------------------------------------------------------

TEST_F(BallTest, CreatedBallIsIdleAtTheSceneRoot) {
    Ball* b = Ball::Create(kRed);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetState(), State::IDLE);
    EXPECT_EQ(b->type, kRed);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_EQ(b->gameObject()->layer, Layer::INDEX_IGNORE_ALL());
    EXPECT_EQ(b->NodeTransform()->localPosition(), Vec3::Zero());
    EXPECT_FLOAT_EQ(b->MeshTransform()->localScale().x, Ball::DIAMETER());
    EXPECT_FLOAT_EQ(b->GetComponent<SphereCollider>()->radius(), Ball::RADIUS());
    // An idle ball has no rigid body; one is added when it is fired or thrown.
    EXPECT_EQ(b->GetComponent<Rigidbody>(), nullptr);
}

TEST_F(BallTest, CreateOutsideTheColoursGivesNoBall) {
    // The special types are refused just like stray numbers, and the result is null, not an
    // exception. A ball of type COLOR_UNIQUE comes from Bonus::Create instead.
    for (BALL_TYPE t : {BALL_TYPE::NONE, BALL_TYPE::COLOR_UNIQUE, BALL_TYPE::COLOR_ANY,
                        static_cast<BALL_TYPE>(16), static_cast<BALL_TYPE>(-7)})
        EXPECT_EQ(Ball::Create(t), nullptr) << static_cast<int>(t);
}

TEST_F(BallTest, EachStateSetsLayerBodyAndTrigger) {
    struct Row {
        State state;
        int layer;
        bool body;
        bool gravity;
    };
    const Row rows[] = {
        {State::FLY, Layer::INDEX_FLY_BALLS(), true, false},
        {State::TRAJECTORY, Layer::INDEX_TRAJECTORY_BALLS(), false, false},
        {State::THROWED, Layer::INDEX_THROWED_BALLS(), true, true},
        {State::IDLE, Layer::INDEX_IGNORE_ALL(), false, false},
        {State::NOT_INIT, Layer::INDEX_IGNORE_ALL(), false, false},
    };
    // Each row gets a fresh ball, so no row depends on the state before it. A new ball is already
    // IDLE, so that row checks what creation set up.
    for (const Row& r : rows) {
        Ball* b = Ball::Create(kRed);
        // Set beforehand to tell the states that clear the flag, FLY and TRAJECTORY, from those
        // that leave it alone.
        b->set_ignore_ball_collision(true);
        b->SetState(r.state);
        EXPECT_EQ(b->gameObject()->layer, r.layer) << Ball::StateName(r.state);
        Rigidbody* body = b->GetComponent<Rigidbody>();
        EXPECT_EQ(body != nullptr, r.body) << Ball::StateName(r.state);
        if (body) {
            EXPECT_EQ(body->useGravity, r.gravity);
            // Play happens in the x-y plane, so the body must not drift along z.
            EXPECT_TRUE(body->freezePositionZ);
        }
        if (r.state == State::FLY || r.state == State::TRAJECTORY)
            EXPECT_FALSE(b->ignore_ball_collision()) << Ball::StateName(r.state);
        else
            EXPECT_TRUE(b->ignore_ball_collision()) << Ball::StateName(r.state);
    }
}

TEST_F(BallTest, SettingTheCurrentStateChangesNothing) {
    Ball* b = ChainBall(kRed, {});
    ASSERT_EQ(Ball::trajectory_colors[2], 1);
    LogCapture log;
    // Entering the state again would register the colour a second time. A count still at 1 and no
    // logged error show that the call does nothing.
    b->SetState(State::TRAJECTORY);
    EXPECT_EQ(Ball::trajectory_colors[2], 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    Ball* f = FiredBall(kBlue, {}, {1, 0, 0}, 5);
    f->SetState(State::FLY);
    EXPECT_EQ(Ball::fly_balls_counter, 1);
}

TEST_F(BallTest, InvalidStateIsAnError) {
    Ball* b = Ball::Create(kRed);
    try {
        // A refused state must leave the ball as it was, so it is still IDLE after the exception.
        b->SetState(static_cast<State>(9));
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid Ball state");
    }
    EXPECT_EQ(b->GetState(), State::IDLE);
}

TEST_F(BallTest, FiringTwiceCountsTheBallOnce) {
    Ball* b = Ball::Create(kRed);
    b->FireDir({1, 0, 0}, 10);
    // The ball is already in FLY, so this changes direction and speed but not the counter: the
    // velocity becomes (0, 1, 0) * 4.
    b->FireDir({0, 1, 0}, 4);
    EXPECT_EQ(Ball::fly_balls_counter, 1);
    EXPECT_EQ(b->GetDir(), (Vec3{0, 1, 0}));
    EXPECT_FLOAT_EQ(b->fly_speed, 4);
    EXPECT_EQ(b->GetComponent<Rigidbody>()->velocity, (Vec3{0, 4, 0}));
    b->SetState(State::TRAJECTORY);
    EXPECT_EQ(Ball::fly_balls_counter, 0);
}

TEST_F(BallTest, FiringAThrownBallLogsAndFires) {
    Ball* b = Ball::Create(kRed);
    b->SetState(State::THROWED);
    LogCapture log;
    // Firing a thrown ball is reported but not refused, so it ends in FLY with gravity off, as
    // after a normal shot.
    b->FireDir({1, 0, 0}, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "опа!"));
    EXPECT_EQ(b->GetState(), State::FLY);
    EXPECT_FALSE(b->GetComponent<Rigidbody>()->useGravity);
}

TEST_F(BallTest, ColourRegistryCountsChainBallsPerColour) {
    Ball* a = ChainBall(kRed, {});
    Ball* b = ChainBall(kRed, {1, 0, 0});
    ChainBall(kBlue, {2, 0, 0});
    EXPECT_EQ(Ball::trajectory_colors[2], 2);
    EXPECT_EQ(Ball::trajectory_colors[0], 1);
    // A state change and a destruction both give the colour back, so the red count goes from 2 to
    // 0.
    a->SetState(State::IDLE);
    b->DestroyBall(false);
    EXPECT_EQ(Ball::trajectory_colors[2], 0);
    EXPECT_FALSE(a->is_trajectory_color_registered);
}

TEST_F(BallTest, ColourRegistryFaults) {
    Ball* b = ChainBall(kRed, {});
    {
        // Registered twice: logged, counted all the same.
        LogCapture log;
        b->SetState(State::IDLE);
        // Forces the flag on while the count is 0, so that the two disagree.
        b->is_trajectory_color_registered = true;
        b->SetState(State::TRAJECTORY);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Color is allready registered!"));
        EXPECT_EQ(Ball::trajectory_colors[2], 1);
    }
    {
        LogCapture log;
        // The reverse disagreement: the flag says unregistered while the count is 1. It is logged,
        // and the count still drops to 0.
        b->is_trajectory_color_registered = false;
        b->SetState(State::IDLE);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Color is not registered!"));
        EXPECT_EQ(Ball::trajectory_colors[2], 0);
    }
    Ball* c = ChainBall(kRed, {});
    // With the count at 0 another removal would make it negative, which is an exception and not
    // just a log entry.
    Ball::trajectory_colors[2] = 0;
    EXPECT_THROW(c->SetState(State::IDLE), std::runtime_error);

    Ball* n = ChainBall(kBlue, {});
    // NONE has no slot in the registry, so there is no count to lower when the ball leaves the
    // chain.
    n->type = BALL_TYPE::NONE;
    try {
        n->SetState(State::IDLE);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Wrong ball type unregistering");
    }
}

TEST_F(BallTest, IsCommonColourOnlyForTheFourteenColours) {
    EXPECT_FALSE(Ball::IsCommonColor(BALL_TYPE::NONE));
    EXPECT_FALSE(Ball::IsCommonColor(BALL_TYPE::COLOR_UNIQUE));
    EXPECT_FALSE(Ball::IsCommonColor(BALL_TYPE::COLOR_ANY));
    EXPECT_TRUE(Ball::IsCommonColor(BALL_TYPE::COLOR1_BLUE));
    EXPECT_TRUE(Ball::IsCommonColor(BALL_TYPE::COLOR14_GREENYELLOW));
}

TEST_F(BallTest, ToStringNamesTypeStateTrainAndBonus) {
    Ball* b = ChainBall(kRed, {});
    // The text prints this field as the train number.
    b->parent_id = 4;
    EXPECT_EQ(b->ToString(), "[Ball] COLOR3_RED id:" + std::to_string(b->GetInstanceID()) +
                                 " state:TRAJECTORY train:4 bonus:NONE");
}

TEST_F(BallTest, BallScaleSetsTheDiameter) {
    prefs->REFERENCE_BALL_DIAMETER = 0.5f;
    // The diameter is the reference times the scale, 0.5 * 1.5 = 0.75, and the radius is half of
    // it.
    Ball::BALL_SCALE = 1.5f;
    EXPECT_FLOAT_EQ(Ball::DIAMETER(), 0.75f);
    EXPECT_FLOAT_EQ(Ball::RADIUS(), 0.375f);
    EXPECT_FLOAT_EQ(Ball::CUR_DIAMETR_SCALE(), 1.5f);
}

// --- Flight and hand-over --------------------------------------------------------------------

struct InsertSpy {
    // Plays the listener that decides on insertion: it records the last offer, returns answer as
    // inserted or not, and writes match to the matched flag.
    int calls = 0;
    bool answer = true;
    bool match = false;
    Ball* lastBall = nullptr;
    Ball* lastWith = nullptr;
    int lastPlayer = -1;
    EventSubscription sub;
    void Listen() {
        // The handler captures this, so a spy must stay at its address while it is subscribed.
        sub = LogicEvents::OnBallTryInsert.Add([this](Ball* b, Ball* with, int player, bool& matched) {
            ++calls;
            lastBall = b;
            lastWith = with;
            lastPlayer = player;
            matched = match;
            return answer;
        });
    }
};

TEST_F(BallTest, ManualFlightStopsAtTheChainBallAndAsksToBeInserted) {
    Ball* target = ChainBall(kRed, {3, 0, 0});
    // At speed 60 the step of this frame would carry the ball past the target at 3, so the hit has
    // to be found along the path and not at its end point.
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 60);
    InsertSpy spy;
    spy.Listen();
    Time::BeginFrame(0.1f, 0.1f); // 6 units of flight this frame
    shot->ManualFlyBall();
    EXPECT_EQ(spy.calls, 1);
    EXPECT_EQ(spy.lastWith, target);
    EXPECT_EQ(spy.lastPlayer, 0);
    // Snapped exactly one diameter before the touched ball.
    EXPECT_NEAR(shot->transform().position().x, 3 - Ball::DIAMETER(), 1e-4f);
}

TEST_F(BallTest, ManualFlightWithoutAHitMovesTheWholeStep) {
    ChainBall(kRed, {0, 5, 0});
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 10);
    Time::BeginFrame(0.1f, 0.1f);
    // Passed as the distance to fly, and left untouched when nothing lies on the path. The chain
    // ball at y = 5 is well off it.
    float step = 1;
    EXPECT_EQ(shot->GetCollidedBall(step), nullptr);
    EXPECT_FLOAT_EQ(step, 1);
    shot->ManualFlyBall();
    EXPECT_NEAR(shot->transform().position().x, 1, 1e-5f);
}

TEST_F(BallTest, BallIgnoringCollisionsFindsNothing) {
    ChainBall(kRed, {1, 0, 0});
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 10);
    // Set after firing, because entering FLY clears the flag. The chain ball at 1 lies inside the
    // step of 5 and is still not reported.
    shot->set_ignore_ball_collision(true);
    float step = 5;
    EXPECT_EQ(shot->GetCollidedBall(step), nullptr);
}

TEST_F(BallTest, PhysicsFlightHandsOverOnceAndShowsTheContact) {
    // Two chain balls side by side, both touched in the same step.
    Ball* a = ChainBall(kRed, {2, 0.2f, 0});
    Ball* b = ChainBall(kBlue, {2, -0.2f, 0});
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 20);
    InsertSpy spy;
    spy.Listen();
    spy.answer = false; // not inserted: on a non-classic level the ball is left to the level
    // Stops at the first offer and gives up after 30 frames, so a missed contact fails the test
    // instead of hanging it.
    for (int i = 0; i < 30 && spy.calls == 0; ++i)
        Engine::StepFrame();
    EXPECT_EQ(spy.calls, 1);
    // The two lie symmetric about the flight line, so which one is reported first is left open.
    EXPECT_TRUE(spy.lastWith == a || spy.lastWith == b);
    EXPECT_GE(CountObjects("FX_Collide(Clone)"), 1);
    EXPECT_EQ(shot->last_collision_frame, Time::frameCount);
}

TEST_F(BallTest, SecondContactInAFrameIsIgnored) {
    Ball* a = ChainBall(kRed, {1, 0, 0});
    Ball* b = ChainBall(kRed, {-1, 0, 0});
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 1);
    InsertSpy spy;
    spy.Listen();
    spy.answer = false;
    shot->OnBallContact(a->gameObject(), {0.5f, 0, 0});
    // Fires again so that the ball is surely in flight. What rejects the second contact is then
    // the frame number, as no frame has passed since the first.
    shot->FireDir({1, 0, 0}, 1);
    shot->OnBallContact(b->gameObject(), {-0.5f, 0, 0});
    EXPECT_EQ(spy.calls, 1);
    EXPECT_EQ(CountObjects("FX_Collide(Clone)"), 1);
}

TEST_F(BallTest, TouchingAThrownBallOnlyShowsTheEffect) {
    Ball* thrown = Ball::Create(kRed);
    thrown->SetState(State::THROWED);
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 1);
    InsertSpy spy;
    spy.Listen();
    shot->OnBallContact(thrown->gameObject(), {});
    EXPECT_EQ(spy.calls, 0);
    EXPECT_EQ(CountObjects("FX_Collide(Clone)"), 1);
    // The frame is not stamped, so this contact does not use up the one hand-over allowed per
    // frame.
    EXPECT_EQ(shot->last_collision_frame, -1);
}

TEST_F(BallTest, ContactOutsideFlightIsIgnored) {
    Ball* a = ChainBall(kRed, {1, 0, 0});
    Ball* idle = Ball::Create(kRed);
    // Outside flight not even the effect appears, unlike for a flying ball that touches a thrown
    // one.
    idle->OnBallContact(a->gameObject(), {});
    EXPECT_EQ(CountObjects("FX_Collide(Clone)"), 0);
}

TEST_F(BallTest, HandOverAtTheSamePointSnapsOntoTheTarget) {
    Ball* target = ChainBall(kRed, {2, 3, 0});
    Ball* shot = FiredBall(kRed, {2, 3, 0}, {1, 0, 0}, 1);
    InsertSpy spy;
    spy.Listen();
    // With both balls at one point there is no direction to back off in, so the shot lands on the
    // target itself. The player number 1 goes both to the static field and to the listener.
    shot->OnCollision(target, 1);
    EXPECT_EQ(shot->transform().position(), (Vec3{2, 3, 0}));
    EXPECT_EQ(Ball::last_fire_player_id, 1);
    EXPECT_EQ(spy.lastPlayer, 1);
}

TEST_F(BallTest, NonInsertableBallIsSnappedButNotOffered) {
    Ball* target = ChainBall(kRed, {2, 0, 0});
    Ball* coin = Bonus::Create(BONUS_TYPE::COIN, BALL_TYPE::NONE);
    ASSERT_NE(coin, nullptr);
    coin->FireDir({1, 0, 0}, 5);
    InsertSpy spy;
    spy.Listen();
    // The snap does not depend on insertability: the coin stops one diameter short of the target
    // although no offer is raised.
    coin->OnCollision(target, 0);
    EXPECT_EQ(spy.calls, 0);
    EXPECT_NEAR(coin->transform().position().x, 2 - Ball::DIAMETER(), 1e-5f);
}

TEST_F(BallTest, MatchedInsertionCountsAndAnnouncesTheStart) {
    PlayStats stats;
    // Points at a local object, so it has to be cleared before the test returns.
    PlayStats::instance = &stats;
    Ball* target = ChainBall(kRed, {2, 0, 0});
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 5);
    InsertSpy spy;
    spy.Listen();
    spy.match = true;
    int starts = 0;
    bool sawMatch = false, sawPlayer = false;
    auto sub = LogicEvents::OnBallInsertionStart.Add([&](Ball*, bool match, bool player) {
        ++starts;
        sawMatch = match;
        sawPlayer = player;
    });
    shot->OnCollision(target, 0);
    EXPECT_EQ(stats.matchShotCount, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(sawMatch);
    EXPECT_TRUE(sawPlayer);
    // The missing body shows that the ball has left flight for the insertion.
    EXPECT_EQ(shot->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(PlayedClips().back(), "Hit");
    PlayStats::instance = nullptr;
}

TEST_F(BallTest, RefusedInsertionOnAClassicLevelDestroysTheBallOnce) {
    // A KobkobLevel in the scene makes this a classic level, where a ball that was not inserted is
    // destroyed instead of being left in flight.
    GameObject::Create("Level")->AddComponent<KobkobLevel>();
    Ball* target = ChainBall(kRed, {2, 0, 0});
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 5);
    // A stuck train refuses the ball and frees it itself.
    auto sub = LogicEvents::OnBallTryInsert.Add([](Ball* b, Ball*, int, bool&) {
        b->DestroyBall(true);
        return false;
    });
    int destroyed = 0;
    auto onDestroy = LogicEvents::OnBallDestroy.Add([&](Ball*) { ++destroyed; });
    const int parked = BallsPool::instance()->ParkedCount(kRed);
    // The listener has already destroyed the ball when it answers false. OnCollision has to notice
    // this, since a second destruction would raise the event again and park the same object twice.
    shot->OnCollision(target, 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(BallsPool::instance()->ParkedCount(kRed), parked + 1);
    EXPECT_EQ(PlayedClips().back(), "Miss");
    // The pool hands the ball to one owner only.
    Ball* next = Ball::Create(kRed);
    Ball* after = Ball::Create(kRed);
    EXPECT_NE(next, after);
}

TEST_F(BallTest, RefusedInsertionOnAClassicLevelWarnsAndDestroys) {
    GameObject::Create("Level")->AddComponent<KobkobLevel>();
    Ball* target = ChainBall(kRed, {2, 0, 0});
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 5);
    InsertSpy spy;
    spy.Listen();
    spy.answer = false;
    LogCapture log;
    shot->OnCollision(target, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ball collided, but not inserted!"));
    // NOT_INIT is the state of a ball that went back to the pool, and getting there takes it off
    // the flight counter.
    EXPECT_EQ(shot->GetState(), State::NOT_INIT);
    EXPECT_EQ(Ball::fly_balls_counter, 0);
}

TEST_F(BallTest, RefusedInsertionElsewhereLeavesTheBall) {
    Ball* target = ChainBall(kRed, {2, 0, 0});
    Ball* shot = FiredBall(kRed, {0, 0, 0}, {1, 0, 0}, 5);
    shot->OnCollision(target, 0); // no listener: not inserted
    EXPECT_EQ(shot->GetState(), State::FLY);
}

// --- Insertion side --------------------------------------------------------------------------

TEST_F(BallTest, ForcedSideWinsOverGeometry) {
    Ball* target = ChainBall(kRed, {0, 0, 0});
    Ball* shot = Ball::Create(kBlue);
    shot->transform().SetPosition({5, 0, 0}); // ahead of the target on a +x road
    // By position the shot is ahead of the target, but the forced BACK wins. True means that the
    // hit counts as behind the target.
    shot->force_side = Ball::FORCE_INSERT_SIDE::BACK;
    EXPECT_TRUE(Ball::IsForwardSide(*shot, *target));
    shot->transform().SetPosition({-5, 0, 0});
    shot->force_side = Ball::FORCE_INSERT_SIDE::FRONT;
    EXPECT_FALSE(Ball::IsForwardSide(*shot, *target));
}

TEST_F(BallTest, InsertionSideFollowsTheRoadDirectionAtTheTarget) {
    struct Row {
        float heading; // road direction at the target, radians
        Vec3 hit;      // hit point relative to the target
        bool behind;
    };
    // The expected side is the sign of the hit offset measured along the road. In the last row the
    // heading of 72 degrees is about (0.31, 0.95); with (0.05, -0.4) that gives 0.02 - 0.38 =
    // -0.36, which is behind although x is positive.
    const Row rows[] = {
        {0, {-0.3f, 0.2f, 0}, true},          // +x road, hit from the start side
        {0, {0.3f, 0.2f, 0}, false},          // +x road, hit from the hole side
        {kPi, {0.3f, 0, 0}, true},            // -x road
        {kPi * 0.5f, {0.4f, -0.3f, 0}, true}, // vertical road going up, hit from below (x says nothing)
        {kPi * 0.5f, {-0.4f, 0.3f, 0}, false},
        {-kPi * 0.5f, {0.4f, 0.3f, 0}, true},  // going down: above is behind
        {kPi * 0.4f, {0.05f, -0.4f, 0}, true}, // steep: x is ahead, the road says behind
    };
    for (const Row& r : rows) {
        Ball* target = ChainBall(kRed, {1, 1, 0});
        target->SetDirectionBall(r.heading);
        Ball* shot = Ball::Create(kBlue);
        shot->transform().SetPosition(Vec3{1, 1, 0} + r.hit);
        EXPECT_EQ(Ball::IsForwardSide(*shot, *target), r.behind)
            << r.heading << " " << r.hit.x << "," << r.hit.y;
        // The overload for a bare point must agree with the one for a ball.
        EXPECT_EQ(Ball::IsForwardSide(Vec3{1, 1, 0} + r.hit, *target), r.behind);
    }
}

// --- Placement on a road ---------------------------------------------------------------------

TEST_F(BallTest, SplinePlacementMovesTurnsAndSpins) {
    Spline spline;
    spline.SetPathPoints({{0, -1, 0}, {0, 0, 0}, {0, 5, 0}, {0, 10, 0}, {0, 11, 0}}, 20);
    Ball* b = Ball::Create(kRed);
    b->SetState(State::TRAJECTORY);
    // This placement without movement gives the point from which the next one measures move_dir.
    b->SetSplinePos(spline, 2, 0);
    float heading = 0;
    const Vec3 at2 = spline.GetDistancePos(2, heading);
    EXPECT_EQ(b->transform().position(), at2);
    // Moving on by 1 rolls the mesh by 1 / radius radians; the factor 57.29578 below converts that
    // to degrees.
    b->SetSplinePos(spline, 3, 1);
    const Vec3 at3 = spline.GetDistancePos(3, heading);
    EXPECT_EQ(b->move_dir, at3 - at2);
    EXPECT_FLOAT_EQ(b->last_delta_move, 1);
    // Heading up the screen: the node's right vector points along +y.
    EXPECT_NEAR(b->RoadDirection().y, 1, 1e-3f);
    // The mesh turned by the rolled arc about its own up axis.
    const Quat expected = Quat::AngleAxis(1 / b->cached_radius * -57.29578f, Vec3::Up());
    const Quat got = b->MeshTransform()->localRotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::fabs(got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w),
                1, 1e-4f);
}

// --- Throwing --------------------------------------------------------------------------------

TEST_F(BallTest, ThrowForceStaysInsideTheRange) {
    prefs->THROW_RANGE = {100, 240};
    // A fixed seed makes the draws repeat, so the check that both directions occur cannot fail now
    // and then by chance.
    Random::InitState(7);
    bool sawLeft = false, sawRight = false;
    for (int i = 0; i < 200; ++i) {
        Ball* b = Ball::Create(kRed);
        b->Throw();
        // Dividing by the fixed step turns the velocity back into the force that was put in. Each
        // part lies between half of its bound and the bound: 50 to 100 for x, to either side, and
        // 120 to 240 for y, which is upward.
        const Vec3 v = b->GetComponent<Rigidbody>()->velocity / Time::fixedDeltaTime;
        EXPECT_GE(std::fabs(v.x), 50 - 1e-3f);
        EXPECT_LE(std::fabs(v.x), 100 + 1e-3f);
        EXPECT_GE(v.y, 120 - 1e-3f);
        EXPECT_LE(v.y, 240 + 1e-3f);
        (v.x < 0 ? sawLeft : sawRight) = true;
        EXPECT_EQ(b->GetState(), State::THROWED);
        b->DestroyBall(false);
    }
    EXPECT_TRUE(sawLeft && sawRight);
}

TEST_F(BallTest, ThrownBallLeavingTheSquareIsDeleted) {
    Ball* inside = Ball::Create(kRed);
    Ball* outside = Ball::Create(kBlue);
    inside->SetState(State::THROWED);
    outside->SetState(State::THROWED);
    // Without gravity the step does not move the balls, so the limit is tested at the chosen
    // points: 100 is still inside and 100.5 is not.
    inside->GetComponent<Rigidbody>()->useGravity = false;
    outside->GetComponent<Rigidbody>()->useGravity = false;
    inside->transform().SetPosition({100, 0, 0});
    outside->transform().SetPosition({100.5f, 0, 0});
    LogCapture log;
    Engine::StepFrame();
    EXPECT_EQ(inside->GetState(), State::THROWED);
    EXPECT_EQ(outside->GetState(), State::NOT_INIT);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Deleted outside throwed ball"));
}

TEST_F(BallTest, AutoCatchRaisesTheCatchAfterThePause) {
    Ball* b = Ball::Create(kRed);
    int caught = 0;
    // A dummy that is never dereferenced. It starts non-null, so the null seen at the end must
    // have come from the event.
    Collider* with = reinterpret_cast<Collider*>(1);
    auto sub = LogicEvents::OnBallCatch.Add([&](Ball* ball, Collider* c) {
        if (ball == b) ++caught;
        with = c;
    });
    b->StartAutoCatch(0.1f);
    Engine::StepFrame(0.05f);
    EXPECT_EQ(caught, 0);
    // The two frames add up to 0.11, which passes the pause of 0.1.
    Engine::StepFrame(0.06f);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(with, nullptr);
}

TEST_F(BallTest, AutoCatchOfARecycledBallNeverFires) {
    Ball* b = Ball::Create(kRed);
    int caught = 0;
    auto sub = LogicEvents::OnBallCatch.Add([&](Ball*, Collider*) { ++caught; });
    b->StartAutoCatch(0.1f);
    b->DestroyBall(false);
    Ball* again = Ball::Create(kRed);
    // The same object is now another ball, so a pending catch tied to the address would fire for
    // the wrong one.
    ASSERT_EQ(again, b);
    Engine::StepFrame(0.2f);
    EXPECT_EQ(caught, 0);
}

// --- Kinds -----------------------------------------------------------------------------------

TEST_F(BallTest, KindQueries) {
    Ball* plain = Ball::Create(kRed);
    EXPECT_TRUE(plain->IsInsertable());
    EXPECT_TRUE(plain->IsColor());
    EXPECT_FALSE(plain->IsBonus());
    EXPECT_TRUE(plain->IsTrainSpawnedBall());
    plain->FireDir({1, 0, 0}, 2);
    EXPECT_FALSE(plain->IsTrainSpawnedBall());

    Ball* bomb = Bonus::Create(BONUS_TYPE::RADIUS_EXPLODE, BALL_TYPE::NONE);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->type, BALL_TYPE::COLOR_UNIQUE);
    EXPECT_FALSE(bomb->IsInsertable());
    EXPECT_TRUE(bomb->IsBonus());
    EXPECT_EQ(bomb->GetBonusType(), BONUS_TYPE::RADIUS_EXPLODE);
    // For a bonus ball the answer comes from its bonus, so switching this flag changes what the
    // ball reports.
    bomb->bonus->is_insertable = true;
    EXPECT_TRUE(bomb->IsInsertable());
}

TEST_F(BallTest, CloneOfATimeBombIsAFreshTimeBombOfTheSameColour) {
    Ball* bomb = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    ASSERT_NE(bomb, nullptr);
    static_cast<Bonus_TimerBomb*>(bomb->bonus.get())->SetTimer(3);
    Ball* copy = bomb->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, bomb);
    EXPECT_EQ(copy->type, kRed);
    // Asserted and not just expected, because the cast below is valid only for this kind. The
    // timer of 3 set on the original is not carried over.
    ASSERT_EQ(copy->GetBonusType(), BONUS_TYPE::TIME_BOMB);
    EXPECT_EQ(static_cast<Bonus_TimerBomb*>(copy->bonus.get())->initTimer, 0);

    Ball* plain = Ball::Create(kBlue)->Clone();
    EXPECT_EQ(plain->type, kBlue);
    EXPECT_FALSE(plain->IsBonus());
}

TEST_F(BallTest, ChainBallsGetShadowsWhenWanted) {
    prefs->SHADOW_TYPE = BALL_SHADOW_TYPE::SPRITE;
    gm->qualityLevel = 1;
    Ball::BALL_SCALE = 1.2f;
    Ball* b = ChainBall(kRed, {});
    ASSERT_TRUE(b->shadow_go);
    EXPECT_TRUE(b->shadow_go->activeSelf());
    // The shadow hangs on the ball and not on the mesh, which spins while rolling and would carry
    // the offset around with it.
    EXPECT_EQ(b->shadow_go->transform().parent(), &b->transform());
    EXPECT_EQ(b->shadow_go->transform().localPosition(), (Vec3{0.05f, -0.05f, 0.1f}));
    EXPECT_FLOAT_EQ(b->shadow_go->transform().localScale().x, 1.2f);
    b->SetState(State::IDLE);
    EXPECT_FALSE(b->shadow_go->activeSelf());

    gm->qualityLevel = 0;
    // At quality 0 going back on the chain drops the hidden shadow instead of showing it again.
    b->SetState(State::TRAJECTORY);
    EXPECT_FALSE(b->shadow_go);
}

TEST_F(BallTest, ResetStateClearsTheBallForReuse) {
    Ball* b = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    b->parent_id = 3;
    b->force_side = Ball::FORCE_INSERT_SIDE::BACK;
    b->FireDir({1, 0, 0}, 5);
    // Stands for things hung on a ball during play, which must not pass to the ball's next use.
    GameObject* extra = GameObject::Create("Extra", &b->transform());
    b->gameObject()->AddComponent<Probe>();
    b->ResetState();
    EXPECT_EQ(b->bonus, nullptr);
    EXPECT_EQ(b->parent_id, -1);
    EXPECT_EQ(b->fly_speed, 0);
    EXPECT_EQ(b->force_side, Ball::FORCE_INSERT_SIDE::NONE);
    EXPECT_EQ(b->GetComponent<Rigidbody>(), nullptr);
    // Destruction is deferred, so the object can still be inspected and is checked for the mark
    // instead of for absence.
    EXPECT_TRUE(extra->IsDestroying());
    for (Transform* fx : b->MeshTransform()->children())
        EXPECT_TRUE(fx->gameObject()->IsDestroying());
    // The node is part of the ball itself, so it has to survive the cleaning, as does the
    // collider.
    EXPECT_FALSE(b->NodeTransform()->gameObject()->IsDestroying());
    EXPECT_EQ(b->GetComponent<Probe>(), nullptr);
    EXPECT_NE(b->GetComponent<SphereCollider>(), nullptr);
    EXPECT_EQ(b->GetState(), State::FLY); // the state is not changed
}

} // namespace
} // namespace bd
