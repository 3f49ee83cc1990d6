/*
 * Checks the bonuses a ball can carry: how the factory builds them, and how coins, radius bombs
 * and time bombs react when they are caught, fired, matched or counted down. A test makes a ball
 * with Bonus::Create, reaches the bonus through ball->bonus, casting it when it needs the concrete
 * fields, and drives it by direct calls, LogicEvents or frame steps. Outcomes are read from
 * events, from the ball's state and from the number of effect clones in the world. Tests that
 * depend on a time bomb being on screen make a level first, because the bomb measures itself
 * against that level's play zone.
 */
#include "road/Bonus.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteText.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/Bonus_Coin.h"
#include "road/Bonus_RadiusExplode.h"
#include "road/Bonus_TimerBomb.h"
#include "tests/support/BallWorldTest.h"

#include <memory>
#include <vector>

namespace bd {
namespace {

constexpr BALL_TYPE kRed = BALL_TYPE::COLOR3_RED;
constexpr BALL_TYPE kBlue = BALL_TYPE::COLOR1_BLUE;

class BonusTest : public BallWorldTest {
protected:
    void SetUp() override {
        BallWorldTest::SetUp();
        // Fixes the blast radius, so that the bomb tests can place balls clearly inside it (0.5
        // away) or outside it (5 away).
        ShopDB::BONUS_BOMB_RADIUS = 1;
    }
    // The zone is x, y, width, height: {-10, -10, 20, 20} reaches from -10 to 10 on both axes.
    // Call this before making the bomb that is to use it.
    BaseLevel* MakeLevel(Rect zone) {
        BaseLevel* level = GameObject::Create("Level")->AddComponent<KobkobLevel>();
        level->playZoneRect = zone;
        return level;
    }
};

TEST_F(BonusTest, FactoryKinds) {
    // The sapphire and diamond kinds are built as coins and report COIN, so the bonus type cannot
    // tell them apart; Bonus_Coin::type does that.
    EXPECT_EQ(Bonus::CreateBonusClass(BONUS_TYPE::COIN_SAPPHIRE)->GetBonusType(), BONUS_TYPE::COIN);
    EXPECT_EQ(Bonus::CreateBonusClass(BONUS_TYPE::COIN_DIAMOND)->GetBonusType(), BONUS_TYPE::COIN);
    EXPECT_EQ(Bonus::CreateBonusClass(BONUS_TYPE::RADIUS_EXPLODE)->GetBonusType(),
              BONUS_TYPE::RADIUS_EXPLODE);
    EXPECT_EQ(Bonus::CreateBonusClass(BONUS_TYPE::TIME_BOMB)->GetBonusType(), BONUS_TYPE::TIME_BOMB);
    try {
        // The class factory throws for a kind it does not know, whereas Bonus::Create at the end
        // of this test answers null for NONE.
        Bonus::CreateBonusClass(BONUS_TYPE::NONE);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Not registered Bonus class: NONE");
    }
    EXPECT_TRUE(Bonus::IsAdditionalBonusToNormalBallType(BONUS_TYPE::TIME_BOMB));
    EXPECT_FALSE(Bonus::IsAdditionalBonusToNormalBallType(BONUS_TYPE::COIN));
    EXPECT_EQ(Bonus::Create(BONUS_TYPE::NONE, kRed), nullptr);
}

// --- Coins -----------------------------------------------------------------------------------

TEST_F(BonusTest, SapphireCoinIsACoinWhoseKindIsItsType) {
    Ball* ball = Bonus::Create(BONUS_TYPE::COIN_SAPPHIRE, BALL_TYPE::NONE);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetBonusType(), BONUS_TYPE::COIN);
    EXPECT_EQ(ball->type, BALL_TYPE::COLOR_UNIQUE);
    auto* coin = static_cast<Bonus_Coin*>(ball->bonus.get());
    // Even when a sapphire is asked for, the new coin's type is plain COIN. Whoever throws it has
    // to set the type afterwards.
    EXPECT_EQ(coin->type, COINT_TYPE::COIN);
    coin->type = COINT_TYPE::SAPPHIRE; // the thrower sets it
    EXPECT_EQ(coin->GetBall(), ball);
    // Coins keep their visual's own size.
    EXPECT_EQ(ball->MeshTransform()->localScale(), Vec3::One());
}

TEST_F(BonusTest, CoinCaughtTwicePaysOnce) {
    Ball* ball = Bonus::Create(BONUS_TYPE::COIN, BALL_TYPE::NONE);
    int destroyed = 0;
    auto sub = LogicEvents::OnBallDestroy.Add([&](Ball*) { ++destroyed; });
    // The test keeps its own reference, because the first catch destroys the ball and the ball may
    // let go of its bonus. The second call and the is_catched check still need the object.
    std::shared_ptr<Bonus> coin = ball->bonus;
    coin->OnCatched(nullptr);
    coin->OnCatched(nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(static_cast<Bonus_Coin*>(coin.get())->is_catched);
    EXPECT_EQ(CountObjects("Destroy_COIN(Clone)"), 1);
}

TEST_F(BonusTest, CoinsAreCaughtAutomaticallyExceptOnThePlaneLevel) {
    // With both ends of the pause at 0.1 s there is no randomness left, and one step of 0.15 s is
    // sure to pass it.
    gm->autoCatchCoinsPause = {0.1f, 0.1f};
    int caught = 0;
    auto sub = LogicEvents::OnBallCatch.Add([&](Ball*, Collider*) { ++caught; });
    Bonus::Create(BONUS_TYPE::COIN, BALL_TYPE::NONE);
    Engine::StepFrame(0.15f);
    EXPECT_EQ(caught, 1);

    // The level's type alone decides whether coins are caught automatically, so nothing else is
    // overridden.
    class PlaneLevel final : public BaseLevel {
    public:
        LEVEL_TYPE GetLevelType() const override { return LEVEL_TYPE::PLANE; }
    };
    GameObject::Create("Plane")->AddComponent<PlaneLevel>();
    Bonus::Create(BONUS_TYPE::COIN, BALL_TYPE::NONE);
    Engine::StepFrame(0.15f);
    // The same step that caught the first coin leaves the second alone, so the count is still 1.
    EXPECT_EQ(caught, 1);
}

TEST_F(BonusTest, DyingCoinLeavesItsSparkleBehind) {
    Ball* ball = Bonus::Create(BONUS_TYPE::COIN, BALL_TYPE::NONE);
    // The sparkle hangs below the ball's mesh and would vanish with the ball if the coin did not
    // detach it when it dies.
    GameObject* sparkle = GameObject::Create("Sparkle", &ball->MeshTransform()->gameObject()->transform());
    auto* ps = sparkle->AddComponent<ParticleSystem>();
    ps->duration = 0.5f;
    ball->DestroyBall(false);
    EXPECT_EQ(sparkle->transform().parent(), nullptr);
    EXPECT_FALSE(sparkle->IsDestroying());
    EXPECT_TRUE(ps->isEmitting());
    // The Ref is taken while the sparkle still exists. It can be asked about afterwards, when the
    // raw pointer must no longer be used.
    Ref<GameObject> kept(sparkle);
    // Eight steps of 0.1 s make 0.8 s, past the particle system's 0.5 s, after which the detached
    // sparkle has to remove itself.
    for (int i = 0; i < 8; ++i)
        Engine::StepFrame(0.1f);
    EXPECT_FALSE(kept.alive());
}

// --- Radius bomb -----------------------------------------------------------------------------

TEST_F(BonusTest, RadiusBombReportsOneCollapsePerColourInColourOrder) {
    // Reds are made before blues and the bomb hits a red one, so blues coming first in the reports
    // can only be due to colour order. The farthest ball meant to be hit is 0.5 from the centre;
    // the one at x = 5 is out of reach of radius 1.
    std::vector<Ball*> reds{ChainBall(kRed, {0.5f, 0, 0}), ChainBall(kRed, {-0.5f, 0, 0})};
    std::vector<Ball*> blues{ChainBall(kBlue, {0, 0.5f, 0}), ChainBall(kBlue, {0, -0.5f, 0}),
                             ChainBall(kBlue, {0.3f, 0.3f, 0})};
    Ball* far = ChainBall(kBlue, {5, 0, 0});
    std::vector<LogicEvents::BallList> reports;
    std::vector<bool> finals;
    auto sub = LogicEvents::OnCollapseBallsBegin.Add([&](const LogicEvents::BallList& list, bool final) {
        reports.push_back(list);
        finals.push_back(final);
    });
    Ball* bomb = Bonus::Create(BONUS_TYPE::RADIUS_EXPLODE, BALL_TYPE::NONE);
    bomb->transform().SetPosition({0, 0, 0});
    bomb->FireDir({1, 0, 0}, 5);
    bomb->OnCollision(reds[0], 0);

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].size(), 3u);
    for (Ball* b : reports[0])
        EXPECT_EQ(b->type, kBlue);
    EXPECT_EQ(reports[1].size(), 2u);
    for (Ball* b : reports[1])
        EXPECT_EQ(b->type, kRed);
    // Both reports carry the final flag: each colour counts as a finished collapse, not as a step
    // of one chain.
    EXPECT_TRUE(finals[0] && finals[1]);
    for (Ball* b : reports[0])
        EXPECT_NE(b, far);
    EXPECT_TRUE(bomb->gameObject()->IsDestroying());
    EXPECT_EQ(CountObjects("Destroy_RADIUS_EXPLODE(Clone)"), 1);
}

TEST_F(BonusTest, RadiusBombWithNothingNearFliesOn) {
    ChainBall(kRed, {5, 0, 0});
    int reports = 0;
    auto sub = LogicEvents::OnCollapseBallsBegin.Add([&](const LogicEvents::BallList&, bool) { ++reports; });
    Ball* bomb = Bonus::Create(BONUS_TYPE::RADIUS_EXPLODE, BALL_TYPE::NONE);
    bomb->transform().SetPosition({0, 0, 0});
    bomb->FireDir({1, 0, 0}, 5);
    // Activated directly, since there is nothing to collide with. The nearest ball is 5 away, so
    // no collapse is reported and the bomb is not used up.
    bomb->bonus->ActivateBonus();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(bomb->GetState(), Ball::State::FLY);
    EXPECT_FALSE(bomb->gameObject()->IsDestroying());
}

// --- Time bomb -------------------------------------------------------------------------------

TEST_F(BonusTest, TimeBombCarriesItsGlowAndNumber) {
    MakeLevel({-10, -10, 20, 20});
    Ball* ball = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->type, kRed);
    EXPECT_TRUE(ball->IsInsertable());
    auto* bomb = static_cast<Bonus_TimerBomb*>(ball->bonus.get());
    ASSERT_TRUE(bomb->fxGo);
    // The generic glow is tinted with the ball's colour.
    EXPECT_EQ(bomb->fxGo->GetComponent<ParticleSystem>()->startColor, gm->GetBall(kRed)->color);
    // Setting the timer creates the number as a child of the ball. Its text is still "0", because
    // the count from 2 begins when the bomb comes on screen.
    bomb->SetTimer(2);
    ASSERT_TRUE(bomb->number);
    EXPECT_EQ(bomb->number->transform().parent(), &ball->transform());
    EXPECT_EQ(bomb->number->GetComponent<SpriteText>()->text, "0");
    EXPECT_FALSE(bomb->number->activeSelf()); // stopped until it is on screen
}

TEST_F(BonusTest, BlackTimeBombUsesItsOwnGlowUntinted) {
    Ball* ball = Bonus::Create(BONUS_TYPE::TIME_BOMB, BALL_TYPE::COLOR7_BLACK);
    auto* bomb = static_cast<Bonus_TimerBomb*>(ball->bonus.get());
    ASSERT_TRUE(bomb->fxGo);
    // Black has a glow of its own, recognisable by its name. The generic one would have been
    // tinted with the ball's colour.
    EXPECT_EQ(bomb->fxGo->name, "FX_Bonus_TIME_BOMB_COLOR7_BLACK(Clone)");
    EXPECT_NE(bomb->fxGo->GetComponent<ParticleSystem>()->startColor,
              gm->GetBall(BALL_TYPE::COLOR7_BLACK)->color);
}

TEST_F(BonusTest, TimeBombOfNoColourTakesTheLaunchersNextColour) {
    Rocket* rocket = GameObject::Create("Rocket")->AddComponent<Rocket>();
    // The generator holds nothing but green, so the colour the bomb takes from the launcher is
    // certain.
    rocket->ball_generator.SetBalls({BALL_TYPE::COLOR2_GREEN});
    Rocket::current = rocket;
    Ball* ball = Bonus::Create(BONUS_TYPE::TIME_BOMB, BALL_TYPE::COLOR_UNIQUE);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->type, BALL_TYPE::COLOR2_GREEN);
    // Rocket::current is static and would otherwise carry this launcher into later tests.
    Rocket::current.reset();
}

TEST_F(BonusTest, TimeBombCountsOpponentTurnsWhileOnScreen) {
    MakeLevel({-10, -10, 20, 20});
    Ball* ball = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    auto* bomb = static_cast<Bonus_TimerBomb*>(ball->bonus.get());
    bomb->SetTimer(2);
    ball->transform().SetPosition({0, 0, 0});
    ball->SetState(Ball::State::TRAJECTORY);
    // Visibility is judged during a frame, so the bomb notices its position only after this step.
    // It then plays the show effect and starts counting from 2.
    Engine::StepFrame();
    ASSERT_TRUE(bomb->isVisible);
    EXPECT_EQ(CountObjects("FX_TimeBomb_Show(Clone)"), 1);
    EXPECT_EQ(bomb->timer, 2);
    EXPECT_TRUE(bomb->number->activeSelf());

    int destroyed = 0;
    auto sub = LogicEvents::OnBallDestroy.Add([&](Ball*) { ++destroyed; });
    // False hands the turn to the opponent and true gives it back to the player. The timer drops
    // when the player's turn follows an opponent's, so this pair takes it from 2 to 1.
    LogicEvents::OnChangePlayer.Raise(false);
    LogicEvents::OnChangePlayer.Raise(true);
    EXPECT_EQ(bomb->timer, 1);
    EXPECT_EQ(bomb->number->GetComponent<SpriteText>()->text, "1");
    // A second player turn without an opponent turn between does not count.
    LogicEvents::OnChangePlayer.Raise(true);
    EXPECT_EQ(bomb->timer, 1);
    LogicEvents::OnChangePlayer.Raise(false);
    EXPECT_EQ(destroyed, 0);
    // The raises so far are false, true, true, false, true. The repeated true is ignored, so this
    // is the second turn that counts and it uses up a timer of 2.
    LogicEvents::OnChangePlayer.Raise(true);
    EXPECT_EQ(destroyed, 1); // went off on the fourth change
    // The red ball went back to its pool and was not deleted, so its state can still be read. The
    // bomb pointer is not used past this point, since the ball was what kept the bonus alive.
    EXPECT_EQ(ball->GetState(), Ball::State::NOT_INIT);
    // Unsubscribed with its ball: later turns reach nothing.
    EXPECT_EQ(LogicEvents::OnChangePlayer.ListenerCount(), 0);
}

TEST_F(BonusTest, TimeBombLeavingTheScreenStartsAgain) {
    MakeLevel({-10, -10, 20, 20});
    Ball* ball = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    auto* bomb = static_cast<Bonus_TimerBomb*>(ball->bonus.get());
    bomb->SetTimer(2);
    ball->transform().SetPosition({0, 0, 0});
    Engine::StepFrame();
    LogicEvents::OnChangePlayer.Raise(false);
    LogicEvents::OnChangePlayer.Raise(true);
    ASSERT_EQ(bomb->timer, 1);
    // x = 50 lies far beyond the zone's edge at 10. The next frame hides the number and the glow
    // and plays the hide effect.
    ball->transform().SetPosition({50, 0, 0});
    Engine::StepFrame();
    EXPECT_FALSE(bomb->isVisible);
    EXPECT_FALSE(bomb->number->activeSelf());
    EXPECT_FALSE(bomb->fxGo->activeSelf());
    EXPECT_EQ(CountObjects("FX_TimeBomb_Hide(Clone)"), 1);
    // Off screen, turns do not count.
    LogicEvents::OnChangePlayer.Raise(false);
    LogicEvents::OnChangePlayer.Raise(true);
    ball->transform().SetPosition({0, 0, 0});
    Engine::StepFrame();
    EXPECT_TRUE(bomb->isVisible);
    // The count restarts from the value given to SetTimer. The 1 it had reached before leaving the
    // screen is forgotten.
    EXPECT_EQ(bomb->timer, 2);
}

TEST_F(BonusTest, TimeBombVisibilityUsesTheShrunkPlayZone) {
    MakeLevel({0, 0, 10, 10});
    Ball* ball = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    auto* bomb = static_cast<Bonus_TimerBomb*>(ball->bonus.get());
    bomb->SetTimer(1);
    const float r = Ball::RADIUS();
    // For a zone from 0 to 10 the bomb's own zone runs from r to 10 - r in x, but from -r to 10 +
    // r in y. It is narrower by one radius at each side and taller by one radius at top and
    // bottom.
    EXPECT_EQ(bomb->playZoneRect, (Rect{r, -r, 10 - 2 * r, 10 + 2 * r}));
    ball->transform().SetPosition({r * 0.5f, 5, 0}); // inside the level's zone, outside the bomb's
    Engine::StepFrame();
    EXPECT_FALSE(bomb->isVisible);
    // x and y are in the middle of the zone, so depth alone keeps the bomb hidden. The next
    // position differs only in z and is visible.
    ball->transform().SetPosition({5, 5, r * 0.3f}); // too deep
    Engine::StepFrame();
    EXPECT_FALSE(bomb->isVisible);
    ball->transform().SetPosition({5, 5, 0});
    Engine::StepFrame();
    EXPECT_TRUE(bomb->isVisible);
}

TEST_F(BonusTest, TimeBombBlastIsTheDamageOrThePlayersLife) {
    Ball* ball = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    auto* bomb = static_cast<Bonus_TimerBomb*>(ball->bonus.get());
    prefs->TIME_BOMB_DAMAGE = 1000;
    EXPECT_EQ(bomb->BlastSpell().type, SpellType::BLACKSPELL);
    EXPECT_FLOAT_EQ(bomb->BlastSpell().value, 1000);

    // A damage of 0 selects the player's whole life instead. The duel gives the two sides
    // different lives, 37 and 40, so taking the wrong one would show.
    prefs->TIME_BOMB_DAMAGE = 0;
    DuelComponent* duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
    duel->system = std::make_unique<DuelSystem>(37, 40);
    EXPECT_FLOAT_EQ(bomb->BlastSpell().value, 37);
}

TEST_F(BonusTest, MatchedBonusBallIsDestroyedWithItsEffect) {
    Ball* ball = Bonus::Create(BONUS_TYPE::TIME_BOMB, kRed);
    ball->SetState(Ball::State::TRAJECTORY);
    // The ball drops its bonus while this call runs, as the null check below shows. Holding a
    // reference keeps the object alive until its own method has returned.
    std::shared_ptr<Bonus> b = ball->bonus;
    b->OnMatchedInSiquence();
    EXPECT_EQ(ball->GetState(), Ball::State::NOT_INIT);
    EXPECT_EQ(ball->bonus, nullptr);
    // A time bomb rides on a coloured ball, so the effect is that of the colour. Coins and radius
    // bombs have effects named after the bonus.
    EXPECT_EQ(CountObjects("Destroy_COLOR3_RED(Clone)"), 1);
}

TEST_F(BonusTest, InsertableBonusCaughtGoesBackToTheLauncher) {
    Ball* ball = Bonus::Create(BONUS_TYPE::RADIUS_EXPLODE, BALL_TYPE::NONE);
    ball->SetState(Ball::State::THROWED);
    ball->bonus->is_insertable = true;
    // Being caught uses up the flag and puts the ball back to IDLE for another shot, whereas a
    // caught coin is destroyed.
    ball->bonus->OnCatched(nullptr);
    EXPECT_FALSE(ball->bonus->is_insertable);
    EXPECT_EQ(ball->GetState(), Ball::State::IDLE);
}

} // namespace
} // namespace bd
