// Gold bought through the store: each completed transaction is credited once, whatever the store
// repeats and wherever the game is stopped.
#include "profile/StorePurchases.h"
#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "engine/store/ScriptedStoreBackend.h"
#include "engine/store/Store.h"
#include "profile/AnalyticManager.h"
#include "profile/ProfileManager.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/ShopDB.h"
#include "tests/foundation/GameManagerFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// Shop tables, the waiting flag and the buy counter are statics that outlive a test, so SetUp
// saves or zeroes them and TearDown puts them back. A test therefore starts with no gold, no
// purchase waiting and two known products.
class StorePurchasesTest : public test::GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        gm = Spawn();
        ASSERT_NE(gm, nullptr);
        savedGolds = ShopDB::golds;
        savedTables = ShopDB::defTables;
        ShopDB::defTables = DefaultTables{};
        // The second number of a row is the gold its product credits: 100 for gold.a and 550 for
        // gold.b, the amounts the tests expect.
        ShopDB::defTables.table1 = {{1, 100, "gold.a", 0, 0}, {1, 550, "gold.b", 0, 0}};
        ShopDB::golds = {{0, "", true}, {1, "", true}};
        Profile::current->goldMoney = 0;
        Gui_BuyGold::buyCounter = 0;
        Gui_BuyGold::waitBuying = false;
    }
    void TearDown() override {
        Store::SetBackend(nullptr);
        AnalyticManager::sink = nullptr;
        GameManager::premiumType.clear();
        ShopDB::golds = savedGolds;
        ShopDB::defTables = savedTables;
        Gui_BuyGold::buyCounter = 0;
        Gui_BuyGold::waitBuying = false;
        GameManagerTest::TearDown();
    }

    // A scripted store on the pending file of the data root, as a new run finds it.
    ScriptedStoreBackend* Restart() {
        auto b = std::make_unique<ScriptedStoreBackend>(Files::Data(), "store/pending.txt");
        // The pointer is taken before the move, as Store owns the backend afterwards. It is good
        // until the next SetBackend, so a test that restarts must take the new one.
        ScriptedStoreBackend* raw = b.get();
        raw->SetPrice("gold.a", "0.99");
        raw->SetPrice("gold.b", "4.99");
        Store::SetBackend(std::move(b));
        StorePurchases::Connect();
        return raw;
    }

    // The results come back through references because the ASSERT macros return from the function,
    // which must therefore be void. After a failed ASSERT, results not yet written keep the
    // caller's values.
    void KilledPurchase(bool beforeTheSave, int& goldAfterKill, int& goldAfterRestart,
                        size_t& pendingAfterKill);

    GameManager* gm = nullptr;
    std::vector<ShopDB::Gold> savedGolds;
    DefaultTables savedTables;
};

TEST_F(StorePurchasesTest, ADuplicateCompletionCreditsOnce) {
    ScriptedStoreBackend* store = Restart();
    store->Script(ScriptedStoreBackend::Outcome::CompleteTwice);
    StorePurchases::Buy("gold.b");
    EXPECT_TRUE(Gui_BuyGold::waitBuying);
    EXPECT_EQ(Gui_BuyGold::buyCounter, 1);
    // Buy leaves the purchase waiting; the completion, here delivered twice for T1, arrives in
    // Update. Crediting both deliveries would give 1100 gold instead of 550.
    Store::Update();
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
    EXPECT_EQ(Profile::current->goldMoney, 550);
    EXPECT_EQ(Prefs::GetInt("Gold"), 550);
    EXPECT_EQ(StorePurchases::Credited(), std::vector<std::string>{"T1"});
    EXPECT_TRUE(store->Pending().empty());
}

TEST_F(StorePurchasesTest, ARedeliveryAfterARestartCreditsOnce) {
    ScriptedStoreBackend* store = Restart();
    StorePurchases::Buy("gold.a");
    Store::Update();
    EXPECT_EQ(Profile::current->goldMoney, 100);
    // The store lost the finish: the next run finds the file as the purchase left it.
    ASSERT_TRUE(Files::Data().WriteText("store/pending.txt", "1\nT1\tgold.a\n"));
    // The file must be rewritten before this call, because the new backend already shows its
    // pending transactions before Start.
    store = Restart();
    ASSERT_EQ(store->Pending().size(), 1u);
    // T1 is delivered again but is already among the credited ids, so the gold stays at 100. It
    // must still be finished, or it would come back on each later run.
    Store::Start();
    Store::Update();
    EXPECT_EQ(Profile::current->goldMoney, 100);
    EXPECT_TRUE(store->Pending().empty());
    // The next purchase is credited as usual.
    StorePurchases::Buy("gold.a");
    Store::Update();
    EXPECT_EQ(Profile::current->goldMoney, 200);
    // The new purchase gets T2, so ids go on after a restart. A second T1 would be taken for a
    // repeat and bring no gold.
    EXPECT_EQ(StorePurchases::Credited(), (std::vector<std::string>{"T1", "T2"}));
}

TEST_F(StorePurchasesTest, FailuresAndAMissingStoreClearTheWait) {
    ScriptedStoreBackend* store = Restart();
    store->Script(ScriptedStoreBackend::Outcome::Fail, "cancelled");
    StorePurchases::Buy("gold.a");
    Store::Update();
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
    // This product has neither a price in the scripted store nor a row in the shop table.
    StorePurchases::Buy("gold.none");
    Store::Update();
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
    Store::SetBackend(std::make_unique<NoStoreBackend>());
    StorePurchases::Buy("gold.a");
    // Even without a store the wait is set by Buy and ends in Update, so callers see the same
    // order of events as with a real purchase.
    EXPECT_TRUE(Gui_BuyGold::waitBuying);
    Store::Update();
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
    EXPECT_EQ(Profile::current->goldMoney, 0);
    EXPECT_TRUE(StorePurchases::Credited().empty());
}

TEST_F(StorePurchasesTest, TheCreditedListKeepsTheLatestIdsThroughResets) {
    ScriptedStoreBackend* store = Restart();
    // Two purchases more than the list can hold: with room for 50, ids T1 to T52 would be issued
    // and T3 to T52 kept.
    for (size_t i = 0; i < StorePurchases::kKeptIds + 2; ++i)
        StorePurchases::Buy("gold.a");
    Store::Update();
    const std::vector<std::string> ids = StorePurchases::Credited();
    ASSERT_EQ(ids.size(), StorePurchases::kKeptIds);
    EXPECT_EQ(ids.front(), "T3");
    EXPECT_EQ(ids.back(), "T" + std::to_string(StorePurchases::kKeptIds + 2));
    EXPECT_TRUE(store->Pending().empty());
    // The ids have to outlive a profile reset and cleared preferences; otherwise a transaction
    // delivered again afterwards would be credited a second time.
    gm->ResetProfile();
    gm->profile_manager->ClearPrefs();
    EXPECT_EQ(StorePurchases::Credited(), ids);
}

// Buys "gold.b" in a child process that is killed at `where`, then restarts here on the same files and
// answers the gold of the reloaded profile before and after the redelivery.
void StorePurchasesTest::KilledPurchase(bool beforeTheSave, int& goldAfterKill, int& goldAfterRestart,
                                        size_t& pendingAfterKill) {
    // A file on disk is needed, since the settings must outlast the killed process.
    const std::string path = (data.path / "settings.db").string();
    ASSERT_TRUE(Prefs::OpenFile(path));
    gm->profile_manager->SaveProfile();
    // Closed before the fork so that parent and child don't share one open settings file; each
    // opens it for itself.
    Prefs::Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves through _exit, never by returning, or it would go on running the test
        // program as a second copy. Codes 3 and 4 tell a failed open from a kill that never came.
        if (!Prefs::OpenFile(path)) _exit(3);
        ScriptedStoreBackend* store = Restart();
        if (beforeTheSave) {
            // The gold report comes after the id is listed and before the gold is saved.
            GameManager::premiumType = "main";
            AnalyticManager::sink = [](const std::string& name, const std::string&) {
                if (name.rfind("Add_Premium_Action", 0) == 0) raise(SIGKILL);
            };
        } else {
            // At this point the credit is done but the store still holds the transaction. SIGKILL
            // can't be caught, so no destructor or late write helps the child.
            store->beforeFinish = [](const std::string&) { raise(SIGKILL); };
        }
        StorePurchases::Buy("gold.b");
        Store::Update();
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << status;
    ASSERT_TRUE(Prefs::OpenFile(path));
    // The child changed its own copy of memory, so the parent has to read the outcome from the
    // file.
    gm->profile_manager->LoadProfile();
    ASSERT_NE(Profile::current, nullptr);
    goldAfterKill = Profile::current->goldMoney;
    ScriptedStoreBackend* store = Restart();
    // Counted before Start and Update, which deliver the transaction and empty the list.
    pendingAfterKill = store->Pending().size();
    Store::Start();
    Store::Update();
    EXPECT_TRUE(store->Pending().empty());
    // A third run finds nothing to deliver.
    Restart();
    Store::Start();
    Store::Update();
    // Loaded again so that the answer is the saved gold, not the value left in memory.
    gm->profile_manager->LoadProfile();
    goldAfterRestart = Profile::current->goldMoney;
    EXPECT_EQ(StorePurchases::Credited(), std::vector<std::string>{"T1"});
    Prefs::OpenMemory();
}

// Gold and id are both saved while T1 is still pending, so the redelivery finds the id and 550
// must not become 1100.
TEST_F(StorePurchasesTest, AKillBetweenTheCreditAndTheFinishCreditsOnceAfterTheRestart) {
    int killed = -1, restarted = -1;
    size_t pending = 0;
    KilledPurchase(false, killed, restarted, pending);
    EXPECT_EQ(killed, 550);
    EXPECT_EQ(pending, 1u);
    EXPECT_EQ(restarted, 550);
}

// The id is listed in memory before the gold is saved, and neither may reach the file alone. A
// saved id without its gold would make the redelivery look like a repeat, and the 550 would be
// lost.
TEST_F(StorePurchasesTest, AKillBeforeTheSaveCreditsNothingAndTheRedeliveryCreditsOnce) {
    int killed = -1, restarted = -1;
    size_t pending = 0;
    KilledPurchase(true, killed, restarted, pending);
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(pending, 1u);
    EXPECT_EQ(restarted, 550);
}

} // namespace
} // namespace bd
