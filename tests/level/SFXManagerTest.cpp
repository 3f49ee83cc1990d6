/*
 * Spawns visual effects by name, by ball and by bonus kind, and checks which template is chosen,
 * where the instance is placed and how it is tinted. Template names are looked up under "FX/", and
 * each failure ends in a null result, with or without a log entry depending on its cause. The
 * fixture provides the game manager, whose ball table supplies the effect names and colours that
 * the expectations are compared with.
 */
#include "level/SFXManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "tests/support/BallWorldTest.h"

#include <stdexcept>

namespace bd {
namespace {

constexpr BALL_TYPE kRed = BALL_TYPE::COLOR3_RED;

class SFXManagerTest : public BallWorldTest {};

TEST_F(SFXManagerTest, SpawnsGenericEffectsAtAPoint) {
    GameObject* fx = SFXManager::SpawnFX("FX_Collide", {1, 2, 0});
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name, "FX_Collide(Clone)");
    EXPECT_EQ(fx->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(fx->transform().rotation(), Quat::Identity());
}

TEST_F(SFXManagerTest, MissingTemplateIsLoggedAndAnsweredWithNone) {
    LogCapture log;
    EXPECT_EQ(SFXManager::SpawnFX("NoSuchEffect", {}), nullptr);
    // The caller passes the bare name; the logged path shows that the "FX/" folder is put in front
    // of it.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Instantiate Resource: FX/NoSuchEffect"));
}

TEST_F(SFXManagerTest, FailingTemplateNeverReachesTheCaller) {
    // The factory throws during instantiation. The spawner has to catch that, log the message and
    // return null, so game code can ask for an effect without a try block.
    Resources::RegisterTemplate("FX/Broken",
                                []() -> GameObject* { throw std::runtime_error("broken effect"); });
    LogCapture log;
    EXPECT_NO_THROW(EXPECT_EQ(SFXManager::SpawnFX("Broken", {}), nullptr));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken effect"));
}

TEST_F(SFXManagerTest, DestroyEffectOfAColourBallGoesUnderTheBallsParent) {
    GameObject* parent = GameObject::Create("Parent");
    Ball* b = Ball::Create(kRed);
    // The effect becomes a sibling of the ball, placed at the ball's position, and does not hang
    // on the ball that is about to go.
    b->transform().SetParent(&parent->transform());
    b->transform().SetPosition({3, 1, 0});
    GameObject* fx = SFXManager::CreateBallDestroySFX(b);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name, "Destroy_COLOR3_RED(Clone)");
    EXPECT_EQ(fx->transform().parent(), &parent->transform());
    EXPECT_EQ(fx->transform().position(), (Vec3{3, 1, 0}));
}

TEST_F(SFXManagerTest, ColourWithoutADestroyEffectGetsNone) {
    // An empty name means that the colour has no effect by choice, so null comes back without an
    // error, unlike a name whose template cannot be found.
    gm->GetBall(kRed)->destroyFX.clear();
    LogCapture log;
    EXPECT_EQ(SFXManager::CreateBallDestroySFX(Ball::Create(kRed)), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SFXManagerTest, BonusBallsUseTheirKindsDestroyEffect) {
    // This ball has no colour, so the effect name can only come from its bonus kind.
    Ball* bomb = Bonus::Create(BONUS_TYPE::RADIUS_EXPLODE, BALL_TYPE::NONE);
    GameObject* fx = SFXManager::CreateBallDestroySFX(bomb);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name, "Destroy_RADIUS_EXPLODE(Clone)");
}

TEST_F(SFXManagerTest, ColourSpecificBonusEffectIsPreferredAndNotTinted) {
    // Registered templates stay for the whole run: a colour no other test gives a time bomb.
    Resources::RegisterTemplate("FX/FX_Bonus_TIME_BOMB_COLOR12_GREENVIOLET", [] {
        // The object's own name does not survive: the instance is called after the template path
        // plus "(Clone)", as checked below.
        GameObject* go = GameObject::Create("RedBomb");
        // A colour set by the template itself; if the specific effect were tinted with the ball's
        // colour, this value would be overwritten.
        go->AddComponent<ParticleSystem>()->startColor = Color{0, 1, 0};
        return go;
    });
    Ball* ball = Ball::Create(BALL_TYPE::COLOR12_GREENVIOLET);
    GameObject* fx = SFXManager::CreateBonusSFX(BONUS_TYPE::TIME_BOMB, ball);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name, "FX_Bonus_TIME_BOMB_COLOR12_GREENVIOLET(Clone)");
    // Unlike a destroy effect, a bonus effect sits on the ball's mesh at offset zero and so moves
    // along with it.
    EXPECT_EQ(fx->transform().parent(), ball->MeshTransform());
    EXPECT_EQ(fx->transform().localPosition(), Vec3::Zero());
    EXPECT_EQ(fx->GetComponent<ParticleSystem>()->startColor, (Color{0, 1, 0}));

    // No template is registered here for a blue time bomb, so the generic one is used and takes
    // the blue of the ball table.
    Ball* blue = Ball::Create(BALL_TYPE::COLOR1_BLUE);
    GameObject* generic = SFXManager::CreateBonusSFX(BONUS_TYPE::TIME_BOMB, blue);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->name, "FX_Bonus_TIME_BOMB(Clone)");
    EXPECT_EQ(generic->GetComponent<ParticleSystem>()->startColor,
              gm->GetBall(BALL_TYPE::COLOR1_BLUE)->color);
}

TEST_F(SFXManagerTest, BonusEffectWithoutABallIsAWarning) {
    LogCapture log;
    // Without a ball there is nothing to attach to; the result is null with a warning rather than
    // an error.
    EXPECT_EQ(SFXManager::CreateBonusSFX(BONUS_TYPE::TIME_BOMB, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not created FX for bonus: TIME_BOMB"));
}

TEST_F(SFXManagerTest, UpdateColorTintsOnlyOrdinaryColours) {
    GameObject* fx = SFXManager::SpawnFX("FX_Collide", {});
    const Color before = fx->GetComponent<ParticleSystem>()->startColor;
    // COLOR_UNIQUE is not an ordinary colour, so the call must leave the effect as it was; red
    // afterwards shows that the same effect can be tinted.
    SFXManager::UpdateColor(fx, BALL_TYPE::COLOR_UNIQUE);
    EXPECT_EQ(fx->GetComponent<ParticleSystem>()->startColor, before);
    SFXManager::UpdateColor(fx, kRed);
    EXPECT_EQ(fx->GetComponent<ParticleSystem>()->startColor, gm->GetBall(kRed)->color);
}

TEST_F(SFXManagerTest, EffectsPlayOnceAndClearThemselves) {
    GameObject* fx = SFXManager::SpawnFX("FX_Collide", {});
    // The Ref reports when the object is gone, which the raw pointer cannot do. The loop allows at
    // most 60 frames for the effect to finish and remove itself.
    Ref<GameObject> kept(fx);
    for (int i = 0; i < 60 && kept.alive(); ++i)
        Engine::StepFrame();
    EXPECT_FALSE(kept.alive());
}

} // namespace
} // namespace bd
