/*
 * Steps the engine in fixed frames and checks what small visual components leave behind: sprite
 * alpha, scale and shear, effects spawned from templates, and an object that removes itself. Turn
 * changes and spell casts are raised straight on the static LogicEvents, so a component first
 * needs a frame to start before it can be expected to react. Spawned effects are looked up by name
 * in the shared World. Expected values are worked out from the fields each test sets before that
 * first frame.
 */
#include "level/AddLifeNum.h"
#include "level/RocketDuelSFX.h"
#include "level/ShadowAnimator.h"
#include "level/SpellCastFX.h"
#include "level/SpriteShadow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

// Steps whole frames while the summed time is below the request, so the last frame may overshoot a
// little. Tests that wait for an end therefore leave a margin, such as 1.1 s for a change of 1 s.
void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame)
        Engine::StepFrame(kFrame);
}

// Objects already marked for destruction can still be in the world's list, so they are left out of
// the count.
int CountNamed(const std::string& name) {
    int n = 0;
    for (auto& go : World::Get().Objects())
        if (!go->IsDestroying() && go->name == name) ++n;
    return n;
}

// Gives the first live match in world order, or null. The pointer is not owning and is good only
// until that object is destroyed.
GameObject* FindNamed(const std::string& name) {
    for (auto& go : World::Get().Objects())
        if (!go->IsDestroying() && go->name == name) return go.get();
    return nullptr;
}

TEST(SpriteShadow, FadesWithHeight) {
    struct Row {
        float z;
        float alpha;
    };
    // With the default fields alpha is 1 + z, held between 0 and 1: z −0.25 gives 0.75, z 0.7
    // stays at 1, and −1 or lower gives 0.
    for (Row r : {Row{-0.5f, 0.5f}, Row{0, 1}, Row{0.7f, 1}, Row{-1, 0}, Row{-3, 0}, Row{-0.25f, 0.75f}}) {
        // Each row starts from an empty world, so the shadow of the row before is not stepped
        // along with the new one.
        World::Reset();
        GameObject* go = GameObject::Create("Shadow");
        go->transform().SetPosition({0, 0, r.z});
        auto* sprite = go->AddComponent<Sprite>();
        go->AddComponent<SpriteShadow>();
        Engine::StepFrame(kFrame);
        EXPECT_FLOAT_EQ(sprite->alpha(), r.alpha) << r.z;
    }
}

TEST(SpriteShadow, ScalesItsMaximumAlpha) {
    GameObject* go = GameObject::Create("Shadow");
    go->transform().SetPosition({0, 0, -1.5f});
    auto* sprite = go->AddComponent<Sprite>();
    auto* shadow = go->AddComponent<SpriteShadow>();
    // Both fields are set before the only frame. At z −1.5 with a fade length of 2 a quarter of
    // the fade is left, and 0.25 × 0.6 gives 0.15. The fade ends at z −2, which is what low_z must
    // hold.
    shadow->fade_len = 2;
    shadow->max_alpha = 0.6f;
    Engine::StepFrame(kFrame);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.15f);
    EXPECT_FLOAT_EQ(shadow->low_z, -2);
}

class ShadowAnimatorTest : public ::testing::Test {
protected:
    // The animator is never handed the plane, so it has to find it by itself. The plane's alpha of
    // 0.3 must be set before the first frame, because the animator takes it over then as the enemy
    // side's alpha.
    ShadowAnimatorTest() {
        GameObject* plane = GameObject::Create("ShadowPlane");
        shadow = plane->AddComponent<Sprite>();
        shadow->SetAlpha(0.3f);
        animator = GameObject::Create("Animator")->AddComponent<ShadowAnimator>();
        animator->playerShear = 0.2f;
        animator->enemyShear = -0.4f;
        animator->xScale = 1.5f;
        animator->changeTime = 1;
        Engine::StepFrame(kFrame);
    }
    Sprite* shadow = nullptr;
    ShadowAnimator* animator = nullptr;
};

TEST_F(ShadowAnimatorTest, ShowsThePlayersSideAtTheStart) {
    EXPECT_FLOAT_EQ(animator->enemyAlpha, 0.3f);
    EXPECT_FLOAT_EQ(shadow->alpha(), 128.0f / 255);
    EXPECT_FLOAT_EQ(shadow->scale.x, 1.5f);
    EXPECT_FLOAT_EQ(shadow->shear.x, 0.2f);
}

TEST_F(ShadowAnimatorTest, TweensToTheSideWhoseTurnItIs) {
    LogicEvents::OnChangePlayer.Raise(false);
    RunFor(0.5f);
    EXPECT_LT(shadow->alpha(), 128.0f / 255);
    EXPECT_GT(shadow->alpha(), 0.3f);
    // Together with the 0.5 s above this makes 1.1 s, past the changeTime of 1, so the values must
    // have arrived exactly and not just come close.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(shadow->alpha(), 0.3f);
    EXPECT_FLOAT_EQ(shadow->shear.x, -0.4f);
    LogicEvents::OnChangePlayer.Raise(true);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(shadow->alpha(), 128.0f / 255);
    EXPECT_FLOAT_EQ(shadow->shear.x, 0.2f);
}

TEST_F(ShadowAnimatorTest, LeavesTheEventWhenDisabled) {
    animator->SetEnabled(false);
    LogicEvents::OnChangePlayer.Raise(false);
    // Longer than a whole tween, so a change that was merely delayed would show as well.
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(shadow->alpha(), 128.0f / 255);
}

// The frame before the raise lets the animator start and find no plane; the event must then pass
// without an exception.
TEST(ShadowAnimator, WithoutAShadowPlaneDoesNothing) {
    GameObject::Create("Animator")->AddComponent<ShadowAnimator>();
    Engine::StepFrame(kFrame);
    EXPECT_NO_THROW(LogicEvents::OnChangePlayer.Raise(false));
}

// Two launchers and their register, over the ball world launchers need.
class TwoLaunchers : public ::testing::Test {
protected:
    // The factories name their objects differently from the template paths, yet the tests search
    // for names such as "TurnFXEnemy(Clone)": a spawned object is named after the last part of its
    // path. Both launchers exist, and the enemy's player_control is off, before the manager is
    // added.
    TwoLaunchers() {
        Resources::RegisterTemplate("Tests/TurnFXPlayer", [] { return GameObject::Create("PlayerTurn"); });
        Resources::RegisterTemplate("Tests/TurnFXEnemy", [] { return GameObject::Create("EnemyTurn"); });
        Resources::RegisterTemplate("Tests/SpellFX", [] { return GameObject::Create("SpellFX"); });
        player = MakeRocket("Player", {-3, -4, 0});
        enemy = MakeRocket("Enemy", {3, 4, 0});
        enemy->player_control = false;
        GameObject::Create("RocketManager")->AddComponent<RocketManager>();
    }
    // The ball holder is a child half a unit above the launcher; the turn burst takes its local
    // height from it.
    static Rocket* MakeRocket(const char* name, Vec3 pos) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        GameObject* holder = GameObject::Create("ActiveBall", &go->transform());
        holder->transform().SetLocalPosition({0, 0.5f, 0});
        auto* rocket = go->AddComponent<Rocket>();
        rocket->activeBallTransform = &holder->transform();
        return rocket;
    }
    BallWorld balls;
    Rocket* player = nullptr;
    Rocket* enemy = nullptr;
};

// The component sits on the player's launcher alone, yet it must place the burst on whichever
// launcher has the turn.
TEST_F(TwoLaunchers, TurnBurstAppearsOnTheLauncherThatNowPlays) {
    auto* fx = player->gameObject()->AddComponent<RocketDuelSFX>();
    fx->playerTurnFX = "Tests/TurnFXPlayer";
    fx->enemyTurnFX = "Tests/TurnFXEnemy";
    fx->zLocPos = -0.3f;
    Engine::StepFrame(kFrame);

    LogicEvents::OnChangePlayer.Raise(false);
    GameObject* burst = FindNamed("TurnFXEnemy(Clone)");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform().parent(), &enemy->transform());
    // The 0.5 is the ball holder's local height and the −0.3 is zLocPos.
    EXPECT_EQ(burst->transform().localPosition(), (Vec3{0, 0.5f, -0.3f}));
    LogicEvents::OnChangePlayer.Raise(true);
    burst = FindNamed("TurnFXPlayer(Clone)");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform().parent(), &player->transform());

    // Removes only the component; the launcher stays. After a frame it must have left the event,
    // so the count stays at the one burst from the raise above.
    World::Destroy(fx);
    Engine::StepFrame(kFrame);
    LogicEvents::OnChangePlayer.Raise(true);
    EXPECT_EQ(CountNamed("TurnFXPlayer(Clone)"), 1);
}

// The raised values are the caster's side, the spell, a position, and whether the cast follows a
// collapse. An effect needs its own side, its own spell and a collapse together.
TEST_F(TwoLaunchers, SpellEffectShowsOnlyItsSidesCastsAfterACollapse) {
    GameObject* mark = GameObject::Create("Mark");
    mark->transform().SetPosition({1, 2, 0});
    auto* onPlayer = player->gameObject()->AddComponent<SpellCastFX>();
    onPlayer->targetSpell = SpellType::ATTACK;
    onPlayer->fxPrefab = "Tests/SpellFX";
    onPlayer->spawnPos = mark;
    auto* onEnemy = enemy->gameObject()->AddComponent<SpellCastFX>();
    onEnemy->targetSpell = SpellType::LIFE;
    onEnemy->fxPrefab = "Tests/SpellFX";
    Engine::StepFrame(kFrame);
    EXPECT_TRUE(onPlayer->isPlayerRocket);
    EXPECT_FALSE(onEnemy->isPlayerRocket);

    const Spell attack(SpellType::ATTACK), life(SpellType::LIFE);
    LogicEvents::OnSpellCast.Raise(true, attack, Vec3{5, 5, 0}, false); // not after a collapse
    LogicEvents::OnSpellCast.Raise(true, life, Vec3{5, 5, 0}, true);    // not its spell
    EXPECT_EQ(CountNamed("SpellFX(Clone)"), 0);
    LogicEvents::OnSpellCast.Raise(true, attack, Vec3{5, 5, 0}, true);
    GameObject* shown = FindNamed("SpellFX(Clone)");
    ASSERT_NE(shown, nullptr);
    // The mark set as spawnPos wins over the event's position of (5, 5).
    EXPECT_EQ(shown->transform().position(), (Vec3{1, 2, 0}));
    // Removed first, so that the next search can only find the effect of the second cast.
    World::Destroy(shown);
    Engine::StepFrame(kFrame);

    LogicEvents::OnSpellCast.Raise(false, life, Vec3{5, 6, 0}, true);
    shown = FindNamed("SpellFX(Clone)");
    ASSERT_NE(shown, nullptr);
    // No spawnPos was set on this one, so the event's position is used.
    EXPECT_EQ(shown->transform().position(), (Vec3{5, 6, 0}));
}

TEST(AddLifeNum, RisesFadesAndRemovesItself) {
    GameObject* go = GameObject::Create("LifeNum");
    GameObject* textObj = GameObject::Create("Number", &go->transform());
    auto* text = textObj->AddComponent<SpriteText>();
    text->text = "+1";
    text->outline = true;
    // Text and icon start disabled to prove that the component itself switches them on.
    text->SetEnabled(false);
    GameObject* iconObj = GameObject::Create("Icon", &go->transform());
    auto* icon = iconObj->AddComponent<Sprite>();
    icon->SetEnabled(false);
    auto* num = go->AddComponent<AddLifeNum>();
    num->number = text;
    num->sprite = icon;
    num->yMove = 2;
    num->time = 1;
    // The object destroys itself during the run, after which the plain pointers dangle; the Ref
    // can still be asked whether it lives.
    Ref<GameObject> ref = go;

    Engine::StepFrame(kFrame);
    EXPECT_TRUE(text->enabled());
    EXPECT_TRUE(icon->enabled());
    EXPECT_FLOAT_EQ(text->outlineColor.a, 0.25f);
    RunFor(0.5f);
    EXPECT_GT(textObj->transform().localPosition().y, 0.5f);
    EXPECT_GT(text->topColor.a, 0.9f); // the exponential fade keeps it bright at first
    RunFor(0.45f);
    EXPECT_LT(text->topColor.a, 0.4f);
    EXPECT_LT(icon->color.a, 0.4f);
    // One frame plus 0.5 and 0.45 s comes to about 0.97 s, just short of the time of 1. These 0.2
    // s carry it past the end, where the whole object must be gone.
    RunFor(0.2f);
    EXPECT_FALSE(ref.alive());
}

} // namespace
} // namespace bd
