// Gamepad navigation as this edition has it: maps register and report readiness, but no pad connects,
// so nothing is ever pressed; the legend takes the buttons a screen shows.
#include "foundation/JoyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/Gui_Legends.h"
#include "foundation/JoyMap.h"
#include "foundation/JoyMapScroller.h"
#include "foundation/LoadingProgress.h"
#include "screens/states/States.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

class JoyManagerTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

TEST_F(JoyManagerTest, NoPadConnectsSoNoControlIsPressed) {
    EXPECT_FALSE(JoyManager::IsPressed("Play"));
    EXPECT_FALSE(JoyManager::IsJoyConnected());
    auto* manager = GameObject::Create("JoyManager")->AddComponent<JoyManager>();
    auto* map = GameObject::Create("JMap_Menu")->AddComponent<JoyMap>();
    EXPECT_EQ(manager->curMap.get(), map);
    map->curPressedTrigger = "Play";
    EXPECT_FALSE(JoyManager::IsPressed("Play"));
    // The map's own answer: once per press.
    EXPECT_TRUE(map->IsControlPressed("Play"));
    EXPECT_FALSE(map->IsControlPressed("Play"));
    EXPECT_FALSE(map->IsCurrentControllPressed());
}

TEST_F(JoyManagerTest, AMapThatWaitsForItsWindowDoesNotRegisterItself) {
    auto* manager = GameObject::Create("JoyManager")->AddComponent<JoyManager>();
    GameObject* go = GameObject::Create("JMap_Window");
    go->SetActive(false);
    auto* map = go->AddComponent<JoyMapScroller>();
    map->offOnEnableRegister = true;
    go->SetActive(true);
    EXPECT_FALSE(manager->curMap);
    JoyManager::Register(map);
    EXPECT_EQ(manager->curMap.get(), map);
    EXPECT_FALSE(map->IsPressedRow("Buy", 0));
}

TEST_F(JoyManagerTest, AMapIsReadyOnlyInItsStateAndWithoutALoadingScreen) {
    States::Init();
    auto* map = GameObject::Create("JMap_Map")->AddComponent<JoyMap>();
    EXPECT_TRUE(map->IsReady());
    map->stateName = "SelectLevel";
    EXPECT_FALSE(map->IsReady());
    map->stateName = "Root";
    EXPECT_TRUE(map->IsReady());
    LoadingProgress::is_exist = true;
    EXPECT_FALSE(map->IsReady());
    LoadingProgress::is_exist = false;
}

TEST_F(JoyManagerTest, TheLegendShowsTheButtonsOfItsRecord) {
    Gui_Legends& legend = *GameObject::Create("Legends")->AddComponent<Gui_Legends>();
    ChangeStateClass csc;
    csc.Xbutton = true;
    csc.Optionsbutton = true;
    csc.XLabelID = "LEGEND_PLAY";
    legend.ChangeState(csc);
    EXPECT_TRUE(legend.XButoonDraw);
    EXPECT_TRUE(legend.OptionsButoonDraw);
    EXPECT_FALSE(legend.OButoonDraw);
    EXPECT_FALSE(legend.R2ButoonDraw);
    EXPECT_EQ(legend.currentCSC.XLabelID, "LEGEND_PLAY");
    EXPECT_EQ(legend.currentCSC.OLabelID, "LEGEND_BACK");
}

} // namespace
} // namespace bd
