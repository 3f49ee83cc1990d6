/*
 * Points a ReachabilityChecker component at a loopback HTTP server and checks which status it
 * settles on. The fixture registers one route that succeeds and one that fails, and collects each
 * status passed to onStatusChanged in `seen`. Setting PendingVerification starts a verification;
 * the network cases then step engine frames until the status moves on, while the malformed
 * addresses must be turned down without any frame.
 */
#include "engine/http/ReachabilityChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/http/Http.h"
#include "tests/engine/http/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

using Status = ReachabilityChecker::Status;
using test::TestHttpServer;

class Reachability : public ::testing::Test {
protected:
    void SetUp() override {
        // A client that honours proxy variables could otherwise send these loopback requests to a
        // configured proxy. Both spellings are set, since clients differ in which one they read.
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
        World::Reset();
        server.Route("/ok",
                     [](int fd, const TestHttpServer&) { TestHttpServer::Reply(fd, 204, "No Content", ""); });
        server.Route("/fail", [](int fd, const TestHttpServer&) {
            TestHttpServer::Reply(fd, 500, "Internal Server Error", "down");
        });
        checker = GameObject::Create("Checker")->AddComponent<ReachabilityChecker>();
        checker->onStatusChanged = [this](Status s) { seen.push_back(s); };
    }
    void TearDown() override {
        Http::Shutdown();
        ReachabilityChecker::verificationUrl.clear();
        World::Reset();
    }
    // Verifies against `url` and steps frames until a final status comes, for at most 10 s.
    Status Verify(const std::string& url) {
        ReachabilityChecker::verificationUrl = url;
        // SetStatus reports PendingVerification from within the call, so clearing after it would
        // lose that first entry.
        seen.clear();
        checker->SetStatus(Status::PendingVerification);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // On timeout the loop ends with the status still PendingVerification, so the caller's
        // comparison fails instead of the test hanging.
        while (checker->status() == Status::PendingVerification && std::chrono::steady_clock::now() < until) {
            Engine::StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return checker->status();
    }

    TestHttpServer server;
    ReachabilityChecker* checker = nullptr;
    std::vector<Status> seen;
};

TEST_F(Reachability, ASuccessIsVerifiedAnythingElseAnError) {
    EXPECT_EQ(Verify(server.Url("/ok")), Status::NetVerified);
    EXPECT_EQ(seen, (std::vector<Status>{Status::PendingVerification, Status::NetVerified}));
    EXPECT_EQ(Verify(server.Url("/fail")), Status::Error);
    // A port nobody listens on.
    const std::string closed = "http://127.0.0.1:1/";
    EXPECT_EQ(Verify(closed), Status::Error);
}

TEST_F(Reachability, WithoutAnAddressItIsOfflineAtOnce) {
    for (const std::string& url :
         {std::string(), std::string("ftp://127.0.0.1/"), std::string("http:///x")}) {
        ReachabilityChecker::verificationUrl = url;
        seen.clear();
        checker->SetStatus(Status::PendingVerification);
        // No frame is stepped before this check: Offline has to be set inside SetStatus itself,
        // with no request left pending.
        EXPECT_EQ(checker->status(), Status::Offline) << url;
        EXPECT_EQ(seen, (std::vector<Status>{Status::PendingVerification, Status::Offline})) << url;
        EXPECT_EQ(Http::Pending(), 0) << url;
    }
}

TEST_F(Reachability, OnlyHttpAndHttpsAddressesWithAHostAreAccepted) {
    EXPECT_TRUE(ReachabilityChecker::IsVerificationUrl("http://127.0.0.1:8080/"));
    EXPECT_TRUE(ReachabilityChecker::IsVerificationUrl("https://example.org/check"));
    // Covers an empty string, a missing scheme, a foreign scheme, an empty host without and with a
    // path, and a space in the host.
    for (const char* bad : {"", "127.0.0.1", "file:///etc/passwd", "http://", "https:///a", "http://a b/"})
        EXPECT_FALSE(ReachabilityChecker::IsVerificationUrl(bad)) << bad;
}

} // namespace
} // namespace bd
