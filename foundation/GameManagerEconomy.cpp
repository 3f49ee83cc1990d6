// The money, lives and stars operations of the profile and economy services, reached through the
// game manager.
#include "foundation/GameManager.h"

#include "engine/log/Log.h"
#include "foundation/PremiumManager.h"
#include "level/LogicEvents.h"
#include "level/StarsDB.h"
#include "profile/LifeMoney.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"

#include <algorithm>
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
    sapphires += Pieces(D, S);
    coins += D - S * Pieces(D, S);
}

} // namespace

void GameManager::OnUpdateLifeMoney() {
    LogicEvents::OnMoneyLifeUpdate.Raise();
}

void GameManager::SetMoneyLife(bool showMoney, bool showLife) {
    LifeMoney* panels = lifeMoney.get();
    if (!panels) return;
    const bool hidden = standalone() || PremiumManager::IsPremiumVersion();
    panels->SetActive(showMoney && !hidden, showLife && !hidden);
}

void GameManager::SetMoneyLife(bool showMoney, bool showLife, float leftOffset) {
    if (LifeMoney* panels = lifeMoney.get()) panels->leftOffset = leftOffset;
    SetMoneyLife(showMoney, showLife);
}

// The payer segment follows the purchase history, which the profile does not keep yet: the flag
// stays as it is.
void GameManager::UpdateCowboys() {}

int GameManager::GetCointAmmount(COINT_TYPE type) {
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
    if (D != 0) coins %= D;
    sapphires = Pieces(coins, S);
    if (S != 0) coins %= S;
    // Keep a few plain coins to throw, breaking bigger pieces where needed.
    if (coins == 0) {
        if (sapphires > 0) {
            --sapphires;
            coins += S;
        } else if (diamonds >= 2) {
            BreakDiamond(coins, sapphires, diamonds, S, D);
            if (sapphires >= 2) {
                --sapphires;
                coins += S;
            }
        }
    }
    if (sapphires == 0 && diamonds >= 2) BreakDiamond(coins, sapphires, diamonds, S, D);
}

int GameManager::CalcStarsForLevel(int level, int steps) const {
    const StarsDB::LevelStars* stars = starsDB ? starsDB->GetStars(level) : nullptr;
    if (!stars || steps == 0 || stars->stepsTo3Stars == 0) return 0;
    return stars->GetStarsForSteps(steps);
}

// The profile keeps no step counts of finished levels yet, so no level has stars.
int GameManager::GetStarsForCompletedLevel(int level) const {
    return CalcStarsForLevel(level, 0);
}

int GameManager::GetCrystalsForCompletedLevel(int level) const {
    const StarsDB::LevelStars* stars = starsDB ? starsDB->GetStars(level) : nullptr;
    return stars ? stars->CalcCrystalsForStars(GetStarsForCompletedLevel(level)) : 0;
}

// The profile keeps no crystals or step counts yet: nothing to add to or store.
void GameManager::AddStarsAndCrystals(int /*level*/, int /*oldStars*/, int /*newStars*/) {}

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
    currentStars = GetCollectedStars();
    toPassStars = starsDB ? starsDB->GetStarsToPass(level) : 0;
    // Friends' keys come with the social services; none are held yet.
    currentKeys = 0;
    if (toPassStars == 0 || currentKeys >= 3 || currentStars >= toPassStars) return true;
    const Profile* profile = Profile::current.get();
    return profile && std::find(profile->levelPasses.begin(), profile->levelPasses.end(), level) !=
                          profile->levelPasses.end();
}

bool GameManager::IsLevelWithBlock(int level) const {
    return starsDB && starsDB->GetStarsToPass(level) > 0;
}

// Stars of finished levels come from their stored steps, which the profile does not keep yet.
int GameManager::GetCollectedStars() const {
    return 0;
}

} // namespace bd
