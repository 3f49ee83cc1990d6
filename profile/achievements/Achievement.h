#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/resources/Asset.h"
#include "engine/serial/EnumTable.h"
#include "profile/achievements/Achieve.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bd {

// One achievement, a data asset: what completes it (winSequence), what takes its progress away
// (resetSequence), its icon, texts and gold award.
//   <Achievement><icon>Art/Achievements/FirstShot</icon><strIdName>ACH_..._NAME</strIdName>
//   <strIdDesc>ACH_..._DESC</strIdDesc><winSequence><op>ANY</op><events><EVENT>PLAYER_FIRE</EVENT>
//   </events></winSequence><award>5</award></Achievement>
class Achievement final : public Asset {
    BD_TYPE(Achievement, Asset)

public:
    // Game events in an order or as a counter.
    class Sequence final {
    public:
        enum class OPERATOR : int32_t { ANY = 0, ALL_STRICT = 1, SEQ_LAZY = 2, SEQ_STRICT = 3 };
        // Progress is a bit per position of `events`, so a list holds at most this many.
        static constexpr size_t kMaxEvents = 31;

        OPERATOR op = OPERATOR::ANY;
        std::vector<Achieve::EVENT> events;
        // -1: no counter; otherwise the events count (or report a value) up to this.
        int32_t triggerValue = -1;
        // A reported value above the trigger also completes.
        bool allowAbove = false;
    };

    // Reads the fields; throws SerialError on an unknown event or operator, or a list of more than
    // kMaxEvents events, and then keeps what it held.
    void Read(const pugi::xml_node& root) override;

    // The icon's resource path and the texture it names (none when unknown).
    std::string iconPath;
    TexturePtr icon;
    // Localization keys of the title and the description.
    std::string strIdName;
    std::string strIdDesc;
    Sequence winSequence;
    Sequence resetSequence;
    // Gold paid when the fresh achievement is collected in the table window.
    int32_t award = 1;
    // Platform achievement ids.
    std::string id;
    std::string idIos;
};

const EnumTable<Achieve::EVENT>& EnumTableOf(Achieve::EVENT);
const EnumTable<Achievement::Sequence::OPERATOR>& EnumTableOf(Achievement::Sequence::OPERATOR);

} // namespace bd
