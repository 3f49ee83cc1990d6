/*
 * Loads the stars table and answers questions about step limits, rewards and gates. Read fills the
 * fields through the record descriptions that the Fields functions return, then checks their
 * bounds, so the lookups work on checked numbers. GetStars chooses a table by the kind of level
 * number, while the gate lookups scan passData from the front.
 */
#include "level/StarsDB.h"

#include "engine/serial/Bounds.h"
#include "engine/serial/Serial.h"
#include "map/world/SpecialLevels.h"

namespace bd {

// The description is a local static: built on the first call, then shared by later ones.
const RecordType<StarsDB::LevelStars>& StarsDB::LevelStars::Fields() {
    static const RecordType<LevelStars> type("LevelStars", {
                                                               BD_FIELD(LevelStars, stepsTo3Stars),
                                                               BD_FIELD(LevelStars, stepsTo2Stars),
                                                               BD_FIELD(LevelStars, stepsTo1Stars),
                                                               BD_FIELD(LevelStars, reward3Stars),
                                                               BD_FIELD(LevelStars, reward2Stars),
                                                               BD_FIELD(LevelStars, reward1Stars),
                                                           });
    return type;
}

const RecordType<StarsDB::LevelPass>& StarsDB::LevelPass::Fields() {
    static const RecordType<LevelPass> type("LevelPass", {
                                                             BD_FIELD(LevelPass, levelNum),
                                                             BD_FIELD(LevelPass, starsCount),
                                                         });
    return type;
}

const RecordType<StarsDB>& StarsDB::Fields() {
    static const RecordType<StarsDB> type("StarsDB", {
                                                         BD_FIELD(StarsDB, db),
                                                         BD_FIELD(StarsDB, specialDb),
                                                         BD_FIELD(StarsDB, passData),
                                                         BD_FIELD(StarsDB, shieldBallProcFactor),
                                                         BD_FIELD(StarsDB, reflectBallProcFactor),
                                                     });
    return type;
}

namespace {

// The table's bounds: step limits and rewards are counts, the pass levels level numbers.
constexpr int32_t kMaxCount = 1000000;
// These limits look at each value alone; how the rewards compare with one another is left to
// IsValid.
constexpr IntBound<StarsDB::LevelStars> kStarsBounds[] = {
    {"stepsTo3Stars", &StarsDB::LevelStars::stepsTo3Stars, 0, kMaxCount},
    {"stepsTo2Stars", &StarsDB::LevelStars::stepsTo2Stars, 0, kMaxCount},
    {"stepsTo1Stars", &StarsDB::LevelStars::stepsTo1Stars, 0, kMaxCount},
    {"reward3Stars", &StarsDB::LevelStars::reward3Stars, 0, kMaxCount},
    {"reward2Stars", &StarsDB::LevelStars::reward2Stars, 0, kMaxCount},
    {"reward1Stars", &StarsDB::LevelStars::reward1Stars, 0, kMaxCount},
};
constexpr IntBound<StarsDB::LevelPass> kPassBounds[] = {
    {"levelNum", &StarsDB::LevelPass::levelNum, 1, SpecialLevels::netLevelsOffset},
    {"starsCount", &StarsDB::LevelPass::starsCount, 0, kMaxCount},
};
constexpr FloatBound<StarsDB> kFactorBounds[] = {
    {"shieldBallProcFactor", &StarsDB::shieldBallProcFactor, 0, 100},
    {"reflectBallProcFactor", &StarsDB::reflectBallProcFactor, 0, 100},
};

} // namespace

void StarsDB::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
    // Only `db` must have entries. With specialDb or passData empty the lookups still work and
    // give their answers for an unknown level.
    CheckNotEmpty(db.size(), "db");
    // Gives the check a path with the row's index, such as "db[3]/" for the fourth entry.
    auto rows = [](const auto& list, const auto& bounds, const std::string& name) {
        for (size_t i = 0; i < list.size(); ++i)
            CheckBounds(list[i], bounds, name + "[" + std::to_string(i) + "]/");
    };
    rows(db, kStarsBounds, "db");
    rows(specialDb, kStarsBounds, "specialDb");
    rows(passData, kPassBounds, "passData");
    CheckBounds(*this, kFactorBounds, "");
}

// Equal rewards pass: 30, 20 and 20 for three, two and one stars are valid, while 20, 30 and 10
// are not.
bool StarsDB::LevelStars::IsValid() const {
    // The order of the step limits is not part of the check.
    return stepsTo3Stars != 0 && stepsTo2Stars != 0 && stepsTo1Stars != 0 && reward3Stars != 0 &&
           reward2Stars != 0 && reward1Stars != 0 && reward3Stars >= reward2Stars &&
           reward2Stars >= reward1Stars;
}

// These are totals, so paying them star by star would count the lower stars again;
// GetCrystalsForOneStar gives the single steps.
int32_t StarsDB::LevelStars::CalcCrystalsForStars(int32_t stars) const {
    switch (stars) {
    case 1:
        return reward1Stars;
    case 2:
        return reward2Stars;
    case 3:
        return reward3Stars;
    default:
        return 0;
    }
}

// The parts for stars 1 to n add up to CalcCrystalsForStars(n). Rewards of 10, 25 and 45 for one,
// two and three stars give 10, 15 and 20, together 45. The parts stay at zero or above only while
// the rewards do not fall with more stars, which IsValid checks.
int32_t StarsDB::LevelStars::GetCrystalsForOneStar(int32_t stars) const {
    switch (stars) {
    case 1:
        return reward1Stars;
    case 2:
        return reward2Stars - reward1Stars;
    case 3:
        return reward3Stars - reward2Stars;
    default:
        return 0;
    }
}

int32_t StarsDB::LevelStars::GetStepsForStars(int32_t stars) const {
    switch (stars) {
    case 1:
        return stepsTo1Stars;
    case 2:
        return stepsTo2Stars;
    case 3:
        return stepsTo3Stars;
    default:
        return 0;
    }
}

// The three-star limit is tested first, so with limits out of order the higher count wins. Limits
// of 10 and 15 for three and two stars give 3 for 10 steps, 2 for 11 and 1 for 16. stepsTo1Stars
// plays no part; a caller that needs that limit gets it from GetStepsForStars(1).
int32_t StarsDB::LevelStars::GetStarsForSteps(int32_t steps) const {
    if (steps <= stepsTo3Stars) return 3;
    if (steps <= stepsTo2Stars) return 2;
    return 1;
}

bool StarsDB::IsStarsPresented(int32_t level) const {
    return GetStars(level) != nullptr;
}

// Entry 0 of db belongs to no level, so common levels below 1 have none; special local numbers
// below 0 (levels 10000 to 10009) have none either.
const StarsDB::LevelStars* StarsDB::GetStars(int32_t level) const {
    if (SpecialLevels::IsCommonLevel(level)) {
        // The index is the level number itself, so 101 entries cover levels 1 to 100.
        if (level < 1 || level >= static_cast<int32_t>(db.size())) return nullptr;
        return &db[static_cast<size_t>(level)];
    }
    if (SpecialLevels::IsSpecial(level)) {
        const int32_t local = SpecialLevels::ConvertToLocalLevelNumber(level);
        // Entry 0 is in use here, unlike in `db`: level 10010 has local number 0 and level 10012
        // reads entry 2.
        if (local < 0 || local >= static_cast<int32_t>(specialDb.size())) return nullptr;
        return &specialDb[static_cast<size_t>(local)];
    }
    return nullptr;
}

// A gate may itself ask for 0 stars, so an answer of 0 does not prove that the level is no gate.
int32_t StarsDB::GetStarsToPass(int32_t levelNum) const {
    for (const LevelPass& pass : passData)
        if (pass.levelNum == levelNum) return pass.starsCount;
    return 0;
}

// The index is the row's place in passData, so reordering the rows changes the price a gate gets.
// Row 2 gives 2, while rows 6 and 9 both give 6, the same as a level without a gate.
int32_t StarsDB::GetStarsBlockIndex(int32_t levelNum) const {
    for (size_t i = 0; i < passData.size(); ++i)
        if (passData[i].levelNum == levelNum)
            return i < static_cast<size_t>(kMaxStarsBlockIndex) ? static_cast<int32_t>(i)
                                                                : kMaxStarsBlockIndex;
    return kMaxStarsBlockIndex;
}

} // namespace bd
