#include "editor/EditGameParams.h"

#include "profile/shop/ShopDB.h"

#include <algorithm>

namespace bd {

// The record takes the stars table and the bomb radius; the upgrade table is neither read nor
// written, so the upgrade costs and the other bonus values keep their defaults.
EditGameParams EditGameParams::Create(const StarsDB* starsDB, const UpgradesDB* /*upgradesDB*/) {
    EditGameParams params;
    if (starsDB) {
        for (const StarsDB::LevelStars& s : starsDB->db)
            params.levelStars.push_back(s.Clone());
        for (const StarsDB::LevelPass& p : starsDB->passData)
            params.passData.push_back(p.Clone());
        params.shieldBallProcFactor = starsDB->shieldBallProcFactor;
        params.reflectBallProcFactor = starsDB->reflectBallProcFactor;
    }
    params.BONUS_BOMB_RADIUS = ShopDB::BONUS_BOMB_RADIUS;
    return params;
}

// The stars table keeps its length: only its first entries change when the record has fewer.
// The radius comes from a parameter file: only values the editor allows (0 to 20) are taken.
void EditGameParams::Export(StarsDB* starsDB, UpgradesDB* /*upgradesDB*/) const {
    if (starsDB) {
        const size_t n = std::min(starsDB->db.size(), levelStars.size());
        for (size_t i = 0; i < n; ++i)
            starsDB->db[i] = levelStars[i].Clone();
        starsDB->passData.clear();
        for (const StarsDB::LevelPass& p : passData)
            starsDB->passData.push_back(p.Clone());
        starsDB->shieldBallProcFactor = shieldBallProcFactor;
        starsDB->reflectBallProcFactor = reflectBallProcFactor;
    }
    if (BONUS_BOMB_RADIUS >= 0 && BONUS_BOMB_RADIUS <= 20) ShopDB::BONUS_BOMB_RADIUS = BONUS_BOMB_RADIUS;
}

} // namespace bd
