#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/EnumTable.h"
#include "engine/serial/RecordType.h"
#include "profile/BONUS.h"
#include "profile/BonusNames.h"
#include "profile/shop/DefaultTables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

// The editor-set part of the shop, the data asset "shop/ShopDB": the duel bonus strengths, the coin
// worths, the bonus lists and the names of the launcher skin assets on offer.
class ShopDBAsset final : public Asset {
    BD_TYPE(ShopDBAsset, Asset)

public:
    struct BonusFromItem {
        BONUS bonus = BONUS::NONE;
        int32_t fromLevel = 0;
        static const RecordType<BonusFromItem>& Fields();
    };

    static const RecordType<ShopDBAsset>& Fields();
    void Read(const pugi::xml_node& root) override;
    std::string_view RootName() const override { return "ShopDB"; }

    int BONUS_ADD_STEP_COUNT = 1;
    int BONUS_ATTACK = 25;
    float BONUSATTACK_UPGLEVELFACTOR = 4.0f;
    int BONUS_SHIELD = 100;
    int BONUS_REFLECT = 100;
    int BONUS_POWERUP = 25;
    int BONUS_LIFE = 25;
    float BONUSLIFE_UPGLEVELFACTOR = 4.0f;
    int BONUS_HP_REGEN = 3;
    float BONUS_BOMB_RADIUS = 1;
    int coinCost = 1;
    int coinSapphireCost = 2;
    int coinDiamondCost = 3;
    float duelDieDialogShowSeconds = 5;
    int DUEL_RESSURECTION_PROCENT = 33;
    std::vector<std::string> bonusIconNames;
    std::vector<std::string> bonusDescLocIDs;
    std::vector<BonusFromItem> bonusFrom;
    // Asset names of the RocketParams records, in offer order.
    std::vector<std::string> adwancedRockets;
};

// The data asset "shop/DefaultTables".
class DefaultTablesAsset final : public Asset {
    BD_TYPE(DefaultTablesAsset, Asset)

public:
    void Read(const pugi::xml_node& root) override;
    std::string_view RootName() const override { return "DefaultTables"; }

    DefaultTables tables;
};

} // namespace bd
