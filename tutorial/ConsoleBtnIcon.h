#pragma once

#include "engine/core/Math.h"

#include <string>

namespace bd {

// Where a gamepad-button icon stands on a tooltip for one language.
struct ConsoleBtnIcon {
    // A language ID of the localization table, such as "RU".
    std::string Lang;
    Vec2 position;

    // The entry's display name: its language.
    const std::string& name() const { return Lang; }
};

} // namespace bd
