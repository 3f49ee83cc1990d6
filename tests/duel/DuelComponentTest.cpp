/*
 * Checks how DuelComponent sets itself up from the objects around it and how it changes them
 * afterwards. On activation outside blob mode it builds a DuelSystem holding both sides' life and
 * spell factors, taken from a level override, or from the bought upgrades plus the launchers'
 * bonuses. Tests that need such inputs therefore place them before the component becomes active.
 * Another group stretches the field to a wider or narrower play zone and follows roads, markers,
 * background and heads by hand-computed positions. Most scenes are built from bare objects,
 * without booting the game.
 */
#include "duel/DuelComponent.h"

#include "duel/DuelSystem.h"
#include "duel/OverridePlayerParams.h"
#include "duel/SearchHeads.h"
#include "duel/SpellInstance.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "level/FoneToTexture.h"
#include "level/RocketManager.h"
#include "level/RocketParams.h"
#include "level/SlideRocket.h"
#include "profile/Profile.h"
#include "road/Graph.h"
#include "road/NCAddShotSpawner.h"
#include "road/SplinePath.h"
#include "tests/support/RoadFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bd {
namespace {

// The static instance is a handle that must notice the component's death. Destruction takes effect
// during the next frame, hence the step before the last check.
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

// Neither link is set by hand: the duel finds the panel, and the panel ends up with the caster on
// its own object, by the end of the first frame.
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
    // Without a road scene the length is 0 rather than an error, so the duel may exist before its
    // roads.
    EXPECT_EQ(duel->GetSplinePathLen(), 0.0f);
    BuildRoadScene(RoadLayouts::Straight(60));
    EXPECT_NEAR(duel->GetSplinePathLen(), 60.0f, 1e-3f);
    // Stores the length as it stands now, so it has to run before a stretch to be of use as the
    // unscaled value.
    duel->InitGameResolition();
    EXPECT_EQ(duel->splineLenBeforeScale, duel->GetSplinePathLen());
}

// The factor is the zone's width over the reference width, 2160 / 1440 = 1.5, and x is scaled
// about zero and then moved to the zone's centre. Markers are distances along a road, so they grow
// by the factor without the shift: 10 becomes 15 and 40 becomes 60.
TEST(DuelComponent, LevelResizeStretchesRoadsAndTheirMarkers) {
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    Graph* graph = BuildRoadScene(RoadLayouts::Continuation());
    auto* first = graph->transform().Find("Road1")->gameObject()->GetComponent<SplinePath>();
    auto* second = graph->transform().Find("Road2")->gameObject()->GetComponent<SplinePath>();
    first->rollout_marker = 10;
    second->nearhole_marker = 40;
    // Read before the stretch, because oldLen must later match these exact values.
    const float len1 = first->spline.GetLength();
    const float len2 = second->spline.GetLength();

    // A play zone 2160 wide is 1.5 times the reference width, centred at x = 7.
    duel->ApplyLevelResize(Rect(7 - 1080, -300, 2160, 600));

    EXPECT_EQ(first->oldLen, len1);
    EXPECT_EQ(second->oldLen, len2);
    EXPECT_NEAR(first->spline.GetLength(), len1 * 1.5f, 1e-3f);
    EXPECT_NEAR(first->spline.GetFirstPoint().x, 7.0f, 1e-4f);
    // The second road ended at x = 100, which gives 100 * 1.5 + 7 = 157.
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

// Setting the value it already has leaves the panel's redraw flag alone, while a real change
// raises it.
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
    // Replaces the system made on activation by one with known numbers, 25 for the player and 100
    // for the enemy; GetPlayerInfo must follow to the new one.
    duel->system = std::make_unique<DuelSystem>(25, 100);
    ASSERT_EQ(DuelComponent::GetPlayerInfo(), &duel->system->player);
    EXPECT_EQ(DuelComponent::GetPlayerInfo()->rpg_params.life, 25);
    EXPECT_EQ(duel->system->enemy.init_life, 100);
    EXPECT_EQ(duel->system->enemy.id, 1);

    // True means that the player wins, so the enemy's life drops to 0 and the player's stays full.
    duel->ForceLevelEnd(true);
    EXPECT_EQ(duel->system->enemy.rpg_params.life, 0);
    EXPECT_EQ(duel->system->player.rpg_params.life, 25);
    EXPECT_FLOAT_EQ(duel->system->player.life_k1(), 1.0f);
    EXPECT_TRUE(duel->need_update_gui);

    // The opposite call empties the player's life, and the life fraction becomes 0 as well.
    duel->ForceLevelEnd(false);
    EXPECT_EQ(duel->system->player.rpg_params.life, 0);
    EXPECT_EQ(duel->system->player.life_k1(), 0.0f);
}

// A background with a road band, a tree with a leaf, a head and the duel's borders.
TEST(DuelComponent, FieldStretchMovesTheBackgroundItsPartsAndTheHeads) {
    // Each kind of object follows its own rule, so the scene holds one of each.
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    GameObject* fone = GameObject::Create("Fone");
    Sprite* sprite = fone->AddComponent<Sprite>();
    fone->AddComponent<FoneToTexture>()->foneSprite = sprite;
    GameObject* band = GameObject::Create("RoadShadow", &fone->transform());
    GameObject* tree = GameObject::Create("Tree", &fone->transform());
    GameObject* leaf = GameObject::Create("Leaf", &tree->transform());
    leaf->transform().SetPosition(Vec3{2, 1, 0});
    GameObject* head = GameObject::Create("Head");
    // The tag is how heads are found as long as no object carries a SearchHeads marker.
    head->tag = "Head";
    head->transform().SetPosition(Vec3{3, 4, 0});
    GameObject* borders = GameObject::Create("Borders Duel");

    // Here the factor and the shift are given directly, instead of being worked out from a play
    // zone.
    duel->ApplyLevelResize(1.5f, 7);

    EXPECT_NEAR(fone->transform().position().x, 7, 1e-5f);
    EXPECT_EQ(sprite->scale.x, 1.5f);
    EXPECT_EQ(band->transform().localScale().x, 1.5f);
    // The tree itself keeps its scale, so its picture is not distorted; the stretch goes into the
    // positions of its parts.
    EXPECT_EQ(tree->transform().localScale().x, 1);
    // The leaf is first carried along by the background's shift and then scaled: (2 + 7) * 1.5 =
    // 13.5. The head is no child of the background and is scaled before the shift: 7 + 1.5 * 3 =
    // 11.5.
    EXPECT_NEAR(leaf->transform().position().x, (2 + 7) * 1.5f, 1e-4f);
    EXPECT_NEAR(leaf->transform().position().y, 1, 1e-5f);
    EXPECT_NEAR(head->transform().position().x, 7 + 1.5f * 3, 1e-4f);
    EXPECT_NEAR(head->transform().position().y, 4, 1e-5f);
    EXPECT_EQ(borders->transform().localScale().x, 1.5f);

    // Head markers win over the tag; a narrower zone leaves the borders and, with automatic
    // scaling off, the background's sprite.
    GameObject* marked = GameObject::Create("Marked");
    marked->AddComponent<SearchHeads>();
    marked->transform().SetPosition(Vec3{2, 0, 0});
    fone->GetComponent<FoneToTexture>()->disableAutoScaleFone = true;
    // The marked object moves to 2 * 0.5 = 1, while the tagged head stays at 11.5 because one
    // marker is enough to switch the tag search off.
    duel->ApplyLevelResize(0.5f, 0);
    EXPECT_NEAR(marked->transform().position().x, 1, 1e-5f);
    EXPECT_NEAR(head->transform().position().x, 7 + 1.5f * 3, 1e-4f);
    EXPECT_EQ(borders->transform().localScale().x, 1.5f);
    EXPECT_EQ(sprite->scale.x, 1.5f);
    // Scales multiply over repeated calls, so the band goes from 1.5 to 1.5 * 0.5 = 0.75 and not
    // to 0.5.
    EXPECT_EQ(band->transform().localScale().x, 0.75f);
}

// Markers compete within one object: the one on the other head is added later still and does not
// displace this head's newest. The older duplicate is gone after a frame.
TEST(SearchHeads, AnObjectKeepsOnlyItsNewestMarker) {
    GameObject* head = GameObject::Create("Head");
    head->AddComponent<SearchHeads>();
    SearchHeads* newest = head->AddComponent<SearchHeads>();
    GameObject::Create("OtherHead")->AddComponent<SearchHeads>();
    Engine::StepFrame();
    EXPECT_EQ(head->GetComponents<SearchHeads>(), std::vector<SearchHeads*>{newest});
    // The stretch moves the marked object once.
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    head->transform().SetPosition(Vec3{2, 1, 0});
    duel->ApplyLevelResize(2, 1);
    // One pass gives 2 * 2 + 1 = 5. A leftover second marker would move the head again, to 5 * 2 +
    // 1 = 11.
    EXPECT_NEAR(head->transform().position().x, 5, 1e-5f);
}

TEST(DuelComponent, DoStartNeedsTheDuelPanel) {
    GameObject* go = GameObject::Create("Duel");
    // Blob mode has to be set before activation, since that is when the component decides whether
    // to build its system at once.
    go->SetActive(false);
    DuelComponent* duel = go->AddComponent<DuelComponent>();
    duel->blobMode = true;
    go->SetActive(true);
    // The message is compared in full, so a different runtime error thrown by DoStart would not
    // pass as the expected one.
    try {
        duel->DoStart();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not found Duel GUI Panel (Gui_DuelPanel class)");
    }
    // In blob mode this call builds the system that activation left out, and the second DoStart
    // then passes it on to the panel.
    duel->AftetBlobLoadInitSystem();
    Gui_DuelPanel* panel = GameObject::Create("Panel")->AddComponent<Gui_DuelPanel>();
    // The duel's minimum collapse count comes from this spawner's trigger, so 3 is expected below.
    GameObject::Create("Watcher")->AddComponent<NCAddShotSpawner>()->minTriggerCollapses = 3;
    duel->DoStart();
    EXPECT_EQ(duel->guiPanel.get(), panel);
    EXPECT_EQ(panel->system, duel->system.get());
    EXPECT_EQ(duel->GetMinimumCollapseCount(), 3);
}

TEST(DuelComponent, LevelOverrideReplacesThePlayersLifeAndFactors) {
    GameObject* go = GameObject::Create("Duel");
    // Kept inactive so that the override is already on the object when the duel computes its
    // numbers.
    go->SetActive(false);
    DuelComponent* duel = go->AddComponent<DuelComponent>();
    auto* own = go->AddComponent<OverridePlayerParams>();
    own->startLife = 60;
    own->spellParams.attack = 4;
    own->spellParams.shield = 5;
    go->SetActive(true);
    EXPECT_EQ(duel->system->player.init_life, 60);
    EXPECT_EQ(duel->system->player.spell_factors.attack, 4);
    // The attack factor is taken as it is, but the shield goes through the curve: the maximum is
    // the base 100 plus 40 for a factor of 5.
    EXPECT_EQ(duel->system->player.shieldMaxValue, 140) << "the curve still applies";
    // Without the override: the bought levels, all 0 without a profile.
    World::Destroy(own);
    // The override must really be gone before the numbers are computed again, and destruction
    // needs a frame.
    Engine::StepFrame();
    // Recomputes the player's numbers on the existing system, falling back to a life of 25 and an
    // attack factor of 0.
    duel->OnPlayerRocketChanged();
    EXPECT_EQ(duel->system->player.init_life, 25);
    EXPECT_EQ(duel->system->player.spell_factors.attack, 0);
}

TEST(DuelComponent, ALevelsStartLifeHoldsWhateverTheHeroineHealthUpgrade) {
    Profile::current = std::make_shared<Profile>();
    Profile::current->currentShopUpgrades.ulmaHealthLevel = 8;
    Profile::current->currentShopUpgrades.attackLevel = 2;
    GameObject* gmObject = GameObject::Create("GameManager");
    // The manager never becomes active here; the static instance is assigned by hand, which is
    // enough for GetFullPlayerLife to read the profile.
    gmObject->SetActive(false);
    GameManager::instance = gmObject->AddComponent<GameManager>();
    const int upgraded = GameManager::instance->GetFullPlayerLife();
    // Guards the test's meaning: if the upgrade gave exactly 40, the two cases could not be told
    // apart.
    ASSERT_GT(upgraded, 40);
    for (const bool overridden : {true, false}) {
        SCOPED_TRACE(overridden ? "the level's numbers" : "the bought ones");
        GameObject* go = GameObject::Create("Duel");
        go->SetActive(false);
        DuelComponent* duel = go->AddComponent<DuelComponent>();
        // Just the life is set, so the overridden case expects the attack factor of a default
        // SpellFactors and not the 2 that was bought.
        if (overridden) go->AddComponent<OverridePlayerParams>()->startLife = 40;
        go->SetActive(true);
        EXPECT_EQ(duel->system->player.init_life, overridden ? 40 : upgraded);
        EXPECT_EQ(duel->system->player.rpg_params.life, overridden ? 40 : upgraded);
        EXPECT_EQ(duel->system->player.spell_factors.attack, overridden ? SpellFactors{}.attack : 2);
        // Clears the first duel before the next pass creates its own, so the two never share the
        // static instance.
        World::Destroy(go);
        Engine::StepFrame();
    }
    // The profile is global and would change the numbers in tests that expect none.
    Profile::current.reset();
}

TEST(DuelComponent, LaunchersAddTheirBonusFactors) {
    auto params = std::make_unique<RocketParams>();
    params->spellsAdd.attack = 2;
    params->spellsAdd.shield = 4;
    // The asset registry takes ownership, so the returned pointer is what the launcher refers to
    // from here on.
    auto* registered =
        static_cast<RocketParams*>(Resources::RegisterAsset("Test/DuelRocketParams", std::move(params)));
    GameObject* playerGo = GameObject::Create("Player Rocket");
    playerGo->AddComponent<SlideRocket>();
    playerGo->AddComponent<RocketRPG>()->rpgParams = registered;
    // This launcher has no RocketRPG, which is why the enemy's launcher handle stays empty and its
    // attack factor remains 1.
    GameObject* enemyGo = GameObject::Create("Enemy Rocket");
    enemyGo->AddComponent<DuelEnemyRocketSlide>();
    // The launchers come first, then the manager, and the duel last, because the duel reads the
    // bonuses as it is activated.
    GameObject::Create("RocketManager")->AddComponent<RocketManager>();
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    const Personage& player = duel->system->player;
    // The bought levels (0 without a profile) plus the launcher's.
    EXPECT_EQ(player.spell_factors.attack, 2);
    // The launcher's attack bonus is added directly, while its shield bonus goes through
    // CalcMagicFormula; the maximum shield then adds the whole part of that result to 100.
    EXPECT_NEAR(player.spell_factors.shield, DuelSystem::CalcMagicFormula(4), 1e-6f);
    EXPECT_EQ(player.shieldMaxValue, 100 + static_cast<int>(DuelSystem::CalcMagicFormula(4)));
    EXPECT_EQ(duel->system->playerRocketsParams.get(), playerGo->GetComponent<RocketRPG>());
    EXPECT_FALSE(duel->system->enemyRocketsParams.alive());
    EXPECT_EQ(duel->system->enemy.spell_factors.attack, 1);
}

} // namespace
} // namespace bd
