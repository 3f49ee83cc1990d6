#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/JoyMap.h"

#include <string>
#include <vector>

namespace bd {

class GameObject;
class GuiScroller;

// The gamepad map of a scrolled list: the controls of one row move with a row cursor, which scrolls
// the list to keep the row in view.
class JoyMapScroller final : public JoyMap {
    BD_TYPE(JoyMapScroller, JoyMap)

public:
    void Update() override;
    // Rows move up and down (left and right in a horizontal list), columns along the links.
    void MoveCursor(DIRECTION direction) override;

    // Ties the row cursor to the window's list of `cells` rows; a last row of lastRowCells cells (0: a
    // full row). Every cursor control is skipped while the list has no rows.
    void Init(GuiScroller* scroller, int cells);
    void Init(GuiScroller* scroller, int cells, int lastRowCells);
    // The named control was pressed this frame with the cursor on row `rowIndex`.
    bool IsPressedRow(const std::string& control, int rowIndex);
    // Places the row cursors for the window's final place and GUI matrix; with a different number of
    // offsets than cursors it logs an error and places nothing.
    void InitJoyCursors(const Rect& windowRect, const Mat4& guiMatrix);

    // The places of one row's controls in column order, and their GUI offsets inside a row.
    std::vector<Ref<GameObject>> cursors;
    std::vector<Vec2> guiCursorsPos;
    // The list and its rows; none before Init.
    GuiScroller* scroller = nullptr;
    int rows = 0;
    int curRow = 0;
    int32_t lastRowCells = 0;
    Vec2 cursorGuiOrigin{};
    Vec2 parentWindowPos{};
    Mat4 guiMatrix = Mat4::Identity();

private:
    int CursorColumn(const ControlEntry* entry) const;
    void CheckLastRow(int col);
};

} // namespace bd
