/*
 * Answers edition questions from the current game manager's flag and the premium manager.
 */
#include "foundation/Edition.h"

#include "foundation/GameManager.h"
#include "foundation/PremiumManager.h"

namespace bd {

bool Edition::Desktop() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->standalone();
}

bool Edition::DesktopOrPremium() {
    return Desktop() || PremiumManager::IsPremiumVersion();
}

} // namespace bd
