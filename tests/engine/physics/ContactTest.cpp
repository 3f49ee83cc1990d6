/*
 * Checks which contact and trigger reports are sent, to whom and in what order. Listen puts a
 * logger on an object, the loggers append to one shared list, and Step clears that list, runs one
 * frame and returns what was added. Comparing the whole list catches extra, missing and reordered
 * reports alike. A ball made by MakeBall listens on its root while its collider sits on a child,
 * so its own lines begin with "ball" and the other side names "ball/shape". Swept moves report at
 * once, outside a frame, so those tests clear and read the list themselves.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bd {
namespace {

using test::MakeBall;
using test::MakeBox;
using test::MakeSphere;

// One list for all loggers, so the order between receivers is kept as well as the order within
// each.
std::vector<std::string> g_log;

// Writes "receiver: Kind other" for every report.
class ContactLog : public Component {
    BD_TYPE(ContactLog, Component)
public:
    // Runs after the line is logged, so whatever it causes appears later in the log than the
    // report that set it off.
    std::function<void(const std::string&, Collider&)> onReport;
    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override {
        last = c;
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
    // Copied on enter only; stays and exits leave it alone, so a test can read the first contact
    // several steps later.
    Collision last;

private:
    void Note(const char* kind, Collider& other) {
        g_log.push_back(gameObject()->name + ": " + kind + " " + other.gameObject()->name);
        // Calling an empty std::function throws, and most loggers have none set.
        if (onReport) onReport(kind, other);
    }
};

// The list outlives a single test, as does the layer table, so both are reset before each one.
class ContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        PhysicsLayers::ResetToDefaults();
        g_log.clear();
    }
    void TearDown() override { PhysicsLayers::ResetToDefaults(); }
    // One frame of one fixed step; answers the reports it made.
    static std::vector<std::string> Step() {
        // Drops reports that earlier steps or swept moves left, so the result holds this frame's
        // alone.
        g_log.clear();
        Engine::StepFrame(0.02f);
        // Returned by value, so a caller can keep the logs of several steps although the next call
        // clears the list.
        return g_log;
    }
    using Log = std::vector<std::string>;
};

// Listens on the object that holds the given component. For a ball's body that is the root, which
// hears its child's collider through the body.
ContactLog* Listen(Component* c) {
    return c->gameObject()->AddComponent<ContactLog>();
}

TEST_F(ContactTest, TriggerEntersOnceStaysEachStepAndExitsWhenLeft) {
    // A ball at 10 units/s crossing a zone 1 unit wide: 0.2 units per step.
    Rigidbody* ball = MakeBall("ball", {-1, 0, 0}, 0.25f, {10, 0, 0});
    Listen(ball);
    SphereCollider* zone = MakeSphere("zone", {0, 0, 0}, 0.5f, 0, true);
    Listen(zone);
    std::vector<Log> steps;
    for (int i = 0; i < 12; ++i)
        steps.push_back(Step());
    // The centres meet within 0.75: step 1 ends at x = -0.8 (apart), step 2 at -0.6 (inside).
    EXPECT_EQ(steps[0], Log{});
    EXPECT_EQ(steps[1], (Log{"ball: TriggerEnter zone", "zone: TriggerEnter ball/shape"}));
    // steps[i] is step i + 1, so i = 2 to 7 covers the positions x = -0.4 to 0.6.
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(steps[i], (Log{"ball: TriggerStay zone", "zone: TriggerStay ball/shape"}))
            << "step " << i + 1;
    // Step 8 ends at x = 0.6, still inside; step 9 at 0.8, gone.
    EXPECT_EQ(steps[8], (Log{"ball: TriggerExit zone", "zone: TriggerExit ball/shape"}));
    for (int i = 9; i < 12; ++i)
        EXPECT_EQ(steps[i], Log{});
}

TEST_F(ContactTest, ReportsReachTheColliderObjectAndTheBodyObject) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {});
    // The child that MakeBall creates for the collider. With a logger here and on the root, one
    // pair gives two lines, the collider's object first; the zone has no logger and adds none.
    GameObject* shape = ball->transform().GetChild(0)->gameObject();
    shape->AddComponent<ContactLog>();
    Listen(ball);
    MakeSphere("zone", {0, 0, 0}, 0.5f, 0, true);
    EXPECT_EQ(Step(), (Log{"ball/shape: TriggerEnter zone", "ball: TriggerEnter zone"}));
}

TEST_F(ContactTest, ContactCarriesTheOtherColliderAndTheFirstContactPoint) {
    // 20 units/s is 0.4 per step. The radii add up to 0.5 and the chain is at x = 1, so the second
    // step is cut short at x = 0.5 instead of reaching 0.8.
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {20, 0, 0});
    ContactLog* ballLog = Listen(ball);
    SphereCollider* chain = MakeSphere("chain", {1, 0, 0}, 0.25f);
    ContactLog* chainLog = Listen(chain);
    EXPECT_EQ(Step(), Log{}); // at 0.4
    EXPECT_EQ(Step(),
              (Log{"ball: CollisionEnter chain", "chain: CollisionEnter ball/shape"})); // stopped at 0.5
    EXPECT_EQ(Step(), (Log{"ball: CollisionStay chain", "chain: CollisionStay ball/shape"}));
    EXPECT_EQ(ballLog->last.collider, chain);
    EXPECT_EQ(ballLog->last.gameObject(), chain->gameObject());
    // The chain has no body, so there is none to report. The ball's collider is on a child, yet
    // its body on the root is found.
    EXPECT_EQ(ballLog->last.rigidbody(), nullptr);
    EXPECT_EQ(chainLog->last.rigidbody(), ball);
    // The ball's centre at 0.5 plus its radius of 0.25.
    EXPECT_NEAR(ballLog->last.point.x, 0.75f, 1e-3f);
    EXPECT_NEAR(ballLog->last.normal.x, -1.0f, 1e-4f); // from the chain ball toward the ball
    EXPECT_NEAR(chainLog->last.normal.x, 1.0f, 1e-4f);
    // One step back ends at x = 0.1, which leaves 0.9 between the centres, more than the 0.5
    // needed to touch.
    ball->velocity = {-20, 0, 0};
    EXPECT_EQ(Step(), (Log{"ball: CollisionExit chain", "chain: CollisionExit ball/shape"}));
}

TEST_F(ContactTest, ExitOnDestroyReachesOnlyTheSurvivorAtTheEndOfThatFrame) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {});
    Listen(ball);
    Listen(MakeSphere("zone", {0, 0, 0}, 0.5f, 0, true));
    Step();
    World::Destroy(ball->gameObject());
    // The ball's logger went with the ball, so one line remains. It still names "ball/shape", so
    // the collider and its object must stay readable until the exit has been sent.
    EXPECT_EQ(Step(), (Log{"zone: TriggerExit ball/shape"}));
    EXPECT_EQ(Step(), Log{});
}

TEST_F(ContactTest, ExitWhenOnlyTheColliderIsDestroyed) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {});
    Listen(ball);
    SphereCollider* zone = MakeSphere("zone", {0, 0, 0}, 0.5f, 0, true);
    Listen(zone);
    Step();
    // Only the collider goes; its object and logger live on, so this time both sides hear the
    // exit.
    World::Destroy(zone);
    EXPECT_EQ(Step(), (Log{"ball: TriggerExit zone", "zone: TriggerExit ball/shape"}));
    EXPECT_EQ(Step(), Log{});
}

TEST_F(ContactTest, ResetForgetsEveryPairAndCollider) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {});
    Listen(ball);
    Listen(MakeSphere("zone", {0, 0, 0}, 0.5f, 0, true));
    Step();
    // Deletes the objects as well, so `ball` must not be used below this line.
    World::Reset();
    EXPECT_TRUE(Physics::SphereCastAll({0, -5, 0}, 0.25f, {0, 1, 0}, 10).empty());
    // A pair that outlived the reset would send an exit here, or a stay to the new zone below.
    EXPECT_EQ(Step(), Log{});
    Listen(MakeSphere("new zone", {0, 0, 0}, 0.5f, 0, true));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1).size(), 0u); // triggers are not overlapped
    EXPECT_EQ(Step(), Log{});
}

TEST_F(ContactTest, ExitOnDisableAndEnterAgainOnEnable) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {});
    Listen(ball);
    SphereCollider* zone = MakeSphere("zone", {0, 0, 0}, 0.5f, 0, true);
    Listen(zone);
    Step();
    zone->SetEnabled(false);
    EXPECT_EQ(Step(), (Log{"ball: TriggerExit zone", "zone: TriggerExit ball/shape"}));
    EXPECT_EQ(Step(), Log{});
    zone->SetEnabled(true);
    EXPECT_EQ(Step(), (Log{"ball: TriggerEnter zone", "zone: TriggerEnter ball/shape"}));
    // Switches off the ball's logger along with its collider, so only the zone hears the exit.
    ball->gameObject()->SetActive(false);
    EXPECT_EQ(Step(), (Log{"zone: TriggerExit ball/shape"}));
}

TEST_F(ContactTest, DisableAndEnableWithinOneFrameKeepsThePair) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {});
    Listen(ball);
    SphereCollider* zone = MakeSphere("zone", {0, 0, 0}, 0.5f, 0, true);
    Step();
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    // The overlap is judged when the step runs, not when the flag changes, so switching off and on
    // in between gives a stay rather than an exit and a new enter.
    EXPECT_EQ(Step(), (Log{"ball: TriggerStay zone"}));
}

TEST_F(ContactTest, ObjectDestroyedDuringDispatchIsSkipped) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {});
    Listen(ball);
    ContactLog* killer = Listen(MakeSphere("killer", {0, 0, 0}, 0.5f, 0, true));
    Listen(MakeSphere("zone", {0, 0.1f, 0}, 0.5f, 0, true));
    killer->onReport = [](const std::string& kind, Collider& other) {
        // Acts on the enter alone, because the same callback runs again for the exit. The collider
        // belongs to the child, so the body is used to reach the root and remove the whole ball.
        if (kind == "TriggerEnter") World::Destroy(other.attachedRigidbody()->gameObject());
    };
    // The ball hears the killer first, then the killer destroys it: the zone never hears of it, and
    // the killer, which had the enter, hears the exit at the end of the frame.
    EXPECT_EQ(Step(), (Log{"ball: TriggerEnter killer", "killer: TriggerEnter ball/shape",
                           "killer: TriggerExit ball/shape"}));
    EXPECT_EQ(Step(), Log{});
}

TEST_F(ContactTest, LayersThatDoNotTouchMakeNoReports) {
    PhysicsLayers::SetCollision(1, 2, false);
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {}, 1);
    Listen(ball);
    Listen(MakeSphere("zone", {0, 0, 0}, 0.5f, 2, true));
    // The centres are 0.3 apart and the radii add up to 0.5, so only the layer table keeps the
    // wall silent. Zone and wall together show that it rules triggers and solid contacts alike.
    Listen(MakeSphere("wall", {0, 0.3f, 0}, 0.25f, 2));
    EXPECT_EQ(Step(), Log{});
    // Changing the layer at run time takes effect at the next step.
    ball->gameObject()->layer = 3;
    // Each object has a layer of its own, so the child that holds the collider is changed along
    // with the root.
    ball->transform().GetChild(0)->gameObject()->layer = 3;
    // Within one step the trigger reports come before the collision reports.
    EXPECT_EQ(Step(), (Log{"ball: TriggerEnter zone", "zone: TriggerEnter ball/shape",
                           "ball: CollisionEnter wall", "wall: CollisionEnter ball/shape"}));
}

// Both spheres overlap fully, but neither has a body, so the step opens no pair for them.
TEST_F(ContactTest, StaticCollidersMakeNoReportsWithoutABody) {
    Listen(MakeSphere("a", {0, 0, 0}, 0.5f));
    Listen(MakeSphere("zone", {0, 0, 0}, 0.5f, 0, true));
    EXPECT_EQ(Step(), Log{});
}

TEST_F(ContactTest, TurningIntoATriggerEndsTheContactAndStartsATrigger) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {});
    Listen(ball);
    SphereCollider* chain = MakeSphere("chain", {0.4f, 0, 0}, 0.25f);
    Step();
    // The overlap itself does not change, only its kind: the contact is closed first and the
    // trigger pair opened in the same step.
    ball->transform().GetChild(0)->gameObject()->GetComponent<SphereCollider>()->SetTrigger(true);
    EXPECT_EQ(Step(), (Log{"ball: CollisionExit chain", "ball: TriggerEnter chain"}));
    (void)chain;
}

TEST_F(ContactTest, FastBodyPassingThroughAZoneWithinOneStepEntersAndExits) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.1f, {150, 0, 0}); // 3 units per step
    Listen(ball);
    Listen(MakeBox("zone", {1.5f, 0, 0}, {0.2f, 2, 1}, 0, 0, true));
    // The zone spans x = 1.4 to 1.6 while the ball goes from 0 to 3, so it overlaps at neither end
    // and only the path between shows the crossing. Both sides hear the enter before either hears
    // the exit.
    EXPECT_EQ(Step(), (Log{"ball: TriggerEnter zone", "zone: TriggerEnter ball/shape",
                           "ball: TriggerExit zone", "zone: TriggerExit ball/shape"}));
    EXPECT_EQ(Step(), Log{});
}

TEST_F(ContactTest, SweptMoveReportsTheZonesItPassesInOrder) {
    // A ball without a body moved by hand, as a flying ball's own step does.
    SphereCollider* ball = MakeSphere("ball", {0, 0, 0}, 0.25f);
    Listen(ball);
    Listen(MakeSphere("first", {2, 0, 0}, 0.5f, 0, true));
    Listen(MakeBox("second", {4, 0, 0}, {1, 1, 1}, 0, 0, true));
    Listen(MakeSphere("solid", {3, 0, 0}, 0.25f)); // contacts are left to the step
    Listen(MakeSphere("end", {6, 0, 0}, 0.5f, 0, true));

    g_log.clear();
    // With the ball's radius added, the first zone is met from x = 1.25 to 2.75, the second from
    // 3.25 to 4.75 and the last from 5.25. The move ends at 5.5, inside the last one, so that pair
    // stays open. The solid sphere at 3 neither stops the move nor reports.
    Physics::MoveSwept(ball->transform(), {5.5f, 0, 0});
    EXPECT_EQ(g_log, (Log{"ball: TriggerEnter first", "first: TriggerEnter ball", "ball: TriggerExit first",
                          "first: TriggerExit ball", "ball: TriggerEnter second", "second: TriggerEnter ball",
                          "ball: TriggerExit second", "second: TriggerExit ball", "ball: TriggerEnter end",
                          "end: TriggerEnter ball"}));
    EXPECT_NEAR(ball->transform().position().x, 5.5f, 1e-5f);
    // The pair entered by the move stays while it overlaps, then a move out ends it.
    EXPECT_EQ(Step(), (Log{"ball: TriggerStay end", "end: TriggerStay ball"}));
    g_log.clear();
    // The vector is an offset, not a target: the ball goes from (5.5, 0) to (5.5, 2), about 2.06
    // from the zone's centre and beyond the 0.75 at which they touch.
    Physics::MoveSwept(ball->transform(), {0, 2, 0});
    EXPECT_EQ(g_log, (Log{"ball: TriggerExit end", "end: TriggerExit ball"}));
    EXPECT_EQ(Step(), Log{});
}

TEST_F(ContactTest, SweptMoveOfABodyDoesNotRepeatAnEnter) {
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, 0.25f, {});
    Listen(ball);
    Listen(MakeSphere("zone", {1, 0, 0}, 0.5f, 0, true));
    g_log.clear();
    Physics::MoveSwept(ball->transform(), {1, 0, 0});
    EXPECT_EQ(g_log, (Log{"ball: TriggerEnter zone", "zone: TriggerEnter ball/shape"}));
    // The swept move and the step share their record of open pairs, so the step carries on with a
    // stay.
    EXPECT_EQ(Step(), (Log{"ball: TriggerStay zone", "zone: TriggerStay ball/shape"}));
}

} // namespace
} // namespace bd

namespace bd {
namespace {

TEST_F(ContactTest, TwoBodiesMovedByCodeReportEveryStepWhileTheyTouch) {
    // Two bodies without gravity or velocity whose objects are moved by code, as the plane and crows.
    SphereCollider* a = MakeSphere("a", {0, 0, 0}, 0.5f, 0, true);
    a->gameObject()->AddComponent<Rigidbody>()->useGravity = false;
    Listen(a);
    SphereCollider* b = MakeSphere("b", {3, 0, 0}, 0.5f, 0, true);
    b->gameObject()->AddComponent<Rigidbody>()->useGravity = false;
    Listen(b);
    EXPECT_EQ(Step(), Log{});
    // The radii add up to 1, so centres 0.8 apart overlap.
    b->transform().SetPosition(Vec3{0.8f, 0, 0});
    EXPECT_EQ(Step(), (Log{"a: TriggerEnter b", "b: TriggerEnter a"}));
    for (int i = 0; i < 3; ++i) {
        // The first pass sets 0.8 again, so a stay is due even without a move; then come 0.7 and
        // 0.6.
        b->transform().SetPosition(Vec3{0.8f - 0.1f * static_cast<float>(i), 0, 0});
        EXPECT_EQ(Step(), (Log{"a: TriggerStay b", "b: TriggerStay a"})) << i;
    }
    b->transform().SetPosition(Vec3{3, 0, 0});
    EXPECT_EQ(Step(), (Log{"a: TriggerExit b", "b: TriggerExit a"}));
}

} // namespace
} // namespace bd
