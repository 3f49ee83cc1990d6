#include "GUITestSupport.h"

#include "engine/gui/Event.h"

#include <string>
#include <vector>

namespace bd::guitest {
namespace {

class GUIScrollViews : public GUITest {
protected:
    // 50 rows of 20 units seen through a 200 x 100 view; a click on a row records it.
    void SetUpList(Vec2 start) {
        scroll = start;
        Probe("list", [this] {
            scroll = GUI::BeginScrollView({0, 0, 200, 100}, scroll, {0, 0, 180, 1000});
            for (int i = 0; i < 50; ++i)
                if (GUI::Button({0, i * 20.0f, 180, 20}, "row " + std::to_string(i))) clicked.push_back(i);
            GUI::EndScrollView();
        });
    }
    static Event Wheel(Vec2 at, float notches) {
        Event e = Ev(EventType::ScrollWheel, at);
        e.delta = {0, notches};
        return e;
    }
    Vec2 scroll;
    std::vector<int> clicked;
};

TEST_F(GUIScrollViews, OnlyRowsInsideTheViewTakeClicksAndTheWheelMovesTheList) {
    SetUpList({0, 200});
    Click({50, 10});  // row 10 is at the top of the view
    Click({50, 95});  // row 14, the last one shown
    Click({50, 130}); // below the view, where row 16 would be
    Click({195, 25}); // the scroll bar's thumb, not a row
    EXPECT_EQ(clicked, (std::vector<int>{10, 14}));
    EXPECT_EQ(scroll.y, 200);
    // The rows scrolled out draw nothing.
    int rows = 0;
    for (const auto& l : Drawn().labels)
        rows += l.rfind("text:row ", 0) == 0;
    EXPECT_EQ(rows, 5);
    Events({Wheel({50, 50}, 2)});
    EXPECT_EQ(scroll.y, 240);
    Click({50, 10});
    EXPECT_EQ(clicked.back(), 12);
    Events({Wheel({300, 50}, 2)}); // outside the view
    EXPECT_EQ(scroll.y, 240);
    Events({Wheel({50, 50}, -100)}); // kept inside the content
    EXPECT_EQ(scroll.y, 0);
}

TEST_F(GUIScrollViews, DraggingTheBarScrolls) {
    SetUpList({0, 0});
    // The thumb is 12 long (its width) on a 100 track: 88 of travel for 900 of scroll.
    Events({Ev(EventType::MouseDown, {194, 5})});
    Events({Ev(EventType::MouseDrag, {194, 49})}, Vec2{194, 49});
    EXPECT_NEAR(scroll.y, 450, 0.5f);
    Events({Ev(EventType::MouseUp, {194, 49})});
    // A press on the track beside the thumb centres the thumb there.
    Click({194, 94});
    EXPECT_NEAR(scroll.y, 900, 0.5f);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(GUIScrollViews, BarsShowWhereNeededOrAlwaysAndTheWheelGoesToTheInnermostView) {
    Vec2 outer{}, inner{};
    bool always = false;
    std::vector<std::string> bars;
    Probe("nested", [&] {
        outer = GUI::BeginScrollView({0, 0, 300, 300}, outer, {0, 0, 280, 600}, always, always);
        inner = GUI::BeginScrollView({10, 10, 100, 100}, inner, {0, 0, 400, 400});
        GUI::EndScrollView();
        GUI::EndScrollView();
        if (Event::current().type == EventType::Repaint) {
            bars.clear();
            for (const auto& l : Drawn().labels)
                if (l.find("scrollbar") != std::string::npos && l.find("thumb") == std::string::npos)
                    bars.push_back(l);
        }
    });
    Frame({0, 0});
    EXPECT_EQ(bars.size(), 3u); // the outer's vertical one, both of the inner's
    always = true;
    Frame({0, 0});
    EXPECT_EQ(bars.size(), 4u);
    Event wheel = Ev(EventType::ScrollWheel, {50, 50});
    wheel.delta = {1, 1};
    Events({wheel});
    EXPECT_EQ(inner, (Vec2{20, 20}));
    EXPECT_EQ(outer, (Vec2{0, 0}));
    wheel.screenMouse = {200, 200};
    Events({wheel});
    EXPECT_EQ(outer, (Vec2{0, 20}));
}

} // namespace
} // namespace bd::guitest
