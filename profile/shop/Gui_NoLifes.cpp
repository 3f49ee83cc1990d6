#include "profile/shop/Gui_NoLifes.h"

#include "engine/core/World.h"
#include "foundation/GameManager.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"

namespace bd {

void Gui_NoLifes::OnBuy() {
    const int drop = data_priceDropRestoreFullLifes;
    const Ref<Gui_NoLifes> self(this);
    StartRoutine(Gui_GoldWasteConfirm::AskToSpend(data_priceRestoreFullLifes, [self, drop] {
        GameManager* gm = GameManager::instance.get();
        if (!gm) return;
        gm->TryBuyLifes(drop);
        if ((GameManager::netGame || GameManager::IsMutliPlayerGame()) && self.alive())
            World::Destroy(self->gameObject());
    }));
}

} // namespace bd
