#include "map/MoneyPanel.h"

namespace bd {

// The amount is kept; the plate shows no label and plays no tween.
void MoneyPanel::UpdateMoney(int money) {
    old_money = money;
}

void MoneyPanel::Ping() {}

void MoneyPanel::ResetTween() {}

void MoneyPanel::StopTween() {}

} // namespace bd
