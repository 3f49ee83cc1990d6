/*
 * Lets one row's worth of cursor objects serve a whole scrolled list by moving them to whichever
 * row is current. Init sets the row count and InitJoyCursors the window's place and matrix.
 * MoveCursor changes curRow and has the scroller bring it into view, then raises isOffsetChanged.
 * Update consumes that flag, pulls curRow back into the visible range and places the cursors
 * again, so scrolling from elsewhere that raises the flag is followed too.
 */
#include "foundation/JoyMapScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/JoyManager.h"
#include "screens/gui/GuiScroller.h"

#include <algorithm>

namespace bd {

namespace {

void PlaceXY(GameObject& go, Vec3 world) {
    Vec3 old = go.transform().position();
    go.transform().SetPosition({world.x, world.y, old.z});
}

} // namespace

void JoyMapScroller::Init(GuiScroller* scroller_, int cells) {
    Init(scroller_, cells, 0);
}

void JoyMapScroller::Init(GuiScroller* scroller_, int cells, int lastRowCells_) {
    scroller = scroller_;
    rows = cells;
    curRow = 0;
    // With three cursors, 0 becomes 3, a full row, and CheckLastRow then has nothing to correct.
    lastRowCells = lastRowCells_ == 0 ? static_cast<int32_t>(cursors.size()) : lastRowCells_;
    if (!cursors.empty() && cursors.front())
        cursorGuiOrigin = WorldToGui(cursors.front()->transform().position());
    // The flag is written both ways, so a later Init with rows brings back controls that an empty
    // list had skipped.
    for (const Ref<GameObject>& c : cursors) {
        int i = FindControlByPosition(c.get());
        if (i != -1) SetSkipFlag(controls[static_cast<size_t>(i)].name, rows == 0);
    }
}

bool JoyMapScroller::IsPressedRow(const std::string& control, int rowIndex) {
    return rowIndex == curRow && JoyManager::IsPressed(control);
}

void JoyMapScroller::InitJoyCursors(const Rect& windowRect, const Mat4& guiMatrix_) {
    // The loop below indexes the offsets by cursor, so the two lists must match in length.
    if (guiCursorsPos.size() != cursors.size()) {
        Log::Error("cursorsGuiPos length mismatch", gameObject());
        return;
    }
    parentWindowPos = {windowRect.x, windowRect.y};
    Vec2 list = scroller ? Vec2{scroller->scrollRect.x, scroller->scrollRect.y} : Vec2{};
    for (size_t i = 0; i < cursors.size(); ++i)
        if (GameObject* c = cursors[i].get())
            PlaceXY(*c, GuiToWorld(parentWindowPos + list + guiCursorsPos[i], guiMatrix_));
    guiMatrix = guiMatrix_;
    // The places above leave out the row's scroll value; the raised flag makes the next Update add
    // it.
    if (scroller) scroller->isOffsetChanged = true;
}

// Matches by the placed object, not by name; -1 means the current control lies outside the row.
int JoyMapScroller::CursorColumn(const ControlEntry* entry) const {
    if (!entry || !entry->position) return -1;
    for (size_t i = 0; i < cursors.size(); ++i)
        if (cursors[i].get() == entry->position.get()) return static_cast<int>(i);
    return -1;
}

// Keeps the cursor off the cells a short last row lacks. With 5 rows, 3 cursors and lastRowCells
// 2, column 2 on row 4 falls back to the control of column 1.
void JoyMapScroller::CheckLastRow(int col) {
    if (curRow != rows - 1 || col < lastRowCells || lastRowCells <= 0) return;
    if (lastRowCells >= static_cast<int32_t>(cursors.size())) return;
    int i = FindControlByPosition(cursors[static_cast<size_t>(lastRowCells - 1)].get());
    if (i != -1) curControl = i;
}

void JoyMapScroller::MoveCursor(DIRECTION direction) {
    int col = CursorColumn(GetCurControl());
    if (col != -1) {
        bool horizontal = scroller && scroller->isXSlide;
        int step = 0;
        if (!horizontal && direction == DIRECTION::UP) step = -1;
        if (!horizontal && direction == DIRECTION::DOWN) step = 1;
        if (horizontal && direction == DIRECTION::LEFT) step = -1;
        if (horizontal && direction == DIRECTION::RIGHT) step = 1;
        // A step past either end leaves curRow alone, but the base move below still runs, so a
        // link can lead out of the list.
        int row = curRow + step;
        if (step != 0 && row >= 0 && row < rows) {
            curRow = row;
            if (scroller) {
                // Raised even when the row is already in view, since the cursors still have to
                // move to it.
                scroller->isOffsetChanged = true;
                if (scroller->IsCellHiddenByTopLeft(curRow))
                    scroller->SetVisibleCell(curRow, 0, 0.5f);
                else if (scroller->IsCellHiddenByBottomRight(curRow))
                    scroller->SetVisibleCell(curRow, 1, 0.5f);
            }
            CheckLastRow(col);
        }
    }
    JoyMap::MoveCursor(direction);
    // The base move may have changed the column, so the short last row is checked again for the
    // new control.
    CheckLastRow(CursorColumn(GetCurControl()));
}

void JoyMapScroller::Update() {
    if (!scroller || !scroller->isOffsetChanged) return;
    scroller->isOffsetChanged = false;
    if (scroller->IsCellHiddenByTopLeft(curRow))
        curRow = scroller->GetUpperLeftFullCell();
    else if (scroller->IsCellHiddenByBottomRight(curRow))
        curRow = scroller->GetDownRightFullCell();
    float s = scroller->GetScrolledValue(curRow);
    Vec2 along = scroller->isXSlide ? Vec2{s, 0} : Vec2{0, s};
    Vec2 list{scroller->scrollRect.x, scroller->scrollRect.y};
    // With offsets, each place is computed afresh from window, list, column and scroll. Without
    // them, only the scroll axis is rebuilt from cursorGuiOrigin and the other axis keeps the
    // cursor's present value.
    if (!guiCursorsPos.empty()) {
        // Only the cursors that have an offset move.
        size_t n = std::min(cursors.size(), guiCursorsPos.size());
        for (size_t i = 0; i < n; ++i)
            if (GameObject* c = cursors[i].get())
                PlaceXY(*c, GuiToWorld(list + parentWindowPos + guiCursorsPos[i] + along, guiMatrix));
    } else {
        for (const Ref<GameObject>& ref : cursors) {
            GameObject* c = ref.get();
            if (!c) continue;
            Vec2 gui = WorldToGui(c->transform().position());
            if (scroller->isXSlide)
                gui.x = cursorGuiOrigin.x + s;
            else
                gui.y = cursorGuiOrigin.y + s;
            PlaceXY(*c, GuiToWorld(gui, Mat4::Identity()));
        }
    }
    JoyManager::InvalidateCursor();
}

} // namespace bd
