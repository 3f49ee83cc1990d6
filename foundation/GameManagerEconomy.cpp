// The lives, stars, level blocks, coins and duel-life rules of the game manager.
#include "foundation/GameManager.h"

#include "engine/log/Log.h"
#include "foundation/Edition.h"
#include "foundation/GameManagerEconomy.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "level/StarsDB.h"
#include "net/NetworkDuel.h"
#include "profile/AnalyticManager.h"
#include "profile/LifeMoney.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace bd {

namespace {

// Integer division where a divisor of 0 gives 0 pieces.
int Pieces(int value, int divisor) {
    return divisor != 0 ? value / divisor : 0;
}

// Changes one diamond into sapphires and the plain coins left over.
void BreakDiamond(int& coins, int& sapphires, int& diamonds, int S, int D) {
    --diamonds;
    // A cost S of 0 yields no sapphires, so the whole diamond goes into coins. With S = 5 and D =
    // 12 one diamond becomes 2 sapphires and 2 coins, and the total value stays the same.
    sapphires += Pieces(D, S);
    coins += D - S * Pieces(D, S);
}

using Minutes = std::chrono::duration<float, std::ratio<60>>;

FileTicks MinutesSpan(int minutes) {
    return std::chrono::duration_cast<FileTicks>(std::chrono::minutes(minutes));
}

// Lives held by a timer that is full at `timer`: missing lives are the minutes left over the restore
// time, rounded up. A timer beyond empty lives is pulled in to exactly empty (`pulled` is set).
int LivesOf(Timestamp& timer, Timestamp now, int cap, int restoreMinutes, bool& pulled) {
    pulled = false;
    const int full = std::max(cap, 0);
    // The restore time must be ruled out here because it is the divisor below. A timer equal to
    // `now` passes on and still gives full lives, as nothing is missing.
    if (timer < now || restoreMinutes <= 0) return full;
    const float left = Minutes(timer - now).count();
    // With a cap of 5 and a restore time of 30, a timer 70 minutes ahead gives 70 / 30 = 2.33,
    // rounded up to 3 missing, so 2 lives are held.
    const double missing = std::ceil(static_cast<double>(left / static_cast<float>(restoreMinutes)));
    // The comparison is made in double, before the cast to int below, so a timer very far ahead
    // cannot overflow the cast.
    if (missing > full) {
        // The caller's timer is changed through the reference. Without this, a timer far in the
        // future, for instance after the clock was set back, would keep the lives at 0 for longer
        // than a full refill takes.
        timer = now + MinutesSpan(full * restoreMinutes);
        pulled = true;
        return 0;
    }
    return full - static_cast<int>(missing);
}

FileTicks TimeToNext(Timestamp timer, Timestamp now, int restoreMinutes) {
    if (timer < now) return FileTicks::zero();
    const FileTicks left = timer - now;
    if (restoreMinutes <= 0) return left;
    // The remainder drops the whole restore periods that belong to later lives: 70 minutes left at
    // 30 per life means 10 minutes to the next one.
    return left % MinutesSpan(restoreMinutes);
}

} // namespace

Timestamp GameManager::Now() {
    return clock ? clock() : FileTime::Now();
}

int GameManager::GetCurLifesCount() {
    Profile* p = Profile::current.get();
    if (!p) return 0;
    bool pulled = false;
    const int count = LivesOf(p->lastTime, Now(), ShopDB::MAX_LIFES(), ShopDB::LIFE_RESTORE_TIME(), pulled);
    // LivesOf works on the profile's own timer, so this query can change the profile. The
    // shortened timer is saved at once, or the old one would return with the next load.
    if (pulled) SaveProfile();
    return count;
}

FileTicks GameManager::GetTimeToNextLife() const {
    const Profile* p = Profile::current.get();
    return p ? TimeToNext(p->lastTime, Now(), ShopDB::LIFE_RESTORE_TIME()) : FileTicks::zero();
}

void GameManager::ApplyLostLife() {
    Profile* p = Profile::current.get();
    if (!p || Edition::DesktopOrPremium() || GetCurLifesCount() == 0) return;
    const int restore = ShopDB::LIFE_RESTORE_TIME();
    // With no restore time the lives count as full whatever the timer says, so there is nothing to
    // take.
    if (restore <= 0) return;
    const Timestamp now = Now();
    // A timer in the past means full lives, so the loss has to be counted from now. Added to a
    // timer two hours old, a restore time of 30 minutes would still end in the past and no life
    // would be lost.
    if (p->lastTime < now) p->lastTime = now;
    p->lastTime += MinutesSpan(restore);
    SaveProfile();
    OnUpdateLifeMoney();
}

void GameManager::ApplyReturnLife() {
    Profile* p = Profile::current.get();
    if (!p) return;
    const Timestamp now = Now();
    // Returning a life at full lives leaves the timer one restore time in the past, which still
    // reads as full. Extra lives do not pile up, since both this method and ApplyLostLife first
    // bring a past timer up to now.
    if (p->lastTime < now) p->lastTime = now;
    // Moving the timer back by one restore time removes one missing life: 70 minutes ahead becomes
    // 40, so at 30 per life 2 are missing instead of 3. The lower bound of 0 keeps a negative
    // setting from moving the timer forward.
    p->lastTime -= MinutesSpan(std::max(ShopDB::LIFE_RESTORE_TIME(), 0));
    SaveProfile();
    OnUpdateLifeMoney();
}

// The network lives follow the network duel's rules.
int GameManager::GetCurNetLifesCount() {
    return NetworkDuel::instance()->GetCurLifesCount();
}

void GameManager::ApplyReturnNetLife() {
    NetworkDuel::instance()->ApplyReturnLife();
}

void GameManager::RestoreLife(int lifeCount) {
    // A count of 0 or less returns nothing, yet AfterChangeMoney below still runs. Each local life
    // returned saves the profile and raises the update event on its own.
    for (int i = 0; i < lifeCount; ++i) {
        if (netGame)
            ApplyReturnNetLife();
        else
            ApplyReturnLife();
    }
    AfterChangeMoney();
}

void GameManager::OnUpdateLifeMoney() {
    LogicEvents::OnMoneyLifeUpdate.Raise();
}

void GameManager::SetMoneyLife(bool showMoney, bool showLife) {
    LifeMoney* panels = lifeMoney.get();
    if (!panels) return;
    const bool hidden = Edition::DesktopOrPremium();
    panels->SetLifeMoney(showMoney && !hidden, showLife && !hidden, 40);
}

Vec2 GameManager::GetMoneyGuiPos() const {
    const LifeMoney* panels = lifeMoney.get();
    return panels ? panels->moneyScreenRect.center() : Vec2{};
}

void GameManager::SetMoneyLife(bool showMoney, bool showLife, float /*leftOffset*/) {
    SetMoneyLife(showMoney, showLife);
}

int GameManager::GetCointAmmount(COINT_TYPE type) {
    // The cases go by the enumerator's number, so the order of COINT_TYPE must stay plain coin,
    // sapphire, diamond.
    switch (static_cast<int>(type)) {
    case 0:
        return ShopDB::coinCost;
    case 1:
        return ShopDB::coinSapphireCost;
    case 2:
        return ShopDB::coinDiamondCost;
    default:
        return 1;
    }
}

void GameManager::ChangeCoins(int& coins, int& sapphires, int& diamonds) {
    const int S = ShopDB::coinSapphireCost;
    const int D = ShopDB::coinDiamondCost;
    diamonds = Pieces(coins, D);
    // The largest piece is taken out first and the remainder passed on to the sapphires. The check
    // avoids a modulo by 0 when a cost is not set; that kind then simply gets no pieces.
    if (D != 0) coins %= D;
    sapphires = Pieces(coins, S);
    if (S != 0) coins %= S;
    // Keep a few plain coins to throw, breaking bigger pieces where needed.
    if (coins == 0) {
        // With S = 5 and D = 20, 10 coins give 2 sapphires and no coins, which becomes 1 sapphire
        // and 5 coins.
        if (sapphires > 0) {
            --sapphires;
            coins += S;
        } else if (diamonds >= 2) {
            // With the same costs, 40 coins give 2 diamonds only. Breaking one leaves 1 diamond
            // and 4 sapphires, and the step below turns that into 1 diamond, 3 sapphires and 5
            // coins. A single diamond is never broken, so exactly 20 coins stay 1 diamond.
            BreakDiamond(coins, sapphires, diamonds, S, D);
            if (sapphires >= 2) {
                --sapphires;
                coins += S;
            }
        }
    }
    // This also covers the case where the step above used up the last sapphire: 45 coins are first
    // 2 diamonds and 1 sapphire, then 2 diamonds and 5 coins, and end as 1 diamond, 4 sapphires
    // and 5 coins.
    if (sapphires == 0 && diamonds >= 2) BreakDiamond(coins, sapphires, diamonds, S, D);
}

int GameManager::CalcStarsForLevel(int level, int steps) const {
    const StarsDB::LevelStars* stars = starsDB ? starsDB->GetStars(level) : nullptr;
    if (!stars || steps == 0 || stars->stepsTo3Stars == 0) return 0;
    return stars->GetStarsForSteps(steps);
}

int GameManager::GetStarsForCompletedLevel(int level) const {
    const Profile* p = Profile::current.get();
    // Stars are not stored but worked out from the recorded steps, so a change in the stars table
    // changes them too. No profile counts as 0 steps and therefore 0 stars.
    return CalcStarsForLevel(level, p ? p->GetLevelSteps(level) : 0);
}

int GameManager::GetCrystalsForCompletedLevel(int level) const {
    const StarsDB::LevelStars* stars = starsDB ? starsDB->GetStars(level) : nullptr;
    return stars ? stars->CalcCrystalsForStars(GetStarsForCompletedLevel(level)) : 0;
}

void GameManager::AddStarsAndCrystals(int level, int oldStars, int newStars) {
    Profile* p = Profile::current.get();
    const StarsDB::LevelStars* stars = starsDB ? starsDB->GetStars(level) : nullptr;
    if (!p || !stars) return;
    // Only the difference is credited, so replaying a level does not pay twice: going from a
    // result worth 10 crystals to one worth 30 adds 20. The subtraction is done in 64 bits so that
    // it cannot overflow.
    const int64_t gain =
        int64_t{stars->CalcCrystalsForStars(newStars)} - int64_t{stars->CalcCrystalsForStars(oldStars)};
    if (gain >= 0) p->crystals = SaturatingAdd(p->crystals, gain);
    // The steps follow `newStars` even when the gain was negative and no crystals were credited.
    // Saving is left to the caller.
    p->SetLevelSteps(level, stars->GetStepsForStars(newStars));
}

bool GameManager::CheckValidLevelStarsAndRewards(int level) const {
    const StarsDB::LevelStars* stars = starsDB ? starsDB->GetStars(level) : nullptr;
    if (!stars) {
        Log::Error("Not entry in StarDB for level: " + std::to_string(level));
        return false;
    }
    if (!stars->IsValid()) {
        Log::Error("Invalid entry in StarDB for level: " + std::to_string(level));
        return false;
    }
    return true;
}

bool GameManager::GetLevelPassData(int level, int& currentStars, int& toPassStars, int& currentKeys) const {
    // The three outputs are filled before any decision, so they hold values whichever way the
    // answer goes.
    currentStars = GetCollectedStars();
    toPassStars = starsDB ? starsDB->GetStarsToPass(level) : 0;
    const Profile* profile = Profile::current.get();
    currentKeys = profile ? profile->GetLevelKeyes(profile->cur_level) : 0;
    // Any one condition is enough: no stars asked, 3 keys, or enough stars. With 48 of 50 stars
    // and 2 keys, only an entry in levelPasses opens the level. The keys are those of the
    // profile's current level, not of `level`.
    if (toPassStars == 0 || currentKeys >= 3 || currentStars >= toPassStars) return true;
    return profile && std::find(profile->levelPasses.begin(), profile->levelPasses.end(), level) !=
                          profile->levelPasses.end();
}

bool GameManager::IsLevelWithBlock(int level) const {
    // True for a level that asks for stars at all, even if the player has enough or holds a pass;
    // IsLevelCurrentBlocked tells whether it is still closed.
    return starsDB && starsDB->GetStarsToPass(level) > 0;
}

int GameManager::GetCollectedStars() const {
    const Profile* p = Profile::current.get();
    if (!p) return 0;
    int sum = 0;
    // Levels are numbered from 1, so slot 0 is left out. The sum is rebuilt on each call.
    for (int level = 1; level < static_cast<int>(p->levelSteps.size()); ++level)
        sum += GetStarsForCompletedLevel(level);
    return sum;
}

bool GameManager::IsLevelCurrentBlocked(int level) const {
    int stars = 0, toPass = 0, keys = 0;
    return !GetLevelPassData(level, stars, toPass, keys);
}

void GameManager::UnBlockLevel(int level, const std::string& unlockType) {
    Profile* p = Profile::current.get();
    if (!p || !IsLevelWithBlock(level)) return;
    // An existing pass ends the call here, so a level is listed once and its unlock reported once.
    if (std::find(p->levelPasses.begin(), p->levelPasses.end(), level) != p->levelPasses.end()) return;
    AnalyticManager::Analytics("Locked_Level_Unlock_" + AnalyticManager::LevelText(level) +
                                   Profile::GetSplitGroup(),
                               "Type=" + unlockType);
    p->levelPasses.push_back(level);
}

void GameManager::HelpLevelPass(int level, const std::string& pushType) {
    Profile* p = Profile::current.get();
    if (!p || level != p->cur_level) return;
    if (IsLevelWithBlock(level)) {
        UnBlockLevel(level, pushType);
        return;
    }
    AnalyticManager::Analytics("Level_Hard_Unlock" + Profile::GetSplitGroup(),
                               "Level=" + AnalyticManager::LevelText(level));
    const StarsDB::LevelStars* stars = starsDB ? starsDB->GetStars(level) : nullptr;
    // Without a stars entry 0 steps are recorded, which counts as no stars. No crystals are
    // credited on this path.
    p->SetLevelSteps(level, stars ? stars->stepsTo1Stars : 0);
    ++p->cur_level;
    SaveProfile();
}

BONUS GameManager::TryActivateBonus(BONUS bonus) {
    Profile* p = Profile::current.get();
    const int kind = static_cast<int>(bonus);
    if (!p || p->GetBonuses(kind) <= 0) {
        ShowBonusShop(bonus);
        return BONUS::NONE;
    }
    AnalyticManager::Analytics("Bonus_use" + Profile::GetSplitGroup(),
                               "Type=" + BonusName(bonus) +
                                   ",Level=" + AnalyticManager::LevelText(p->cur_level));
    p->SetBonuses(kind, p->GetBonuses(kind) - 1);
    ++p->goldCounter;
    SaveProfile();
    return bonus;
}

void GameManager::OnNewLevelPlayedFirstTime(int level) {
    Profile* p = Profile::current.get();
    if (!p) return;
    const std::vector<ShopDB::BonusFrom>& from = ShopDB::GetBonusFrom();
    const std::vector<int32_t>& gifts = ShopDB::defTables.table6;
    bool matched = false;
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i].fromLevel != level) continue;
        matched = true;
        // The gift table runs parallel to the bonus list: entry i of one belongs to entry i of the
        // other. A list longer than the table gives 0 for the surplus entries.
        const int gift = i < gifts.size() ? ShopDB::defTables.GetSafe(gifts[i], 100) : 0;
        const int kind = static_cast<int>(from[i].bonus);
        p->SetBonuses(kind, SaturatingAdd(p->GetBonuses(kind), gift));
    }
    // Counted once per call, however many bonuses were given, and also when the gifts came to 0.
    if (matched) ++p->goldCounter;
}

int GameManager::GetFullPlayerLife() const {
    const GamePrefs& t = *GamePrefs::instance();
    const Profile* p = Profile::current.get();
    const int h = p ? p->currentShopUpgrades.ulmaHealthLevel : 0;
    if (h < t.DUEL_UPGRADE_EXT_LIFE_LEVEL) return t.DUEL_START_LIFE + h * t.DUEL_UPGRADE_LIFE_STEP;
    // The level that reaches the threshold already earns the larger step. With a start of 100,
    // steps of 10 and 20 and a threshold of 5, level 4 gives 140, level 5 gives 100 + 40 + 20 =
    // 160 and level 6 gives 180.
    return t.DUEL_START_LIFE + (t.DUEL_UPGRADE_EXT_LIFE_LEVEL - 1) * t.DUEL_UPGRADE_LIFE_STEP +
           (h - t.DUEL_UPGRADE_EXT_LIFE_LEVEL + 1) * t.DUEL_UPGRADE_EXT_LIFE_STEP;
}

int GameManager::GetCurUpgradeLifeStep() const {
    const GamePrefs& t = *GamePrefs::instance();
    const Profile* p = Profile::current.get();
    const int h = p ? p->currentShopUpgrades.ulmaHealthLevel : 0;
    return h < t.DUEL_UPGRADE_EXT_LIFE_LEVEL ? t.DUEL_UPGRADE_LIFE_STEP : t.DUEL_UPGRADE_EXT_LIFE_STEP;
}

int GameManager::GetCurDowngradeLifeStep() const {
    const GamePrefs& t = *GamePrefs::instance();
    const Profile* p = Profile::current.get();
    // No profile gives -1, the same as a profile at health level 0.
    const int h = p ? p->currentShopUpgrades.ulmaHealthLevel - 1 : -1;
    return h < t.DUEL_UPGRADE_EXT_LIFE_LEVEL ? t.DUEL_UPGRADE_LIFE_STEP : t.DUEL_UPGRADE_EXT_LIFE_STEP;
}

} // namespace bd
