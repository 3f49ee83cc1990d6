#include "foundation/JoyMapScroller.h"

namespace bd {

void JoyMapScroller::Init(GuiScroller* scroller_, int cells) {
    scroller = scroller_;
    rows = cells;
    curRow = 0;
}

bool JoyMapScroller::IsPressedRow(const std::string& control, int rowIndex) {
    return rowIndex == curRow && IsControlPressed(control);
}

void JoyMapScroller::InitJoyCursors(const Rect& /*windowRect*/, const Mat4& guiMatrix_) {
    guiMatrix = guiMatrix_;
}

} // namespace bd
