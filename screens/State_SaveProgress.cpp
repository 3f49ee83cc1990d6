#include "screens/State_SaveProgress.h"

namespace bd {

void State_SaveProgress::Show() {}

} // namespace bd
