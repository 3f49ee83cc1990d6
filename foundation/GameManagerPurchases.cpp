// The gold rules of the game manager: purchases paid with gold, gold added by the store, the
// holdings segment.
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/serial/EnumTable.h"
#include "foundation/GameManager.h"
#include "foundation/GameManagerEconomy.h"
#include "level/RocketParams.h"
#include "level/StarsDB.h"
#include "net/Internet.h"
#include "profile/AnalyticManager.h"
#include "profile/LifeMoney.h"
#include "profile/Profile.h"
#include "profile/PushManager.h"
#include "profile/shop/Gui_BuyGold.h"
#include "profile/shop/ShopDB.h"
#include "profile/shop/ShopDBAsset.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/states/States.h"

#include <algorithm>
#include <climits>
#include <string>

namespace bd {

// The sum is formed in 64 bits, so two large 32-bit amounts cannot wrap: 2147483647 + 1 becomes
// 2147483648 and is then clamped back to 2147483647. The clamp comes after the addition, so `b`
// itself must stay far enough from the 64-bit limits.
int32_t SaturatingAdd(int32_t a, int64_t b) {
    const int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::string BonusName(BONUS bonus) {
    // The argument BONUS{} only picks the overload by its type; the name looked up is that of
    // `bonus`.
    return std::string(EnumTableOf(BONUS{}).Name(bonus));
}

void ShowBonusShop(BONUS bonus) {
    States::buy_bonus.Show(bonus);
}

void CloseWaitWindow() {
    // The object is asked for only while the state is on the root stack, and a null object means
    // there is nothing to destroy.
    if (!States::root.IsInStack(&States::wait_go)) return;
    if (GameObject* go = States::wait_go.game_object.get()) World::Destroy(go);
}

namespace {

Profile* Current() {
    return Profile::current.get();
}

// Level text for the analytics reports; without a current profile it is the text of level 0.
std::string LevelText() {
    const Profile* p = Current();
    return AnalyticManager::LevelText(p ? p->cur_level : 0);
}

bool NetOrMultiplayer() {
    return GameManager::netGame || GameManager::IsMutliPlayerGame();
}

// Starts with a comma because it is appended to a finished pair such as "action=life". It
// dereferences the current profile unchecked, so it may be called only after the caller has found
// one, as the purchase methods and AddGold do.
std::string NetTail() {
    const Profile& p = *Current();
    return ",net_rating=" + std::to_string(p.rating) + ",net_social=" + SocialTypeName(p.socialType);
}

// Gold short of `cost`: reports the source and opens the currency shop.
void ShortOfGold(GameManager& gm, const std::string& source) {
    AnalyticManager::Analytics("Add_premium_window", "From=" + source);
    gm.ShowGetMoneyWindow();
}

} // namespace

// Closes the wait window first, so that the gold window can be pushed on the same wait state.
// Without internet no shop opens: a connection test is started and a message is shown instead.
void GameManager::ShowGetMoneyWindow() {
    CloseWaitWindow();
    if (Internet::inetExist) {
        // Registration has to come before Instantiate, which finds the window by kTemplate.
        Gui_BuyGold::RegisterTemplate();
        // A window that could not be made skips only the push; the panel calls below still run.
        if (GameObject* window = Resources::Instantiate(Gui_BuyGold::kTemplate)) States::PushWaitGO(window);
        SetMoneyLife(true, false);
        if (LifeMoney* panels = lifeMoney.get()) panels->SetActive(false, false);
    } else {
        Internet::TestConnection();
        States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    }
}

// Only raises a flag; nothing is saved during this call.
void GameManager::SaveUserInfo() {
    saveUserInfo = true;
}

// Common last step of the gold changes. The caller must have finished changing the profile,
// because the save happens here; goldCounter goes up before it so that the saved profile has the
// new count.
void GameManager::AfterChangeMoney() {
    if (Profile* p = Current()) ++p->goldCounter;
    SaveProfile();
    // There is no social login in this edition, so the account is never uploaded from here.
    OnUpdateLifeMoney();
}

// A negative cost ends the attempt with nothing changed, while a cost of 0 goes through. With 50
// gold and a cost of 30 the profile keeps 20; with 20 gold nothing is taken and the currency shop
// opens.
void GameManager::TryBuyLifes(int dropProcent) {
    Profile* p = Current();
    if (!p) return;
    // Set before the gold check: if the player is sent to the currency shop, AddGold later reports
    // this text as the source of the purchase.
    premiumType = "life";
    const int cost = ShopDB::GetCostFullLifes(dropProcent);
    if (cost < 0) return;
    if (p->goldMoney < cost) return ShortOfGold(*this, premiumType);
    // Taken before the deduction, so the report carries the balance the player had when buying.
    const std::string gold = AnalyticManager::RoundedGold(p->goldMoney);
    p->goldMoney -= cost;
    AnalyticManager::Analytics("Life_Add_Buy_Action" + Profile::GetSplitGroup(),
                               "Gold=" + gold + ",Skidka=" + std::to_string(dropProcent) +
                                   ",Level=" + LevelText());
    if (NetOrMultiplayer()) AnalyticManager::Analytics("multi_buy", "action=life" + NetTail());
    CloseWaitWindow();
    States::no_lifes.life_buyed = true;
    RestoreLife(ShopDB::MAX_LIFES());
}

// Follows TryBuyLifes up to the first RestoreLife, then raises the extension flag of the mode
// being played and restores again.
void GameManager::TryBuyExtLifes(int dropProcent) {
    Profile* p = Current();
    if (!p) return;
    premiumType = "life";
    const int cost = ShopDB::GetCostExtendLifes(dropProcent);
    if (cost < 0) return;
    if (p->goldMoney < cost) return ShortOfGold(*this, premiumType);
    const std::string gold = AnalyticManager::RoundedGold(p->goldMoney);
    p->goldMoney -= cost;
    AnalyticManager::Analytics("Life_Buy_Extend10" + Profile::GetSplitGroup(),
                               "Gold=" + gold + ",Level=" + LevelText());
    // Read once, before the window is closed and lives are restored, so the report and the flag
    // raised below agree on the mode.
    const bool net = NetOrMultiplayer();
    if (net) AnalyticManager::Analytics("multi_buy", "action=life_extend" + NetTail());
    CloseWaitWindow();
    States::no_lifes.life_buyed = true;
    RestoreLife(ShopDB::MAX_LIFES());
    // The flag is set before the second RestoreLife, so that a maximum which depends on it is
    // already the extended one when it is read.
    if (net) {
        p->extendedNetLife = true;
        RestoreLife(ShopDB::NET_MAX_LIFES());
    } else {
        p->extendedLife = true;
        RestoreLife(ShopDB::MAX_LIFES());
    }
}

// Returns true only when the gold was taken, so the caller may revive the player on true alone. A
// shortage is reported in either case, but the shop opens only if allowAutoShowMoneyWindow permits
// it, which is why ShortOfGold is not used here.
bool GameManager::TryResurrection(bool allowAutoShowMoneyWindow, int dropProcent) {
    Profile* p = Current();
    if (!p) return false;
    premiumType = "resurrect";
    const int cost = ShopDB::GetCostRescueLife(dropProcent);
    if (cost < 0) return false;
    if (p->goldMoney < cost) {
        AnalyticManager::Analytics("Add_premium_window", "From=" + premiumType);
        if (allowAutoShowMoneyWindow) ShowGetMoneyWindow();
        return false;
    }
    const std::string gold = AnalyticManager::RoundedGold(p->goldMoney);
    p->goldMoney -= cost;
    // Only the report depends on the level being on the stack; the gold has been taken already.
    if (States::root.IsInStack(&States::play_level))
        AnalyticManager::Analytics("Buy_Respawn" + Profile::GetSplitGroup(),
                                   "Level=" + LevelText() + ",Skidka=" + std::to_string(dropProcent) +
                                       ",Gold=" + gold);
    AfterChangeMoney();
    return true;
}

void GameManager::TryBuyLevelBlockPass(int level, int dropProcent) {
    Profile* p = Current();
    if (!p) return;
    premiumType = "lock";
    const int cost = ShopDB::GetBlockLevelCost(level, dropProcent);
    // Unlike the life purchases, a cost of 0 is refused as well, so a level without a price is not
    // opened for nothing.
    if (cost <= 0) return;
    if (p->goldMoney < cost) return ShortOfGold(*this, premiumType);
    p->goldMoney -= cost;
    // Unlocking comes before AfterChangeMoney, so the save there follows both the payment and the
    // opened level. The second argument tells a discounted purchase (dropProcent above 0) from one
    // at full price.
    UnBlockLevel(level, dropProcent > 0 ? "gold_skidka" : "gold");
    CloseWaitWindow();
    AfterChangeMoney();
}

// `from` serves both as the reported source of a shortage and as premiumType for a later AddGold.
// Nothing of the bundle is handed out unless the whole price can be paid.
bool GameManager::TryBuyBundle(const ShopDB::Bundle& bundle, const std::string& from, int dropProcent) {
    Profile* p = Current();
    if (!p) return false;
    premiumType = from;
    const int cost = ShopDB::GetBundlePrice(bundle, dropProcent);
    if (cost < 0) return false;
    if (p->goldMoney < cost) {
        ShortOfGold(*this, from);
        return false;
    }
    p->goldMoney -= cost;
    // Saturates, so a nearly full balance stays at the limit: 2147483600 + 100 gives 2147483647,
    // not a negative number.
    p->crystals = SaturatingAdd(p->crystals, bundle.crystals);
    for (const ShopDB::Bundle::Bonus& b : bundle.bonuses) {
        const int kind = static_cast<int>(b.bonus);
        // The count is read back for each entry, so two entries of the same kind add up.
        p->SetBonuses(kind, SaturatingAdd(p->GetBonuses(kind), b.count));
    }
    // Called once after all the goods are in, so one save covers the payment and the contents
    // together.
    AfterChangeMoney();
    return true;
}

// A rocket already owned gives true without a charge and without changing curRocket. An unknown
// name or too little gold gives false, and no shop window is opened from here.
bool GameManager::TryBuyRocket(const std::string& rocketName) {
    Profile* p = Current();
    if (!p) return false;
    if (p->IsRocketBuyed(rocketName)) return true;
    const RocketParams* rocket = ShopDB::GetRocketParams(rocketName);
    if (!rocket) return false;
    const int cost = ShopDB::GetServiceValue(rocket->service);
    if (p->goldMoney < cost) return false;
    p->goldMoney -= cost;
    AnalyticManager::Analytics("Rocket_Buy" + Profile::GetSplitGroup(),
                               "Type=" + rocketName + ",Level=" + LevelText());
    AddRocket(rocketName, true);
    AfterChangeMoney();
    return true;
}

// `rockets` is a list in which each name ends with a comma: "A," becomes "A,B," when B is added.
// The ownership check keeps a name from being added twice, yet an owned rocket can still be made
// current.
void GameManager::AddRocket(const std::string& rocketName, bool setCurrent) {
    Profile* p = Current();
    if (!p) return;
    if (setCurrent) p->curRocket = rocketName;
    if (!p->IsRocketBuyed(rocketName)) p->rockets += rocketName + ",";
}

bool GameManager::TryBuyResetUpgrades() {
    Profile* p = Current();
    if (!p) return false;
    const int cost = ShopDB::GetServiceValue(ShopDB::SERVICE_INDEXES::COST_RESET_UPGRADES);
    if (p->goldMoney < cost) {
        ShowGetMoneyWindow();
        return false;
    }
    p->goldMoney -= cost;
    AfterChangeMoney();
    // AfterChangeMoney has already saved the payment. The refund changes the profile after that,
    // so the second save is needed to keep it.
    DoResetUpgrades();
    SaveProfile();
    return true;
}

// Gives back in crystals what the six upgrade levels cost, then sets them to their defaults. It
// charges and saves nothing itself; TryBuyResetUpgrades does both.
void GameManager::DoResetUpgrades() {
    Profile* p = Current();
    if (!p) return;
    // A reference to the live levels, not a copy: all refunds must be summed before the levels are
    // overwritten, or they would be counted from the reset values.
    const SpellLevels& u = p->currentShopUpgrades;
    // Each refund can reach 2147483647, so the sum of six needs 64 bits; SaturatingAdd then fits
    // it into the crystals.
    int64_t refund = 0;
    refund += DowngrateSpell(SpellType::ATTACK, u.attackLevel);
    refund += DowngrateSpell(SpellType::LIFE, u.lifeLevel);
    refund += DowngrateSpell(SpellType::SHIELD, u.shieldLevel);
    refund += DowngrateSpell(SpellType::REFLECTION, u.reflectLevel);
    refund += DowngrateSpell(SpellType::POWERUP, u.powerupLevel);
    refund += DowngrateSpell(SpellType::ULMAHEALTH, u.ulmaHealthLevel);
    p->currentShopUpgrades = SpellLevels{};
    p->crystals = SaturatingAdd(p->crystals, refund);
    sendUpgrateResetAnalytic = true;
}

// Adds up the price of each step already taken: level 3 sums the costs at levels 0, 1 and 2. Level
// 0 or no upgrades database gives 0. Despite its name it changes no level.
int GameManager::DowngrateSpell(SpellType spell, int curUpgradeLevel) const {
    if (!upgradesDB) return 0;
    int64_t sum = 0;
    for (int level = 0; level < curUpgradeLevel; ++level)
        sum += upgradesDB->GetLevelUpCost(spell, level);
    // A negative total is raised to 0, so a refund never takes crystals away.
    return static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

void GameManager::AddGold(int ammount) {
    Profile* p = Current();
    if (!p) return;
    // Gold with no recorded source, or with the source "friend", is added without a report.
    if (!premiumType.empty() && premiumType != "friend") {
        AnalyticManager::Analytics("Add_Premium_Action" + Profile::GetSplitGroup(),
                                   "From=" + premiumType + ",Level=" + LevelText() + ",Level_First=" +
                                       (p->resCounter == 0 ? LevelText() : std::string("0")));
        if (NetOrMultiplayer())
            AnalyticManager::Analytics("multi_add_premium", "from=" + netPremiumType + NetTail());
    }
    p->goldMoney = SaturatingAdd(p->goldMoney, ammount);
    AfterChangeMoney();
}

// Returns false with nothing changed when there is no profile or the product is unknown or
// disabled. Otherwise the purchase is counted first, then the gold is added.
bool GameManager::TryAddGoldByID(const std::string& productID) {
    Profile* p = Current();
    const ShopDB::Gold* product = ShopDB::GetGold(productID);
    if (!p || !product || !product->enabled) return false;
    // A negative count is treated as no purchases: -3 becomes 0, firstBuy is true and the count
    // ends at 1.
    if (p->resCounter < 0) p->resCounter = 0;
    const bool firstBuy = p->resCounter == 0;
    p->resCounter += 1;
    // The special amount applies only while the discount runs and only to the product selected for
    // it; other products keep the amount from the table.
    const bool action = ShopDB::IsDiscountActionNotEnd() && productID == selectedProductId;
    const int amount = action ? newGoldForProduct : ShopDB::defTables.GetCount(product->index);
    // The gold is added (and saved) first, so that the first save of a store purchase holds its gold.
    AddGold(amount);
    if (action) {
        p->extendedLife = true;
        RestoreLife(ShopDB::MAX_LIFES());
        AnalyticManager::Analytics("iap_ok_spec", "Level=" + LevelText());
    }
    AnalyticManager::IapOk(amount, firstBuy, productID);
    return true;
}

void GameManager::OnPurchaseCompleted(const std::string& productId) {
    // Cleared before the product is looked at, so the wait ends even when the product is refused
    // below.
    Gui_BuyGold::waitBuying = false;
    const ShopDB::Gold* product = ShopDB::GetGold(productId);
    const int index = product ? product->index : -1;
    if (!TryAddGoldByID(productId)) return;
    // Not null here, since TryAddGoldByID returns true only with a current profile.
    Profile* p = Current();
    if (Gui_BuyGold::buyCounter > 1) {
        // With buyCounter at 2, isTokenized becomes true for an index other than 0 and false for
        // index 0; from 3 on it is true for any product. At 1 or less neither flag is touched.
        p->isTokenized = Gui_BuyGold::buyCounter > 2 || index != 0;
        if (p->isTokenized) p->isCowboy = true;
    }
    // No game server is reached in this edition, so the gold is not sent to one.
    forceSaveProfile = true;
}

// Ends the wait only; the profile is left as it is.
void GameManager::OnPurchaseFailed(const std::string& /*productId*/, const std::string& /*err*/) {
    Gui_BuyGold::waitBuying = false;
}

// Sets isCowboy and isTokenized from thresholds on the profile. F leads to isCowboy alone, T to
// both. T is never set without F, and later rules only add to F, so the order of the rules cannot
// cancel an earlier hit.
void GameManager::UpdateCowboys() {
    Profile* prof = Current();
    if (!prof) return;
    Profile& p = *prof;
    // isTokenized is lasting here: once set, it forces isCowboy and no threshold is examined
    // again.
    if (p.isTokenized) {
        p.isCowboy = true;
        return;
    }
    const float R = p.resCounter;
    const int S = p.netScore, G = p.goldMoney, L = p.cur_level, C = p.crystals;
    const int A = p.currentShopUpgrades.attackLevel, H = p.currentShopUpgrades.ulmaHealthLevel,
              SH = p.currentShopUpgrades.shieldLevel;
    bool T = false;
    // The gold limit grows with the level. With R = 0 and S = 0, 350 gold sets F at level 10 but
    // not at level 20, where more than 600 is needed; from level 32 on it takes more than 1000.
    bool F = R == 0 && S <= 99 && ((G > 300 && L < 17) || (G > 600 && L < 32) || G > 1000);
    if (R > 0 && G > 8900) F = F || S < 500;
    if (G > 8200 && L <= 15 && S <= 499) T = F = true;
    if (G > 600 && L <= 15) F = F || S < 100;
    if (G > 16000 && S <= 499) T = F = true;
    // The same stepping for crystals: 25000 sets F at level 10, but at level 20 more than 40000 is
    // needed.
    if ((C > 20000 && L < 17) || (C > 40000 && L < 32) || (C > 80000 && L <= 46)) F = true;
    if (C > 620000) F = F || L < 112;
    if (C > 10000000) T = F = true;
    if (R == 0 && ((A > 6 && L < 17) || (A > 8 && L < 47) || (A > 11 && H > 21 && SH > 11 && L < 92)))
        F = true;
    if (H > 30 && L <= 180) T = F = true;
    if (R > 0 && A > 9 && H > 20 && SH > 9) F = F || L < 47;
    if (!p.bonuses.empty()) {
        int64_t sum = 0;
        for (int32_t n : p.bonuses) {
            // A count of 60 sets both flags when R is 0 but passes when R is 1, where the limit is
            // 400. A negative count sets both in either case.
            if (n < 0 || n > 400 || (n > 50 && R == 0)) T = F = true;
            // Only positive counts are summed, so negative ones cannot hide a large total.
            if (n > 0) sum += n;
        }
        if (sum > 1000) F = true;
    }
    if (T) p.isTokenized = true;
    // The only place here that clears isCowboy: no rule may have hit, the gold must be at most 999
    // and R above 0. In between, the flag keeps its old value.
    if (!F && p.isCowboy && G <= 999 && R > 0) p.isCowboy = false;
    if (F || T) p.isCowboy = true;
}

void GameManager::OnRegisteredId(const std::string& regId) {
    const Profile* p = Current();
    // An id equal to the stored token is not sent again, and without a profile nothing is sent.
    if (p && regId != p->token) PushManager::instance().SendPushToken(regId);
}

void GameManager::OnRemoteData(const std::string& typeAndValue) {
    PushManager::instance().OnRemoteData(typeAndValue);
}

} // namespace bd
