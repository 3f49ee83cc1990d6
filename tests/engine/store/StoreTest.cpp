/*
 * Runs purchases through the static Store against a missing store and a scripted one, and checks
 * which outcomes reach the listeners and in what order. The listeners set by the fixture add one
 * line per outcome to got. Outcomes are held back until Store::Update, so the tests call it before
 * they look. The scripted backend keeps unfinished transactions in a file under the fixture's
 * directory, so installing a second one on that file plays a restart.
 */
#include "engine/store/Store.h"
#include "engine/files/Files.h"
#include "engine/store/ScriptedStoreBackend.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Store::SetListeners(
            [this](const std::string& t, const std::string& p) { got.push_back("ok " + t + " " + p); },
            [this](const std::string& p, const std::string& r) { got.push_back("fail " + p + " " + r); });
    }
    // Store is static and its listeners capture this fixture, so they must be cleared before the
    // fixture goes away.
    void TearDown() override {
        Store::SetBackend(nullptr);
        Store::SetListeners(nullptr, nullptr);
    }
    ScriptedStoreBackend* UseScripted() {
        auto b = std::make_unique<ScriptedStoreBackend>(Files(dir.path), "store/pending.txt");
        // Taken before the move, which leaves b null. Store owns the backend from then on, so the
        // pointer is good only while that backend stays installed.
        ScriptedStoreBackend* raw = b.get();
        raw->SetPrice("gold.a", "0.99");
        Store::SetBackend(std::move(b));
        return raw;
    }

    test::TempDir dir;
    std::vector<std::string> got;
};

TEST_F(StoreTest, WithoutAStoreNoPriceArrivesAndPurchasesFailAtOnce) {
    Store::SetBackend(std::make_unique<NoStoreBackend>());
    EXPECT_EQ(Store::Price("gold.a"), "");
    EXPECT_EQ(Store::Purchase("gold.a"), "");
    EXPECT_TRUE(got.empty()) << "outcomes wait for the main thread's update";
    Store::Update();
    EXPECT_EQ(got, std::vector<std::string>{"fail gold.a store unavailable"});
    // No backend at all answers the same.
    Store::SetBackend(nullptr);
    Store::Purchase("gold.b");
    Store::Update();
    EXPECT_EQ(got.back(), "fail gold.b store unavailable");
}

TEST_F(StoreTest, ScriptedOutcomesArriveInOrder) {
    ScriptedStoreBackend* store = UseScripted();
    EXPECT_EQ(Store::Price("gold.a"), "0.99");
    EXPECT_EQ(Store::Price("gold.z"), "");
    store->Script(ScriptedStoreBackend::Outcome::Complete);
    store->Script(ScriptedStoreBackend::Outcome::Fail, "cancelled");
    store->Script(ScriptedStoreBackend::Outcome::CompleteTwice);
    EXPECT_EQ(Store::Purchase("gold.a"), "T1");
    EXPECT_EQ(Store::Purchase("gold.a"), "");
    EXPECT_EQ(Store::Purchase("gold.z"), "");
    EXPECT_EQ(Store::Purchase("gold.a"), "T2");
    Store::Update();
    // The unknown gold.z fails without using up a scripted outcome, so CompleteTwice falls to the
    // fourth purchase. Failures take no number either: the second completed purchase is T2.
    EXPECT_EQ(got, (std::vector<std::string>{"ok T1 gold.a", "fail gold.a cancelled",
                                             "fail gold.z unknown product", "ok T2 gold.a", "ok T2 gold.a"}));
    // T2 was delivered twice but is pending once, next to T1.
    EXPECT_EQ(store->Pending().size(), 2u);
}

TEST_F(StoreTest, UnfinishedTransactionsAreRedeliveredAfterARestart) {
    UseScripted();
    Store::Purchase("gold.a");
    Store::Purchase("gold.a");
    // Finishing T1 before the restart leaves T2 as the one transaction to deliver again.
    Store::Finish("T1");
    Store::Update();
    got.clear();
    // A new run on the same file: T2 comes again, and numbering goes on.
    ScriptedStoreBackend* again = UseScripted();
    ASSERT_EQ(again->Pending().size(), 1u);
    Store::Start();
    Store::Update();
    EXPECT_EQ(got, std::vector<std::string>{"ok T2 gold.a"});
    EXPECT_EQ(Store::Purchase("gold.a"), "T3");
    Store::Finish("T2");
    Store::Finish("T3");
    Store::Finish("T9"); // unknown: harmless
    UseScripted();
    got.clear();
    Store::Start();
    Store::Update();
    EXPECT_TRUE(got.empty());
}

TEST_F(StoreTest, ADamagedPendingFileIsReportedAndStartsEmpty) {
    ASSERT_TRUE(Files(dir.path).WriteText("store/pending.txt", "abc\nT1\tgold.a\n"));
    ScriptedStoreBackend* store = UseScripted();
    EXPECT_TRUE(store->Pending().empty());
    // The leading 4 is the last number used, so the next purchase is T5. The line without a tab is
    // dropped and the good one after it is kept.
    ASSERT_TRUE(Files(dir.path).WriteText("store/pending.txt", "4\nbroken\nT4\tgold.a\n"));
    store = UseScripted();
    ASSERT_EQ(store->Pending().size(), 1u);
    EXPECT_EQ(Store::Purchase("gold.a"), "T5");
}

TEST_F(StoreTest, OutcomesPostedFromAnotherThreadArriveOnUpdate) {
    std::thread worker([] { Store::PostCompleted("X1", "gold.a"); });
    // Joining first makes the check below certain: the outcome has been posted, yet no listener
    // has run.
    worker.join();
    EXPECT_TRUE(got.empty());
    Store::Update();
    EXPECT_EQ(got, std::vector<std::string>{"ok X1 gold.a"});
}

} // namespace
} // namespace bd
