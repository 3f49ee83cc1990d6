/*
 * Start attaches the launcher strip and sizes the skip flags before the base Start runs, then
 * hands the cursor to player one; OnDestroy undoes the cursor change after the base clean-up.
 */
#include "net/Gui_LocalMPMain.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "net/Connector.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_RocketShopP2.h"

namespace bd {

void Gui_LocalMPMain::Start() {
    const Profile* p = Profile::current.get();
    if (p && !p->rockets.empty() && !rocketShopTemplate.empty()) {
        if (GameObject* go = Resources::Instantiate(rocketShopTemplate)) {
            go->transform().SetParent(&gameObject()->transform());
            // The object is attached before this test, so a template without the component still
            // stays under the window and only rocketShop stays empty.
            if (Gui_RocketShopP2* shop = go->GetComponent<Gui_RocketShopP2>())
                rocketShop = shop;
            else
                Log::Error("Template " + rocketShopTemplate + " holds no second player's launcher strip");
        }
    }
    const JoyMap* map = JoyMapAll.get();
    // Without a map the list is empty; otherwise no control is skipped at first.
    skipFlagsPlayerTwo.assign(map ? map->controls.size() : 0, false);
    Gui_WindowBase2::Start();
    if (JoyManager* joy = JoyManager::instance()) joy->SetCursorInst(JoyManager::Player::ONE);
    Connector* c = Connector::instance();
    c->error.clear();
    c->dlgMessage.clear();
}

void Gui_LocalMPMain::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    // The cursor goes back to its default owner, as the launcher strip leaves it.
    if (JoyManager* joy = JoyManager::instance()) joy->SetCursorInst(JoyManager::Player::DEFAULT);
}

} // namespace bd
