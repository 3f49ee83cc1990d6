/*
 * Checks small contracts of the map screen's components, each on a bare GameObject with no level
 * loaded. A test creates an object, adds the component under test, then reads its fields or its
 * static instance handle. Several tests leave their objects in the shared World, so the one that
 * needs an empty world resets it first.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "map/hud/GameButtonsArray.h"
#include "map/hud/StarsProgress.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "map/windows/Gui_LevelInfo.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/SpecialLevels.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

TEST(Gui_SelectLevel, SeasonalMapIsMarkedOnTheScreensObject) {
    GameObject* common = GameObject::Create("SelectLevel");
    Gui_SelectLevel* map = common->AddComponent<Gui_SelectLevel>();
    EXPECT_FALSE(map->isSpecialLevels());
    GameObject* seasonal = GameObject::Create("ChristmasLevels");
    Gui_SelectLevel* special = seasonal->AddComponent<Gui_SelectLevel>();
    // The marker is added after the map component, so the answer cannot be settled at the moment
    // Gui_SelectLevel is added.
    seasonal->AddComponent<SpecialLevels>();
    EXPECT_TRUE(special->isSpecialLevels());
    // A marker elsewhere in the scene does not count.
    GameObject::Create("Marker")->AddComponent<SpecialLevels>();
    EXPECT_FALSE(map->isSpecialLevels());
}

TEST(Gui_SelectLevel, InstanceIsTheLivingMapWindow) {
    // Clears map windows left by earlier tests, which could otherwise keep the static handle set.
    World::Reset();
    EXPECT_FALSE(Gui_SelectLevel::instance);
    GameObject* go = GameObject::Create("SelectLevel");
    Gui_SelectLevel* map = go->AddComponent<Gui_SelectLevel>();
    EXPECT_EQ(Gui_SelectLevel::instance.get(), map);
    World::Reset();
    EXPECT_FALSE(Gui_SelectLevel::instance);
}

TEST(GameButtonsArray, ShowTiesVisibilityAndEnabling) {
    GameObject* go = GameObject::Create("GameButtons");
    GameButtonsArray* buttons = go->AddComponent<GameButtonsArray>();
    buttons->Init();
    buttons->SetActive(false);
    EXPECT_FALSE(go->activeSelf());
    buttons->SetActive(true);
    EXPECT_TRUE(go->activeSelf());
    // Show moves two flags in opposite directions: hidden buttons are also disabled, and showing
    // them enables them again. SetActive above is checked on the GameObject instead.
    buttons->Show(false);
    EXPECT_FALSE(buttons->visible);
    EXPECT_TRUE(buttons->isDisableButtons);
    buttons->Show(true);
    EXPECT_TRUE(buttons->visible);
    EXPECT_FALSE(buttons->isDisableButtons);
    buttons->UpdateBonusCounts();
}

TEST(Gui_OptionsCallButton, HideButtonActsOnTheLiveButtonOnly) {
    // With no button created yet, the static call has to cope with an empty handle; the last call
    // repeats this after destruction.
    Gui_OptionsCallButton::HideButton();
    GameObject* go = GameObject::Create("OptionsButton");
    Gui_OptionsCallButton* button = go->AddComponent<Gui_OptionsCallButton>();
    EXPECT_EQ(Gui_OptionsCallButton::instance.get(), button);
    EXPECT_TRUE(button->showButton);
    Gui_OptionsCallButton::HideButton();
    EXPECT_FALSE(button->showButton);
    World::Destroy(go);
    // Gives the destruction a frame to complete before the handle is asked whether its target
    // lives.
    Engine::StepFrame();
    EXPECT_FALSE(Gui_OptionsCallButton::instance.alive());
    Gui_OptionsCallButton::HideButton();
}

TEST(StarsProgress, HidesWithoutTheLevelsStarsEntry) {
    GameObject* go = GameObject::Create("StarsProgress");
    StarsProgress* bar = go->AddComponent<StarsProgress>();
    bar->Init();
    EXPECT_FALSE(go->activeSelf());
}

TEST(MapWidgets, StandInsAnswerNeutrally) {
    GameObject* go = GameObject::Create("Map");
    Gui_SelectLevel* map = go->AddComponent<Gui_SelectLevel>();
    EXPECT_FALSE(map->IsHaveLetters());
}

TEST(MapWidgets, WindowsAreFoundThroughTheirBase) {
    GameObject* go = GameObject::Create("Gui_LevelInfo");
    Gui_LevelInfo* info = go->AddComponent<Gui_LevelInfo>();
    EXPECT_EQ(World::FindObjectOfType<Gui_WindowBase2>(), info);
    EXPECT_EQ(Gui_WindowBase2::globalSlideInProgress, 0);
}

} // namespace
} // namespace bd
