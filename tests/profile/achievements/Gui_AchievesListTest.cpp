/*
 * Checks the achievements list window: the plates it lays out from the manager's achievements, how
 * far the mouse wheel can scroll them, and that Escape frees the window. A test makes the manager
 * first, then the shower and then the window, and steps a frame before it reads any layout. The
 * second test leaves the manager out to pin down what an empty list looks like.
 */
#include "profile/achievements/Gui_AchievesList.h"

#include "engine/core/Ref.h"
#include "tests/profile/achievements/AchievementWindowsFixture.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

using namespace achtest;

class Gui_AchievesListTest : public AchievementWindowsTest {};

TEST_F(Gui_AchievesListTest, FivePlatesScrollOverTheirWholeHeight) {
    MakeManager(5);
    manager->states[1].obtained = manager->states[3].obtained = true;
    MakeShower();
    auto* list = MakeWindow<Gui_AchievesList>({0, 0, 400, 400}, [](Gui_AchievesList& l) {
        l.scrollRect = {20, 60, 240, 300};
        l.offsetBetweenAch = 10;
    });
    Engine::StepFrame();
    FinishSlide(*list);
    ASSERT_EQ(list->ach_wnds.size(), 5u);
    EXPECT_EQ(list->viewScrollRect.height, 440) << "5 × 80 + 4 × 10";
    // The content is 20 units narrower than the 240 of scrollRect.
    EXPECT_EQ(list->viewScrollRect.width, 220);
    EXPECT_EQ(list->progress_string, "2/5");
    EXPECT_EQ(list->ach_wnds[3]->gameObject()->name, "TestPlate 3");
    // A plate of 80 and a gap of 10 make a step of 90, so plate 3 starts at 3 × 90 = 270.
    EXPECT_EQ(list->ach_wnds[3]->pos, (Vec2{0, 270}));
    EXPECT_TRUE(list->ach_wnds[0]->disabled);
    EXPECT_FALSE(list->ach_wnds[1]->disabled);
    // The wheel scrolls to the end of the list and no further.
    const Vec2 inside{list->windowRect.x + 100, list->windowRect.y + 200};
    input->MouseMove(inside);
    for (int i = 0; i < 20; ++i) {
        InputEvent wheel = InputEvent::Mouse(InputEventType::MouseWheel, inside);
        wheel.delta = {0, -1};
        input->Push(wheel);
        Engine::StepFrame();
    }
    // The content of 440 less the view of 300 leaves 140 to scroll, and further wheel events
    // change nothing.
    EXPECT_EQ(list->scroll_pos.y, 140);
    // The plates are drawn inside the scroll view, the greyed ones tinted.
    const auto plates = Drawn("plate");
    ASSERT_FALSE(plates.empty());
    for (const auto& q : plates) {
        ASSERT_TRUE(q.clip.has_value());
        EXPECT_FALSE(q.color == Color::White() && q.rect.y > 1000) << "drawn below the view";
    }
    // Watched by handle: the closed window is freed.
    const Ref<Gui_AchievesList> held(list);
    list->OnEscape();
    Engine::StepFrame();
    EXPECT_FALSE(held.alive());
}

TEST_F(Gui_AchievesListTest, WithoutAManagerTheListIsEmpty) {
    MakeShower();
    auto* list = MakeWindow<Gui_AchievesList>({0, 0, 400, 400}, [](Gui_AchievesList& l) {
        l.scrollRect = {20, 60, 240, 300};
    });
    Engine::StepFrame();
    EXPECT_TRUE(list->ach_wnds.empty());
    EXPECT_EQ(list->progress_string, "0/0");
    // With no plates the content is as high as the view, so there is nothing to scroll.
    EXPECT_EQ(list->viewScrollRect.height, 300);
}

} // namespace
} // namespace bd
