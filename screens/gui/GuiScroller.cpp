#include "screens/gui/GuiScroller.h"

namespace bd {

// The list holds no cell and never scrolls.
bool GuiScroller::IsCellHiddenByTopLeft(int /*cell*/) const {
    return false;
}

bool GuiScroller::IsCellHiddenByBottomRight(int /*cell*/) const {
    return false;
}

int GuiScroller::GetUpperLeftFullCell() const {
    return 0;
}

int GuiScroller::GetDownRightFullCell() const {
    return 0;
}

float GuiScroller::GetScrolledValue(int /*cell*/) const {
    return 0;
}

void GuiScroller::SetVisibleCell(int /*cell*/, float /*progressFactor*/, float /*inertiaStrengh*/) {}

} // namespace bd
