#include "level/BaseLevelServices.h"

#include "duel/DuelComponent.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/LevelNumbering.h"
#include "foundation/SoundManager.h"
#include "level/StarsDB.h"
#include "map/Gui_OptionsCallButton.h"
#include "net/Connector.h"
#include "profile/ShopDB.h"

namespace bd {

namespace {

const BuildData* Build() {
    return Resources::LoadAsset<BuildData>("BuildData");
}

} // namespace

bool BaseLevelServices::IsMutliPlayerGame() {
    return Connector::instance()->gameId > 0;
}

bool BaseLevelServices::IsActiveNetGame() {
    const Connector* c = Connector::instance();
    return c->gameId > 0 && !c->botGame;
}

bool BaseLevelServices::HasDuel() {
    return World::FindObjectOfType<DuelComponent>() != nullptr;
}

bool BaseLevelServices::IsSteamBuild() {
    const BuildData* build = Build();
    return build && build->steam;
}

bool BaseLevelServices::IsAppleTVBuild() {
    const BuildData* build = Build();
    return build && build->appleTV;
}

bool BaseLevelServices::IsCheatSwitchOn() {
    return false;
}

int BaseLevelServices::AllLevelsCount() {
    return LevelNumbering::lbLevelsCount + LevelNumbering::GetBuidlInScenes();
}

int BaseLevelServices::GetCointAmmount(COINT_TYPE kind) {
    switch (kind) {
    case COINT_TYPE::COIN: return ShopDB::coinCost;
    case COINT_TYPE::SAPPHIRE: return ShopDB::coinSapphireCost;
    case COINT_TYPE::DIAMOND: return ShopDB::coinDiamondCost;
    default: return 1;
    }
}

void BaseLevelServices::ChangeCoins(int& coins, int& sapphires, int& diamonds) {
    const int s = ShopDB::coinSapphireCost;
    const int d = ShopDB::coinDiamondCost;
    // A worth of 0 (or less) splits off no piece of that kind.
    diamonds = d > 0 ? coins / d : 0;
    if (d > 0) coins -= diamonds * d;
    sapphires = s > 0 ? coins / s : 0;
    if (s > 0) coins -= sapphires * s;
    // Keep some small change: a reward of only big pieces looks poor.
    const bool canBreakDiamond = s > 0 && diamonds >= 2;
    if (coins == 0) {
        if (sapphires > 0) {
            --sapphires;
            coins += s;
        } else if (canBreakDiamond) {
            --diamonds;
            sapphires += d / s;
            coins += d - s * (d / s);
            if (sapphires >= 2) {
                --sapphires;
                coins += s;
            }
        }
    }
    if (sapphires == 0 && s > 0 && diamonds >= 2) {
        --diamonds;
        sapphires += d / s;
        coins += d - s * (d / s);
    }
}

const StarsDB* BaseLevelServices::Stars() {
    return Resources::LoadAsset<StarsDB>("StarsDB");
}

void BaseLevelServices::PlaySound(std::string SoundDB::*clip) {
    const SoundDB* table = SoundDB::instance;
    if (!table || (table->*clip).empty()) return;
    SoundManager::Play(std::string_view(table->*clip));
}

void BaseLevelServices::HideOptionsButton() {
    Gui_OptionsCallButton::HideButton();
}

} // namespace bd
