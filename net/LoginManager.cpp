#include "net/LoginManager.h"

#include "foundation/GameManager.h"
#include "net/FBHelper.h"
#include "net/RequestObject.h"
#include "screens/states/State_MainMenu.h"

namespace bd {

void LoginManager::OnChoiceSocialType(SOCIAL_TYPE /*type*/) {}

void LoginManager::LogoutMainMenu() {
    RequestObject::Logout(true);
    FBHelper::instance()->Logout();
    socialLogged = false;
    State_MainMenu::initSocialInProgress = false;
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

} // namespace bd
