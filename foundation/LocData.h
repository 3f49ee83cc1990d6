#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

#include <string>

namespace bd {

// What a language changes besides its texts: a data asset such as assets/Lang/EN_Loc.xml.
class LocData final : public Asset {
    BD_TYPE(LocData, Asset)

public:
    Vec2 mainLogoPos; // where the main menu places the game's logo in this language
    std::string flag; // texture of the options screens' language button

    static const RecordType<LocData>& Fields();
    void Read(const pugi::xml_node& root) override;
};

} // namespace bd
