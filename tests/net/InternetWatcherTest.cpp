/*
 * Feeds connection statuses to the internet watcher and steps frames to check when it starts
 * verifications. The fixture puts the checker and the watcher on one object; some tests call
 * OnStatusChanged directly, others let frames pass and read the checker's count of verifications.
 * The results land in static flags of Internet and RequestObject, which are shared by all tests
 * here, so a test sets the flags it depends on or clears them as it reads them.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "net/Internet.h"
#include "net/RequestObject.h"
#include "tests/net/NetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

using Status = ReachabilityChecker::Status;

class NetInternetWatcher : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        GameObject* go = GameObject::Create("Watcher");
        checker = go->AddComponent<ReachabilityChecker>();
        watcher = go->AddComponent<Internet>();
    }
    // Steps frames of `dt` until `seconds` of real time passed, noting when verifications start.
    std::vector<float> RunFor(float seconds, float dt = 0.1f) {
        std::vector<float> starts;
        const float end = Time::realtimeSinceStartup + seconds;
        // Verifications made before the call are not listed.
        int seen = checker->verifications;
        const float t0 = Time::realtimeSinceStartup;
        while (Time::realtimeSinceStartup < end) {
            Engine::StepFrame(dt);
            // Each start gets the time at the end of its frame, so it can be late by up to `dt`.
            // Two starts in one frame give two entries with the same time.
            for (; seen < checker->verifications; ++seen)
                starts.push_back(Time::realtimeSinceStartup - t0);
        }
        return starts;
    }

    ReachabilityChecker* checker = nullptr;
    Internet* watcher = nullptr;
};

TEST_F(NetInternetWatcher, PendingAndMismatchMarkATestUnderWayAndLeaveTheFlag) {
    for (bool exists : {false, true}) {
        for (Status s : {Status::PendingVerification, Status::Mismatch}) {
            Internet::inetExist = exists;
            // Reset in each pass, so that true below comes from this status and not from the one
            // before.
            Internet::testingConnection = false;
            watcher->OnStatusChanged(s);
            EXPECT_TRUE(Internet::testingConnection);
            EXPECT_EQ(Internet::inetExist, exists);
        }
    }
    // The flag is still true from the last pass, so this shows that such a status does not clear
    // it.
    watcher->OnStatusChanged(static_cast<Status>(7));
    EXPECT_TRUE(Internet::testingConnection);
}

TEST_F(NetInternetWatcher, ErrorClearsTheFlagAndRegistersNotificationsVerifiedRaisesOnce) {
    Internet::inetExist = true;
    watcher->OnStatusChanged(Status::Error);
    EXPECT_FALSE(Internet::inetExist);
    EXPECT_FALSE(Internet::testingConnection);
    // Reading with exchange also clears the flag, so a later check can tell whether it was raised
    // again.
    EXPECT_TRUE(RequestObject::registerNotifications.exchange(false));
    EXPECT_TRUE(RequestObject::HideConnect.exchange(false));

    watcher->OnStatusChanged(Status::NetVerified);
    EXPECT_TRUE(Internet::inetExist);
    EXPECT_TRUE(RequestObject::registerRemoteNotifications.exchange(false));
    EXPECT_TRUE(RequestObject::HideConnect.exchange(false));
    // A second verification changes nothing more.
    watcher->OnStatusChanged(Status::NetVerified);
    // Both flags were cleared by the reads above, so false means the repeated status did not raise
    // them.
    EXPECT_FALSE(RequestObject::registerRemoteNotifications);
    EXPECT_FALSE(RequestObject::HideConnect);
}

TEST_F(NetInternetWatcher, AFinalStatusIsLoggedOnlyWhenItChanges) {
    LogCapture capture;
    watcher->OnStatusChanged(Status::Offline);
    watcher->OnStatusChanged(Status::PendingVerification);
    watcher->OnStatusChanged(Status::Offline);
    watcher->OnStatusChanged(Status::NetVerified);
    std::vector<std::string> lines;
    for (const LogEntry& e : capture.Entries())
        if (e.message.rfind("internet: ", 0) == 0) lines.push_back(e.message);
    // The second Offline adds no line although a pending status came between: the comparison is
    // with the last final status, not with the last status of any kind.
    EXPECT_EQ(lines, (std::vector<std::string>{"internet: Offline", "internet: NetVerified"}));
}

TEST_F(NetInternetWatcher, OfflineScheduleVerifiesAtTheStartAgainAndAfterTwoFiveAndTenSeconds) {
    // The schedule started when the watcher was made runs in its first frame.
    const std::vector<float> starts = RunFor(40);
    ASSERT_EQ(starts.size(), 5u);
    // The waits add up: two starts at once, then 2, 2 + 5 = 7 and 7 + 10 = 17 seconds. The
    // tolerance covers the 0.1 s frames.
    const float expected[] = {0, 0, 2, 7, 17};
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i], expected[i], 0.25f) << i;
    // The run goes on for about 23 s after the last start, so a sixth verification would have been
    // counted.
    EXPECT_FALSE(watcher->waitCoroutine.IsRunning());
    EXPECT_FALSE(Internet::inetExist);
}

TEST_F(NetInternetWatcher, FocusWithInternetVerifiesOnceAndEndsAtTheAnswer) {
    // Lets the starting schedule end first, so that the count taken below grows only through the
    // forced check.
    RunFor(40);
    Internet::inetExist = true;
    const int before = checker->verifications;
    // The checker answers NetVerified for this one.
    checker->onStatusChanged = [this](Status s) {
        // Offline is turned into NetVerified and other statuses pass unchanged, so the watcher
        // still sees the pending step.
        watcher->OnStatusChanged(s == Status::Offline ? Status::NetVerified : s);
    };
    watcher->ForceCheckInet();
    RunFor(1);
    EXPECT_EQ(checker->verifications, before + 1);
    EXPECT_FALSE(watcher->waitCoroutine.IsRunning());
    EXPECT_TRUE(Internet::inetExist);
}

TEST_F(NetInternetWatcher, ARetestAskedDuringATestIsIgnoredElsePerformedNextFrame) {
    RunFor(40);
    const int before = checker->verifications;
    Internet::testingConnection = true;
    Internet::TestConnection();
    // A request made during a test is dropped, not kept for later.
    EXPECT_FALSE(Internet::forceTestConnection);
    Internet::testingConnection = false;
    Internet::TestConnection();
    // TestConnection only asks; the verification starts in the next frame.
    EXPECT_EQ(checker->verifications, before);
    Engine::StepFrame();
    EXPECT_EQ(checker->verifications, before + 1);
}

} // namespace
} // namespace bd
