#pragma once

#include "engine/serial/RecordType.h"
#include "road/Ball.h"

namespace bd {

// The ball colours by the names the XML files use ("NONE", "COLOR1_BLUE", ... "COLOR_ANY").
const EnumTable<BALL_TYPE>& EnumTableOf(BALL_TYPE);

} // namespace bd
