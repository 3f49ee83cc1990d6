#include "profile/shop/ShopDB.h"

#include "engine/prefs/Prefs.h"
#include "foundation/GameManager.h"
#include "profile/Profile.h"

#include <string>

namespace bd {

int32_t ShopDB::GetServiceParam(SERVICE_INDEXES param) {
    const auto i = static_cast<size_t>(param);
    return i < intParamsArray.size() ? intParamsArray[i] : 0;
}

int32_t ShopDB::MAX_LIFES() {
    const std::shared_ptr<Profile>& p = Profile::current;
    if (!p) return LIFES_COUNT();
    if (GameManager::netGame || GameManager::IsMutliPlayerGame())
        return p->extendedLife ? NET_EXT_LIFES_COUNT() : NET_LIFES_COUNT();
    return p->extendedLife ? EXT_LIFES_COUNT() : LIFES_COUNT();
}

int32_t ShopDB::NET_MAX_LIFES() {
    const std::shared_ptr<Profile>& p = Profile::current;
    return p && p->extendedNetLife ? NET_EXT_LIFES_COUNT() : NET_LIFES_COUNT();
}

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
