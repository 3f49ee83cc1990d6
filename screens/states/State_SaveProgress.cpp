#include "screens/states/State_SaveProgress.h"

namespace bd {

void State_SaveProgress::Show() {}

} // namespace bd
