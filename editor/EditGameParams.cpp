#include "editor/EditGameParams.h"

#include "profile/shop/ShopDB.h"

namespace bd {

// The stars, gate and upgrade tables come with the level tables and the upgrades; only the shop's bomb
// radius exists so far.
EditGameParams EditGameParams::Create(const StarsDB* /*starsDB*/, const UpgradesDB* /*upgradesDB*/) {
    EditGameParams params;
    params.BONUS_BOMB_RADIUS = ShopDB::BONUS_BOMB_RADIUS;
    return params;
}

// The radius comes from a parameter file: only values the editor allows (0 to 20) are taken.
void EditGameParams::Export(StarsDB* /*starsDB*/, UpgradesDB* /*upgradesDB*/) const {
    if (BONUS_BOMB_RADIUS >= 0 && BONUS_BOMB_RADIUS <= 20) ShopDB::BONUS_BOMB_RADIUS = BONUS_BOMB_RADIUS;
}

} // namespace bd
