#include "duel/DuelComponent.h"

#include "duel/DuelSystem.h"
#include "duel/SpellInstance.h"
#include "duel/StepProgress.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "road/Graph.h"
#include "road/SplinePath.h"
#include "tests/support/RoadFixtures.h"

#include <gtest/gtest.h>

namespace bd {
namespace {

TEST(DuelComponent, InstanceLivesWithTheComponent) {
    EXPECT_FALSE(DuelComponent::instance.alive());
    GameObject* go = GameObject::Create("Duel");
    DuelComponent* duel = go->AddComponent<DuelComponent>();
    EXPECT_EQ(DuelComponent::instance.get(), duel);
    EXPECT_TRUE(duel->is_current_player);
    EXPECT_EQ(duel->player_steps_used, 1);
    // Outside blob mode the numbers are made with the component: the full player life, one shot.
    ASSERT_NE(DuelComponent::GetPlayerInfo(), nullptr);
    EXPECT_EQ(DuelComponent::GetPlayerInfo()->init_life, 25);
    EXPECT_EQ(DuelComponent::GetEnemyInfo()->init_life, 100);
    EXPECT_EQ(duel->shootCounter(), 1);
    World::Destroy(go);
    Engine::StepFrame();
    EXPECT_FALSE(DuelComponent::instance.alive());
}

TEST(DuelComponent, FindsTheDuelPanelAndItsSpellCaster) {
    GameObject* panelGo = GameObject::Create("Gui_DuelPanel");
    SpellInstance* caster = panelGo->AddComponent<SpellInstance>();
    Gui_DuelPanel* panel = panelGo->AddComponent<Gui_DuelPanel>();
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    Engine::StepFrame();
    EXPECT_EQ(duel->guiPanel.get(), panel);
    EXPECT_EQ(panel->spellInstance.get(), caster);
}

TEST(DuelComponent, SplinePathLenIsTheFirstRoad) {
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    EXPECT_EQ(duel->GetSplinePathLen(), 0.0f);
    BuildRoadScene(RoadLayouts::Straight(60));
    EXPECT_NEAR(duel->GetSplinePathLen(), 60.0f, 1e-3f);
    duel->InitGameResolition();
    EXPECT_EQ(duel->splineLenBeforeScale, duel->GetSplinePathLen());
}

TEST(DuelComponent, LevelResizeStretchesRoadsAndTheirMarkers) {
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    Graph* graph = BuildRoadScene(RoadLayouts::Continuation());
    auto* first = graph->transform().Find("Road1")->gameObject()->GetComponent<SplinePath>();
    auto* second = graph->transform().Find("Road2")->gameObject()->GetComponent<SplinePath>();
    first->rollout_marker = 10;
    second->nearhole_marker = 40;
    const float len1 = first->spline.GetLength();
    const float len2 = second->spline.GetLength();

    // A play zone 2160 wide is 1.5 times the reference width, centred at x = 7.
    duel->ApplyLevelResize(Rect(7 - 1080, -300, 2160, 600));

    EXPECT_EQ(first->oldLen, len1);
    EXPECT_EQ(second->oldLen, len2);
    EXPECT_NEAR(first->spline.GetLength(), len1 * 1.5f, 1e-3f);
    EXPECT_NEAR(first->spline.GetFirstPoint().x, 7.0f, 1e-4f);
    EXPECT_NEAR(second->spline.GetLastPoint().x, 7 + 150.0f, 1e-3f);
    EXPECT_NEAR(first->rollout_marker, 15.0f, 1e-3f);
    EXPECT_NEAR(second->nearhole_marker, 60.0f, 1e-3f);

    // The stretched roads still join, and the route remembers its length before the stretch.
    graph->Init();
    ASSERT_EQ(graph->pathes.size(), 1u);
    EXPECT_NEAR(graph->pathes[0]->length, (len1 + len2) * 1.5f, 1e-3f);
    EXPECT_EQ(graph->pathes[0]->beforeScaleLength, len1 + len2);
    EXPECT_NEAR(graph->pathes[0]->GetRolloutDistance(), 15.0f, 1e-3f);
}

TEST(DuelComponent, ShootCounterChangeMarksThePanel) {
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    duel->need_update_gui = false;
    duel->SetShootCounter(duel->shootCounter());
    EXPECT_FALSE(duel->need_update_gui);
    duel->SetShootCounter(3);
    EXPECT_EQ(duel->shootCounter(), 3);
    EXPECT_TRUE(duel->need_update_gui);
}

TEST(DuelComponent, ForcedEndTakesTheLosersLife) {
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    duel->system = std::make_unique<DuelSystem>(25, 100);
    ASSERT_EQ(DuelComponent::GetPlayerInfo(), &duel->system->player);
    EXPECT_EQ(DuelComponent::GetPlayerInfo()->rpg_params.life, 25);
    EXPECT_EQ(duel->system->enemy.init_life, 100);
    EXPECT_EQ(duel->system->enemy.id, 1);

    duel->ForceLevelEnd(true);
    EXPECT_EQ(duel->system->enemy.rpg_params.life, 0);
    EXPECT_EQ(duel->system->player.rpg_params.life, 25);
    EXPECT_FLOAT_EQ(duel->system->player.life_k1(), 1.0f);
    EXPECT_TRUE(duel->need_update_gui);

    duel->ForceLevelEnd(false);
    EXPECT_EQ(duel->system->player.rpg_params.life, 0);
    EXPECT_EQ(duel->system->player.life_k1(), 0.0f);
}

TEST(StepProgress, InstanceLivesWithTheIndicator) {
    GameObject* go = GameObject::Create("StepProgress");
    StepProgress* bar = go->AddComponent<StepProgress>();
    EXPECT_EQ(StepProgress::instance.get(), bar);
    World::Destroy(go);
    Engine::StepFrame();
    EXPECT_FALSE(StepProgress::instance.alive());
}

} // namespace
} // namespace bd
