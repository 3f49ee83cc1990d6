// The AI opponent's periodic bonuses on its launcher template, counted through the change of side.
#include "duel/ai/AIBonuses.h"

#include "content/art/Art.h"
#include "content/duel/DuelContent.h"
#include "content/launchers/LauncherTemplates.h"
#include "duel/ai/AIBonusIcon.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/LogicEvents.h"
#include "profile/shop/ShopDB.h"
#include "road/BallInfo.h"
#include "tests/level/LauncherFixture.h"
#include "tests/support/BallWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

constexpr float kFrame = 1.0f / 60;

class AIBonusesTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedNames = ShopDB::bonusIconNames;
        ShopDB::bonusIconNames = {"BonusAddStep", "BonusAttack", "BonusShield",     "BonusReflect",
                                  "BonusPowerup", "BonusLife",   "BonusSelectBall", "BonusBombBall",
                                  "BonusHpRegen", "BonusPlusOne"};
        Art::Init();
        LauncherTemplates::Register();
        DuelContent::Register();
        TestLevel::Make({-7, -5, 14, 10});
        GameObject* go = Resources::Instantiate(LauncherTemplates::kEnemyRocket);
        ASSERT_NE(go, nullptr);
        bonuses = go->GetComponent<AIBonuses>();
        ASSERT_TRUE(bonuses && bonuses->icon1 && bonuses->icon2);
        Engine::StepFrame(kFrame); // the bonuses start listening
    }
    void TearDown() override { ShopDB::bonusIconNames = savedNames; }

    void Set(std::optional<AIBonusParams>& slot, BONUS bonus, int period, int value = 10) {
        slot = AIBonusParams{};
        slot->bonus = bonus;
        slot->period = period;
        slot->value = value;
    }
    // Frames until the activation is over; false when it lasts longer than `seconds`.
    bool UntilIdle(float seconds = 10) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (!bonuses->busy) return true;
            Engine::StepFrame(kFrame);
        }
        return !bonuses->busy;
    }
    static bool Bright(const AIBonusIcon* icon) {
        return icon->activeIcon->enabled() && !icon->passiveIcon->enabled();
    }
    static std::string FrameOf(const Sprite* s) { return s && s->frame() ? s->frame()->name : std::string(); }

    InputWorld world;
    BallWorld balls;
    LogCapture log;
    std::vector<std::string> savedNames;
    AIBonuses* bonuses = nullptr;
};

TEST_F(AIBonusesTest, BothOpponentLaunchersCarryTwoIconsAndTheEffects) {
    GameObject* mobile = Resources::Instantiate(LauncherTemplates::kEnemyRocketMobile);
    ASSERT_NE(mobile, nullptr);
    const std::vector<const AIBonuses*> both = {bonuses, mobile->GetComponent<AIBonuses>()};
    for (const AIBonuses* b : both) {
        ASSERT_NE(b, nullptr);
        for (const AIBonusIcon* icon : {b->icon1.get(), b->icon2.get()}) {
            ASSERT_NE(icon, nullptr);
            EXPECT_TRUE(icon->activeIcon && icon->passiveIcon && icon->counter && icon->bonusValue &&
                        icon->circleProgress);
            EXPECT_EQ(icon->transform().parent(), &b->transform());
        }
        EXPECT_TRUE(Resources::HasTemplate(b->activatePS)) << b->activatePS;
        EXPECT_TRUE(Resources::HasTemplate(b->rayPS)) << b->rayPS;
        const auto* rocket = b->GetComponent<DuelEnemyRocketSlide>();
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(rocket->aiBonuses.get(), b);
        // Its shots fly as fast as the player's.
        EXPECT_FLOAT_EQ(rocket->firedBallSpeed, GamePrefs::instance()->FIRE_BALL_SPEED);
        EXPECT_GT(rocket->slideSpeed, 1);
    }
}

TEST_F(AIBonusesTest, PeriodOneFiresAtEveryOpponentTurnAndIsBrightInEveryPlayerTurn) {
    Set(bonuses->bonus1, BONUS::LIFE, 1, 7);
    bonuses->InitBonuses();
    AIBonusIcon* icon = bonuses->icon1.get();
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->bonusValue->text, "7");
    EXPECT_FALSE(bonuses->icon2->gameObject()->activeSelf()) << "the empty slot is hidden";
    for (int round = 0; round < 3; ++round) {
        LogicEvents::OnChangePlayer.Raise(true);
        EXPECT_EQ(bonuses->counter1, 1);
        EXPECT_TRUE(Bright(icon)) << round;
        EXPECT_EQ(icon->counter->text, "1");
        LogicEvents::OnChangePlayer.Raise(false);
        EXPECT_TRUE(bonuses->IsBusy()) << round;
        EXPECT_EQ(bonuses->counter1, 0);
        ASSERT_TRUE(UntilIdle()) << round;
        EXPECT_FALSE(Bright(icon)) << "dim once it has fired";
        EXPECT_EQ(icon->counter->text, "0");
        EXPECT_FLOAT_EQ(icon->floatProgress(), 0);
        EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Problems();
}

TEST_F(AIBonusesTest, LongerPeriodCountsDownAndShowsTheTurnsPassedOnTheSector) {
    Set(bonuses->bonus2, BONUS::ATTACK, 3);
    bonuses->InitBonuses();
    AIBonusIcon* icon = bonuses->icon2.get();
    EXPECT_EQ(icon->counter->text, "3");
    const Material* m = icon->circleProgress->material().get();
    EXPECT_FLOAT_EQ(m->GetFloat("_Cutoff"), 1) << "nothing passed yet";
    for (int i = 0; i < 30; ++i)
        Engine::StepFrame(kFrame);
    EXPECT_TRUE(icon->onLoopEnd);
    EXPECT_NEAR(icon->floatProgress(), 0.5f / 3, 1.0f / 3) << "pulses between a third and a sixth";
    const std::vector<bool> fired = {false, false, true};
    const std::vector<int> left = {2, 1, 0};
    for (size_t turn = 0; turn < fired.size(); ++turn) {
        LogicEvents::OnChangePlayer.Raise(true);
        EXPECT_EQ(Bright(icon), turn == 2) << "bright only before the turn it fires";
        LogicEvents::OnChangePlayer.Raise(false);
        EXPECT_EQ(bonuses->IsBusy(), fired[turn]) << turn;
        EXPECT_EQ(bonuses->counter2, left[turn]);
        ASSERT_TRUE(UntilIdle());
    }
    LogicEvents::OnChangePlayer.Raise(true);
    EXPECT_EQ(bonuses->counter2, 3) << "the count starts again in the player's turn";
    icon->SetFloatProgress(1);
    EXPECT_FLOAT_EQ(m->GetFloat("_Cutoff"), 0.00390625f);
}

TEST_F(AIBonusesTest, KindsTheOpponentMayNotOwnAndPeriodZeroAreSwitchedOff) {
    struct Case {
        BONUS bonus;
        int period;
        const char* error; // null: nothing is logged
        BONUS after;
    };
    const Case cases[] = {
        {BONUS::SELECT_BALL, 3, "AI Bonus SELECT_BALL is not allowed", BONUS::NONE},
        {BONUS::ADD_STEP, 2, "AI Bonus ADD_STEP is not allowed", BONUS::NONE},
        {BONUS::SHIELD, 0, nullptr, BONUS::NONE},
        {BONUS::NONE, 3, nullptr, BONUS::NONE},
        {BONUS::POWERUP, 2, nullptr, BONUS::POWERUP},
    };
    for (const Case& c : cases) {
        log.Clear();
        Set(bonuses->bonus1, c.bonus, c.period);
        bonuses->icon1->gameObject()->SetActive(true);
        bonuses->InitBonuses();
        EXPECT_EQ(bonuses->bonus1->bonus, c.after) << c.period;
        EXPECT_EQ(bonuses->icon1->gameObject()->activeSelf(), c.after != BONUS::NONE);
        if (c.error) {
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Problems();
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Problems();
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Problems();
        }
        LogicEvents::OnChangePlayer.Raise(false);
        EXPECT_EQ(bonuses->IsBusy(), c.after != BONUS::NONE && c.period == 1);
    }
    EXPECT_EQ(bonuses->GetIcon(BONUS::POWERUP), bonuses->icon1.get());
    log.Clear();
    EXPECT_EQ(bonuses->GetIcon(BONUS::LIFE), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Bonus not valid"));
}

TEST_F(AIBonusesTest, TwoBonusesOfOneTurnFireASecondApartAndHoldTheDriverUntilTheSecond) {
    Set(bonuses->bonus1, BONUS::ATTACK, 1);
    Set(bonuses->bonus2, BONUS::SHIELD, 1);
    bonuses->InitBonuses();
    LogicEvents::OnChangePlayer.Raise(true);
    LogicEvents::OnChangePlayer.Raise(false);
    float t = 0, pulse1 = -1, pulse2 = -1, landed2 = -1, idle = -1;
    while (t < 15 && idle < 0) {
        Engine::StepFrame(kFrame);
        t += kFrame;
        if (pulse1 < 0 && bonuses->icon1->transform().localScale().x > 1.001f) pulse1 = t;
        if (pulse2 < 0 && bonuses->icon2->transform().localScale().x > 1.001f) pulse2 = t;
        if (pulse2 >= 0 && landed2 < 0 && bonuses->icon2->counter->text == "0" &&
            bonuses->icon2->floatProgress() == 0)
            landed2 = t;
        if (!bonuses->busy) idle = t;
    }
    ASSERT_GE(pulse1, 0);
    ASSERT_GE(pulse2, 0);
    ASSERT_GE(idle, 0);
    EXPECT_LT(pulse1, pulse2);
    EXPECT_GE(pulse2, bonuses->minimumPause) << "the second starts a pause after the first";
    EXPECT_GE(idle, landed2) << "busy until the second bonus has landed";
}

TEST_F(AIBonusesTest, ShieldAndReflectionTakeTheOpponentsFrames) {
    struct Case {
        BONUS bonus;
        const char* frame;
    };
    for (const Case c : {Case{BONUS::SHIELD, "BonusShield2"}, Case{BONUS::REFLECT, "BonusReflect2"},
                         Case{BONUS::ATTACK, "BonusAttack"}, Case{BONUS::LIFE, "BonusLife"}}) {
        bonuses->icon1->Init(c.bonus, 2, 5);
        EXPECT_EQ(FrameOf(bonuses->icon1->activeIcon.get()), c.frame);
        EXPECT_EQ(FrameOf(bonuses->icon1->passiveIcon.get()), c.frame);
    }
}

TEST(AIBonusColours, EachKindTakesTheColourOfItsSpellsBall) {
    BallWorld balls;
    const auto colourOf = [&](BALL_TYPE t) { return balls.gm->GetBall(t)->color; };
    EXPECT_EQ(AIBonuses::GetColorForBonus(BONUS::ATTACK), colourOf(BALL_TYPE::COLOR3_RED));
    EXPECT_EQ(AIBonuses::GetColorForBonus(BONUS::SHIELD), colourOf(BALL_TYPE::COLOR1_BLUE));
    EXPECT_EQ(AIBonuses::GetColorForBonus(BONUS::REFLECT), colourOf(BALL_TYPE::COLOR4_YELLOW));
    EXPECT_EQ(AIBonuses::GetColorForBonus(BONUS::POWERUP), colourOf(BALL_TYPE::COLOR5_VIOLET));
    EXPECT_EQ(AIBonuses::GetColorForBonus(BONUS::LIFE), colourOf(BALL_TYPE::COLOR2_GREEN));
    EXPECT_EQ(AIBonuses::GetColorForBonus(BONUS::SELECT_BALL), (Color{1, 1, 1, 1}));
}

} // namespace
} // namespace bd
