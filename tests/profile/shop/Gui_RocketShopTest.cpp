// The launcher strips: which skins are offered by build and level, the centring of a short strip,
// choosing (stored at once, worn at the next start) and buying in the duel strip, and the second player's
// strip marking nothing until a purchase.
#include "profile/shop/Gui_RocketShop.h"
#include "content/SideScreenTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"
#include "level/RocketParams.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/Gui_RocketShopP2.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace bd {
namespace {

// The price of each test skin, written into the shop's table under the service index the skins
// name.
constexpr int kPrice = 40;

// Boots the game and replaces the shop's launchers with three of its own, RocketA to RocketC. In a
// strip, cell 0 is the default launcher, so these three are cells 1 to 3. The player starts at
// level 10 and owns none of them.
class RocketShop : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        gm = GameManager::instance.get();
        p = Profile::current.get();
        // The flags are set after the boot, since the build data is reached through the running
        // game.
        gm->buildData->standalone = false;
        gm->buildData->steam = false;
        PremiumManager::premiumVersionForTests = false;
        // The shop's tables are static, so they are kept here and put back in TearDown for the
        // tests that follow.
        savedRockets = ShopDB::adwancedRockets;
        savedParams = ShopDB::intParamsArray;
        const size_t index = static_cast<size_t>(ShopDB::SERVICE_INDEXES::UNBLOCK1);
        if (ShopDB::intParamsArray.size() <= index) ShopDB::intParamsArray.resize(index + 1);
        ShopDB::intParamsArray[index] = kPrice;
        ShopDB::adwancedRockets.clear();
        for (const char* name : {"RocketA", "RocketB", "RocketC"}) {
            auto r = std::make_unique<RocketParams>();
            r->rocketName = name;
            r->avaliableFrom = 1;
            r->service = ShopDB::SERVICE_INDEXES::UNBLOCK1;
            r->nameLocID = name;
            r->iconTexture = Resources::Load<Texture>("Art/Launchers/Enemy");
            // The shop gets only a handle; the object itself is owned by params, which therefore
            // has to last as long as the strip uses it.
            ShopDB::adwancedRockets.push_back(Ref<RocketParams>(r.get()));
            params.push_back(std::move(r));
        }
        p->cur_level = 10;
        p->rockets.clear();
        p->curRocket.clear();
    }
    void TearDown() override {
        // The shop's own launchers go back before the fixture frees the test ones along with
        // params.
        ShopDB::adwancedRockets = savedRockets;
        ShopDB::intParamsArray = savedParams;
        PremiumManager::premiumVersionForTests.reset();
        Input::SetBackend(nullptr);
    }
    static void Frame() { Engine::StepFrame(1.0f / 60); }
    // Steps one frame so that the window has started before the test reads it. Returns null if the
    // template cannot be made or has no component of this type.
    template <class T> static T* Make(const char* name) {
        GameObject* go = Resources::Instantiate(name);
        T* w = go ? go->GetComponent<T>() : nullptr;
        Frame();
        return w;
    }
    // Which cells are offered (an entry that is not empty).
    static std::vector<bool> Offered(const Gui_RocketShopBase& w) {
        std::vector<bool> out;
        for (const auto& item : w.GetRockets())
            out.push_back(item != nullptr);
        return out;
    }

    GameRun run;
    GameState screen{"Screen"};
    GameManager* gm = nullptr;
    Profile* p = nullptr;
    std::vector<std::unique_ptr<RocketParams>> params;
    std::vector<Ref<RocketParams>> savedRockets;
    std::vector<int32_t> savedParams;
};

TEST_F(RocketShop, OnlyOwnedSkinsAreOfferedInTheStandaloneBuildAndThePremiumEdition) {
    // The owned launchers are names that each end in a comma.
    p->rockets = "RocketB,";
    struct Case {
        bool standalone, premium;
        std::vector<bool> offered;
    };
    // Cell 0, the default launcher, is offered in all three cases and RocketB is cell 2, which
    // gives {true, false, true, false} where only owned skins count.
    for (const Case& c :
         {Case{true, false, {true, false, true, false}}, Case{false, true, {true, false, true, false}},
          Case{false, false, {true, true, true, true}}}) {
        SCOPED_TRACE(std::to_string(c.standalone) + std::to_string(c.premium));
        gm->buildData->standalone = c.standalone;
        PremiumManager::premiumVersionForTests = c.premium;
        auto* w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Offered(*w), c.offered);
        EXPECT_TRUE(w->GetRockets()[2]->owned);
        // The strip is removed before the next case, so that each one is built under its own
        // flags.
        World::Destroy(w->gameObject());
        Frame();
    }
}

TEST_F(RocketShop, ASkinAboveTheProfilesLevelIsAbsentAndAShortStripIsCentred) {
    // One level above the profile's 10, so RocketB's cell is left empty while RocketC keeps its
    // index of 3.
    params[1]->avaliableFrom = 11;
    auto* w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Offered(*w), (std::vector<bool>{true, true, false, true}));
    World::Destroy(w->gameObject());
    Frame();

    // Three cells of 120 in a strip wide enough for five.
    ShopDB::adwancedRockets.pop_back();
    w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    // The default launcher, RocketA and RocketB. RocketB is still above the level, but its empty
    // cell counts towards the width.
    ASSERT_EQ(w->GetRockets().size(), 3u);
    EXPECT_FLOAT_EQ(w->templateScrollRect.width, 600);
    EXPECT_FLOAT_EQ(w->scroller.scrollRect.width, 360);
    // The strip takes 3 × 120 = 360 of the 600, and half of the remaining 240 is the shift of 120.
    EXPECT_FLOAT_EQ(w->scroller.scrollRect.x, w->templateScrollRect.x + 120);
}

TEST_F(RocketShop, ChoosingASkinNotOwnedDoesNothingAndBuyingOneChoosesIt) {
    p->goldMoney = 500;
    auto* w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    ASSERT_NE(w, nullptr);
    // The default launcher is the current one.
    EXPECT_EQ(w->currentRocket, 0);
    // RocketB is not owned, so neither the mark in the strip nor the profile may change.
    w->SelectRocket(2);
    EXPECT_EQ(w->currentRocket, 0);
    EXPECT_TRUE(p->curRocket.empty());
    EXPECT_EQ(w->GetRockets()[2]->button.label.text, std::to_string(kPrice));

    // Opens the gold confirmation and returns; the purchase is made only once that has been
    // answered yes.
    w->DoBuy(2, kPrice);
    Frame();
    GameObject* confirm = States::wait_go.game_object.get();
    ASSERT_NE(confirm, nullptr);
    auto* dialog = confirm->GetComponent<Gui_GoldWasteConfirm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->goldAmmount, kPrice);
    dialog->CloseDialog(true);
    // The buying routine wakes in a later frame, so the result is read after a few of them.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(p->IsRocketBuyed("RocketB"));
    EXPECT_EQ(p->goldMoney, 500 - kPrice);
    EXPECT_EQ(w->currentRocket, 2);
    // Buying also chooses the skin, without a further call to SelectRocket.
    EXPECT_EQ(p->curRocket, "RocketB");
    EXPECT_TRUE(w->GetRockets()[2]->owned);

    // A purchase answered no buys nothing.
    w->DoBuy(3, kPrice);
    Frame();
    ASSERT_TRUE(States::wait_go.game_object);
    States::wait_go.game_object->GetComponent<Gui_GoldWasteConfirm>()->CloseDialog(false);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(p->IsRocketBuyed("RocketC"));
    // The earlier choice stays marked when the purchase of RocketC is declined.
    EXPECT_EQ(w->currentRocket, 2);
}

TEST_F(RocketShop, AChosenLauncherIsInTheStoreAtOnce) {
    p->rockets = "RocketA,RocketB,";
    // The cast gives a view of what the store itself holds, past the profile, and so shows whether
    // the choice was really written.
    auto* store = dynamic_cast<MemoryPrefsBackend*>(Prefs::Backend());
    ASSERT_NE(store, nullptr);
    // Looks the value up anew at each call. A key that is absent or holds another type reads as
    // "(none)", so neither can pass for a launcher's name.
    auto stored = [store]() -> std::string {
        const auto it = store->Stored().find("CurRocket");
        const std::string* text =
            it == store->Stored().end() ? nullptr : std::get_if<std::string>(&it->second);
        return text ? *text : "(none)";
    };
    auto* w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    ASSERT_NE(w, nullptr);
    w->SelectRocket(2);
    EXPECT_EQ(stored(), "RocketB");
    w->SelectRocket(1);
    EXPECT_EQ(stored(), "RocketA");
    // The second player's strip stores its choice the same way.
    auto* second = Make<Gui_RocketShopP2>(SideScreenTemplates::kRocketShopP2);
    ASSERT_NE(second, nullptr);
    // Both strips write the same key, so this choice replaces the first player's RocketA.
    second->SelectRocket(2);
    EXPECT_EQ(stored(), "RocketB");
}

// The same strips over a settings file in the data folder, as the game keeps it.
class RocketShopOnDisk : public RocketShop {
protected:
    void SetUp() override {
        path = (run.game.data.path / Prefs::kFileName).string();
        // The file is opened before the game boots, so that the profile is loaded from it and
        // saved to it from the start.
        ASSERT_TRUE(Prefs::OpenFile(path));
        RocketShop::SetUp();
    }
    void TearDown() override {
        // The game lets go first, and then the store returns to memory, so that later tests do not
        // write to this test's file.
        RocketShop::TearDown();
        Prefs::OpenMemory();
    }
    // The text the file holds under `key`, read on a connection of its own as after a kill.
    std::string OnDisk(const char* key) const {
        sqlite3* db = nullptr;
        std::string value = "(none)";
        // A separate read-only connection sees only what has been committed, so a value still held
        // back in an open transaction would not be found.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) ==
                SQLITE_OK) {
                // SQLITE_STATIC makes no copy of the key, which is fine because the caller's
                // string outlives the statement.
                sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
                // A missing row and a NULL value both leave "(none)" in place.
                if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
                    value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
            // The statement has to be finalised before the connection closes, or sqlite3_close
            // refuses with SQLITE_BUSY. Both calls accept null, so a failed open or prepare needs
            // no branch of its own.
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return value;
    }
    std::string path;
};

TEST_F(RocketShopOnDisk, AChosenLauncherIsInTheFileAtOnceAndTheNextStartKeepsIt) {
    p->rockets = "RocketA,RocketB,";
    // Writes the profile once, so that the key is already in the file with no launcher chosen and
    // the check after SelectRocket shows a real change.
    GameManager::SaveProfile();
    auto* w = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(OnDisk("CurRocket"), "");
    w->SelectRocket(2);
    // Nothing else is saved before this: a kill now keeps the choice.
    EXPECT_EQ(OnDisk("CurRocket"), "RocketB");
    // The next start: the store opened anew and the profile loaded from it.
    Prefs::Close();
    ASSERT_TRUE(Prefs::OpenFile(path));
    // Making a manager loads the profile from the reopened store. From here the test goes through
    // Profile::current and not p, which was taken before the restart.
    ProfileManager next;
    ASSERT_TRUE(Profile::current);
    EXPECT_EQ(Profile::current->GetCurRocket(), "RocketB");
    auto* again = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    ASSERT_NE(again, nullptr);
    // The choice comes back as the mark on RocketB's cell, not only as a name in the profile.
    EXPECT_EQ(again->currentRocket, 2);
}

TEST_F(RocketShop, TheSecondPlayersStripMarksNothingUntilAPurchase) {
    p->rockets = "RocketA,";
    p->curRocket = "RocketA";
    p->goldMoney = 500;
    auto* first = Make<Gui_RocketShop>(SideScreenTemplates::kRocketShop);
    // For comparison, the first player's strip does mark the profile's launcher, RocketA in cell
    // 1.
    EXPECT_EQ(first->currentRocket, 1);
    auto* w = Make<Gui_RocketShopP2>(SideScreenTemplates::kRocketShopP2);
    ASSERT_NE(w, nullptr);
    // -1 stands for no cell, as 0 would mark the default launcher.
    EXPECT_EQ(w->currentRocket, -1);
    EXPECT_EQ(w->SelectedRocketP1, -1);
    EXPECT_EQ(w->SelectedIconRocketP1.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(w->SelectedIconRocketP2.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(w->parentState, &States::net_main);
    w->DoBuy(3, kPrice);
    Frame();
    ASSERT_TRUE(States::wait_go.game_object);
    States::wait_go.game_object->GetComponent<Gui_GoldWasteConfirm>()->CloseDialog(true);
    for (int i = 0; i < 5; ++i)
        Frame();
    // Buying RocketC marks its cell and also writes it to the profile both strips share, in place
    // of RocketA.
    EXPECT_EQ(w->currentRocket, 3);
    EXPECT_EQ(p->curRocket, "RocketC");
}

} // namespace
} // namespace bd
