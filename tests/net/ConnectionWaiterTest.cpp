/*
 * Starts waits for a connection on the main thread and checks how each ends: by failure, one after
 * the other, or by being stopped. With internet present a wait polls on a thread of its own, and
 * its callback runs only when the main thread calls RunWaiterCallbacks, so the tests pump that
 * call through RunCallbacksUntil. Without internet the failure runs inside WaitConnection itself.
 * The waiters share one slot, counted by waitCounter, which has to be back at 0 once they have
 * ended.
 */
#include "net/Connector.h"
#include "net/RequestObject.h"
#include "tests/net/NetFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace bd {
namespace {

using NetWaiter = nettest::NetTest;

// Runs the callbacks waiters hand to the main thread until `done` holds or 10 s pass.
bool RunCallbacksUntil(const std::function<bool()>& done) {
    // The steady clock is not moved by changes of the system time, so the limit holds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        // Giving up with false lets the caller's ASSERT_TRUE report a missing callback instead of
        // hanging the run.
        if (std::chrono::steady_clock::now() > until) return false;
        RequestObject::RunWaiterCallbacks();
        std::this_thread::yield();
    }
    return true;
}

TEST_F(NetWaiter, WithoutInternetTheFailureRunsAtOnceAndNoThreadStarts) {
    int ok = 0, failed = 0;
    RequestObject::WaitConnection([&] { ++ok; }, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    // A null failure callback is accepted.
    RequestObject::WaitConnection([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(RequestObject::WaiterThreads(), 0);
    EXPECT_FALSE(RequestObject::ShowConnect);
}

TEST_F(NetWaiter, WithInternetAndNoServerAWaitFailsWithNetErrorOnTheMainThread) {
    Internet::inetExist = true;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    int ok = 0, failed = 0;
    RequestObject::WaitConnection([&] { ++ok; },
                                  [&] {
                                      // A plain int is enough here, because the callback runs on
                                      // the thread that reads it.
                                      ++failed;
                                      ranOn = std::this_thread::get_id();
                                  });
    ASSERT_TRUE(RunCallbacksUntil([&] { return failed > 0; })) << "the failure callback never came";
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_TRUE(RequestObject::ShowConnect);
    EXPECT_TRUE(RequestObject::HideConnect);
    EXPECT_TRUE(Connector::instance()->HasError());
    EXPECT_EQ(Connector::instance()->error, "NET_ERROR");
    // The callback's arrival does not prove that the slot was given back, so the counter is read
    // after the waiters have been stopped.
    RequestObject::StopWaiters();
    EXPECT_EQ(RequestObject::waitCounter, 0);
}

TEST_F(NetWaiter, TwoWaitsHoldTheSlotOneAfterTheOther) {
    Internet::inetExist = true;
    // Both are atomic because waitSleep runs on the waiter threads.
    std::atomic<int> holders{0}, most{0};
    // Each poll notes how many waiters hold the slot at that moment.
    RequestObject::waitSleep = [&] {
        int now = RequestObject::waitCounter;
        int seen = most;
        // A failed exchange reloads seen, so the loop ends once this value is stored or another
        // thread has stored one at least as high.
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        holders = now;
        std::this_thread::yield();
    };
    int failed = 0;
    RequestObject::WaitConnection(nullptr, [&] { ++failed; });
    RequestObject::WaitConnection(nullptr, [&] { ++failed; });
    ASSERT_TRUE(RunCallbacksUntil([&] { return failed == 2; })) << "both waits did not end";
    // Exactly 1 says two things: some poll did run while the slot was held, and no poll saw two
    // holders.
    EXPECT_EQ(most, 1);
    RequestObject::StopWaiters();
    EXPECT_EQ(RequestObject::waitCounter, 0);
}

TEST_F(NetWaiter, ManyWaitsAllEndAndLeaveNoThreadBehind) {
    Internet::inetExist = true;
    RequestObject::waitPolls = 3;
    std::atomic<int> failed{0};
    for (int i = 0; i < 24; ++i)
        RequestObject::WaitConnection(nullptr, [&] { ++failed; });
    ASSERT_TRUE(RunCallbacksUntil([&] { return failed == 24; })) << failed << " of 24 waits ended";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // All callbacks can have run while some threads are still finishing, so the thread count gets
    // a wait and a limit of its own.
    while (RequestObject::WaiterThreads() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_EQ(RequestObject::WaiterThreads(), 0);
    EXPECT_EQ(RequestObject::waitCounter, 0);
    RequestObject::StopWaiters();
}

TEST_F(NetWaiter, StoppingEndsWaitersWithoutCallingBack) {
    Internet::inetExist = true;
    // About a billion polls, so that no waiter can run out of them before StopWaiters ends it.
    RequestObject::waitPolls = 1 << 30;
    int calls = 0;
    RequestObject::WaitConnection([&] { ++calls; }, [&] { ++calls; });
    RequestObject::WaitConnection([&] { ++calls; }, [&] { ++calls; });
    RequestObject::StopWaiters();
    // Pumping after the stop shows that no callback was left in the queue.
    RequestObject::RunWaiterCallbacks();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(RequestObject::WaiterThreads(), 0);
    EXPECT_EQ(RequestObject::waitCounter, 0);
}

} // namespace
} // namespace bd
