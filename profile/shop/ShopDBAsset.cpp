/*
 * Ties the two shop assets to the XML reader. Static field tables describe a record by its
 * members, and each Read passes the root node and the object to fill on to Serial::ReadFields.
 * ShopDBAsset fills itself, while DefaultTablesAsset fills the DefaultTables value it holds.
 */
#include "profile/shop/ShopDBAsset.h"

#include "engine/serial/Serial.h"

namespace bd {

const RecordType<ShopDBAsset::BonusFromItem>& ShopDBAsset::BonusFromItem::Fields() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. C++ makes the initialization of a local static thread-safe.
    static const RecordType<BonusFromItem> type("BonusFrom", {
                                                                 BD_FIELD(BonusFromItem, bonus),
                                                                 BD_FIELD(BonusFromItem, fromLevel),
                                                             });
    return type;
}

const RecordType<ShopDBAsset>& ShopDBAsset::Fields() {
    // The list uses the member names exactly as the class spells them, adwancedRockets and
    // DUEL_RESSURECTION_PROCENT included. Renaming a member in the class means changing its entry
    // here. bonusFrom is a list of records, which is why BonusFromItem has a field table of its
    // own.
    static const RecordType<ShopDBAsset> type("ShopDB", {
                                                            BD_FIELD(ShopDBAsset, BONUS_ADD_STEP_COUNT),
                                                            BD_FIELD(ShopDBAsset, BONUS_ATTACK),
                                                            BD_FIELD(ShopDBAsset, BONUSATTACK_UPGLEVELFACTOR),
                                                            BD_FIELD(ShopDBAsset, BONUS_SHIELD),
                                                            BD_FIELD(ShopDBAsset, BONUS_REFLECT),
                                                            BD_FIELD(ShopDBAsset, BONUS_POWERUP),
                                                            BD_FIELD(ShopDBAsset, BONUS_LIFE),
                                                            BD_FIELD(ShopDBAsset, BONUSLIFE_UPGLEVELFACTOR),
                                                            BD_FIELD(ShopDBAsset, BONUS_HP_REGEN),
                                                            BD_FIELD(ShopDBAsset, BONUS_BOMB_RADIUS),
                                                            BD_FIELD(ShopDBAsset, coinCost),
                                                            BD_FIELD(ShopDBAsset, coinSapphireCost),
                                                            BD_FIELD(ShopDBAsset, coinDiamondCost),
                                                            BD_FIELD(ShopDBAsset, duelDieDialogShowSeconds),
                                                            BD_FIELD(ShopDBAsset, DUEL_RESSURECTION_PROCENT),
                                                            BD_FIELD(ShopDBAsset, bonusIconNames),
                                                            BD_FIELD(ShopDBAsset, bonusDescLocIDs),
                                                            BD_FIELD(ShopDBAsset, bonusFrom),
                                                            BD_FIELD(ShopDBAsset, adwancedRockets),
                                                        });
    return type;
}

void ShopDBAsset::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
}

void DefaultTablesAsset::Read(const pugi::xml_node& root) {
    // The target is the nested tables member and not *this: the asset class is a wrapper and
    // declares no Fields of its own.
    Serial::ReadFields(root, tables);
}

} // namespace bd
