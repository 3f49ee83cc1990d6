#include "tutorial/DialogShower.h"

#include "tutorial/ComicsShower.h"

namespace bd {

Vec2 DialogShower::SkipButtonSize(Vec2 own) {
    return ComicsShower::SkipButtonSize(own);
}

} // namespace bd
