/*
 * Loads a launcher skin record from XML and the icon texture it names. Plain fields go through the
 * record table, while the service, icon path and spell bonuses are read by hand. Values gather in
 * a temporary record and reach this object after parsing has succeeded.
 */
#include "level/RocketParams.h"

#include "engine/resources/Resources.h"
#include "engine/serial/Serial.h"
#include "engine/serial/SerialError.h"

#include <pugixml.hpp>

namespace bd {

namespace {

// The last entry of the shop's service list.
constexpr int kLastService = static_cast<int>(ShopDB::SERVICE_INDEXES::NET_EXT_LIFES_COUNT);

// Field table for the nested spellsAdd element. The static inside the function is built on first
// use and shared by later reads.
struct SpellFactorsRecord {
    static const RecordType<SpellFactors>& Fields() {
        static const RecordType<SpellFactors> type("spellsAdd", {
                                                                    BD_FIELD(SpellFactors, attack),
                                                                    BD_FIELD(SpellFactors, powerup),
                                                                    BD_FIELD(SpellFactors, life),
                                                                    BD_FIELD(SpellFactors, shield),
                                                                    BD_FIELD(SpellFactors, reflect),
                                                                });
        return type;
    }
};

} // namespace

const RecordType<RocketParams>& RocketParams::Fields() {
    static const RecordType<RocketParams> type("RocketParams", {
                                                                   BD_FIELD(RocketParams, rocketName),
                                                                   BD_FIELD(RocketParams, rewardForLevel),
                                                                   BD_FIELD(RocketParams, avaliableFrom),
                                                                   BD_FIELD(RocketParams, nameLocID),
                                                               });
    return type;
}

void RocketParams::Read(const pugi::xml_node& root) {
    // Starts from the defaults, not from this object's values, so a reload without a service
    // element gives UNBLOCK1 and one without iconTexture clears the icon.
    RocketParams read;
    Fields().Read(root, read);
    if (pugi::xml_node el = root.child("service")) {
        int index = 0;
        XmlValue<int>::Read(el, index);
        // Checked while the value is still a plain int, before the cast to the enum. Both 0 and
        // kLastService are accepted; -1 or kLastService + 1 raises the error, and this object has
        // not been touched yet.
        if (index < 0 || index > kLastService) SerialError::At(el, "service index out of range");
        read.service = static_cast<ShopDB::SERVICE_INDEXES>(index);
    }
    if (pugi::xml_node el = root.child("iconTexture")) read.iconTexturePath = el.text().as_string();
    if (pugi::xml_node el = root.child("spellsAdd")) SpellFactorsRecord::Fields().Read(el, read.spellsAdd);
    rocketName = std::move(read.rocketName);
    rewardForLevel = read.rewardForLevel;
    avaliableFrom = read.avaliableFrom;
    service = read.service;
    nameLocID = std::move(read.nameLocID);
    iconTexturePath = std::move(read.iconTexturePath);
    // Loaded from the member, because the move above has already emptied the temporary's claim to
    // the path.
    iconTexture = iconTexturePath.empty() ? nullptr : Resources::Load<Texture>(iconTexturePath);
    spellsAdd = read.spellsAdd;
}

} // namespace bd
