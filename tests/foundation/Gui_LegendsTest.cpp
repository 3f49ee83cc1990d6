// The gamepad legend: one row per flagged button, 50 units apart, in a panel 40 units taller than its
// rows; R2 and L2 are never drawn, and nothing is drawn without a window or one of its states.
#include "foundation/Gui_Legends.h"
#include "content/OptionsTemplates.h"
#include "map/menus/Gui_Options.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

class GuiLegends : public guitest::GUITest {
protected:
    void SetUp() override {
        GUITest::SetUp();
        World::Reset();
        States::Init();
    }
    void TearDown() override {
        World::Reset();
        GUITest::TearDown();
    }
    // A legend whose labels show their button's name.
    static Gui_Legends& Make() {
        auto& legend = *GameObject::Create("Legends")->AddComponent<Gui_Legends>();
        auto name = [](GuiExLabel& l, const char* text) {
            l.text = text;
            l.rect = {0, 0, 100, 30};
            l.style.Init(GUIStyle("Plain"));
            l.style.textAnchor = TextAnchor::UpperLeft;
            l.style.UpdateStyle();
        };
        name(legend.labelXbutton, "X");
        name(legend.labelObutton, "O");
        name(legend.labelR2button, "R2");
        name(legend.labelL2button, "L2");
        name(legend.labelOptionsbutton, "Options");
        return legend;
    }
    // Flags X, O, Options, R2 and L2, keeping the labels' own texts.
    static ChangeStateClass Record() {
        ChangeStateClass csc;
        csc.Xbutton = csc.Obutton = csc.Optionsbutton = csc.R2button = csc.L2button = true;
        csc.XLabelID = csc.OLabelID = csc.OptionsLabelID = csc.R2LabelID = csc.L2LabelID = "";
        return csc;
    }
    // The texts drawn in the last frame with their heights above the first one.
    static std::vector<std::pair<std::string, float>> Rows() {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& q : guitest::Quads(Drawn()))
            if (q.texture.rfind("text:", 0) == 0) out.emplace_back(q.texture.substr(5), q.rect.y);
        for (size_t i = out.size(); i-- > 0;)
            out[i].second -= out[0].second;
        return out;
    }
};

TEST_F(GuiLegends, FlaggedRowsAreFiftyApartInAPanelFortyTallerAndR2AndL2AreNeverDrawn) {
    // The options make their drop-down from its template; only the legend is drawn here.
    OptionsTemplates::Register();
    States::root.PushState(&States::options);
    if (Gui_Options* panel = States::options.gui.get()) World::Destroy(panel->gameObject());
    Gui_Legends& legend = Make();
    legend.ChangeState(Record());
    Frame({-1, -1});
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, float>>{{"X", 0}, {"O", 50}, {"Options", 100}}));
    EXPECT_FLOAT_EQ(legend.currentRectFromResolution.height, 190);
    // Anchored to the bottom right of the visible screen.
    EXPECT_FLOAT_EQ(legend.currentRectFromResolution.y + 190, AspectKeeper::actualNativeSize.y);
    EXPECT_TRUE(Gui_Legends::show);
}

TEST_F(GuiLegends, NothingIsDrawnWithoutAWindowAndWithAnotherStateCurrent) {
    Gui_Legends& legend = Make();
    legend.ChangeState(Record());
    Frame({-1, -1});
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Gui_Legends::show);
    Gui_Legends::show = true;
}

TEST_F(GuiLegends, ChangeStateCopiesFlagsAndKeysAndCreateCSCReadsThemBack) {
    Gui_Legends& legend = Make();
    // At creation the record is taken from the panel: every button drawn.
    EXPECT_TRUE(legend.currentCSC.Xbutton);
    EXPECT_TRUE(legend.currentCSC.L2button);
    ChangeStateClass csc;
    csc.Xbutton = true;
    csc.Optionsbutton = true;
    csc.XLabelID = "LEGEND_PLAY";
    legend.ChangeState(csc);
    EXPECT_TRUE(legend.XButoonDraw);
    EXPECT_TRUE(legend.OptionsButoonDraw);
    EXPECT_FALSE(legend.OButoonDraw);
    EXPECT_FALSE(legend.R2ButoonDraw);
    EXPECT_EQ(legend.labelXbutton.locID, "LEGEND_PLAY");
    EXPECT_EQ(legend.labelObutton.locID, "LEGEND_BACK");
    EXPECT_EQ(legend.labelTrbutton.locID, "");
    EXPECT_EQ(legend.currentCSC.XLabelID, "LEGEND_PLAY");
    legend.OButoonDraw = true;
    legend.labelSqbutton.locID = "LEGEND_SHOP";
    legend.CreateCSC();
    EXPECT_TRUE(legend.currentCSC.Obutton);
    EXPECT_TRUE(legend.currentCSC.Xbutton);
    EXPECT_FALSE(legend.currentCSC.Trbutton);
    EXPECT_EQ(legend.currentCSC.SqLabelID, "LEGEND_SHOP");
    EXPECT_EQ(legend.currentCSC.XLabelID, "LEGEND_PLAY");
}

} // namespace
} // namespace bd
