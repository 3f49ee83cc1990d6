#pragma once

#include "engine/serial/EnumTable.h"
#include "profile/BONUS.h"

namespace bd {

// The names of the bonus kinds in data files.
const EnumTable<BONUS>& EnumTableOf(BONUS);

} // namespace bd
