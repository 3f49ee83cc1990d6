#include "map/MoneyPanel.h"

namespace bd {

// The plate's label and tween come with the level's counters; the amount is kept for them.
void MoneyPanel::UpdateMoney(int money) {
    old_money = money;
}

void MoneyPanel::Ping() {}

void MoneyPanel::ResetTween() {}

void MoneyPanel::StopTween() {}

} // namespace bd
