#include "profile/shop/Gui_NoStars.h"

#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "screens/states/States.h"

namespace bd {

void Gui_NoStars::OnBuyLevelPass() {
    StartRoutine(Gui_GoldWasteConfirm::AskToSpend(data_price, [] { States::no_stars.OnBuyLevelPass(); }));
}

} // namespace bd
