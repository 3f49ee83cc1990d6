#include "tutorial/ComicsShower.h"

#include "foundation/GamePrefs.h"

namespace bd {

Vec2 ComicsShower::SkipButtonSize(Vec2 own) {
    const int size = GamePrefs::instance()->CLOSE_BUTTON_SIZE;
    if (size <= 0) return own;
    return {static_cast<float>(size), static_cast<float>(size)};
}

} // namespace bd
