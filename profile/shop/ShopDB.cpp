#include "profile/shop/ShopDB.h"

#include "engine/prefs/Prefs.h"

#include <string>

namespace bd {

void ShopDB::Init() {}

void ShopDB::LaodTables() {}

void ShopDB::InitCurRegionGroup() {}

void ShopDB::Update() {}

void ShopDB::ClearPrefs() {
    for (const char* key : {PRCOUNT, SRVC, BONPRSC, CRSTPRSC, BNDLPRCS})
        Prefs::DeleteKey(key);
    // The string parameters are stored from index 0 without gaps.
    for (int i = 0;; ++i) {
        const std::string key = PRMSARRAY + std::to_string(i);
        if (!Prefs::HasKey(key)) break;
        Prefs::DeleteKey(key);
    }
    Prefs::Save();
}

bool ShopDB::IsBonusValidForLevel(BONUS /*bonus*/, int /*level*/) {
    return true;
}

// Without the stars table no level is a gate.
int ShopDB::GetBlockLevelCost(int /*level*/, int& /*dropProcent*/) {
    return 0;
}

} // namespace bd
