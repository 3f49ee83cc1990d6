#pragma once

#include "engine/render/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace bd {

// The shop's bonus icons (64 x 64, the frames of the atlas "Art/BonusIcons") and the icons of the
// launcher skins (96 x 96, registered under "Art/Launchers/").
class BonusIconArt final {
public:
    static constexpr int kSize = 64;
    static constexpr int kSkinSize = 96;
    // "BonusAddStep", "BonusAttack", "BonusShield", "BonusReflect", "BonusPowerup", "BonusLife",
    // "BonusSelectBall", "BonusBombBall", "BonusHpRegen", "BonusPlusOne", and the AI opponent's
    // "BonusShield2", "BonusReflect2".
    static std::vector<std::pair<std::string, Image>> DrawAll();
    // "Comet", "Aegis", "Verdant", "Prism".
    static std::vector<std::pair<std::string, Image>> DrawSkins();
};

} // namespace bd
