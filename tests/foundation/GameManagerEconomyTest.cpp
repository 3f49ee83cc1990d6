// The money, lives and level-access rules of the game manager, on a fixed clock and small shop tables.
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/PremiumManager.h"
#include "level/RocketParams.h"
#include "level/StarsDB.h"
#include "net/Internet.h"
#include "profile/AnalyticManager.h"
#include "profile/LifeMoney.h"
#include "profile/ProfileManager.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/ShopDB.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/states/States.h"
#include "tests/foundation/GameManagerFixture.h"

#include <chrono>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bd {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using Service = ShopDB::SERVICE_INDEXES;

// Every test starts with 5 lives, 30 minutes a life, no gold, level 7 and a clock that stands
// still at now. The shop tables, the clock, the event sink and the premium override are static and
// outlive a test, so SetUp saves or sets them and TearDown puts them back.
class GameManagerEconomy : public test::GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        gm = Spawn();
        ASSERT_NE(gm, nullptr);
        savedParams = ShopDB::intParamsArray;
        savedGolds = ShopDB::golds;
        savedTables = ShopDB::defTables;
        savedRockets = ShopDB::adwancedRockets;
        savedBonusFrom = ShopDB::bonusFrom;
        // The zero fill gives the array its full length, which SetService relies on when it writes
        // by index, and makes each service that a test leaves alone read 0.
        ShopDB::intParamsArray.assign(ShopDB::SERVICE_COUNT, 0);
        SetService(Service::LIFES_COUNT, 5);
        SetService(Service::RESTORE_ONE_LIFE_TIME, 30);
        now = FileTime::Now();
        // The lambdas capture this, so TearDown has to clear the clock and the sink before the
        // fixture is gone.
        GameManager::clock = [this] { return now; };
        AnalyticManager::sink = [this](const std::string& name, const std::string& params) {
            events.emplace_back(name, params);
        };
        // A plain pointer to the profile that is current now; after a profile reset,
        // Profile::current has to be read again.
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
        p->lastTime = now - minutes(1);
        p->goldMoney = 0;
        p->resCounter = 0;
        p->cur_level = 7;
        GameManager::premiumType.clear();
        Gui_BuyGold::waitBuying = false;
        Gui_BuyGold::buyCounter = 0;
        States::message.Show("", "");
        PremiumManager::premiumVersionForTests.reset();
        ASSERT_NE(gm->buildData.get(), nullptr);
        standalone = gm->buildData->standalone;
    }

    // Neither the premium edition nor a desktop build: lives are taken.
    void LivesEdition() {
        PremiumManager::premiumVersionForTests = false;
        gm->buildData->standalone = false;
    }

    void TearDown() override {
        // The manager is still needed here to reach the build data, so the base class tears down
        // last.
        gm->buildData->standalone = standalone;
        ShopDB::intParamsArray = savedParams;
        ShopDB::golds = savedGolds;
        ShopDB::defTables = savedTables;
        ShopDB::adwancedRockets = savedRockets;
        ShopDB::bonusFrom = savedBonusFrom;
        ShopDB::SetParamArrayValue(static_cast<int>(ShopDB::PARAMS_INDEXES::DISCOUNT_END_TIME), "");
        GameManager::clock = nullptr;
        AnalyticManager::sink = nullptr;
        PremiumManager::premiumVersionForTests.reset();
        GameManager::premiumType.clear();
        Gui_BuyGold::waitBuying = false;
        Gui_BuyGold::buyCounter = 0;
        Resources::UnloadAsset("Test/StarsDB");
        Resources::UnloadAsset("Test/UpgradesDB");
        GameManagerTest::TearDown();
    }

    static void SetService(Service s, int value) { ShopDB::intParamsArray[static_cast<size_t>(s)] = value; }

    // Level 5: 3 stars up to 10 steps, 2 up to 15, 1 up to 30; 40, 25, 10 crystals. Level 8 asks 12 stars.
    void UseStars() {
        // The entries are indexed by level, so nine are needed to reach level 8. The asset name is
        // fixed and is unloaded in TearDown.
        auto db = std::make_unique<StarsDB>();
        db->db.resize(9);
        db->db[5] = {10, 15, 30, 40, 25, 10};
        db->db[6] = {10, 15, 30, 40, 25, 10};
        db->db[8] = {10, 15, 30, 40, 25, 10};
        db->passData = {{8, 12}};
        gm->starsDB = static_cast<StarsDB*>(Resources::RegisterAsset("Test/StarsDB", std::move(db)));
    }

    // Two gold products: index 0 "gold.a" (100 gold) and index 1 "gold.b" (550 gold), both enabled.
    static void UseGolds() {
        // golds refers to the rows of table1 by index, so a test can switch off one product
        // through its enabled flag without touching the row.
        ShopDB::defTables = DefaultTables{};
        ShopDB::defTables.table1 = {{1, 100, "gold.a", 0, 0}, {1, 550, "gold.b", 0, 0}};
        ShopDB::golds = {{0, "", true}, {1, "", true}};
    }

    bool HasEvent(const std::string& name, const std::string& params) const {
        for (const auto& e : events)
            if (e.first == name && e.second == params) return true;
        return false;
    }

    GameManager* gm = nullptr;
    Profile* p = nullptr;
    Timestamp now{};
    std::vector<std::pair<std::string, std::string>> events;

private:
    std::vector<int32_t> savedParams;
    std::vector<ShopDB::Gold> savedGolds;
    DefaultTables savedTables;
    std::vector<Ref<RocketParams>> savedRockets;
    std::vector<ShopDB::BonusFrom> savedBonusFrom;
    bool standalone = false;
};

TEST_F(GameManagerEconomy, LivesFollowTheTimer) {
    struct Case {
        FileTicks ahead;
        int lives;
        FileTicks toNext;
        FileTicks timerAfter;
    };
    // lastTime is the moment when all lives are back, so the missing ones are the time ahead
    // divided by 30 minutes, rounded up: 31 minutes cost 2 of 5, and the next returns after 31 -
    // 30 = 1. Ten hours are more than five lives can take, so the timer is pulled in to 5 * 30 =
    // 150 minutes. A timer in the past stays where it is.
    const Case cases[] = {
        {minutes(31), 3, minutes(1), minutes(31)},   {hours(10), 0, minutes(0), minutes(150)},
        {-minutes(5), 5, minutes(0), -minutes(5)},   {minutes(30), 4, minutes(0), minutes(30)},
        {minutes(150), 0, minutes(0), minutes(150)},
    };
    for (const Case& c : cases) {
        p->lastTime = now + c.ahead;
        EXPECT_EQ(gm->GetCurLifesCount(), c.lives) << c.ahead.count();
        EXPECT_EQ(p->lastTime, now + c.timerAfter) << c.ahead.count();
        EXPECT_EQ(gm->GetTimeToNextLife(), c.toNext) << c.ahead.count();
    }
    // The pulled-in timer was saved.
    p->lastTime = now + hours(10);
    gm->GetCurLifesCount();
    EXPECT_EQ(Prefs::GetString("LastTime"), FileTime::ToText(now + minutes(150)));
}

TEST_F(GameManagerEconomy, LosingAndReturningLives) {
    LivesEdition();
    // A loss counts from now when the timer lies in the past, so the idle minute is no credit: the
    // result is now + 30 and not now + 29. The second loss adds to the running timer.
    gm->ApplyLostLife();
    EXPECT_EQ(p->lastTime, now + minutes(30));
    EXPECT_EQ(gm->GetCurLifesCount(), 4);
    gm->ApplyLostLife();
    EXPECT_EQ(p->lastTime, now + minutes(60));
    gm->ApplyReturnLife();
    gm->ApplyReturnLife();
    EXPECT_EQ(gm->GetCurLifesCount(), 5);
    // Returning one with full lives keeps them full.
    gm->ApplyReturnLife();
    EXPECT_EQ(gm->GetCurLifesCount(), 5);
    // The timer simply goes back another 30 minutes, below now, which still reads as full.
    EXPECT_EQ(p->lastTime, now - minutes(30));
    // No life is taken with none left.
    p->lastTime = now + minutes(150);
    gm->ApplyLostLife();
    EXPECT_EQ(p->lastTime, now + minutes(150));
}

// One condition changes at a time: premium alone stops the loss, then the desktop flag alone does,
// and with both off a life goes.
TEST_F(GameManagerEconomy, ThePremiumAndDesktopEditionsTakeNoLife) {
    PremiumManager::premiumVersionForTests.reset(); // the game's answer: premium
    gm->ApplyLostLife();
    EXPECT_EQ(gm->GetCurLifesCount(), 5);
    LivesEdition();
    gm->buildData->standalone = true;
    gm->ApplyLostLife();
    EXPECT_EQ(gm->GetCurLifesCount(), 5);
    gm->buildData->standalone = false;
    gm->ApplyLostLife();
    EXPECT_EQ(gm->GetCurLifesCount(), 4);
}

TEST_F(GameManagerEconomy, DamagedLifeValuesAreGuarded) {
    LivesEdition();
    // Nothing can be divided by a restore time of zero, so lives read as full and a loss leaves
    // the timer alone. A life limit of zero gives no lives even with the timer in the past, and
    // again nothing moves.
    SetService(Service::RESTORE_ONE_LIFE_TIME, 0);
    p->lastTime = now + hours(3);
    EXPECT_EQ(gm->GetCurLifesCount(), 5);
    gm->ApplyLostLife();
    EXPECT_EQ(p->lastTime, now + hours(3));
    SetService(Service::RESTORE_ONE_LIFE_TIME, 30);
    SetService(Service::LIFES_COUNT, 0);
    p->lastTime = now - minutes(1);
    EXPECT_EQ(gm->GetCurLifesCount(), 0);
    gm->ApplyLostLife();
    EXPECT_EQ(p->lastTime, now - minutes(1));
}

TEST_F(GameManagerEconomy, StarsAndCrystalsComeFromTheStoredSteps) {
    UseStars();
    // Seven entries cover levels 0 to 6. Level 5 took 12 steps, over 10 but within 15, for 2 stars
    // and 25 crystals; level 6 took 9 for 3 stars, which makes 5 in all.
    p->levelSteps.assign(7, 0);
    p->SetLevelSteps(5, 12);
    p->SetLevelSteps(6, 9);
    EXPECT_EQ(gm->GetStarsForCompletedLevel(5), 2);
    EXPECT_EQ(gm->GetCrystalsForCompletedLevel(5), 25);
    EXPECT_EQ(gm->GetCollectedStars(), 5);
    p->crystals = 100;
    // Going from 2 to 3 stars pays the difference, 40 - 25 = 15. The stored steps become the limit
    // of the new star count, 10 here and 30 for one star below.
    gm->AddStarsAndCrystals(5, 2, 3);
    EXPECT_EQ(p->crystals, 115);
    EXPECT_EQ(p->GetLevelSteps(5), 10);
    // Fewer stars never take crystals away.
    gm->AddStarsAndCrystals(5, 3, 1);
    EXPECT_EQ(p->crystals, 115);
    EXPECT_EQ(p->GetLevelSteps(5), 30);
}

TEST_F(GameManagerEconomy, ThreeKeysOpenABlockedCurrentLevel) {
    UseStars();
    p->cur_level = 8;
    EXPECT_TRUE(gm->IsLevelCurrentBlocked(8));
    // The level asks 12 stars and the player has none, so the keys alone decide: two are not
    // enough and the third opens it. GetLevelPassData then returns true although stars is still 0.
    for (const char* id : {"a", "b"})
        p->AddKey(id, id);
    EXPECT_TRUE(gm->IsLevelCurrentBlocked(8));
    p->AddKey("c", "c");
    int stars = 0, toPass = 0, keys = 0;
    EXPECT_TRUE(gm->GetLevelPassData(8, stars, toPass, keys));
    EXPECT_EQ(keys, 3);
    EXPECT_EQ(toPass, 12);
    EXPECT_EQ(stars, 0);
}

TEST_F(GameManagerEconomy, HelpLevelPassUnblocksOrPassesTheCurrentLevel) {
    UseStars();
    p->splitGroup = 1;
    // Not the current level: nothing.
    p->cur_level = 5;
    gm->HelpLevelPass(8, "hardPush");
    EXPECT_TRUE(p->levelPasses.empty());
    // A blocked level is unblocked, unsaved, and stays the current level.
    p->cur_level = 8;
    gm->HelpLevelPass(8, "hardPush");
    EXPECT_EQ(p->levelPasses, std::vector<int>{8});
    EXPECT_EQ(p->cur_level, 8);
    EXPECT_TRUE(HasEvent("Locked_Level_Unlock_08_1", "Type=hardPush"));
    // Unblocking twice reports once.
    gm->UnBlockLevel(8, "gold");
    EXPECT_EQ(p->levelPasses.size(), 1u);
    EXPECT_EQ(events.size(), 1u);
    // Any other level is passed for the player with one star and saved.
    p->cur_level = 5;
    gm->HelpLevelPass(5, "hardPush");
    EXPECT_TRUE(HasEvent("Level_Hard_Unlock_1", "Level=05"));
    // 30 is the last step count that still earns one star, so the level is stored at the lowest
    // passing result and the current level moves on to 6.
    EXPECT_EQ(p->GetLevelSteps(5), 30);
    EXPECT_EQ(p->cur_level, 6);
    EXPECT_EQ(Prefs::GetInt("CurLevel"), 6);
}

TEST_F(GameManagerEconomy, BuyingLivesPaysOrOpensTheShop) {
    SetService(Service::COST_RESTORE_LIFES, 90);
    // Three lives are missing, since 70 / 30 rounds up to 3. With 80 gold against a price of 90
    // nothing is paid and the shop is asked for; with 120 the price leaves 30 and all five lives
    // come back.
    p->lastTime = now + minutes(70);
    p->goldMoney = 80;
    gm->TryBuyLifes(0);
    EXPECT_EQ(p->goldMoney, 80);
    EXPECT_EQ(GameManager::premiumType, "life");
    EXPECT_TRUE(HasEvent("Add_premium_window", "From=life"));
    // No internet in this edition: the shop's place is taken by the network message.
    EXPECT_EQ(States::message.titleKey, "NET_PROBLEMS");
    EXPECT_EQ(States::message.textKey, "NET_INET_NOT_EXIST");
    p->goldMoney = 120;
    const int counter = p->goldCounter;
    gm->TryBuyLifes(0);
    EXPECT_EQ(p->goldMoney, 30);
    EXPECT_EQ(gm->GetCurLifesCount(), 5);
    EXPECT_TRUE(States::no_lifes.life_buyed);
    EXPECT_TRUE(HasEvent("Life_Add_Buy_Action", "Gold=150,Skidka=0,Level=07"));
    EXPECT_EQ(p->goldCounter, counter + 1);
    EXPECT_EQ(Prefs::GetInt("Gold"), 30);
    // SetUp does not reset this shared flag, so the test clears it itself.
    States::no_lifes.life_buyed = false;
}

TEST_F(GameManagerEconomy, WithInternetTheCurrencyShopOpensOverTheMoneyPanel) {
    // The flag is on just for this call and goes off before the first ASSERT, whose early return
    // could otherwise leave it set for later tests.
    Internet::inetExist = true;
    gm->ShowGetMoneyWindow();
    Internet::inetExist = false;
    ASSERT_TRUE(States::root.IsInStack(&States::wait_go));
    GameObject* window = States::wait_go.game_object.get();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->GetComponent<Gui_BuyGold>(), nullptr);
    ASSERT_NE(gm->lifeMoney.get(), nullptr);
    EXPECT_FALSE(gm->lifeMoney->moneyShown);
    EXPECT_FALSE(gm->lifeMoney->lifeShown);
    EXPECT_EQ(States::message.textKey, "");
    gm->lifeMoney->moneyScreenRect = Rect(100, 20, 60, 30);
    // The position is the centre of the money panel's rectangle: 100 + 60 / 2 and 20 + 30 / 2.
    EXPECT_EQ(gm->GetMoneyGuiPos(), Vec2(130, 35));
}

// Gold runs through the whole test: 500 at the start, 300 after the unblock at 200, 200 after the
// resurrection at 100 and 50 after the bundle at 150, too little for a second one. The steps
// cannot be reordered without new numbers.
TEST_F(GameManagerEconomy, PurchasesWithGold) {
    UseStars();
    // A block pass: cost 0 for an open level does nothing.
    p->goldMoney = 500;
    gm->TryBuyLevelBlockPass(5, 0);
    EXPECT_EQ(p->goldMoney, 500);
    EXPECT_TRUE(events.empty());
    // The blocked level at its unblock price.
    SetService(Service::UNBLOCK1, 200);
    SetService(Service::UNBLOCK2, 200);
    SetService(Service::UNBLOCK3, 200);
    SetService(Service::UNBLOCK4, 200);
    SetService(Service::UNBLOCK5, 200);
    SetService(Service::UNBLOCK6, 200);
    SetService(Service::UNBLOCK7_AND_NEXT, 200);
    gm->TryBuyLevelBlockPass(8, 0);
    EXPECT_EQ(p->goldMoney, 300);
    EXPECT_EQ(GameManager::premiumType, "lock");
    EXPECT_TRUE(HasEvent("Locked_Level_Unlock_08", "Type=gold"));
    // Resurrection: short gold opens the shop only when allowed.
    SetService(Service::RESCUE_LIFE, 1000);
    EXPECT_FALSE(gm->TryResurrection(false, 0));
    EXPECT_EQ(States::message.textKey, "");
    EXPECT_FALSE(gm->TryResurrection(true, 0));
    EXPECT_EQ(States::message.textKey, "NET_INET_NOT_EXIST");
    SetService(Service::RESCUE_LIFE, 100);
    EXPECT_TRUE(gm->TryResurrection(true, 0));
    EXPECT_EQ(p->goldMoney, 200);
    // A bundle adds its crystals and bonuses.
    ShopDB::Bundle bundle;
    bundle.crystals = 50;
    bundle.crystalPriceOrBundleDiscount = 150;
    p->crystals = 10;
    EXPECT_TRUE(gm->TryBuyBundle(bundle, "bundles", 0));
    EXPECT_EQ(p->crystals, 60);
    EXPECT_EQ(p->goldMoney, 50);
    EXPECT_FALSE(gm->TryBuyBundle(bundle, "bundles", 0));
    EXPECT_TRUE(HasEvent("Add_premium_window", "From=bundles"));
}

TEST_F(GameManagerEconomy, LaunchersBoughtOwnedOrUnknown) {
    auto rocket = std::make_unique<RocketParams>();
    rocket->rocketName = "Comet";
    rocket->service = Service::ROCKET_ATTACK;
    ShopDB::adwancedRockets = {
        static_cast<RocketParams*>(Resources::RegisterAsset("Test/Comet", std::move(rocket)))};
    SetService(Service::ROCKET_ATTACK, 300);
    // One gold short is refused and records no event; with exactly the price the purchase goes
    // through and leaves 0.
    p->goldMoney = 299;
    EXPECT_FALSE(gm->TryBuyRocket("Comet"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(States::message.textKey, "");
    p->goldMoney = 300;
    EXPECT_TRUE(gm->TryBuyRocket("Comet"));
    EXPECT_EQ(p->goldMoney, 0);
    EXPECT_EQ(p->rockets, "Comet,");
    EXPECT_EQ(p->curRocket, "Comet");
    EXPECT_TRUE(HasEvent("Rocket_Buy", "Type=Comet,Level=07"));
    // Owned: true at once, nothing paid; unknown: false.
    EXPECT_TRUE(gm->TryBuyRocket("Comet"));
    EXPECT_EQ(p->rockets, "Comet,");
    EXPECT_FALSE(gm->TryBuyRocket("Nova"));
    // The table lets go of the launcher before its asset is unloaded. TearDown restores the table
    // but does not unload Test/Comet, so that belongs here.
    ShopDB::adwancedRockets.clear();
    Resources::UnloadAsset("Test/Comet");
}

TEST_F(GameManagerEconomy, ResettingUpgradesRefundsTheirCosts) {
    auto db = std::make_unique<UpgradesDB>();
    db->attackCosts = {10, 20, 30};
    db->ulmaHealthCost = {5};
    gm->upgradesDB = static_cast<UpgradesDB*>(Resources::RegisterAsset("Test/UpgradesDB", std::move(db)));
    // All three attack levels are refunded: 10 + 20 + 30 = 60. The health list below has one
    // entry, so three levels give back 5 each.
    EXPECT_EQ(gm->DowngrateSpell(SpellType::ATTACK, 3), 60);
    // Past the list each level costs the last entry.
    EXPECT_EQ(gm->DowngrateSpell(SpellType::ULMAHEALTH, 3), 15);
    p->currentShopUpgrades.attackLevel = 2;
    p->currentShopUpgrades.ulmaHealthLevel = 3;
    p->crystals = 1;
    SetService(Service::COST_RESET_UPGRADES, 40);
    p->goldMoney = 39;
    GameManager::sendUpgrateResetAnalytic = false;
    EXPECT_FALSE(gm->TryBuyResetUpgrades());
    EXPECT_EQ(p->crystals, 1);
    p->goldMoney = 40;
    EXPECT_TRUE(gm->TryBuyResetUpgrades());
    EXPECT_EQ(p->crystals, 1 + 30 + 15);
    EXPECT_EQ(p->currentShopUpgrades, SpellLevels{});
    // The reset is stored at once.
    const auto* memory = dynamic_cast<const MemoryPrefsBackend*>(Prefs::Backend());
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->Stored().at("UpgUlmaHealth"), PrefValue(int32_t{0}));
    EXPECT_EQ(memory->Stored().at("Crystals"), PrefValue(int32_t{46}));
    // exchange reads the shared flag and clears it in one step, which leaves it off for later
    // tests.
    EXPECT_TRUE(GameManager::sendUpgrateResetAnalytic.exchange(false));
}

TEST_F(GameManagerEconomy, GoldFromProductsDuringAndAfterTheAction) {
    UseGolds();
    p->lastTime = now + minutes(60);
    GameManager::premiumType = "lock";
    EXPECT_FALSE(gm->TryAddGoldByID("gold.x"));
    ShopDB::golds[1].enabled = false;
    EXPECT_FALSE(gm->TryAddGoldByID("gold.b"));
    EXPECT_EQ(p->resCounter, 0);
    ShopDB::golds[1].enabled = true;
    // After the action: the product's own gold.
    p->resCounter = -3;
    EXPECT_TRUE(gm->TryAddGoldByID("gold.b"));
    EXPECT_EQ(p->goldMoney, 550);
    EXPECT_EQ(p->resCounter, 1);
    // The purchase is counted before the gold is added, so it reports no first level.
    EXPECT_TRUE(HasEvent("Add_Premium_Action", "From=lock,Level=07,Level_First=0"));
    EXPECT_FALSE(p->extendedLife);
    // During the action the selected product gives its action gold and full extended lives.
    gm->selectedProductId = "gold.b";
    // The end of the action is written as text in milliseconds. It is taken from the system clock,
    // two hours ahead, and not from the fixture's fixed now.
    const auto end = std::chrono::duration_cast<std::chrono::milliseconds>(
        (std::chrono::system_clock::now() + hours(2)).time_since_epoch());
    ShopDB::SetParamArrayValue(static_cast<int>(ShopDB::PARAMS_INDEXES::DISCOUNT_END_TIME),
                               std::to_string(end.count()));
    ASSERT_TRUE(ShopDB::IsDiscountActionNotEnd());
    // With extended lives this number is the limit, so a count of 2 means full, although the timer
    // was set 60 minutes ahead at the start.
    SetService(Service::EXT_LIFES_COUNT, 2);
    EXPECT_TRUE(gm->TryAddGoldByID("gold.b"));
    EXPECT_EQ(p->goldMoney, 550 + 1000);
    EXPECT_TRUE(p->extendedLife);
    EXPECT_EQ(gm->GetCurLifesCount(), 2);
    EXPECT_TRUE(HasEvent("iap_ok_spec", "Level=07"));
    // Another product during the action: its own gold.
    EXPECT_TRUE(gm->TryAddGoldByID("gold.a"));
    EXPECT_EQ(p->goldMoney, 1650);
}

TEST_F(GameManagerEconomy, RepeatedPurchasesInOneOpeningMarkTheSegment) {
    UseGolds();
    struct Case {
        int counter;
        const char* product;
        bool tokenized;
        bool cowboy;
    };
    // At a counter of 2 the player is marked when the product is gold.b (550 gold) but not when it
    // is gold.a (100); a counter of 3 is enough for gold.a too.
    const Case cases[] = {
        {1, "gold.a", false, false},
        {2, "gold.a", false, false},
        {2, "gold.b", true, true},
        {3, "gold.a", true, true},
    };
    for (const Case& c : cases) {
        p->isTokenized = false;
        p->isCowboy = false;
        // Gold goes back to 0 in each round so that it does not build up over the rows, and
        // forceSaveProfile is cleared below so that a true value must come from this purchase.
        p->goldMoney = 0;
        Gui_BuyGold::waitBuying = true;
        Gui_BuyGold::buyCounter = c.counter;
        gm->forceSaveProfile = false;
        gm->OnPurchaseCompleted(c.product);
        EXPECT_FALSE(Gui_BuyGold::waitBuying);
        EXPECT_EQ(p->isTokenized, c.tokenized) << c.counter << c.product;
        EXPECT_EQ(p->isCowboy, c.cowboy) << c.counter << c.product;
        EXPECT_TRUE(gm->forceSaveProfile.load());
    }
    // An unknown product adds nothing and leaves the flags.
    const int gold = p->goldMoney;
    Gui_BuyGold::waitBuying = true;
    gm->OnPurchaseCompleted("gold.none");
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
    EXPECT_EQ(p->goldMoney, gold);
    EXPECT_TRUE(p->isCowboy);
    Gui_BuyGold::waitBuying = true;
    gm->OnPurchaseFailed("gold.a", "cancelled");
    EXPECT_FALSE(Gui_BuyGold::waitBuying);
}

TEST_F(GameManagerEconomy, TheSegmentFollowsTheHoldings) {
    p->cur_level = 40;
    p->goldMoney = 1001;
    p->netScore = 0;
    p->bonuses.assign(11, 0);
    GameManager::SaveProfile();
    EXPECT_TRUE(p->isCowboy);
    EXPECT_FALSE(p->isTokenized);
    p->resCounter = 1;
    p->goldMoney = 900;
    GameManager::SaveProfile();
    EXPECT_FALSE(p->isCowboy);
    EXPECT_EQ(Prefs::GetInt("PlaneFix"), 0);
    // A bonus count of 401 marks the player for good.
    p->bonuses[2] = 401;
    GameManager::SaveProfile();
    EXPECT_TRUE(p->isTokenized);
    EXPECT_TRUE(p->isCowboy);
    p->bonuses[2] = 0;
    // The count is back at 0, yet the mark stays, unlike the isCowboy that came off earlier.
    GameManager::SaveProfile();
    EXPECT_TRUE(p->isCowboy);
    gm->profile_manager->ResetProfile();
    ASSERT_NE(Profile::current, nullptr);
    // ResetProfile carries both marks into the new current profile, so they are read there and not
    // through p.
    EXPECT_TRUE(Profile::current->isTokenized);
    EXPECT_TRUE(Profile::current->isCowboy);
}

TEST_F(GameManagerEconomy, GoldAndCrystalSumsSaturate) {
    // A plain int sum would overflow here, which is undefined behaviour; the total must stop at
    // INT_MAX. The bundle repeats this for crystals, 1 below the limit, and for a bonus count
    // already at it.
    p->goldMoney = INT_MAX - 5;
    gm->AddGold(100);
    EXPECT_EQ(p->goldMoney, INT_MAX);
    ShopDB::Bundle bundle;
    bundle.crystals = 100;
    bundle.bonuses = {{BONUS::ATTACK, 10}};
    p->crystals = INT_MAX - 1;
    p->SetBonuses(static_cast<int>(BONUS::ATTACK), INT_MAX);
    EXPECT_TRUE(gm->TryBuyBundle(bundle, "bundles", 0));
    EXPECT_EQ(p->crystals, INT_MAX);
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::ATTACK)), INT_MAX);
}

TEST_F(GameManagerEconomy, BonusesAreUsedOrOfferedAndGiftedAtTheirLevel) {
    p->bonuses.assign(11, 0);
    // With none in stock the call answers NONE and hands the bonus type to the buying screen; with
    // 2 it uses one up and raises goldCounter.
    EXPECT_EQ(gm->TryActivateBonus(BONUS::SHIELD), BONUS::NONE);
    EXPECT_EQ(States::buy_bonus.bonusType, BONUS::SHIELD);
    p->SetBonuses(static_cast<int>(BONUS::SHIELD), 2);
    const int counter = p->goldCounter;
    EXPECT_EQ(gm->TryActivateBonus(BONUS::SHIELD), BONUS::SHIELD);
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::SHIELD)), 1);
    EXPECT_EQ(p->goldCounter, counter + 1);
    EXPECT_TRUE(HasEvent("Bonus_use", "Type=SHIELD,Level=07"));
    // Gifts: entries of the level get their count from the sixth table, bound to 100.
    ShopDB::bonusFrom = {{BONUS::ATTACK, 4}, {BONUS::LIFE, 9}, {BONUS::REFLECT, 4}};
    ShopDB::defTables = DefaultTables{};
    // The counts belong to bonusFrom by position. Level 4 matches the first and third entries:
    // ATTACK gets 3, while 101 is over the limit and gives REFLECT nothing, not 100. LIFE waits
    // for level 9.
    ShopDB::defTables.table6 = {3, 7, 101};
    gm->OnNewLevelPlayedFirstTime(4);
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::ATTACK)), 3);
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::LIFE)), 0);
    EXPECT_EQ(p->GetBonuses(static_cast<int>(BONUS::REFLECT)), 0);
    EXPECT_EQ(p->goldCounter, counter + 2);
    gm->OnNewLevelPlayedFirstTime(5);
    EXPECT_EQ(p->goldCounter, counter + 2);
}

TEST_F(GameManagerEconomy, DuelLifeGrowsWithTheHealthUpgrade) {
    // Start 25, 5 a level below level 20, 20 a level from there.
    struct Case {
        int h, full, up, down;
    };
    // Full life at upgrade 19 is 25 + 19 * 5 = 120; levels 20 and 21 add 20 each, giving 140 and
    // 160.
    const Case cases[] = {{0, 25, 5, 5}, {19, 120, 5, 5}, {20, 140, 20, 5}, {21, 160, 20, 20}};
    for (const Case& c : cases) {
        p->currentShopUpgrades.ulmaHealthLevel = c.h;
        EXPECT_EQ(gm->GetFullPlayerLife(), c.full) << c.h;
        EXPECT_EQ(gm->GetCurUpgradeLifeStep(), c.up) << c.h;
        EXPECT_EQ(gm->GetCurDowngradeLifeStep(), c.down) << c.h;
    }
}

} // namespace
} // namespace bd
