#include "profile/shop/Gui_SellBonus.h"

#include "screens/states/States.h"

namespace bd {

void Gui_SellBonus::OnEscape() {
    if (States::buy_bonus.is_current()) States::buy_bonus.OnReturn();
}

} // namespace bd
