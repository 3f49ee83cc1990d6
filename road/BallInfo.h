#pragma once

#include "engine/core/Math.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

#include <cstdint>
#include <string>

namespace bd {

enum class BALL_TYPE : int32_t;

// The description of one ball colour; the tunables hold one per colour in colour order.
// Templates, clips and textures are named by their resource paths.
class BallInfo final : public Asset {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo info{"BallInfo", &Asset::StaticType()};
        return info;
    }
    const TypeInfo& GetType() const override { return StaticType(); }

    // The XML form: <BallInfo><type>COLOR1_BLUE</type><color>...</color>...</BallInfo>.
    static const RecordType<BallInfo>& Fields();
    // Reads the fields below from the children of `root`; throws SerialError on bad data.
    void Read(const pugi::xml_node& root) override;

    BALL_TYPE type = static_cast<BALL_TYPE>(-1); // NONE
    Color color;
    std::string colorName;
    std::string mesh;          // template of the visible mesh
    std::string collapseSound; // clip played when a run of this colour collapses
    std::string spellSound;    // clip played when a spell of this colour is cast
    std::string destroyFX;     // template of the destroy effect; empty for none
    std::string icon;
    std::string iconBig;
    Color swapFXColor = Color::White();
};

} // namespace bd
