#pragma once

#include "engine/core/Math.h"
#include "foundation/JoyMap.h"

#include <string>

namespace bd {

class GuiScroller;

// The gamepad map of a scrolled list: a row cursor over the list's rows.
class JoyMapScroller final : public JoyMap {
    BD_TYPE(JoyMapScroller, JoyMap)

public:
    // Ties the row cursor to the window's list of `cells` rows.
    void Init(GuiScroller* scroller, int cells);
    // The named control was pressed this frame with the cursor on row `rowIndex`.
    bool IsPressedRow(const std::string& control, int rowIndex);
    // Places the row cursors for the window's final place and GUI matrix.
    void InitJoyCursors(const Rect& windowRect, const Mat4& guiMatrix);

    // The list and its rows; none before Init.
    GuiScroller* scroller = nullptr;
    int rows = 0;
    int curRow = 0;
    Mat4 guiMatrix = Mat4::Identity();
};

} // namespace bd
