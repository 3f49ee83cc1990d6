/*
 * Gathers the tunable game parameters into one record, writes values from it back into the live
 * tables, and checks a record against fixed ranges. Create fills the record from the stars table,
 * the upgrades table and ShopDB's static bonus values; Export goes the other way. Validate runs
 * the lists, factors and bonuses through the bound tables of the unnamed namespace, whose helpers
 * report a bad value by throwing, and hands the first such message to the caller as text. Export
 * does not call Validate, so a caller that needs the ranges kept must validate first.
 */
#include "editor/EditGameParams.h"

#include "engine/serial/Bounds.h"
#include "map/world/SpecialLevels.h"
#include "profile/shop/ShopDB.h"
#include "profile/shop/UpgradesDB.h"

#include <algorithm>
#include <stdexcept>

namespace bd {

const RecordType<EditGameParams>& EditGameParams::Fields() {
    // Built on the first call; later calls return a reference to the same object.
    static const RecordType<EditGameParams> type("EditGameParams",
                                                 {
                                                     BD_FIELD(EditGameParams, levelStars),
                                                     BD_FIELD(EditGameParams, passData),
                                                     BD_FIELD(EditGameParams, shieldBallProcFactor),
                                                     BD_FIELD(EditGameParams, reflectBallProcFactor),
                                                     BD_FIELD(EditGameParams, attackCosts),
                                                     BD_FIELD(EditGameParams, lifeCosts),
                                                     BD_FIELD(EditGameParams, shieldCosts),
                                                     BD_FIELD(EditGameParams, reflectCosts),
                                                     BD_FIELD(EditGameParams, powerUpCosts),
                                                     BD_FIELD(EditGameParams, ulmaHealthCosts),
                                                     BD_FIELD(EditGameParams, BONUS_ADD_STEP_COUNT),
                                                     BD_FIELD(EditGameParams, BONUS_ATTACK),
                                                     BD_FIELD(EditGameParams, BONUS_SHIELD),
                                                     BD_FIELD(EditGameParams, BONUS_REFLECT),
                                                     BD_FIELD(EditGameParams, BONUS_POWERUP),
                                                     BD_FIELD(EditGameParams, BONUS_LIFE),
                                                     BD_FIELD(EditGameParams, BONUS_HP_REGEN),
                                                     BD_FIELD(EditGameParams, BONUS_BOMB_RADIUS),
                                                 });
    return type;
}

// Either table may be null: its part of the record then keeps the defaults of a new
// EditGameParams. The bonus values are static members of ShopDB, so they are filled in even
// without both tables.
EditGameParams EditGameParams::Create(const StarsDB* starsDB, const UpgradesDB* upgradesDB) {
    EditGameParams params;
    if (starsDB) {
        for (const StarsDB::LevelStars& s : starsDB->db)
            params.levelStars.push_back(s.Clone());
        for (const StarsDB::LevelPass& p : starsDB->passData)
            params.passData.push_back(p.Clone());
        params.shieldBallProcFactor = starsDB->shieldBallProcFactor;
        params.reflectBallProcFactor = starsDB->reflectBallProcFactor;
    }
    if (upgradesDB) {
        params.attackCosts = upgradesDB->attackCosts;
        params.lifeCosts = upgradesDB->lifeCosts;
        params.shieldCosts = upgradesDB->shieldCosts;
        params.reflectCosts = upgradesDB->reflectCosts;
        params.powerUpCosts = upgradesDB->powerUpCosts;
        // A table without heroine-health costs starts them from the attack costs.
        params.ulmaHealthCosts =
            upgradesDB->ulmaHealthCost.empty() ? upgradesDB->attackCosts : upgradesDB->ulmaHealthCost;
    }
    params.BONUS_ADD_STEP_COUNT = ShopDB::BONUS_ADD_STEP_COUNT;
    params.BONUS_ATTACK = ShopDB::BONUS_ATTACK;
    params.BONUS_SHIELD = ShopDB::BONUS_SHIELD;
    params.BONUS_REFLECT = ShopDB::BONUS_REFLECT;
    params.BONUS_POWERUP = ShopDB::BONUS_POWERUP;
    params.BONUS_LIFE = ShopDB::BONUS_LIFE;
    params.BONUS_HP_REGEN = ShopDB::BONUS_HP_REGEN;
    params.BONUS_BOMB_RADIUS = ShopDB::BONUS_BOMB_RADIUS;
    return params;
}

// The stars table keeps its length: only its first entries change when the record has fewer.
// The radius is taken only within the editor's range (0 to 20).
void EditGameParams::Export(StarsDB* starsDB, UpgradesDB* /*upgradesDB*/) const {
    if (starsDB) {
        // With 100 entries in the table and 80 in the record, the first 80 are overwritten and the
        // last 20 stay as they were; with 120 in the record, its last 20 are ignored.
        const size_t n = std::min(starsDB->db.size(), levelStars.size());
        for (size_t i = 0; i < n; ++i)
            starsDB->db[i] = levelStars[i].Clone();
        // Unlike the stars, the passes are replaced as a whole, so the table takes the record's
        // length and an empty record leaves it empty.
        starsDB->passData.clear();
        for (const StarsDB::LevelPass& p : passData)
            starsDB->passData.push_back(p.Clone());
        starsDB->shieldBallProcFactor = shieldBallProcFactor;
        starsDB->reflectBallProcFactor = reflectBallProcFactor;
    }
    // These are shared static values, written even when `starsDB` is null. They are copied as they
    // stand; only the radius below has a condition.
    ShopDB::BONUS_ADD_STEP_COUNT = BONUS_ADD_STEP_COUNT;
    ShopDB::BONUS_ATTACK = BONUS_ATTACK;
    ShopDB::BONUS_SHIELD = BONUS_SHIELD;
    ShopDB::BONUS_REFLECT = BONUS_REFLECT;
    ShopDB::BONUS_POWERUP = BONUS_POWERUP;
    ShopDB::BONUS_LIFE = BONUS_LIFE;
    ShopDB::BONUS_HP_REGEN = BONUS_HP_REGEN;
    // Both ends of the range are accepted. A NaN fails both comparisons, so it too leaves the
    // current radius in place.
    if (BONUS_BOMB_RADIUS >= 0 && BONUS_BOMB_RADIUS <= kMaxBombRadius)
        ShopDB::BONUS_BOMB_RADIUS = BONUS_BOMB_RADIUS;
}

namespace {

using P = EditGameParams;
using Stars = StarsDB::LevelStars;
using Pass = StarsDB::LevelPass;

// The one table of ranges of the game parameters.
constexpr IntBound<Stars> kStarsBounds[] = {
    {"stepsTo3Stars", &Stars::stepsTo3Stars, 0, P::kMaxSteps},
    {"stepsTo2Stars", &Stars::stepsTo2Stars, 0, P::kMaxSteps},
    {"stepsTo1Stars", &Stars::stepsTo1Stars, 0, P::kMaxSteps},
    {"reward3Stars", &Stars::reward3Stars, 0, P::kMaxReward},
    {"reward2Stars", &Stars::reward2Stars, 0, P::kMaxReward},
    {"reward1Stars", &Stars::reward1Stars, 0, P::kMaxReward},
};
// Level numbers start at 1, while a pass may ask for 0 stars. The upper limit for stars allows
// three for each level number up to netLevelsOffset.
constexpr IntBound<Pass> kPassBounds[] = {
    {"levelNum", &Pass::levelNum, 1, SpecialLevels::netLevelsOffset},
    {"starsCount", &Pass::starsCount, 0, 3 * SpecialLevels::netLevelsOffset},
};
// The added step count has a limit of its own; the other bonuses share kMaxBonusValue.
constexpr IntBound<P> kBonusBounds[] = {
    {"BONUS_ADD_STEP_COUNT", &P::BONUS_ADD_STEP_COUNT, 0, P::kMaxAddSteps},
    {"BONUS_ATTACK", &P::BONUS_ATTACK, 0, P::kMaxBonusValue},
    {"BONUS_SHIELD", &P::BONUS_SHIELD, 0, P::kMaxBonusValue},
    {"BONUS_REFLECT", &P::BONUS_REFLECT, 0, P::kMaxBonusValue},
    {"BONUS_POWERUP", &P::BONUS_POWERUP, 0, P::kMaxBonusValue},
    {"BONUS_LIFE", &P::BONUS_LIFE, 0, P::kMaxBonusValue},
    {"BONUS_HP_REGEN", &P::BONUS_HP_REGEN, 0, P::kMaxBonusValue},
};
// Kept apart from the integer tables because these members are floating point and need a different
// bound type.
constexpr FloatBound<P> kFloatBounds[] = {
    {"shieldBallProcFactor", &P::shieldBallProcFactor, 0, P::kMaxFactor},
    {"reflectBallProcFactor", &P::reflectBallProcFactor, 0, P::kMaxFactor},
    {"BONUS_BOMB_RADIUS", &P::BONUS_BOMB_RADIUS, 0, P::kMaxBombRadius},
};
// Entries of a list: as many as a level number can reach.
constexpr size_t kMaxEntries = SpecialLevels::netLevelsOffset;

// Checks the length of a record list, then each entry against `bounds`. The table's size N is
// deduced from the array reference, so a row can be added to a table without changing any call.
template <class R, class Bound, size_t N>
void Rows(const std::vector<R>& list, const Bound (&bounds)[N], const std::string& path, const char* item) {
    // Comes before the loop, so an overlong list is refused without looking at its entries;
    // exactly kMaxEntries entries still pass.
    if (list.size() > kMaxEntries)
        throw std::runtime_error(path + ": " + std::to_string(list.size()) + " entries are more than " +
                                 std::to_string(kMaxEntries));
    // The prefix names the entry by its index from 0: the third star entry gives
    // "EditGameParams/levelStars/LevelStars[2]/".
    for (size_t i = 0; i < list.size(); ++i)
        CheckBounds(list[i], bounds, path + "/" + item + "[" + std::to_string(i) + "]/");
}

// Does for plain numbers what Rows does for records. An int has no member for a bound table to
// point at, so the range is tested directly.
void Costs(const std::vector<int>& costs, const std::string& path) {
    if (costs.size() > kMaxEntries)
        throw std::runtime_error(path + ": " + std::to_string(costs.size()) + " entries are more than " +
                                 std::to_string(kMaxEntries));
    // Both 0 and kMaxCost are allowed. A fourth attack cost of -5 gives a message that starts
    // "EditGameParams/attackCosts/int[3] is -5".
    for (size_t i = 0; i < costs.size(); ++i)
        if (costs[i] < 0 || costs[i] > P::kMaxCost)
            throw std::runtime_error(path + "/int[" + std::to_string(i) + "] is " + std::to_string(costs[i]) +
                                     ", not 0 to " + std::to_string(P::kMaxCost));
}

} // namespace

// Returns nullopt when the record passes, otherwise the message of the first failure; later faults
// show up only once that one is corrected. The record itself is not changed.
std::optional<std::string> EditGameParams::Validate() const {
    const std::string root = "EditGameParams/";
    try {
        Rows(levelStars, kStarsBounds, root + "levelStars", "LevelStars");
        Rows(passData, kPassBounds, root + "passData", "LevelPass");
        CheckBounds(*this, kFloatBounds, root);
        // The pairs hold pointers, so the cost lists are not copied for the loop. A new cost list
        // must be added here to be checked, with the name its messages should show.
        for (const auto& [name, costs] :
             {std::pair<const char*, const std::vector<int>*>{"attackCosts", &attackCosts},
              {"lifeCosts", &lifeCosts},
              {"shieldCosts", &shieldCosts},
              {"reflectCosts", &reflectCosts},
              {"powerUpCosts", &powerUpCosts},
              {"ulmaHealthCosts", &ulmaHealthCosts}})
            Costs(*costs, root + name);
        CheckBounds(*this, kBonusBounds, root);
    } catch (const std::runtime_error& e) {
        // The text is copied into a string because what() points into the exception, which ends
        // with this handler. Exceptions not derived from runtime_error pass on to the caller.
        return std::string(e.what());
    }
    return std::nullopt;
}

} // namespace bd
