// The shop's windows on the booted game: the currency shop, the bundles and bonus shops, the no-lives
// and no-stars offers, with the build and edition flags, the network, the video readiness and the store
// set by each test.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "engine/store/ScriptedStoreBackend.h"
#include "engine/store/Store.h"
#include "foundation/BuildData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "foundation/SoundDB.h"
#include "net/EnemyInfo.h"
#include "net/Internet.h"
#include "profile/BannersManager.h"
#include "profile/Profile.h"
#include "profile/StorePurchases.h"
#include "profile/shop/GUISkidaIcon.h"
#include "profile/shop/GuiBundle.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/Gui_NoLifes.h"
#include "profile/shop/Gui_NoStars.h"
#include "profile/shop/Gui_SellBonus.h"
#include "profile/shop/Gui_SellBundles.h"
#include "profile/shop/RichText.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

using Service = ShopDB::SERVICE_INDEXES;

// The booted game on a state of its own: desktop and premium flags off, internet on, no video ready,
// two gold products with prices, and the shop's tables restored afterwards.
class ShopWindowTest : public ::testing::Test {
protected:
    // The boot has to come first, because the GameManager and Profile that gm and p borrow are
    // read from the running game. If it fails, the fatal assertion leaves SetUp and GoogleTest
    // skips the test body, so no test runs on null pointers.
    void SetUp() override {
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // The windows' drawing passes, as the game's window has them.
        GUIPresenter::Install();
        // The root state is set first and the test's own empty screen is pushed above it, so the
        // states a test opens are stacked on a known base.
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        gm = GameManager::instance.get();
        p = Profile::current.get();
        gm->buildData->standalone = false;
        PremiumManager::premiumVersionForTests = false;
        Internet::inetExist = true;
        BannersManager::videoAvailable = false;
        // These are copies by value, taken before the tables are overwritten below. The tables are
        // static and outlive the fixture, so a table that a test changes needs a copy here and a
        // matching line in TearDown, or the change reaches the next test.
        savedGolds = ShopDB::golds;
        savedTables = ShopDB::defTables;
        savedParams = ShopDB::intParamsArray;
        savedBundles = ShopDB::bundles;
        savedCrystals = ShopDB::crystals;
        ShopDB::defTables = DefaultTables{};
        // The two product rows pair with the two gold records below: gold.a gives 100 gold at 0.99
        // $, gold.b gives 550 at 4.99 $. The 30 in the second row is what the tests expect back as
        // the "-30%" badge.
        ShopDB::defTables.table1 = {{1, 100, "gold.a", 0, 0}, {1, 550, "gold.b", 0, 30}};
        ShopDB::golds = {{0, "0.99 $", true}, {1, "4.99 $", true}};
        // With both free amounts at zero the list starts with the gold products. Tests that
        // address rows by position, such as TryBuy(1) for gold.b, count on no free offer standing
        // in front.
        SetService(Service::GOLDS_FOR_SOCAIL, 0);
        SetService(Service::GOLDS_FOR_VIDEO, 0);
        Gui_BuyGold::waitBuying = false;
        Gui_BuyGold::buyCounter = 0;
        Gui_BuyGold::dropPricePresented = false;
    }
    // Everything reset here is static state that windows and tests write to. The clock and the two
    // video callbacks are function objects, and a callback left by a closed window would otherwise
    // still be there for the next test.
    void TearDown() override {
        Store::SetBackend(nullptr);
        GameManager::clock = nullptr;
        GameManager::netGame = false;
        PremiumManager::premiumVersionForTests.reset();
        BannersManager::videoAvailable = false;
        BannersManager::videoFinished = nullptr;
        BannersManager::videoSkip = nullptr;
        Internet::inetExist = false;
        ShopDB::golds = savedGolds;
        ShopDB::defTables = savedTables;
        ShopDB::intParamsArray = savedParams;
        ShopDB::bundles = savedBundles;
        ShopDB::crystals = savedCrystals;
        // DiscountFor leaves an end time in this parameter, so it is overwritten here to keep a
        // running action out of the next test's shop.
        ShopDB::SetParamArrayValue(static_cast<int>(ShopDB::PARAMS_INDEXES::DISCOUNT_END_TIME), "");
        Gui_BuyGold::waitBuying = false;
        Gui_BuyGold::buyCounter = 0;
        Gui_BuyGold::dropPricePresented = false;
        // The pictures test fills these two lists on the shared level selection state.
        States::select_level.users.reset();
        States::select_level.avatars.reset();
    }
    static void Frame() { Engine::StepFrame(1.0f / 60); }
    // Writes one entry of the service table, growing the table when the index lies past its end.
    // With 3 entries and index 7 it becomes 8 long, and entries 3 to 6 read as 0. Without the
    // resize the write would land outside the vector.
    static void SetService(Service s, int value) {
        const auto i = static_cast<size_t>(s);
        if (ShopDB::intParamsArray.size() <= i) ShopDB::intParamsArray.resize(i + 1, 0);
        ShopDB::intParamsArray[i] = value;
    }
    // The discount action ending `left` from now.
    static void DiscountFor(std::chrono::milliseconds left) {
        // The end is stored as decimal text holding milliseconds since the epoch. It is counted
        // from the system clock, not from GameManager::clock, so a test that replaces the game
        // clock does not move it. A negative `left` gives an action that has already ended.
        const auto end = std::chrono::duration_cast<std::chrono::milliseconds>(
            (std::chrono::system_clock::now() + left).time_since_epoch());
        ShopDB::SetParamArrayValue(static_cast<int>(ShopDB::PARAMS_INDEXES::DISCOUNT_END_TIME),
                                   std::to_string(end.count()));
    }
    // A window of the template after its first frame; the caller fills it in `fill` before that frame.
    template <class T> T* Open(const char* name, const std::function<void(T&)>& fill = {}) {
        // A null result means that the template could not be instantiated or has no component of
        // type T, which is why callers assert on it before using the window.
        GameObject* go = Resources::Instantiate(name);
        if (!go) return nullptr;
        T* w = go->GetComponent<T>();
        // The values go in between instantiation and the first frame, so the window's work in that
        // frame already sees them. Setting them after Open returns would be one frame too late.
        if (w && fill) fill(*w);
        Frame();
        return w;
    }
    // Answers the gold confirmation that is up.
    static bool Confirm(bool yes) {
        // The confirmation need not be up in the frame after the press, so up to five frames are
        // tried. The result tells whether a dialog was found and answered, not which answer was
        // given; false means that none appeared.
        for (int i = 0; i < 5; ++i) {
            Frame();
            const auto up = World::FindObjectsOfType<Gui_GoldWasteConfirm>();
            if (up.empty()) continue;
            up.front()->CloseDialog(yes);
            // The code that opened the dialog continues in later frames. These ten let it take the
            // payment and change the profile before the caller checks the results.
            for (int k = 0; k < 10; ++k)
                Frame();
            return true;
        }
        return false;
    }
    // Installs a backend that knows both prices and connects the purchases to it. Prices are set
    // before the backend is handed over, so it never serves without them. The raw pointer is taken
    // before the move and only borrowed: the Store owns the backend, and the pointer must not be
    // used after another SetBackend call.
    ScriptedStoreBackend* ScriptedStore() {
        auto b = std::make_unique<ScriptedStoreBackend>(Files::Data(), "store/pending.txt");
        ScriptedStoreBackend* raw = b.get();
        raw->SetPrice("gold.a", "0.99 $");
        raw->SetPrice("gold.b", "4.99 $");
        Store::SetBackend(std::move(b));
        StorePurchases::Connect();
        return raw;
    }

    // Declared first, so it is constructed before the other members and destroyed after them. The
    // game run therefore still exists while the screen state and the saved tables are being
    // destroyed.
    GameRun run;
    GameState screen{"Screen"};
    GameManager* gm = nullptr;
    Profile* p = nullptr;
    std::vector<ShopDB::Gold> savedGolds;
    DefaultTables savedTables;
    std::vector<int32_t> savedParams;
    std::vector<ShopDB::Bundle> savedBundles, savedCrystals;
};

using Gui_BuyGoldTest = ShopWindowTest;

// Reduces the list to the kinds of its rows in display order, so one comparison checks order,
// presence and number of rows together.
std::vector<Gui_BuyGold::ITEM_TYPE> Types(const Gui_BuyGold& w) {
    std::vector<Gui_BuyGold::ITEM_TYPE> out;
    for (const auto& item : w.items)
        out.push_back(item.type);
    return out;
}

// Zeros go only when no digit follows them. In "1.000,00" the ".00" is followed by another 0 and
// stays, while ",00" is followed by a space and goes, leaving "1.000". "Rp 15.000" stays whole for
// the same reason. An empty price is shown as "*". The function is static, so no booted game is
// needed.
TEST(Gui_BuyGoldPriceText, LosesEveryDotOrElseCommaZeroZeroThatNoDigitFollows) {
    struct Case {
        const char* in;
        const char* shown;
    } cases[] = {
        {"9.00 $", "9 $"},
        {"$4.00 / $9.00", "$4 / $9"},
        {"1.000,00 \xE2\x82\xBD", "1.000 \xE2\x82\xBD"},
        {"Rp 15.000", "Rp 15.000"},
        {"0.99 $", "0.99 $"},
        {"12,00 \xE2\x82\xAC", "12 \xE2\x82\xAC"},
        {"", "*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gui_BuyGold::FormatPrice(c.in), c.shown) << c.in;
}

// The largest unit shown is not padded and the units below it are filled to two digits, with one
// exception: beside days the minutes stay bare, so 7 minutes read "7m" there but 3 minutes beside
// hours read "03m". Units that would lead with zero are left out.
TEST_F(Gui_BuyGoldTest, TheCountdownShowsDaysHoursMinutesAndSecondsWithTheirUnits) {
    using namespace std::chrono;
    // No frame is run between creating the component and reading it, so the unit texts set by hand
    // below are the ones the format uses.
    auto* w = GameObject::Create("Shop")->AddComponent<Gui_BuyGold>();
    w->day = "d";
    w->hour = "h";
    w->minute = "m";
    w->second = "s";
    EXPECT_EQ(w->DataTimeFormat(days(1) + hours(5) + minutes(7) + seconds(9)), "1d 05h 7m 09s");
    EXPECT_EQ(w->DataTimeFormat(hours(2) + minutes(3) + seconds(4)), "2h 03m 04s");
    EXPECT_EQ(w->DataTimeFormat(minutes(12) + seconds(5)), "12m 05s");
    EXPECT_EQ(w->DataTimeFormat(seconds(45)), "45s");
    EXPECT_EQ(Gui_BuyGold::ToString(9), "09");
    EXPECT_EQ(Gui_BuyGold::ToString(10), "10");
    World::Destroy(w->gameObject());
}

TEST_F(Gui_BuyGoldTest, FreeOffersComeFirstTheSmallerFirstAndTheSocialOneOnEqualAmounts) {
    using T = Gui_BuyGold::ITEM_TYPE;
    // These values open both free offers at once: no server login for the social one, and for the
    // video one a ready video with no tries used out of three. The steps further down take away
    // one condition after another.
    p->cur_level = 5;
    p->userId = 0;
    p->videoCounter = 0;
    SetService(Service::VIDEO_TRY_COUNT, 3);
    BannersManager::videoAvailable = true;
    SetService(Service::GOLDS_FOR_SOCAIL, 50);
    SetService(Service::GOLDS_FOR_VIDEO, 30);
    Gui_BuyGold* w = Open<Gui_BuyGold>(Gui_BuyGold::kTemplate);
    ASSERT_NE(w, nullptr);
    // The video's 30 gold is less than the social offer's 50, so it stands first. When both are
    // raised to 50 below, the tie puts the social offer in front.
    EXPECT_EQ(Types(*w), (std::vector<T>{T::VIDEO_GOLD, T::SOCIAL_GOLD, T::BUY_GOLD, T::BUY_GOLD}));
    EXPECT_EQ(w->items[0].count, "30");
    EXPECT_EQ(w->items[0].price, LocDB::Get("TXT_FREE"));
    EXPECT_EQ(w->items[2].price, "0.99 $");
    EXPECT_TRUE(w->skidki[0].label.text.empty());
    // The badges run parallel to the rows. With two free offers in front, gold.b is row 3, and so
    // is its badge.
    EXPECT_EQ(w->skidki[3].label.text, "-30%");

    SetService(Service::GOLDS_FOR_VIDEO, 50);
    // UpdatePrices rebuilds the rows within the call, so the list can be checked without a frame.
    // A changed flag has no effect on the existing rows until then.
    w->UpdatePrices();
    EXPECT_EQ(Types(*w), (std::vector<T>{T::SOCIAL_GOLD, T::VIDEO_GOLD, T::BUY_GOLD, T::BUY_GOLD}));

    // The premium edition and the desktop build offer no video; a player with a server login gets no
    // social offer.
    PremiumManager::premiumVersionForTests = true;
    w->UpdatePrices();
    EXPECT_EQ(Types(*w), (std::vector<T>{T::SOCIAL_GOLD, T::BUY_GOLD, T::BUY_GOLD}));
    PremiumManager::premiumVersionForTests = false;
    gm->buildData->standalone = true;
    w->UpdatePrices();
    EXPECT_EQ(Types(*w), (std::vector<T>{T::SOCIAL_GOLD, T::BUY_GOLD, T::BUY_GOLD}));
    // The desktop flag is still on, so now both free offers are blocked, each by its own
    // condition, and only the products remain.
    p->userId = 77;
    w->UpdatePrices();
    EXPECT_EQ(Types(*w), (std::vector<T>{T::BUY_GOLD, T::BUY_GOLD}));

    // A discounted offer underneath hides them, and without internet there are none.
    gm->buildData->standalone = false;
    // The desktop flag and the login are both lifted again, which would bring the free offers
    // back. That leaves dropPricePresented as the one reason for their absence, and it is cleared
    // in turn before the internet is switched off.
    p->userId = 0;
    Gui_BuyGold::dropPricePresented = true;
    w->UpdatePrices();
    EXPECT_EQ(Types(*w), (std::vector<T>{T::BUY_GOLD, T::BUY_GOLD}));
    Gui_BuyGold::dropPricePresented = false;
    Internet::inetExist = false;
    w->UpdatePrices();
    EXPECT_EQ(Types(*w), (std::vector<T>{T::BUY_GOLD, T::BUY_GOLD}));
}

TEST_F(Gui_BuyGoldTest, TheVideoOfferClosesTheShopAndAWatchedVideoGivesItsGold) {
    p->cur_level = 5;
    // With a server login there is no social offer, so the video offer is the first row and
    // TryBuy(0) below picks it.
    p->userId = 9;
    p->videoCounter = 0;
    SetService(Service::VIDEO_TRY_COUNT, 3);
    SetService(Service::GOLDS_FOR_VIDEO, 30);
    BannersManager::videoAvailable = true;
    p->goldMoney = 10;
    // Opened through the game manager and not through Open, because the test checks that the
    // window's state leaves the stack when the video starts.
    gm->ShowGetMoneyWindow();
    ASSERT_TRUE(States::wait_go.is_current());
    Frame();
    GameObject* go = States::wait_go.game_object.get();
    ASSERT_NE(go, nullptr);
    Gui_BuyGold* w = go->GetComponent<Gui_BuyGold>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->items.front().type, Gui_BuyGold::ITEM_TYPE::VIDEO_GOLD);
    w->TryBuy(0);
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
    // The callback stays with BannersManager after the shop has closed, so it must not depend on
    // the window still being there. Calling it by hand stands for the end of the video, and the 30
    // gold on offer turn 10 into 40.
    ASSERT_TRUE(BannersManager::videoFinished);
    BannersManager::videoFinished(BannersManager::kBannerType);
    EXPECT_EQ(p->goldMoney, 40);
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
}

TEST_F(Gui_BuyGoldTest, TheActionsProductGoesOnTopWithItsCountdownAndBadgeOnlyWhenItHasARow) {
    gm->selectedProductId = "gold.b";
    DiscountFor(std::chrono::hours(2) + std::chrono::minutes(30));
    Gui_BuyGold* w = Open<Gui_BuyGold>(Gui_BuyGold::kTemplate);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->items.size(), 2u);
    EXPECT_EQ(w->items[0].id, "gold.b");
    EXPECT_EQ(w->items[0].price, "*");
    EXPECT_EQ(w->items[0].txt, LocDB::Get("TXT_PRODUCT_DISCOUNT"));
    ASSERT_TRUE(w->timerText.has_value());
    // rfind with position 0 matches only at the start of the text, so this checks the prefix. Time
    // runs on while the window opens, so only the hours are compared; starting from 2 h 30 min,
    // they stay at 2 for the next half hour.
    EXPECT_EQ(w->timerText->rfind("2" + LocDB::Get("HOURS_SHORT") + " ", 0), 0u) << *w->timerText;
    EXPECT_EQ(w->skidki[0].label.text, "-54%");
    // Drawn, the first row promises the action's gold.
    Frame();
    EXPECT_EQ(w->items[0].count, "1000");

    // Without a row for the action's product the list shows no action.
    gm->selectedProductId = "gold.none";
    // Without the action both products return to their table order, and gold.b shows its own price
    // and its own 30 percent badge again.
    w->UpdatePrices();
    EXPECT_FALSE(w->timerText.has_value());
    EXPECT_EQ(w->items[0].id, "gold.a");
    EXPECT_EQ(w->items[1].price, "4.99 $");
    EXPECT_EQ(w->skidki[1].label.text, "-30%");

    // An action that is over shows none either.
    gm->selectedProductId = "gold.b";
    // The selected product has a row again, so the end time, one hour in the past, is the only
    // thing that can keep the action away.
    DiscountFor(std::chrono::hours(-1));
    w->UpdatePrices();
    EXPECT_FALSE(w->timerText.has_value());
    EXPECT_EQ(w->items[0].id, "gold.a");
}

TEST_F(Gui_BuyGoldTest, APurchaseThroughTheStoreIsCreditedOnceAndEndsTheWait) {
    ScriptedStoreBackend* store = ScriptedStore();
    p->goldMoney = 0;
    Gui_BuyGold* w = Open<Gui_BuyGold>(Gui_BuyGold::kTemplate);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->items[1].id, "gold.b");
    // The backend reports the same purchase as completed twice. The gold must end at 550, the
    // amount in gold.b's row, and not at 1100.
    store->Script(ScriptedStoreBackend::Outcome::CompleteTwice);
    w->TryBuy(1);
    // The flag is still set right after TryBuy, so the outcome is not handled inside the call but
    // in the frames that follow.
    EXPECT_TRUE(Gui_BuyGold::waitBuying);
    EXPECT_EQ(Gui_BuyGold::buyCounter, 1);
    Frame();
    Frame();
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
    EXPECT_EQ(p->goldMoney, 550);

    // A failed purchase has to end the wait as well, or the window would stay blocked. The gold
    // stays at 550, but the attempt is still counted, which is why the counter is expected at 2
    // further down.
    store->Script(ScriptedStoreBackend::Outcome::Fail, "cancelled");
    w->TryBuy(0);
    EXPECT_TRUE(Gui_BuyGold::waitBuying);
    Frame();
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
    EXPECT_EQ(p->goldMoney, 550);

    // A product the shop does not know is never handed to the store and leaves the window enabled.
    w->items.push_back({Gui_BuyGold::ITEM_TYPE::BUY_GOLD, "gold.unknown", "5", "1 $", ""});
    // The added row is the last one, hence the index. The counter staying at 2 shows that the
    // attempt was dropped before it was counted as a purchase.
    w->TryBuy(static_cast<int>(w->items.size()) - 1);
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
    EXPECT_EQ(Gui_BuyGold::buyCounter, 2);
}

TEST_F(Gui_BuyGoldTest, WithoutInternetABuyShowsTheNetworkMessageAndStartsNothing) {
    ScriptedStore();
    Gui_BuyGold* w = Open<Gui_BuyGold>(Gui_BuyGold::kTemplate);
    ASSERT_NE(w, nullptr);
    // The connection is cut only after the window has its priced rows and a store is connected.
    // Row 0 is therefore a valid purchase, and the network check alone is what stops it.
    Internet::inetExist = false;
    w->TryBuy(0);
    EXPECT_TRUE(States::message.is_current());
    EXPECT_EQ(States::message.titleKey, "NET_PROBLEMS");
    EXPECT_EQ(States::message.textKey, "NET_INET_NOT_EXIST");
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
    EXPECT_EQ(Gui_BuyGold::buyCounter, 0);
}

TEST_F(Gui_BuyGoldTest, MissingPricesShowTheSpinnerAndAreAskedForAgainUntilTheyCome) {
    // Records without a price, together with a backend that has none to give, leave the window
    // with no rows at all, not with rows lacking a price.
    ShopDB::golds = {{0, "", true}, {1, "", true}};
    Store::SetBackend(std::make_unique<NoStoreBackend>());
    Gui_BuyGold* w = Open<Gui_BuyGold>(Gui_BuyGold::kTemplate);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->items.empty());
    EXPECT_FALSE(w->IsPricesExist());
    // The spinner is checked only after the opening slide has finished and one more frame has run.
    ASSERT_TRUE(GameRun::RunUntil([w] { return !w->showSlideInProgress; }, 3));
    Frame();
    ASSERT_TRUE(w->noPricesProgress.get());
    EXPECT_TRUE(w->noPricesProgress->gameObject()->activeSelf());
    // The store names the prices: the next request fills them in and the rows come back.
    ScriptedStore();
    // The test makes no UpdatePrices call here. The open window has to repeat its request by
    // itself and pick up the prices from the newly installed backend.
    ASSERT_TRUE(GameRun::RunUntil([w] { return w->IsPricesExist(); }, 6));
    EXPECT_EQ(w->items.size(), 2u);
    Frame();
    EXPECT_FALSE(w->noPricesProgress->gameObject()->activeSelf());
    // The ads note goes once a purchase has been completed.
    EXPECT_FALSE(w->disableAds);
    p->resCounter = 1;
    w->UpdatePrices();
    EXPECT_TRUE(w->disableAds);
}

// The bounds belong to the upper band: below 30 is small, 30 to 49 is big, and 50 and above is
// very big. A discount of 0 leaves the badge without text. The values on both sides of each bound
// are tested, so a change from "at least" to "more than" shows up.
TEST(GUISkidaIconTest, TheBadgeIsTintedByTheSizeOfTheDiscount) {
    GUISkidaIcon badge;
    badge.smallSaleColor = Color{0, 1, 0, 1};
    badge.bigSaleColor = Color{1, 0.5f, 0, 1};
    badge.veryBigSaleColor = Color{1, 0, 0, 1};
    struct Case {
        int procent;
        Color color;
    } cases[] = {{29, badge.smallSaleColor},
                 {30, badge.bigSaleColor},
                 {49, badge.bigSaleColor},
                 {50, badge.veryBigSaleColor},
                 {80, badge.veryBigSaleColor}};
    for (const Case& c : cases) {
        badge.SetProcent(c.procent, "-{0}%");
        EXPECT_EQ(badge.label.text, "-" + std::to_string(c.procent) + "%");
        EXPECT_EQ(badge.icon.color, c.color) << c.procent;
    }
    badge.SetProcent(0, "-{0}%");
    EXPECT_TRUE(badge.label.text.empty());
}

TEST(RichTextTest, ColourTagsSplitTheRunsAndBrokenTagsStayText) {
    // The tag splits the first line into the runs "a", "b" and "c". The last two hex digits are
    // the alpha, so 80 gives 128/255. The "\r\n" counts as a single line break, which makes two
    // lines and not three.
    const auto lines = RichText::Parse("a<color=#ff000080>b</color>c\r\nd");
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_EQ(lines[0][1].text, "b");
    EXPECT_TRUE(lines[0][1].coloured);
    EXPECT_EQ(lines[0][1].color, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(lines[1][0].text, "d");
    // A colour that is not hex and a tag that is never closed are shown to the player as written.
    // A colour of six digits without alpha is valid, so its tags disappear: "12/30".
    struct Case {
        const char* in;
        const char* plain;
    } cases[] = {{"<color=#zz0000ff>x</color>", "<color=#zz0000ff>x</color>"},
                 {"<color=#ff0000ff>open", "<color=#ff0000ff>open"},
                 {"12/<color=#00ff00>30</color>", "12/30"},
                 {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Plain(c.in), c.plain) << c.in;
}

using GuiBundleTest = ShopWindowTest;

// The amounts rise with the position: the first kind comes as 2 pieces, the second as 3, the third
// as 4, so each kind can be told from the others in the results. `kinds` must not exceed 8, the
// length of the list, because the loop does not check it.
ShopDB::Bundle BonusBundle(int kinds) {
    const BONUS all[] = {BONUS::ADD_STEP, BONUS::ATTACK, BONUS::SHIELD,      BONUS::REFLECT,
                         BONUS::POWERUP,  BONUS::LIFE,   BONUS::SELECT_BALL, BONUS::BOMB_BALL};
    ShopDB::Bundle b;
    b.toLevel = 1000;
    for (int i = 0; i < kinds; ++i)
        b.bonuses.push_back({all[i], i + 2});
    return b;
}

// The coloured parts on each line of a contents text.
std::vector<int> PartsPerLine(const std::string& text) {
    std::vector<int> out;
    // Each kind has its amount coloured and its name plain, so the coloured runs on a line give
    // the number of kinds there. A text with "x2 …" and "x3 …" on two lines gives {1, 1}.
    for (const auto& line : RichText::Parse(text))
        out.push_back(static_cast<int>(
            std::count_if(line.begin(), line.end(), [](const RichText::Run& r) { return r.coloured; })));
    return out;
}

TEST_F(GuiBundleTest, ContentsTextsPutUpToThreeOnTheirLinesTwoALineUpToSixAndMoreOnOneLine) {
    GuiBundle row;
    row.piecesColor = Color{1, 0, 0, 1};
    EXPECT_EQ(PartsPerLine(row.GetDescText(BonusBundle(2))), (std::vector<int>{1, 1}));
    // GetDescText also sets the font size on the row it is called on, so this check has to come
    // before the next call. Two kinds give 36 here, and a single kind gives 40 below.
    EXPECT_EQ(row.desc.style.fontSize, 36);
    EXPECT_EQ(PartsPerLine(row.GetDescText(BonusBundle(5))), (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(PartsPerLine(row.GetDescText(BonusBundle(7))), (std::vector<int>{7}));
    const std::string one = row.GetDescText(BonusBundle(1));
    EXPECT_EQ(row.desc.style.fontSize, 40);
    EXPECT_EQ(one,
              "<color=#ff0000ff>x2</color> " + LocDB::Get(ShopDB::GetShortBonusDescLocID(BONUS::ADD_STEP)));
    EXPECT_EQ(RichText::Plain(row.GetDescText(BonusBundle(2))),
              "x2 " + LocDB::Get(ShopDB::GetShortBonusDescLocID(BONUS::ADD_STEP)) + "\nx3 " +
                  LocDB::Get(ShopDB::GetShortBonusDescLocID(BONUS::ATTACK)));
}

TEST_F(GuiBundleTest, CrystalPacksShowTheirSavingOnTheBaseRateAndBonusIconsClimbToTheRight) {
    // The base rate is 10 gold a crystal. The first pack asks 1000 for 100 crystals, exactly that
    // rate, so it has no badge. The second asks 750, or 7.5 each, which saves a quarter and shows
    // "-25%". The rate is static and shared by all rows.
    GuiBundle::SetCrystalCost(10);
    GuiBundle row;
    ShopDB::Bundle base;
    base.crystals = 100;
    base.crystalPriceOrBundleDiscount = 1000;
    row.InitContent(&base);
    EXPECT_TRUE(row.IsInited());
    EXPECT_TRUE(row.skidka.label.text.empty());
    EXPECT_EQ(row.button.label.text, "1000");
    EXPECT_EQ(row.countLabel.text, "100");
    ShopDB::Bundle cheaper = base;
    cheaper.crystalPriceOrBundleDiscount = 750;
    row.InitContent(&cheaper);
    EXPECT_EQ(row.skidka.label.text, "-25%");
    row.InitContent(nullptr);
    EXPECT_FALSE(row.IsInited());

    GuiBundle bonuses;
    GUIBundleIcon icon;
    icon.pos = Vec2{10, 40};
    icon.fone.rect = Rect(0, 0, 80, 80);
    bonuses.icons = {icon};
    bonuses.iconsZoneSize = Vec2{240, 120};
    bonuses.minIconOffsetX = 60;
    const ShopDB::Bundle three = BonusBundle(3), one = BonusBundle(1);
    bonuses.InitContent(&three);
    ASSERT_EQ(bonuses.icons.size(), 3u);
    // The icons stand 60 apart, the value given as minIconOffsetX, and rise by 20 each. An icon 80
    // high in a zone 120 high has 40 to spare, which two steps of 20 use up from the starting
    // height of 40.
    EXPECT_EQ(bonuses.icons[1].pos, (Vec2{70, 20}));
    EXPECT_EQ(bonuses.icons[2].pos, (Vec2{130, 0}));
    EXPECT_EQ(bonuses.icons[2].settedBonus, BONUS::SHIELD);
    EXPECT_EQ(bonuses.icons[2].countLabel.text, "4");
    EXPECT_TRUE(bonuses.countLabel.text.empty());
    bonuses.InitContent(&one);
    ASSERT_EQ(bonuses.icons.size(), 1u);
    // Filling the same row again with one kind drops the surplus icons. The single icon keeps its
    // x of 10 and sits at 20, half of the spare height of 40.
    EXPECT_EQ(bonuses.icons[0].pos, (Vec2{10, 20}));
}

using Gui_SellBundlesTest = ShopWindowTest;

// The clock on the `day`th of this month at noon, local time.
void ClockOnDay(int day) {
    // Noon keeps the time well away from a change of date, and -1 lets mktime find out whether
    // daylight saving applies. mktime carries a day the current month does not have into the next
    // month, so use days that every month has. The lambda copies the moment, so the clock stays
    // valid, and stands still, after this function returns.
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    const Timestamp at =
        std::chrono::time_point_cast<FileTicks>(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    GameManager::clock = [at] { return at; };
}

// Reads the text key of each row's highlight in row order; an empty key stands for a row without
// one.
std::vector<std::string> Highlights(const Gui_SellBundles& w) {
    std::vector<std::string> out;
    for (const GuiBundle& row : w.guiBundles)
        out.push_back(row.backlightLabel.locID);
    return out;
}

TEST_F(Gui_SellBundlesTest, MostPopularMovesWithTheDayAndNeitherHighlightShowsDuringASale) {
    ShopDB::bundles.clear();
    for (int i = 1; i <= 5; ++i)
        ShopDB::bundles.push_back(BonusBundle(i));
    ClockOnDay(1);
    State_BuyBundles::Show(false);
    ASSERT_TRUE(States::buy_bundles.is_current());
    Frame();
    Gui_SellBundles* w = States::buy_bundles.gui.get();
    ASSERT_NE(w, nullptr);
    // For day 1, (1 xor 106) is 107, and 107 mod 4 is 3, so the fourth row is the popular one. The
    // last row carries the best profit mark, and the day picks among the four rows before it.
    EXPECT_EQ(Highlights(*w), (std::vector<std::string>{"", "", "", "MOST_POPULAR", "BEST_PROFIT"}));
    EXPECT_EQ(w->guiBundles[3].backlightLabel.text, LocDB::Get("MOST_POPULAR"));
    ClockOnDay(2);
    // The highlights are worked out when the rows are filled. The flag makes the open window fill
    // them again in the next frame, so it notices the new day without being reopened.
    w->forceInitContent = true;
    Frame();
    // (2 xor 106) mod 4 = 0.
    EXPECT_EQ(Highlights(*w), (std::vector<std::string>{"MOST_POPULAR", "", "", "", "BEST_PROFIT"}));
    // A sale record is offered while the sale runs.
    ShopDB::bundles[2].serverCode = 5;
    ASSERT_TRUE(ShopDB::bundles[2].isSale());
    // The sale needs both parts: a bundle that counts as a sale record and an end time still
    // ahead. With both in place all five rows lose their highlight, and the sale row gets its own
    // label instead.
    p->saleEndTime = FileTime::Now() + std::chrono::hours(1);
    w->forceInitContent = true;
    Frame();
    EXPECT_EQ(Highlights(*w), (std::vector<std::string>(5, "")));
    EXPECT_TRUE(w->guiBundles[2].skidka.enableSaleLabel);
}

TEST_F(Gui_SellBundlesTest, BuyingABundlePlaysItsSoundAndShowsTheGainAtEachStockIconThatGrew) {
    ShopDB::bundles = {BonusBundle(2)};
    p->cur_level = 40;
    p->bonuses.assign(11, 0);
    // One extra step in stock beforehand separates the stock from the gain: the bundle's 2 make it
    // 3, while the attacks go from 0 to 3. Both stocks end equal, but the gains shown must be "+2"
    // and "+3".
    p->SetBonuses(static_cast<int>(BONUS::ADD_STEP), 1);
    p->goldMoney = 100000;
    State_BuyBundles::Show(false);
    Frame();
    Gui_SellBundles* w = States::buy_bundles.gui.get();
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->bonusIcons.size(), 2u);
    auto recording = std::make_unique<RecordingAudioDevice>();
    RecordingAudioDevice* device = recording.get();
    // The recording device is installed after the window has opened, so the count below covers
    // only what plays from the press on. Audio takes ownership, and the raw pointer is kept for
    // reading the clips.
    Audio::SetDevice(std::move(recording));
    w->OnPressBundle(0);
    ASSERT_TRUE(Confirm(true));
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::ADD_STEP)), 3);
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::ATTACK)), 3);
    EXPECT_EQ(w->playFXSellIndex, -1);
    const auto played = device->PlayedClips();
    ASSERT_FALSE(SoundDB::instance->buyBundle.empty());
    EXPECT_EQ(std::count(played.begin(), played.end(),
                         Resources::Load<AudioClip>(SoundDB::instance->buyBundle)->name),
              1)
        << SoundDB::instance->buyBundle;
    std::vector<std::string> gains;
    // The gain texts are looked up as children of the overlay camera, not of the window. They are
    // sorted before the comparison, so the order of the children does not matter.
    for (Transform* child : w->overGuiCamera->transform().children())
        if (auto* text = child->gameObject()->GetComponentInChildren<SpriteText>())
            gains.push_back(text->text);
    std::sort(gains.begin(), gains.end());
    EXPECT_EQ(gains, (std::vector<std::string>{"+2", "+3"}));
    EXPECT_EQ(w->bonusIcons[0].countLabel.text, "3");

    // A no leaves everything as it was.
    w->OnPressBundle(0);
    ASSERT_TRUE(Confirm(false));
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::ADD_STEP)), 3);
}

TEST_F(Gui_SellBundlesTest, ACrystalPackRunsTheCounterUpWithItsEffect) {
    ShopDB::Bundle pack;
    pack.crystals = 40;
    pack.crystalPriceOrBundleDiscount = 400;
    pack.toLevel = 1000;
    ShopDB::crystals = {pack};
    p->crystals = 5;
    p->goldMoney = 1000;
    State_BuyBundles::Show(true);
    Frame();
    Gui_SellBundles* w = States::buy_bundles.gui.get();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->crystalCount.text, "5");
    // The window derives the base rate from the packs it offers: 400 gold for 40 crystals is 10
    // each.
    EXPECT_FLOAT_EQ(GuiBundle::crystalCost, 10);
    w->OnPressBundle(0);
    ASSERT_TRUE(Confirm(true));
    EXPECT_EQ(p->crystals, 45);
    EXPECT_EQ(p->goldMoney, 600);
    // The profile holds the new amounts at once, 5 + 40 crystals and 1000 - 400 gold, while the
    // label counts up over time. It is therefore read only after the counting has had time to
    // finish.
    GameRun::Run(1.5f);
    EXPECT_EQ(w->crystalCount.text, "45");
}

using Gui_SellBonusTest = ShopWindowTest;

TEST_F(Gui_SellBonusTest, TheAttackDescriptionShowsTheCurrentStrength) {
    States::buy_bonus.Show(BONUS::ATTACK);
    Frame();
    Gui_SellBonus* w = States::buy_bonus.gui.get();
    ASSERT_NE(w, nullptr);
    const std::string strength = std::to_string(ShopDB::GetCurrentBonusAttack());
    EXPECT_EQ(w->bonusTopIcon.bonusValue.text, strength);
    std::string expected = LocDB::Get("BONUS_DESC_ATTACK");
    // The text contains "15" as a placeholder for the strength. If a translation lacked it, find
    // would return npos and replace would throw; the text table test at the end of the file checks
    // that it is there exactly once.
    expected.replace(expected.find("15"), 2, strength);
    EXPECT_EQ(w->desc.text, expected);
    int drop = -1;
    EXPECT_EQ(w->buyButon1.label.text, std::to_string(ShopDB::GetBonusPrice(BONUS::ATTACK, drop)));
}

using Gui_NoLifesTest = ShopWindowTest;

TEST_F(Gui_NoLifesTest, TheExtendedLivesButtonIsOffOnceBoughtAlsoInTheSameWindow) {
    SetService(Service::EXTENDED_LIFES, 90);
    SetService(Service::EXT_LIFES_COUNT, 12);
    p->goldMoney = 1000;
    p->extendedLife = false;
    Gui_NoLifes* w =
        Open<Gui_NoLifes>("Gui_RestoreFullLifes", [](Gui_NoLifes& w) { w.data_priceExtendLifes = 90; });
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->extLifesBuyed);
    EXPECT_EQ(w->lives10Btn.label.text, "90");
    EXPECT_EQ(w->livesExtLabel.text, "12");
    std::string expected = LocDB::Get("NO_LIFES_EXT_TEXT");
    // The single '0' in the text is the placeholder for the cap, and the service value 12 takes
    // its place.
    expected.replace(expected.find('0'), 1, "12");
    EXPECT_EQ(w->lives10Label.text, expected);
    // The purchase is a coroutine that waits for the player's answer. It is started on the window
    // and then carried on by the frames that Confirm runs.
    w->StartRoutine(w->DoBuyExtLife());
    ASSERT_TRUE(Confirm(true));
    EXPECT_TRUE(p->extendedLife);
    EXPECT_TRUE(w->extLifesBuyed);
    World::Destroy(w->gameObject());
    // The frame lets the first window go before the second one opens. The second comes from
    // another template and has no price filled in, so it can know of the purchase only from the
    // profile.
    Frame();

    Gui_NoLifes* again = Open<Gui_NoLifes>("Gui_NoLifes");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->extLifesBuyed);
}

TEST_F(Gui_NoLifesTest, TheVideoOfferShowsOnlyWithNoLifeLeftOutsideNetworkGames) {
    SetService(Service::VIDEO_BANNER_NO_LIFE_TIME, 0);
    BannersManager::videoAvailable = true;
    // The clock is frozen at one moment, so the time stored for a watched video can be compared
    // for equality at the end.
    const Timestamp now = FileTime::Now();
    GameManager::clock = [now] { return now; };
    // Lives are counted from lastTime against the clock. A time 100 hours ahead leaves none, and
    // one a minute in the past leaves at least one. The assertions after each change confirm this
    // before the window is judged.
    p->lastTime = now + std::chrono::hours(100);
    ASSERT_EQ(gm->GetCurLifesCount(), 0);
    Gui_NoLifes* w = Open<Gui_NoLifes>("Gui_NoLifes");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->showVideoBanner);
    World::Destroy(w->gameObject());

    // A video that is not ready is asked for and the friends offer shows.
    BannersManager::videoAvailable = false;
    w = Open<Gui_NoLifes>("Gui_NoLifes");
    EXPECT_FALSE(w->showVideoBanner);
    World::Destroy(w->gameObject());

    BannersManager::videoAvailable = true;
    p->lastTime = now - std::chrono::minutes(1);
    ASSERT_GT(gm->GetCurLifesCount(), 0);
    w = Open<Gui_NoLifes>("Gui_NoLifes");
    EXPECT_FALSE(w->showVideoBanner);
    World::Destroy(w->gameObject());

    // No life is left and a video is ready again, so the network game is the only reason for the
    // offer to be missing.
    p->lastTime = now + std::chrono::hours(100);
    GameManager::netGame = true;
    w = Open<Gui_NoLifes>("Gui_NetNoLifes");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->showVideoBanner);
    EXPECT_EQ(w->livesDefault, ShopDB::NET_LIFES_COUNT());
    World::Destroy(w->gameObject());
    GameManager::netGame = false;

    // A watched video gives a life back and closes the window; a skipped one keeps it.
    w = Open<Gui_NoLifes>("Gui_NoLifes");
    w->showVideo = true;
    w->VideoSkip();
    EXPECT_FALSE(w->showVideo);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    // Read after the skip, so the one life gained can come only from the finished video.
    const int before = gm->GetCurLifesCount();
    w->VideoFinished(BannersManager::kBannerType);
    EXPECT_EQ(gm->GetCurLifesCount(), before + 1);
    EXPECT_EQ(p->videoBannerTimerNoLife, now);
    // The object is only marked for destruction at this point. No frame runs after VideoFinished,
    // so it can still be asked.
    EXPECT_TRUE(w->gameObject()->IsDestroying());
}

using Gui_NoStarsTest = ShopWindowTest;

TEST_F(Gui_NoStarsTest, TheStarsTextIsColouredOkFromEqualityOn) {
    // Only the player's own count is coloured; the slash and the needed number stay plain. 12 of
    // 12 already counts as enough.
    const Color no{1, 0, 0, 1}, ok{0, 1, 0, 1};
    EXPECT_EQ(Gui_NoStars::StarsText(11, 12, no, ok), "<color=#ff0000ff>11</color>/12");
    EXPECT_EQ(Gui_NoStars::StarsText(12, 12, no, ok), "<color=#00ff00ff>12</color>/12");
    EXPECT_EQ(Gui_NoStars::StarsText(13, 12, no, ok), "<color=#00ff00ff>13</color>/12");
    Gui_NoStars* w = Open<Gui_NoStars>("Gui_NoStars", [](Gui_NoStars& w) {
        w.data_levelNum = 14;
        w.data_curStars = 30;
        w.data_needStars = 30;
        w.data_price = 200;
    });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->starsString, Gui_NoStars::StarsText(30, 30, w->noStarsColor, w->okStarsColor));
    EXPECT_EQ(w->headerLocalizedString, LocDB::Get("NO_STARS_HEADER") + " 14");
}

TEST_F(Gui_NoStarsTest, TwoKeysShowTheirSendersPicturesAndTheThirdSlotStaysLocked) {
    p->cur_level = 20;
    p->socialType = SOCIAL_TYPE::FB;
    p->levelKeys = {LevelKeys(20)};
    ASSERT_TRUE(p->levelKeys[0].Add("friend.1", "Ann"));
    ASSERT_TRUE(p->levelKeys[0].Add("stranger", "Bo"));
    auto friendInfo = std::make_shared<EnemyInfo>();
    friendInfo->socialId = "friend.1";
    // Users and avatars are matched by index: the friend at 0 has the picture at 0. The sender
    // "stranger" is not among the users, so that slot keeps a null picture, while the avatar list
    // still has one entry per key.
    States::select_level.users = std::vector<std::shared_ptr<EnemyInfo>>{friendInfo};
    auto picture = std::make_shared<Texture>("Friend", Image(4, 4, 0));
    States::select_level.avatars = std::vector<TexturePtr>{picture};
    Gui_NoStars* w = Open<Gui_NoStars>("Gui_NoStars");
    ASSERT_NE(w, nullptr);
    // The window points into the profile's vector and holds no copy, so adding to or clearing
    // levelKeys while it is open could leave that pointer dangling.
    ASSERT_EQ(w->levelKeys, &p->levelKeys[0]);
    ASSERT_EQ(w->avatars.size(), 2u);
    EXPECT_EQ(w->avatars[0], picture);
    EXPECT_EQ(w->avatars[1], nullptr);
    EXPECT_TRUE(w->label3Id.empty());
    World::Destroy(w->gameObject());
    Frame();

    // Level 91 not yet played tells about the witch.
    p->cur_level = Gui_NoStars::kWitchLevel;
    p->cur_level_played = false;
    w = Open<Gui_NoStars>("Gui_NoStars");
    EXPECT_EQ(w->label3Id, "UNBLOCK_LEVEL_WITCH");
    EXPECT_EQ(w->levelKeys, nullptr);
    World::Destroy(w->gameObject());
    // The level stays the same and only the played flag changes, so the flag alone decides whether
    // the witch is mentioned.
    p->cur_level_played = true;
    w = Open<Gui_NoStars>("Gui_NoStars");
    EXPECT_TRUE(w->label3Id.empty());
}

// The windows replace the first match of a number inside a translated sentence. This works only if
// each language has that number exactly once; a second "15" or '0' could put the value in the
// wrong place.
TEST_F(ShopWindowTest, TheTextTablesHoldTheStrengthAndTheCapWhereTheWindowsReplaceThem) {
    LocDB* loc = LocDB::Instance();
    ASSERT_NE(loc, nullptr);
    // The language is shared by the whole game, so the starting one is remembered and set again
    // after the loop.
    const std::string start = LocDB::curLangID();
    for (const char* lang : {"EN", "RU"}) {
        SCOPED_TRACE(lang);
        loc->SwitchLang(lang);
        for (const char* key : {"BONUS_DESC_ATTACK", "BONUS_DESC_LIFE"}) {
            const std::string text = LocDB::Get(key);
            const size_t at = text.find("15");
            ASSERT_NE(at, std::string::npos) << key;
            EXPECT_EQ(text.find("15", at + 1), std::string::npos) << key;
        }
        const std::string ext = LocDB::Get("NO_LIFES_EXT_TEXT");
        EXPECT_EQ(std::count(ext.begin(), ext.end(), '0'), 1) << ext;
        // A lookup that gives back the key itself is taken as a missing translation, so these keys
        // are checked in both languages.
        for (const char* key :
             {"TXT_PRODUCT_DISCOUNT", "DAYS_SHORT", "HOURS_SHORT", "MINUTES_SHORT", "SECONDS_SHORT",
              "TXT_FREE", "BUY", "PIECES_SHORT", "BEST_PROFIT", "MOST_POPULAR", "UNBLOCK_LEVEL_WITCH"})
            EXPECT_NE(LocDB::Get(key), key);
    }
    loc->SwitchLang(start);
}

} // namespace
} // namespace bd
