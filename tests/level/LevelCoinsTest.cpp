/*
 * Drives a level inside the ball test world and checks how its coins are thrown, limited, caught
 * and turned into money, and also its end sound, black ball glow, star lookup and coin streak.
 * Thrown coins are found again by searching the world for live balls named "Coin"; a catch is
 * raised as a logic event, and the payment is then read from the level's state. Time moves only
 * when a test steps the world or sets the real-time clock by hand. Coin costs are static, so the
 * fixture saves them before each test and puts them back afterwards.
 */
#include "level/BaseLevel.h"

#include "content/AchievementTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/LogicEvents.h"
#include "profile/Profile.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/ShopDB.h"
#include "road/Bonus_Coin.h"
#include "tests/support/BallWorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

// A level in the ball test world: the game manager makes coins from its test templates; the sound
// table's coin, catch and end sounds are the recorded clips "Hit" and "Miss".
class LevelCoins : public BallWorldTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the level is created inside the world it
        // prepares.
        BallWorldTest::SetUp();
        if (!Profile::current) Profile::current = std::make_shared<Profile>();
        SoundDB::instance->coindDrop = "Test/Hit";
        SoundDB::instance->getCoin = "Test/Miss";
        // Saved in the order coin, sapphire, diamond; TearDown restores by the same positions. The
        // costs are static and would otherwise carry over into later tests.
        costs = {ShopDB::coinCost, ShopDB::coinSapphireCost, ShopDB::coinDiamondCost};
        level = GameObject::Create("Level")->AddComponent<BaseLevel>();
    }
    void TearDown() override {
        ShopDB::coinCost = costs[0];
        ShopDB::coinSapphireCost = costs[1];
        ShopDB::coinDiamondCost = costs[2];
        BallWorldTest::TearDown();
    }

    // Leaves out objects that are already marked for destruction, since they stay in the world's
    // list for a while. The cast is unchecked and relies on a live ball named "Coin" carrying a
    // Bonus_Coin. The pointers are good only as long as those balls live.
    std::vector<Bonus_Coin*> Coins() const {
        std::vector<Bonus_Coin*> out;
        for (const auto& go : World::Get().Objects()) {
            if (go->IsDestroying() || go->name != "Coin") continue;
            Ball* ball = go->GetComponent<Ball>();
            if (ball && ball->IsLive() && ball->bonus)
                out.push_back(static_cast<Bonus_Coin*>(ball->bonus.get()));
        }
        return out;
    }
    int CoinsOf(COINT_TYPE kind) const {
        auto coins = Coins();
        return static_cast<int>(
            std::count_if(coins.begin(), coins.end(), [kind](Bonus_Coin* c) { return c->type == kind; }));
    }
    int Played(const std::string& clip) const {
        // Kept in a local so that begin() and end() belong to the same vector.
        const std::vector<std::string> clips = PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    // Runs a routine of the level to its end; answers the game time it took.
    float RunToEnd(Routine routine, float frame = 0.05f) {
        const float start = Time::time;
        RoutineHandle h = level->StartRoutine(std::move(routine));
        // The cap makes a routine that never ends fail the check below instead of hanging the run.
        // At the default frame it allows 1000 * 0.05 = 50 s of game time, at a frame of 0.01 it
        // allows 10 s.
        for (int i = 0; i < 1000 && h.IsRunning(); ++i)
            World::Get().Step(frame);
        EXPECT_FALSE(h.IsRunning());
        return Time::time - start;
    }

    BaseLevel* level = nullptr;
    std::vector<int> costs;
};

TEST_F(LevelCoins, ACoinInsideTheBallLayerLandsOnTheBoard) {
    const float r = Ball::RADIUS();
    const float d = Ball::DIAMETER();
    // Only a height strictly between the radius and the diameter is changed, and it becomes the
    // radius: the midpoint lands at r. Heights on either edge, below or above come back as they
    // were.
    const struct {
        float z, landed;
    } cases[] = {{(r + d) / 2, r}, {-1, -1}, {r, r}, {d, d}, {0, 0}, {2 * d, 2 * d}};
    for (const auto& c : cases) {
        Ball* coin = level->ThrowCoinFrom(Vec3{1, 2, c.z}, COINT_TYPE::COIN);
        ASSERT_NE(coin, nullptr);
        EXPECT_FLOAT_EQ(coin->transform().position().z, c.landed) << c.z;
        EXPECT_FLOAT_EQ(coin->transform().position().x, 1);
        EXPECT_EQ(coin->gameObject()->name, "Coin");
        EXPECT_EQ(coin->GetState(), Ball::State::THROWED);
    }
    EXPECT_EQ(level->cur_coins_counter, 6);
    EXPECT_EQ(Played("Hit"), 6); // coindDrop
}

TEST_F(LevelCoins, ThrownCoinsKeepTheirKind) {
    level->ThrowCoinFrom(Vec3{}, COINT_TYPE::SAPPHIRE);
    level->ThrowCoinFrom(Vec3{}, COINT_TYPE::DIAMOND, Vec2{10, 50});
    // One coin for each position in the list, so two plain coins.
    level->ThrowCoins(std::vector<Vec3>{Vec3{1, 0, 0}, Vec3{2, 0, 0}}, COINT_TYPE::COIN);
    EXPECT_EQ(CoinsOf(COINT_TYPE::SAPPHIRE), 1);
    EXPECT_EQ(CoinsOf(COINT_TYPE::DIAMOND), 1);
    EXPECT_EQ(CoinsOf(COINT_TYPE::COIN), 2);
}

TEST_F(LevelCoins, TheLevelsCoinLimitRefusesFurtherCoins) {
    level->maxCoinsOnLevel = 2;
    EXPECT_NE(level->ThrowCoinFrom(Vec3{}, COINT_TYPE::COIN), nullptr);
    EXPECT_NE(level->ThrowCoinFrom(Vec3{}, COINT_TYPE::COIN), nullptr);
    EXPECT_EQ(level->ThrowCoinFrom(Vec3{}, COINT_TYPE::COIN), nullptr);
    // The refused throw returned null and was not counted.
    EXPECT_EQ(level->cur_coins_counter, 2);
    level->maxCoinsOnLevel = 0; // no limit
    EXPECT_NE(level->ThrowCoinFrom(Vec3{}, COINT_TYPE::COIN), nullptr);
}

TEST_F(LevelCoins, ACaughtCoinPaysItsKindOnce) {
    ShopDB::coinSapphireCost = 4;
    Ball* coin = level->ThrowCoinFrom(Vec3{}, COINT_TYPE::SAPPHIRE);
    ASSERT_NE(coin, nullptr);
    LogicEvents::OnBallCatch.Raise(coin, nullptr);
    // The second catch of the same coin must add neither money nor a sound: one sapphire at a cost
    // of 4 leaves 4, not 8.
    LogicEvents::OnBallCatch.Raise(coin, nullptr);
    EXPECT_EQ(level->level_state.moneys, 4);
    EXPECT_EQ(level->level_state.sapphires, 1);
    EXPECT_EQ(level->level_state.crystals, 0);
    EXPECT_EQ(Played("Miss"), 1); // getCoin
}

TEST_F(LevelCoins, MoneyCountsEachKindAtItsWorth) {
    ShopDB::coinCost = 1;
    ShopDB::coinSapphireCost = 5;
    ShopDB::coinDiamondCost = 10;
    level->AddMoney(COINT_TYPE::COIN);
    level->AddMoney(COINT_TYPE::COIN);
    level->AddMoney(COINT_TYPE::SAPPHIRE);
    level->AddMoney(COINT_TYPE::DIAMOND);
    // 2 * 1 + 5 + 10 = 17.
    EXPECT_EQ(level->level_state.moneys, 17);
    // crystals counts the plain coins, while moneys adds up the worth of all kinds.
    EXPECT_EQ(level->level_state.crystals, 2);
    EXPECT_EQ(level->level_state.sapphires, 1);
    EXPECT_EQ(level->level_state.diamonds, 1);
    EXPECT_FLOAT_EQ(level->last_coint_catch_time, Time::realtimeSinceStartup);
}

TEST_F(LevelCoins, AValueIsThrownAsCoinsOfTheSameWorth) {
    ShopDB::coinCost = 1;
    ShopDB::coinSapphireCost = 2;
    ShopDB::coinDiamondCost = 3;
    // 2 * 1 + 2 + 3 = 7. Two diamonds and a coin would be worth 7 too, so this fixes how the value
    // is split and not just its sum.
    level->ThrowCoinsFrom(Vec3{}, 7); // two coins, a sapphire and a diamond
    EXPECT_EQ(CoinsOf(COINT_TYPE::COIN), 2);
    EXPECT_EQ(CoinsOf(COINT_TYPE::SAPPHIRE), 1);
    EXPECT_EQ(CoinsOf(COINT_TYPE::DIAMOND), 1);
}

TEST_F(LevelCoins, ARewardThrowsTwentyCoinsAndCreditsTheRestAtOnce) {
    ShopDB::coinSapphireCost = 0; // every item a plain coin
    ShopDB::coinDiamondCost = 0;
    level->rewardThrowPeriod = 0.1f;
    // Without the random spread each wait is exactly 0.1 s, which the time limits below need: 20
    // waits take from 2.0 to 2.2 s at this frame.
    level->rewardThrowPeriodSpread = 0;
    LogCapture log;
    const float frame = 0.01f;
    const float took = RunToEnd(level->ThrowReward(Vec3{0, 3, 0.4f}, 25), frame);
    EXPECT_EQ(level->cur_coins_counter, 20);
    // 25 crystals less the 20 thrown leaves 5, paid without a coin to catch.
    EXPECT_EQ(level->level_state.moneys, 5);
    // Twenty waits of 0.1 s, each ending at most a frame late.
    EXPECT_GE(took, 20 * 0.1f - 1e-3f);
    EXPECT_LE(took, 20 * (0.1f + frame) + 1e-3f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "THROW reward crystals: 25"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Spawn coins: 25"));
    // The reward was thrown from a height of 0.4, yet its coins lie at -1: the routine sets their
    // height itself.
    for (Bonus_Coin* coin : Coins())
        EXPECT_FLOAT_EQ(coin->GetBall()->transform().position().z, -1);
}

TEST_F(LevelCoins, RewardCoinsBeyondTheCoinLimitAreCreditedAtOnce) {
    ShopDB::coinSapphireCost = 0;
    ShopDB::coinDiamondCost = 0;
    level->maxCoinsOnLevel = 3;
    level->rewardThrowPeriodSpread = 0;
    RunToEnd(level->ThrowReward(Vec3{}, 10));
    EXPECT_EQ(level->cur_coins_counter, 3);
    EXPECT_EQ(level->level_state.moneys, 7);
    // Coins() builds its list before the first catch, so coins that go while the loop runs do not
    // disturb it. The three catches add to the 7 already credited.
    for (Bonus_Coin* coin : Coins())
        LogicEvents::OnBallCatch.Raise(coin->GetBall(), nullptr);
    EXPECT_EQ(level->level_state.moneys, 10); // nothing of the reward is lost
}

TEST_F(LevelCoins, TheRewardDirectionStaysInsideTheSpread) {
    level->rewardThrowSpread = Vec2{50, 2};
    // The direction is random, so it is drawn many times. x may go to either side by up to 50,
    // while y runs from 0 to 2 and never points down.
    for (int i = 0; i < 50; ++i) {
        const Vec2 dir = level->GetThrowRewardDir();
        EXPECT_LE(std::abs(dir.x), 50);
        EXPECT_GE(dir.y, 0);
        EXPECT_LE(dir.y, 2);
    }
}

TEST_F(LevelCoins, WaitingForBallsEndsWhenTheLastCoinIsGone) {
    Ball* coin = level->ThrowCoinFrom(Vec3{}, COINT_TYPE::COIN);
    ASSERT_NE(coin, nullptr);
    bool done = false;
    // The flag is passed as a parameter and not captured. A coroutine keeps its parameters in its
    // own frame, but captures live in the lambda object, a temporary that is gone before the
    // routine is resumed.
    level->StartRoutine([](bool& flag) -> Routine {
        co_await BaseLevel::WaitAllBallsDestroy();
        flag = true;
    }(done));
    World::Get().Step(0.05f);
    World::Get().Step(0.05f);
    EXPECT_FALSE(done);
    LogicEvents::OnBallCatch.Raise(coin, nullptr); // the coin goes at the end of this frame
    for (int i = 0; i < 3; ++i)
        World::Get().Step(0.05f);
    EXPECT_TRUE(done);
}

TEST_F(LevelCoins, TheEndSoundFollowsTheResultAndTheMusicFadesOut) {
    SoundDB::instance->duelWin = "Test/Hit";
    SoundDB::instance->duelLoose = "Test/Miss";
    level->finalMusicFadeInTime = 0; // a zero fade from the scene silences the music at once
    level->FinishLevel(LevelState::Result::WIN);
    EXPECT_EQ(PlayedClips().back(), "Hit");
    EXPECT_FLOAT_EQ(SoundManager::instance->music_volume(), 0);

    World::Reset();
    // Sets up a second level in the fresh world. This saves the coin costs again, which does no
    // harm because this test has not changed them.
    LevelCoins::SetUp();
    SoundDB::instance->duelLoose = "Test/Miss";
    level->FinishLevel(LevelState::Result::LOOSE);
    EXPECT_EQ(PlayedClips().back(), "Miss");
}

TEST_F(LevelCoins, TheBlackBallGlowPulsesUntilTheLevelGoes) {
    prefs->MAX_BLACK_BALL_POWER = 10;
    level->ApplyBlackBallAnimation(5);
    EXPECT_FLOAT_EQ(blackPower->color().a, 0);
    // 11 steps of 0.05 s are 0.55 s, just past the peak at half a second. Power 5 of at most 10
    // gives a peak alpha of 0.5, and the tolerance allows for the extra step.
    for (int i = 0; i < 11; ++i)
        World::Get().Step(0.05f);
    EXPECT_NEAR(blackPower->color().a, 0.5f, 0.06f);
    for (int i = 0; i < 10; ++i)
        World::Get().Step(0.05f);
    EXPECT_LT(blackPower->color().a, 0.12f); // on its way back
    World::Destroy(level->gameObject());
    World::Get().Step(0.05f);
    EXPECT_FALSE(Tweens::IsTweening(blackPower.get()));
    // The material outlives the level, so the level has to stop its tween and also leave the glow
    // fully transparent.
    EXPECT_EQ(blackPower->color(), (Color{1, 1, 1, 0}));
}

TEST_F(LevelCoins, AStrongSpellOrAZeroMaximumGlowsAtFullStrength) {
    // The peak alpha is the factor divided by the maximum, held at 1: 1 / 4 gives 0.25 and 25 / 10
    // gives 1. A maximum of 0 counts as full strength instead of being divided by.
    const struct { float maxPower, factor, alpha; } cases[] = {{10, 25, 1}, {0, 3, 1}, {4, 1, 0.25f}};
    for (const auto& c : cases) {
        prefs->MAX_BLACK_BALL_POWER = c.maxPower;
        // From the second case on the previous pulse is still running, so a new call has to start
        // again to reach its own peak in half a second.
        level->ApplyBlackBallAnimation(c.factor);
        for (int i = 0; i < 10; ++i)
            World::Get().Step(0.05f); // half a second: the peak
        EXPECT_NEAR(blackPower->color().a, c.alpha, 0.03f) << c.maxPower << " " << c.factor;
    }
}

TEST_F(LevelCoins, TheCurrentLevelsStarsComeFromTheStarsTable) {
    level->level_state.level_num = 0;
    EXPECT_EQ(BaseLevel::GetCurLevelStarsInfo(), nullptr);
    level->level_state.level_num = 5;
    const StarsDB::LevelStars* stars = BaseLevel::GetCurLevelStarsInfo();
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->IsValid());
    // A number past the end of the table gives null, just as level 0 does, so callers have to
    // check the pointer.
    level->level_state.level_num = 5000;
    EXPECT_EQ(BaseLevel::GetCurLevelStarsInfo(), nullptr);
}

// The authored coin streak counts coins the level reports, and a catch more than 0.6 s (real time)
// after the previous one starts it again.
TEST_F(LevelCoins, TenCoinsCaughtWithoutALongGapMakeTheCoinStreak) {
    GameObject* go = AchievementTemplates::BuildManager("AchivementManager");
    AchievementManager* m = go->GetComponent<AchievementManager>();
    const auto it = std::find_if(m->states.begin(), m->states.end(),
                                 [](const AchieveState& s) { return s.parent->name == "CoinStreak"; });
    ASSERT_NE(it, m->states.end());
    const AchieveState& streak = *it;
    // The test overwrites a global clock. Only EXPECTs follow, which do not leave the test early,
    // so the last line always restores it.
    const float saved = Time::realtimeSinceStartup;
    float now = 100;
    auto catchAfter = [&](float gap) {
        now += gap;
        Time::realtimeSinceStartup = now;
        level->AddMoney(COINT_TYPE::COIN);
    };
    catchAfter(0);
    for (int i = 0; i < 8; ++i)
        catchAfter(0.5f);
    // The first catch and eight more make 9, one short of the streak; winDataBits serves as a
    // plain count here.
    EXPECT_EQ(streak.winDataBits, 9);
    catchAfter(0.7f);
    EXPECT_FALSE(streak.obtained);
    EXPECT_EQ(streak.winDataBits, 1) << "the late coin starts a new streak";
    // A gap of 0.6 s still continues the streak, as only a longer one breaks it. The late coin and
    // these eight make 9 again, and the next catch is the tenth.
    for (int i = 0; i < 8; ++i)
        catchAfter(0.6f);
    EXPECT_FALSE(streak.obtained);
    catchAfter(0.55f);
    EXPECT_TRUE(streak.obtained);
    EXPECT_TRUE(streak.isFresh);
    Time::realtimeSinceStartup = saved;
}

} // namespace
} // namespace bd
