#pragma once

#include "foundation/JoyMap.h"
#include "profile/BONUS.h"

#include <string>

namespace bd {

// The duel level's gamepad map over the bonus buttons.
class JoyMapPlayDuel : public JoyMap {
    BD_TYPE(JoyMapPlayDuel, JoyMap)

public:
    // The control name of a duel bonus; throws "Wrong bonus type" for a bonus the duel has no button for.
    static std::string GetNameForType(BONUS bonus);
};

} // namespace bd
