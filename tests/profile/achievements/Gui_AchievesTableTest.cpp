/*
 * Checks the achievements table window: paging, the order of its cells, and the gold paid when a
 * fresh cell is clicked. The fixture gives the table two rows and two columns with fixed
 * rectangles, so the tests can work out where to click. The manager must be filled before the
 * table is made, since the cells and the page count come from it. The award test follows one
 * payment through the profile, the manager's state, the cell and the flying coin, with the table
 * left open or closed half way.
 */
#include "profile/achievements/Gui_AchievesTable.h"

#include "content/AchievementTemplates.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "screens/gui/OverGUICamera.h"
#include "tests/profile/achievements/AchievementWindowsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

using namespace achtest;

class Gui_AchievesTableTest : public AchievementWindowsTest {
protected:
    // Returns the table once its slide-in has ended, with one more frame stepped so that Drawn()
    // sees it at rest. Call it after MakeManager and after setting the states the test needs.
    Gui_AchievesTable* MakeTable() {
        table = MakeWindow<Gui_AchievesTable>({0, 0, 600, 400}, [this](Gui_AchievesTable& t) {
            t.rowCount = 2;
            t.collumnCount = 2;
            t.firstCell = {100, 50};
            t.cellOffset = {120, 120};
            t.cellRamkaRect = {0, 0, 100, 100};
            t.monetRect = {60, 0, 40, 40};
            t.leftButtonRect = {10, 100, 40, 60};
            t.rightButtonRect = {550, 100, 40, 60};
            t.cellRamka = guitest::SolidTexture("cellframe");
            t.monet = guitest::SolidTexture("coin");
            t.descFoneStyle = "none";
            t.flayRayFX = AchievementTemplates::kCoinRay;
            t.flyCoinPrefab = AchievementTemplates::kCoin;
            t.endFlyFX = AchievementTemplates::kCoinEnd;
            t.flyTime = 0.5f;
        });
        Engine::StepFrame();
        FinishSlide(*table);
        Engine::StepFrame();
        return table;
    }
    int Gold() const { return Profile::current->goldMoney; }

    Gui_AchievesTable* table = nullptr;
};

TEST_F(Gui_AchievesTableTest, NineAchievementsInFourCellsMakeThreePages) {
    // Nine achievements at four to a page fill two pages and leave one cell for the third.
    MakeManager(9);
    MakeTable();
    EXPECT_EQ(table->pages, 3);
    EXPECT_EQ(table->pageCountString, "1/3");
    EXPECT_TRUE(Drawn("ButtonTriangleLeft").empty()) << "no left arrow on the first page";
    EXPECT_EQ(Drawn("ButtonTriangleRight").size(), 1u);
    EXPECT_EQ(Drawn("cellframe").size(), 4u);
    // Two calls reach the last page; the third must be ignored and not run past the end.
    table->NextPage();
    table->NextPage();
    table->NextPage();
    EXPECT_EQ(table->curPage, 2) << "held at the last page";
    EXPECT_EQ(table->pageCountString, "3/3");
    Engine::StepFrame();
    EXPECT_EQ(Drawn("ButtonTriangleLeft").size(), 1u);
    EXPECT_TRUE(Drawn("ButtonTriangleRight").empty()) << "no right arrow on the last page";
    EXPECT_EQ(Drawn("cellframe").size(), 1u) << "the last page shows one cell";
    // The left arrow turns the page back.
    const Rect client = table->windowRect;
    // The middle of the left arrow: leftButtonRect {10, 100, 40, 60} gives (10 + 20, 100 + 30).
    Press({client.x + 30, client.y + 130});
    Release({client.x + 30, client.y + 130});
    EXPECT_EQ(table->curPage, 1);
}

TEST_F(Gui_AchievesTableTest, NoAchievementsMakeNoPageAndNoArrow) {
    MakeManager(0);
    MakeTable();
    EXPECT_EQ(table->pages, 0);
    EXPECT_TRUE(table->cells.empty());
    EXPECT_TRUE(Drawn("ButtonTriangleLeft").empty());
    EXPECT_TRUE(Drawn("ButtonTriangleRight").empty());
    EXPECT_TRUE(Drawn("cellframe").empty());
}

TEST_F(Gui_AchievesTableTest, CellsSortFreshAndReceivedFirstThenFreshThenReceived) {
    MakeManager(5);
    // A0 nothing, A1 received, A2 fresh and received, A3 fresh, A4 nothing.
    manager->states[1].obtained = true;
    manager->states[2].obtained = manager->states[2].isFresh = true;
    manager->states[3].isFresh = true;
    MakeTable();
    std::vector<std::string> order;
    for (const auto& c : table->cells)
        order.push_back(c.achievement->name);
    // Cells of equal rank keep the manager's order, which is why A0 stays ahead of A4.
    EXPECT_EQ(order, (std::vector<std::string>{"A2", "A3", "A1", "A0", "A4"}));
    EXPECT_TRUE(table->cells[0].isFresh && table->cells[0].received);
    EXPECT_EQ(table->cells[0].awardString, "12");
    // Only A2 and A3 are fresh; A1 is received but no longer fresh, so it has no coin.
    EXPECT_EQ(Drawn("coin").size(), 2u) << "the fresh cells carry the coin";
}

// A click on a fresh cell pays its award at once; the flight only shows it.
class Gui_AchievesTableAward : public Gui_AchievesTableTest, public ::testing::WithParamInterface<bool> {};

// The gold is credited at the press, so neither the end of the flight nor the closing of the table
// may add to it or take it away.
TEST_P(Gui_AchievesTableAward, IsCreditedOnceWhetherTheTableClosesDuringTheFlightOrNot) {
    const bool closeDuringFlight = GetParam();
    AchievementTemplates::Register();
    GameObject* cam = GameObject::Create("OverGUI");
    cam->AddComponent<Camera>();
    cam->AddComponent<OverGUICamera>();
    MakeManager(2);
    // A1 is both received and fresh, which sorts it ahead of A0 into cell 0.
    manager->states[1].obtained = manager->states[1].isFresh = true;
    Profile::current->goldMoney = 100;
    MakeTable();
    ASSERT_EQ(table->cells[0].achievement->name, "A1");
    // The first cell's corner on the screen.
    const Vec2 cell{table->windowRect.x + 100 + 50, table->windowRect.y + 50 + 50};
    // The point is the window's corner plus firstCell {100, 50} plus half of the 100 by 100 cell.
    // The checks that follow run before the release, so they show that the press alone pays: 100 +
    // 11 = 111.
    Press(cell);
    EXPECT_EQ(Gold(), 111);
    EXPECT_EQ(table->curCellIndex, 0);
    EXPECT_EQ(table->titleString, "A1_NAME");
    EXPECT_FALSE(manager->states[1].isFresh) << "the fresh mark is cleared in the same save";
    EXPECT_FALSE(table->cells[0].isFresh);
    EXPECT_EQ(table->flyCoins, 11);
    EXPECT_EQ(World::FindObjectsOfType<Sprite>().size(), 1u) << "the coin flies";
    Release(cell);
    // The cell is no longer fresh, so this click finds no award to pay.
    Press(cell);
    Release(cell);
    EXPECT_EQ(Gold(), 111) << "a second click pays nothing";
    if (closeDuringFlight) {
        // Watched by handle: the closed window is freed.
        const Ref<Gui_AchievesTable> held(table);
        table->OnEscape();
        Engine::StepFrame();
        EXPECT_FALSE(held.alive());
    }
    // Enough frames for the flight of 0.5 seconds to end, so a credit made on landing would show
    // up in the gold below.
    for (int frame = 0; frame < 90; ++frame)
        Engine::StepFrame();
    EXPECT_EQ(Gold(), 111);
    // After the close the table pointer refers to a freed window, so it is read only in the other
    // case.
    if (!closeDuringFlight) {
        EXPECT_EQ(table->flyCoins, 0);
    }
    EXPECT_EQ(World::FindObjectsOfType<Sprite>().size(), 0u) << "no coin is left flying";
}

INSTANTIATE_TEST_SUITE_P(Close, Gui_AchievesTableAward, ::testing::Bool());

} // namespace
} // namespace bd
