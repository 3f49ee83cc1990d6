#include "profile/shop/Gui_SellBundles.h"

#include "screens/states/States.h"

namespace bd {

void Gui_SellBundles::OnEscape() {
    if (States::buy_bundles.is_current()) States::buy_bundles.OnReturn();
}

} // namespace bd
