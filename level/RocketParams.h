#pragma once

#include "duel/SpellFactors.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"
#include "profile/shop/ShopDB.h"

#include <string>

namespace bd {

// One launcher skin: its name, when it can be had, its shop service, its icon and the spell
// bonuses it adds in a duel. A data asset read by the launcher shop and the duel.
class RocketParams final : public Asset {
    BD_TYPE(RocketParams, Asset)

public:
    RocketParams() = default;

    static const RecordType<RocketParams>& Fields();
    // <RocketParams><rocketName/>…<service>23</service><iconTexture>Art/Launchers/Player</iconTexture>
    // <spellsAdd><attack>1</attack>…</spellsAdd></RocketParams>. Throws SerialError on a malformed
    // value or a service index outside the service list; the record is then left as it was.
    void Read(const pugi::xml_node& root) override;

    std::string rocketName;
    int rewardForLevel = 0;
    int avaliableFrom = 0;
    ShopDB::SERVICE_INDEXES service = ShopDB::SERVICE_INDEXES::UNBLOCK1;
    std::string nameLocID;
    // The icon's resource path and the texture it names (none when unknown).
    std::string iconTexturePath;
    TexturePtr iconTexture;
    SpellFactors spellsAdd;
};

// The skin record of a launcher object.
class RocketRPG final : public Component {
    BD_TYPE(RocketRPG, Component)

public:
    RocketRPG() = default;

    // The skin's record, a loaded data asset.
    Ref<RocketParams> rpgParams;
};

} // namespace bd
