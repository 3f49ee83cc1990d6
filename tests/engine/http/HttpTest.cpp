/*
 * Tests the Http service against a loopback server whose routes produce normal, redirected,
 * oversized, broken and slow replies. A request is carried out on a worker thread and its reply
 * waits, counted by Http::Arrived, until Engine::StepFrame runs the completion on the calling
 * thread. Tests therefore have to step frames to see a result, either through StepUntil and Fetch
 * or by hand where the moment of delivery matters. Cancelling a request, destroying its owner or
 * resetting the world must keep its completion from running.
 */
#include "engine/http/Http.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "tests/engine/http/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

using namespace bd;
using bd::test::TestHttpServer;

namespace {

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loopback server must be reached directly even when a proxy is configured.
        setenv("no_proxy", "127.0.0.1", 1);
        // Both spellings are set because HTTP clients differ in which one they read; the last
        // argument replaces a value that is already there.
        setenv("NO_PROXY", "127.0.0.1", 1);
        server.Route("/hello", [](int fd, const TestHttpServer&) {
            TestHttpServer::Reply(fd, 200, "OK", "hello world",
                                  {{"Content-Type", "text/plain"}, {"X-Test", "yes"}});
        });
        server.Route("/missing", [](int fd, const TestHttpServer&) {
            TestHttpServer::Reply(fd, 404, "Not Found", "nope");
        });
        // X-Hop is sent on the redirect alone, so finding it in the final reply would mean that
        // headers of both replies were mixed.
        server.Route("/redirect", [](int fd, const TestHttpServer& s) {
            TestHttpServer::Reply(fd, 302, "Found", "", {{"Location", s.Url("/hello")}, {"X-Hop", "1"}});
        });
        // The body holds each byte value once, including zero, so text handling or stopping at a
        // null byte would show.
        server.Route("/binary", [](int fd, const TestHttpServer&) {
            std::string body;
            for (int i = 0; i < 256; ++i)
                body += static_cast<char>(i);
            TestHttpServer::Reply(fd, 200, "OK", body, {{"Content-Type", "image/png"}});
        });
        server.Route("/big", [](int fd, const TestHttpServer&) {
            TestHttpServer::Reply(fd, 200, "OK", std::string(100000, 'x'));
        });
        // No Content-Length is sent, so the size is known only as data comes in. The chunk size
        // 1000 is hexadecimal for 4096, and ten chunks make 40960 bytes.
        server.Route("/big-chunked", [](int fd, const TestHttpServer&) {
            TestHttpServer::Send(
                fd, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
            std::string chunk(4096, 'y');
            for (int i = 0; i < 10; ++i)
                TestHttpServer::Send(fd, "1000\r\n" + chunk + "\r\n");
            TestHttpServer::Send(fd, "0\r\n\r\n");
        });
        // The header promises 100 bytes and 10 are sent before the connection closes, which leaves
        // the 90 that the failure test looks for.
        server.Route("/truncated", [](int fd, const TestHttpServer&) {
            TestHttpServer::Send(
                fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly ten b");
        });
        server.Route("/slow", [](int fd, const TestHttpServer& s) {
            // The wait is cut into short sleeps that check stopping(), so shutting the server down
            // does not have to sit out the five seconds.
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!s.stopping() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            TestHttpServer::Reply(fd, 200, "OK", "late");
        });
    }
    // Completions capture locals of the test body by reference, so the service is stopped before
    // another test can step a frame. The server is a member and is still alive at this point.
    void TearDown() override { Http::Shutdown(); }

    // Steps frames until `done` holds, for at most `seconds` of real time.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is checked before the deadline, so a result delivered by the last step
        // still counts. The short sleep gives the worker time between frames.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Engine::StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // One GET, answered once the completion ran.
    std::optional<HttpResponse> Fetch(const std::string& url, const HttpOptions& options = {}) {
        // Stays empty if no completion ran in time, which is why callers assert on the result
        // before reading it.
        std::optional<HttpResponse> got;
        Http::Get(
            url, nullptr, [&](const HttpResponse& r) { got = r; }, options);
        EXPECT_TRUE(StepUntil([&] { return got.has_value(); })) << url;
        return got;
    }

    // Being a fixture member, it is built anew for each test, so the counts from Served start
    // afresh.
    TestHttpServer server;
};

} // namespace

TEST_F(HttpTest, GetDeliversStatusHeadersAndBodyOnTheMainThreadInAFrame) {
    std::optional<HttpResponse> got;
    std::thread::id calledOn;
    Http::Get(server.Url("/hello"), nullptr, [&](const HttpResponse& r) {
        got = r;
        calledOn = std::this_thread::get_id();
    });
    // A request stays pending until its completion has been delivered, not merely until the reply
    // has arrived.
    EXPECT_EQ(Http::Pending(), 1);
    // The reply arrives on the worker, but nothing runs until a frame delivers it.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls without stepping a frame, so the reply is known to have arrived while the completion
    // has not yet run.
    while (Http::Arrived() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(Http::Arrived(), 1);
    EXPECT_FALSE(got);
    Engine::StepFrame();
    ASSERT_TRUE(got);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(Http::Pending(), 0);
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->url, server.Url("/hello"));
    EXPECT_EQ(std::string(got->body.begin(), got->body.end()), "hello world");
    // Header names are matched without regard to case: the server sent "Content-Type" and
    // "X-Test". A name that is absent gives an empty string.
    EXPECT_EQ(got->Header("content-type"), "text/plain");
    EXPECT_EQ(got->Header("X-TEST"), "yes");
    EXPECT_EQ(got->Header("Content-Length"), "11");
    EXPECT_EQ(got->Header("Nothing"), "");
}

TEST_F(HttpTest, AnErrorStatusIsAReplyNotAFailure) {
    auto r = Fetch(server.Url("/missing"));
    ASSERT_TRUE(r);
    // ok() tells whether a reply was received at all; the status has to be checked separately.
    EXPECT_TRUE(r->ok()) << r->error;
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(std::string(r->body.begin(), r->body.end()), "nope");
}

TEST_F(HttpTest, RedirectsAreFollowedAndOnlyTheFinalHeadersKept) {
    auto r = Fetch(server.Url("/redirect"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(std::string(r->body.begin(), r->body.end()), "hello world");
    EXPECT_EQ(r->Header("X-Hop"), "");
    EXPECT_EQ(r->Header("X-Test"), "yes");
}

TEST_F(HttpTest, BinaryBodiesArriveWhole) {
    auto r = Fetch(server.Url("/binary"));
    ASSERT_TRUE(r);
    // Asserted rather than expected, because the loop below indexes 256 elements.
    ASSERT_EQ(r->body.size(), 256u);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(r->body[i], i);
    EXPECT_EQ(r->Header("Content-Type"), "image/png");
}

TEST_F(HttpTest, FailuresGiveAClearErrorAndNoBody) {
    // A port that was free a moment ago: nothing listens there.
    std::string closedUrl;
    {
        // The inner scope destroys this server, so its URL stays well formed but points at a
        // closed port.
        TestHttpServer gone;
        closedUrl = gone.Url("/hello");
    }
    HttpOptions quick;
    // Far shorter than the five seconds /slow may take, so the time-out comes first.
    quick.timeoutMs = 300;
    HttpOptions small;
    // Both large bodies exceed this: /big announces its 100000 bytes up front, while /big-chunked
    // has to be stopped as it streams.
    small.maxBodyBytes = 1000;
    struct Case {
        const char* what;
        std::string url;
        HttpOptions options;
        // Matched as a part of the reported error, so only the telling words are listed; "onnect"
        // fits either case of the first letter.
        std::string error;
    } cases[] = {
        {"time-out", server.Url("/slow"), quick, "timed out after 300 ms"},
        {"declared body over the cap", server.Url("/big"), small, "reply body over 1000 bytes"},
        {"streamed body over the cap", server.Url("/big-chunked"), small, "reply body over 1000 bytes"},
        {"truncated reply", server.Url("/truncated"), {}, "90 bytes remaining"},
        {"no server", closedUrl, {}, "onnect"},
        {"file scheme", "file:///etc/passwd", {}, "file"},
        {"not a URL", "http://", {}, "URL"},
    };
    for (const Case& c : cases) {
        auto r = Fetch(c.url, c.options);
        ASSERT_TRUE(r) << c.what;
        EXPECT_FALSE(r->ok()) << c.what;
        EXPECT_NE(r->error.find(c.error), std::string::npos) << c.what << " gave: " << r->error;
        EXPECT_TRUE(r->body.empty()) << c.what;
    }
    // The cap counts bytes, not replies: the same body fits a larger cap.
    auto whole = Fetch(server.Url("/big-chunked"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->body.size(), 40960u);
}

TEST_F(HttpTest, ManyRequestsInFlightEachCompleteOnce) {
    int done = 0;
    std::vector<int> counts(8, 0);
    // Odd numbers fetch /hello and even ones /binary, four of each. The index is captured by value
    // because the loop variable is gone when the completions run.
    for (int i = 0; i < 8; ++i)
        Http::Get(server.Url(i % 2 ? "/hello" : "/binary"), nullptr, [&, i](const HttpResponse& r) {
            EXPECT_EQ(r.status, 200);
            ++counts[i];
            ++done;
        });
    ASSERT_TRUE(StepUntil([&] { return done == 8; }));
    // Further frames give a completion that was wrongly queued twice the chance to run again and
    // raise its count.
    for (int i = 0; i < 5; ++i)
        Engine::StepFrame();
    EXPECT_EQ(counts, std::vector<int>(8, 1));
    // The server's own count shows that no request was sent a second time.
    EXPECT_EQ(server.Served("/hello") + server.Served("/binary"), 8);
}

TEST_F(HttpTest, CancelledRequestsNeverComplete) {
    bool cancelledRan = false, otherRan = false;
    int slow = Http::Get(server.Url("/slow"), nullptr, [&](const HttpResponse&) { cancelledRan = true; });
    int fast = Http::Get(server.Url("/hello"), nullptr, [&](const HttpResponse&) { cancelledRan = true; });
    // Not cancelled, so its completion marks the point at which the service has kept working past
    // the cancelled ones.
    Http::Get(server.Url("/missing"), nullptr, [&](const HttpResponse&) { otherRan = true; });
    Http::Cancel(slow);
    Http::Cancel(fast);
    // An id unrelated to the requests above must leave the remaining one untouched.
    Http::Cancel(9999);
    ASSERT_TRUE(StepUntil([&] { return otherRan; }));
    // Goes on for at least 40 ms, so a late reply from /hello would be delivered and caught.
    for (int i = 0; i < 20; ++i) {
        Engine::StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(cancelledRan);
    EXPECT_EQ(Http::Pending(), 0);
}

TEST_F(HttpTest, AThrowingCompletionIsLoggedAndOthersStillRun) {
    LogCapture log;
    bool second = false;
    Http::Get(server.Url("/hello"), nullptr,
              [](const HttpResponse&) { throw std::runtime_error("avatar broke"); });
    Http::Get(server.Url("/hello"), nullptr, [&](const HttpResponse&) { second = true; });
    // Waiting for Pending to reach zero as well makes sure the throwing completion has been dealt
    // with, whichever reply came first.
    ASSERT_TRUE(StepUntil([&] { return second && Http::Pending() == 0; }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "avatar broke"));
}

TEST_F(HttpTest, WorldResetDropsRequestsInFlight) {
    bool ran = false;
    Http::Get(server.Url("/slow"), nullptr, [&](const HttpResponse&) { ran = true; });
    World::Reset();
    // Checked before a frame is stepped: the reset itself drops the request, without waiting for
    // the slow reply.
    EXPECT_EQ(Http::Pending(), 0);
    for (int i = 0; i < 10; ++i)
        Engine::StepFrame();
    EXPECT_FALSE(ran);
    // And the service starts again on the next request.
    auto r = Fetch(server.Url("/hello"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
}

TEST_F(HttpTest, ACompletionWhoseOwnerDiedInFlightNeverRuns) {
    // The two owners get the same request; the keeper's completion proves that replies were
    // delivered, so the other's silence is due to its dead owner.
    auto* owner = GameObject::Create("avatar");
    auto* keeper = GameObject::Create("keeper");
    bool ownerRan = false, keeperRan = false;
    Http::Get(server.Url("/hello"), owner, [&](const HttpResponse&) { ownerRan = true; });
    Http::Get(server.Url("/hello"), keeper, [&](const HttpResponse&) { keeperRan = true; });
    World::Destroy(owner);
    Engine::StepFrame();
    EXPECT_TRUE(StepUntil([&] { return keeperRan; }));
    // Nothing of it is left.
    EXPECT_TRUE(StepUntil([&] { return Http::Pending() == 0 && Http::Arrived() == 0; }));
    EXPECT_FALSE(ownerRan);
}

TEST_F(HttpTest, ACompletionIsDroppedWhenItsOwnerIsDestroyedAfterTheReplyArrived) {
    // The owner here is a component, and it is its game object that gets destroyed, so the check
    // has to cover both.
    auto* owner = GameObject::Create("avatar")->AddComponent<Component>();
    bool ran = false;
    Http::Get(server.Url("/hello"), owner, [&](const HttpResponse&) { ran = true; });
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Http::Arrived() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The reply must be waiting before the owner is destroyed, otherwise this would repeat the
    // in-flight case above.
    ASSERT_EQ(Http::Arrived(), 1);
    // Destroyed in this frame: still alive until its end, but its completion is already dropped.
    World::Destroy(owner->gameObject());
    // One frame is enough, since the reply is already there: it either runs the completion or
    // drops it, and Pending must reach zero in both cases.
    Engine::StepFrame();
    EXPECT_FALSE(ran);
    EXPECT_EQ(Http::Pending(), 0);
}
