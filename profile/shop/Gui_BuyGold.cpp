#include "profile/shop/Gui_BuyGold.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace bd {

void Gui_BuyGold::RegisterTemplate() {
    if (Resources::HasTemplate(kTemplate)) return;
    Resources::RegisterTemplate(kTemplate, [] {
        GameObject* go = GameObject::Create(kTemplate);
        go->AddComponent<Gui_BuyGold>();
        return go;
    });
}

} // namespace bd
