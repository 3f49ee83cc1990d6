#include "screens/states/State_Upgrades.h"

namespace bd {

void State_Upgrades::Show() {}

} // namespace bd
