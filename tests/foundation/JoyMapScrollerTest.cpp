// The scrolled list's map: rows move with up and down, the short last row catches the cursor, and the
// row cursors are placed from the window's offsets.
#include "foundation/JoyMapScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMapComics.h"
#include "foundation/JoyMapDialog.h"
#include "foundation/JoyMapPlayDuel.h"
#include "screens/gui/GuiScroller.h"
#include "tutorial/ComicsShower.h"
#include "tutorial/DialogShower.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace bd {
namespace {

// Empties the world before a test and again after it, so no object of one test is left for the
// next. Declared first in a test, it is destroyed last, after the locals that follow it.
struct Fresh {
    Fresh() { World::Reset(); }
    ~Fresh() { World::Reset(); }
};

// A list map of one row of three cells "C0", "C1", "C2", linked left and right.
JoyMapScroller* ThreeColumns() {
    auto* map = GameObject::Create("JMap_List")->AddComponent<JoyMapScroller>();
    // The ends stay open: C0 has no left link and C2 no right one. The depth of 4 lets a test see
    // that placing a cursor changes x and y alone. One object serves both as cursors[i] and as the
    // position of controls[i].
    for (int i = 0; i < 3; ++i) {
        ControlEntry e;
        e.name = "C" + std::to_string(i);
        if (i < 2) e.right = "C" + std::to_string(i + 1);
        if (i > 0) e.left = "C" + std::to_string(i - 1);
        GameObject* place = GameObject::Create(e.name);
        place->transform().SetPosition({0, 0, 4});
        e.position = place;
        map->cursors.emplace_back(place);
        map->controls.push_back(e);
    }
    return map;
}

TEST(JoyMapScroller, RowsMoveWithinTheListAndTheShortLastRowCatchesTheCursor) {
    Fresh fresh;
    GuiScroller list;
    JoyMapScroller* map = ThreeColumns();
    map->Init(&list, 10, 1);
    // Of ten rows the last has one cell, so the third cell of row 8 has nothing below it. Moving
    // down gives row 9 and pulls curControl from 2 back to 0.
    map->curRow = 8;
    map->curControl = 2;
    map->MoveCursor(DIRECTION::DOWN);
    EXPECT_EQ(map->curRow, 9);
    EXPECT_EQ(map->curControl, 0);
    EXPECT_TRUE(list.isOffsetChanged);
    // No row below the last; along the short row the cursor stays on its only cell.
    map->MoveCursor(DIRECTION::DOWN);
    EXPECT_EQ(map->curRow, 9);
    map->MoveCursor(DIRECTION::RIGHT);
    EXPECT_EQ(map->curControl, 0);
    map->MoveCursor(DIRECTION::UP);
    EXPECT_EQ(map->curRow, 8);
    // Column 2 was given up on the short row and does not come back on the way up: curControl is
    // still 0, so one step right gives 1.
    map->MoveCursor(DIRECTION::RIGHT);
    EXPECT_EQ(map->curControl, 1);
    map->curRow = 0;
    map->MoveCursor(DIRECTION::UP);
    EXPECT_EQ(map->curRow, 0);
}

TEST(JoyMapScroller, AHorizontalListMovesRowsWithLeftAndRight) {
    Fresh fresh;
    GuiScroller list;
    list.isXSlide = true;
    JoyMapScroller* map = ThreeColumns();
    // With no third argument the last row counts as full, 3 cells for the three controls. isXSlide
    // turns the row axis: right changes the row although C0 has a link to C1, and down does not.
    map->Init(&list, 4);
    EXPECT_EQ(map->lastRowCells, 3);
    map->MoveCursor(DIRECTION::RIGHT);
    EXPECT_EQ(map->curRow, 1);
    map->MoveCursor(DIRECTION::DOWN);
    EXPECT_EQ(map->curRow, 1);
}

TEST(JoyMapScroller, AnEmptyListSkipsItsCursorControls) {
    Fresh fresh;
    GuiScroller list;
    JoyMapScroller* map = ThreeColumns();
    map->Init(&list, 0);
    for (const ControlEntry& e : map->controls)
        EXPECT_TRUE(e.skip) << e.name;
    // The skip marks follow the row count of the latest Init, so a list filled later gets its
    // cells back.
    map->Init(&list, 2);
    for (const ControlEntry& e : map->controls)
        EXPECT_FALSE(e.skip) << e.name;
}

TEST(JoyMapScroller, CursorsArePlacedFromTheWindowAndTheirOffsetsOrNotAtAllOnAMismatch) {
    Fresh fresh;
    GuiScroller list;
    list.scrollRect = {10, 20, 300, 400};
    JoyMapScroller* map = ThreeColumns();
    map->Init(&list, 5);
    // Two offsets for three cursors: InitJoyCursors reports the mismatch and moves none, not even
    // the two that have offsets.
    map->guiCursorsPos = {{1, 2}, {3, 4}};
    {
        LogCapture log;
        map->InitJoyCursors({100, 200, 500, 500}, Mat4::Identity());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cursorsGuiPos length mismatch"));
        EXPECT_EQ(map->cursors[0]->transform().position(), (Vec3{0, 0, 4}));
        // The frame step moves only the cursors that have an offset (no window place was taken).
        list.isOffsetChanged = true;
        map->Update();
        // Cursor 1 lands at the scroll rectangle plus its own offset, x = 10 + 3 and y = 20 + 4.
        EXPECT_EQ(map->cursors[1]->transform().position(), (Vec3{13, 24, 4}));
        EXPECT_EQ(map->cursors[2]->transform().position(), (Vec3{0, 0, 4}));
    }
    map->guiCursorsPos.push_back({5, 6});
    map->InitJoyCursors({100, 200, 500, 500}, Mat4::Identity());
    // With equal counts the window's corner joins the sum: x = 100 + 10 + 5 and y = 200 + 20 + 6.
    EXPECT_EQ(map->cursors[2]->transform().position(), (Vec3{115, 226, 4}));
    EXPECT_TRUE(list.isOffsetChanged);
}

TEST(JoyMapScroller, APressCountsOnlyOnTheCursorsRow) {
    Fresh fresh;
    auto* jm = GameObject::Create("JoyManager")->AddComponent<JoyManager>();
    jm->joyConnected = true;
    GuiScroller list;
    JoyMapScroller* map = ThreeColumns();
    map->Init(&list, 5);
    ASSERT_EQ(jm->curMap.get(), map);
    map->curRow = 2;
    map->curPressedTrigger = "C1";
    // The wrong row answers false and leaves the press in place, so row 2 can still take it. A
    // match uses the press up: the same question then answers false.
    EXPECT_FALSE(map->IsPressedRow("C1", 1));
    EXPECT_TRUE(map->IsPressedRow("C1", 2));
    EXPECT_FALSE(map->IsPressedRow("C1", 2));
}

TEST(JoyMapPlayDuel, EachDuelBonusHasItsControlAndOthersAreAnError) {
    const std::pair<BONUS, const char*> names[] = {
        {BONUS::ADD_STEP, "AddBall"}, {BONUS::ATTACK, "Attack"}, {BONUS::SHIELD, "Shield"},
        {BONUS::REFLECT, "Reflect"},  {BONUS::LIFE, "Life"},     {BONUS::SELECT_BALL, "SelectBall"},
    };
    for (const auto& [bonus, name] : names)
        EXPECT_EQ(JoyMapPlayDuel::GetNameForType(bonus), name);
    // These bonuses have no duel control, so the call must throw; a plain return reaches
    // ADD_FAILURE.
    for (BONUS wrong : {BONUS::POWERUP, BONUS::BOMB_BALL, BONUS::NONE}) {
        try {
            JoyMapPlayDuel::GetNameForType(wrong);
            ADD_FAILURE() << static_cast<int>(wrong);
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Wrong bonus type");
        }
    }
}

TEST(JoyMap, ComicsAndDialogMapsAreReadyOnlyWhileTheirPlayerCanBeAnswered) {
    Fresh fresh;
    GameObject* comicsObject = GameObject::Create("Comics");
    auto* comics = comicsObject->AddComponent<ComicsShower>();
    auto* comicsMap =
        GameObject::Create("JMap_Comics", &comicsObject->transform())->AddComponent<JoyMapComics>();
    GameObject* dialogObject = GameObject::Create("Dialog");
    auto* dialog = dialogObject->AddComponent<DialogShower>();
    auto* dialogMap =
        GameObject::Create("JMap_Dialog", &dialogObject->transform())->AddComponent<JoyMapDialog>();
    // No frame runs here, so Start is called by hand, after each map was put under its player's
    // object. Readiness is worked out at each question: setting the player's flag is enough, with
    // no second Start.
    comicsMap->Start();
    dialogMap->Start();
    EXPECT_FALSE(comicsMap->IsReady());
    EXPECT_FALSE(dialogMap->IsReady());
    comics->showCloseButton = true;
    dialog->showDialog = true;
    EXPECT_TRUE(comicsMap->IsReady());
    EXPECT_TRUE(dialogMap->IsReady());
}

} // namespace
} // namespace bd
