#pragma once

#include "foundation/JoyMap.h"

namespace bd {

// The duel level's gamepad map over the bonus buttons; with no pad connected nothing is confirmed.
class JoyMapPlayDuel : public JoyMap {
    BD_TYPE(JoyMapPlayDuel, JoyMap)
};

} // namespace bd
