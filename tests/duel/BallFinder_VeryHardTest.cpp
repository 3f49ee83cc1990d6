#include "duel/ai/BallFinder_VeryHard.h"

#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "engine/core/GameObject.h"
#include "level/SlideRocket.h"
#include "net/Connector.h"
#include "tests/duel/SearchFixture.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bd {
namespace {

using BallPtrs = BestBallFinder::BallPtrs;
using Result = BestBallFinder::Result;
using Sequence = BallFinder_VeryHard::Sequence;

float W(BALL_TYPE bt) {
    return BallFinder_VeryHard::GetBallTypeWeight(bt);
}

// The chain steps of a run as "G B Y": each step's colour, with ">i" when it aims an extra ball at i.
std::string Steps(const Sequence& s) {
    std::string out;
    for (const BallFinder_VeryHard::Nesting& n : s.nestings) {
        if (!out.empty()) out += ' ';
        out += LetterOfColor(n.type);
        if (n.aimIndex >= 0) out += ">" + std::to_string(n.aimIndex);
    }
    return out;
}

// The run of `row` that starts at `start`, found as a launcher-colour run.
Sequence RunAt(BallFinder_VeryHard& f, int start) {
    int index = start;
    const BALL_TYPE type = f.balls->at(static_cast<size_t>(start)).ball->type;
    std::optional<Sequence> s = f.FindSequnceFrom(index, type);
    EXPECT_TRUE(s.has_value());
    if (!s) return Sequence{};
    s->type = type;
    return *s;
}

TEST(BallFinder_VeryHard, ColourWeightsFollowTheSidesFactors) {
    SearchArrays a;
    Personage* enemy = DuelComponent::GetEnemyInfo();
    enemy->spell_factors.attack = 2;
    enemy->spell_factors.powerup = 3;
    enemy->spell_factors.life = 4;
    enemy->spell_factors.shield = 50;
    enemy->spell_factors.reflect = 20;
    DuelComponent::GetPlayerInfo()->rpg_params.powerup = 5;
    a.duel->blackSpallFactor = 2;

    BallFinder_VeryHard::FillBallTypeWeight(false);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR1_BLUE), 1.3f);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR2_GREEN), 0.0f) << "green is worth nothing at full life";
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR3_RED), 1.2f);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR4_YELLOW), 1.5f) << "the opponent's power-up raises reflection";
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR5_VIOLET), 1.3f);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR6_WHITE), 0.0f);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR7_BLACK), -2.2f);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR9_BLUEYELLOW), 1.3f + 1.5f);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR13_REDBLUE), 1.2f + 1.3f);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::NONE), 0.0f);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR_ANY), 0.0f);

    enemy->rpg_params.life = 60;
    BallFinder_VeryHard::FillBallTypeWeight(false);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR2_GREEN), 1.3f);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR8_REDGREEN), 1.2f + 1.3f);
    enemy->rpg_params.life = 40;
    BallFinder_VeryHard::FillBallTypeWeight(false);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR2_GREEN), 1.27f * 1.3f)
        << "below half life green weighs 1.27 times more";

    // The player's side reads the player's factors.
    DuelComponent::GetPlayerInfo()->spell_factors.attack = 10;
    BallFinder_VeryHard::FillBallTypeWeight(true);
    EXPECT_FLOAT_EQ(W(BALL_TYPE::COLOR3_RED), 2.0f);

    EXPECT_FLOAT_EQ(BallFinder_VeryHard::GetBallTypeLife(BALL_TYPE::COLOR7_BLACK, false), -2.0f);
    EXPECT_FLOAT_EQ(BallFinder_VeryHard::GetBallTypeLife(BALL_TYPE::COLOR2_GREEN, false), 4.0f);
    EXPECT_FLOAT_EQ(BallFinder_VeryHard::GetBallTypeLife(BALL_TYPE::COLOR3_RED, false), 0.0f);
}

TEST(BallFinder_VeryHard, RunDamageSpendsThePowerUpOnTheAttack) {
    SearchArrays a;
    Personage* enemy = DuelComponent::GetEnemyInfo();
    enemy->spell_factors.attack = 2;
    enemy->spell_factors.powerup = 1;
    enemy->spell_factors.shield = 3;
    BallFinder_VeryHard f;
    Sequence s;
    f.CalcDamage(s, BALL_TYPE::COLOR5_VIOLET, 3, false);
    EXPECT_FLOAT_EQ(s.powerUp, 4);
    f.CalcDamage(s, BALL_TYPE::COLOR3_RED, 3, false);
    EXPECT_FLOAT_EQ(s.damageToOpponent, 2 + 3 + 4);
    EXPECT_FLOAT_EQ(s.powerUp, 0);
    f.CalcDamage(s, BALL_TYPE::COLOR1_BLUE, 2, false);
    EXPECT_FLOAT_EQ(s.shield, 5);
    f.CalcDamage(s, BALL_TYPE::COLOR4_YELLOW, 2, false);
    EXPECT_FLOAT_EQ(s.damageToOpponent, 9);
}

struct CountCase {
    const char* letters;
    const char* reach;
    int index;
    bool up;
    int expected;
};

class ColorsCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(ColorsCount, CountsTheRunFromTheIndex) {
    const CountCase& c = GetParam();
    SearchArrays a;
    BallPtrs row = SearchArrays::Row(c.letters, c.reach);
    BallFinder_VeryHard f;
    f.balls = &row;
    EXPECT_EQ(f.GetColorsCount(c.index, c.up), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BallFinder_VeryHard, ColorsCount,
    ::testing::Values(CountCase{"RRRG", "", 0, true, 3}, CountCase{"GRRR", "", 3, false, 3},
                      CountCase{"GRRR", "", 1, true, 3}, CountCase{"GRRR", "", 0, true, 1},
                      CountCase{"R*RG", "", 0, true, 3}, CountCase{"RRRG", "", 4, true, 0},
                      CountCase{"RRRG", "", -1, false, 0},
                      // A time bomb inside the run, next to it, or on the first ball.
                      CountCase{"RRRG", " b", 0, true, 0}, CountCase{"RRGG", "  b", 0, true, 0},
                      CountCase{"RRGG", "b", 0, true, 0},
                      // The first ball must be visible; the others need not.
                      CountCase{"RRRG", "h", 0, true, 0}, CountCase{"RRRG", " h", 0, true, 3}));

TEST(BallFinder_VeryHard, LauncherColourRunsSkipTimeBombsAndUnreachableRuns) {
    SearchArrays a;
    struct Case {
        const char* letters;
        const char* reach;
        // The search keeps its own bomb runs, and whether it takes the other side's view.
        bool ownBombRuns;
        bool otherView;
        std::string runs;
    } cases[] = {
        {"GRRGRRRB", "", false, false, "1:2 4:3"},
        {"GRRGRRRB", " b", false, false, "4:3"},
        {"GRRGRRRB", " ..", false, false, "4:3"},
        {"GRRGRRRB", " .", false, false, "1:2 4:3"},
        {"GGGG", "", false, false, ""},
        {"GRRGRRRB", " b", true, false, "1:2 4:3"},
        {"GRRGRRRB", " B.", true, false, "4:3"},
        {"GRRGRRRB", " b", true, true, "4:3"},
    };
    for (const Case& c : cases) {
        BallPtrs row = SearchArrays::Row(c.letters, c.reach);
        BallFinder_VeryHard f;
        f.balls = &row;
        f.ownBombRuns = c.ownBombRuns;
        f.thisIsBadFinding = c.otherView;
        std::string runs;
        int index = 0;
        while (index < static_cast<int>(row.size()))
            if (std::optional<Sequence> s = f.FindSequnceFrom(index, BALL_TYPE::COLOR3_RED))
                runs += (runs.empty() ? "" : " ") + std::to_string(s->start_index) + ":" +
                        std::to_string(s->count);
        EXPECT_EQ(runs, c.runs) << c.letters << " / " << c.reach << " / " << c.ownBombRuns << c.otherView;
    }
}

struct ChainCase {
    const char* letters;
    const char* reach;
    int runStart;
    const char* rocket;
    int shots;
    int maxNestings;
    const char* steps;
};

class Chains : public ::testing::TestWithParam<ChainCase> {};

TEST_P(Chains, FollowTheCollapsesOutward) {
    const ChainCase& c = GetParam();
    SearchArrays a;
    a.SetShots(c.shots);
    BallPtrs row = SearchArrays::Row(c.letters, c.reach);
    BallFinder_VeryHard f;
    f.balls = &row;
    f.rocket_balls = {SearchArrays::Rocket(c.rocket[0], c.rocket[1])[0],
                      SearchArrays::Rocket(c.rocket[0], c.rocket[1])[1]};
    f.maxNestings = c.maxNestings;
    std::vector<Sequence> list{RunAt(f, c.runStart)};
    EXPECT_EQ(f.FindNestings(list), std::string(c.steps) != "");
    EXPECT_EQ(Steps(list[0]), c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    BallFinder_VeryHard, Chains,
    ::testing::Values(
        ChainCase{"YYBGGRRGBBY", "", 5, "RV", 1, 100, "G B Y"},
        // maxNestings cuts the chain.
        ChainCase{"YYBGGRRGBBY", "", 5, "RV", 1, 2, "G B"}, ChainCase{"YYBGGRRGBBY", "", 5, "RV", 1, 1, "G"},
        // With a second shot an extra green completes the lower run; with one shot left no
        // step carries an aim.
        ChainCase{"GGRRB", "", 2, "RG", 2, 100, "G>4"}, ChainCase{"GGRRB", "", 2, "RG", 1, 100, ""},
        ChainCase{"BRRGG", "", 1, "RG", 2, 100, "G>1"}, ChainCase{"GGRRB", "    .", 2, "RG", 2, 100, ""},
        ChainCase{"BGRRGB", "", 2, "RG", 2, 100, "G>1"}, ChainCase{"BGRRGB", " .", 2, "RG", 2, 100, "G>4"},
        // The chain collapses anyway: the extra ball makes it larger.
        ChainCase{"BGRRGGB", "", 2, "RG", 2, 100, "G>1"},
        // A run over the whole train has no neighbours.
        ChainCase{"RRR", "", 0, "RG", 2, 100, ""},
        // A time bomb in the neighbouring run, or just past it, ends the chain.
        ChainCase{"GGRRG", "", 2, "RV", 1, 100, "G"}, ChainCase{"GGRRG", "    b", 2, "RV", 1, 100, ""},
        ChainCase{"GRRGGY", "", 1, "RV", 1, 100, "G"}, ChainCase{"GRRGGY", "     b", 1, "RV", 1, 100, ""}));

TEST(BallFinder_VeryHard, ChainStepsAddTheirValuesToTheRun) {
    SearchArrays a;
    BallFinder_VeryHard::FillBallTypeWeight(false);
    BallPtrs row = SearchArrays::Row("YYBGGRRGBBY");
    BallFinder_VeryHard f;
    f.balls = &row;
    f.rocket_balls = {BALL_TYPE::COLOR3_RED, BALL_TYPE::COLOR5_VIOLET};
    std::vector<Sequence> list{RunAt(f, 5)};
    list[0].weight = 0;
    list[0].life = 0;
    ASSERT_TRUE(f.FindNestings(list));
    EXPECT_FLOAT_EQ(list[0].weight, 3 * (W(BALL_TYPE::COLOR2_GREEN) + W(BALL_TYPE::COLOR1_BLUE) +
                                         W(BALL_TYPE::COLOR4_YELLOW)));
    const float greenLife = BallFinder_VeryHard::GetBallTypeLife(BALL_TYPE::COLOR2_GREEN, false);
    EXPECT_FLOAT_EQ(list[0].life, 9 + greenLife);
}

TEST(BallFinder_VeryHard, DreamChainsNeedASecondShot) {
    SearchArrays a;
    BallPtrs row = SearchArrays::Row("GGRRB");
    BallFinder_VeryHard f;
    f.balls = &row;
    f.rocket_balls = {BALL_TYPE::COLOR2_GREEN, BALL_TYPE::COLOR4_YELLOW};
    auto runs = [&] {
        std::vector<Sequence> list;
        f.FindAllSequence(list);
        return list;
    };

    a.SetShots(2);
    std::vector<Sequence> list = runs();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(f.FindNestingsDream(list));
    EXPECT_TRUE(list[1].isDream);
    EXPECT_EQ(Steps(list[1]), "G>4");

    a.SetShots(1);
    list = runs();
    EXPECT_FALSE(f.FindNestingsDream(list)) << "no dream with one shot left";

    a.SetShots(2);
    f.veryHard2 = true;
    f.difficultyAI = 2;
    list = runs();
    EXPECT_FALSE(f.FindNestingsDream(list)) << "weak bots never dream";
}

TEST(BallFinder_VeryHard, RunComparisonsChangeTheRunsTheyCompare) {
    SearchArrays a;
    DuelComponent::GetPlayerInfo()->rpg_params.life = 20;
    DuelComponent::GetEnemyInfo()->rpg_params.life = 30;
    struct Case {
        const char* what;
        bool v2;
        float weight, life, toOpponent, fromOpponent;
        int steps;
        float bestWeight, bestLife;
        int bestSteps;
        bool better;
        float weightAfter;
    } cases[] = {
        {"heavier and alive", false, 5, 1, 0, 0, 0, 3, 0, 0, true, 5},
        {"lighter", false, 2, 1, 0, 0, 0, 3, 0, 0, false, 2},
        {"a killing run weighs 10000 even when it loses", false, 2, 1, 20, 0, 0, 3, 0, 0, false, 10000},
        {"a killing run that wins", false, 5, 1, 25, 0, 0, 3, 0, 0, true, 10000},
        {"costs life, but less than the best", false, 5, -2, 0, 0, 0, 3, -5, 0, true, -10000},
        {"costs more life than the best", false, 5, -6, 0, 0, 0, 3, -5, 0, false, 5},
        {"the reflection would kill", false, 5, 1, 0, 30, 0, 3, 0, 0, false, 5},
        {"more chain steps close behind", false, 3, 1, 0, 0, 2, 3.2f, 0, 0, true, 3},
        {"one chain step is not enough", false, 3, 1, 0, 0, 1, 3.2f, 0, 0, false, 3},
        {"second generation: more steps", true, 1, 1, 0, 0, 2, 3, 0, 0, true, 1},
        {"second generation: a lethal cost is rejected first", true, 5, -40, 25, 0, 0, 3, 0, 0, false,
         -10000},
        {"second generation: fewer steps than a chain", true, 5, 1, 0, 0, 1, 3, 0, 2, false, 5},
    };
    for (const Case& c : cases) {
        BallFinder_VeryHard f;
        f.veryHard2 = c.v2;
        Sequence s, best;
        s.weight = c.weight;
        s.life = c.life;
        s.damageToOpponent = c.toOpponent;
        s.damageFromOpponent = c.fromOpponent;
        s.nestings.resize(static_cast<size_t>(c.steps));
        best.weight = c.bestWeight;
        best.life = c.bestLife;
        best.nestings.resize(static_cast<size_t>(c.bestSteps));
        EXPECT_EQ(f.BetterSequence(s, best), c.better) << c.what;
        EXPECT_FLOAT_EQ(s.weight, c.weightAfter) << c.what;
    }

    // The simple rules compare the plain weights.
    BallFinder_VeryHard f;
    Sequence s, best;
    s.weightSimple = 4;
    s.life = 1;
    best.weightSimple = 3;
    EXPECT_TRUE(f.BetterSequenceSimple(s, best));
    s.damageToOpponent = 30;
    s.weightSimple = 1;
    EXPECT_FALSE(f.BetterSequenceSimple(s, best));
    EXPECT_FLOAT_EQ(s.weightSimple, 10000);
    EXPECT_FLOAT_EQ(s.life, 10000);
}

TEST(BallFinder_VeryHard, DamageEstimateFollowsTheCollapses) {
    SearchArrays a;
    Personage* enemy = DuelComponent::GetEnemyInfo();
    enemy->spell_factors.attack = 2;
    const float hit = 2 + 3; // attack factor + three balls

    BallPtrs row = SearchArrays::Row("GRRG");
    BallFinder_VeryHard f;
    EXPECT_FLOAT_EQ(f.CalcDmgResult(Result(BALL_TYPE::COLOR3_RED, 1, &row[1], 1, 0), row), hit);
    EXPECT_FLOAT_EQ(f.CalcDmgResult(Result(BALL_TYPE::COLOR2_GREEN, 1, &row[1], 1, 0), row), 0)
        << "a ball of another colour sets nothing off";
    EXPECT_FLOAT_EQ(f.CalcDmgResult(Result(BALL_TYPE::COLOR3_RED, 1, &row[1], 1, 0), row), hit);

    // The player's shield takes its share.
    DuelComponent::GetPlayerInfo()->rpg_params.shield = 40;
    EXPECT_FLOAT_EQ(f.CalcDmgResult(Result(BALL_TYPE::COLOR3_RED, 1, &row[1], 1, 0), row), hit * 0.6f);
    DuelComponent::GetPlayerInfo()->rpg_params.shield = 0;

    // 120 chain steps around the target, red and blue in turn: only the first 100 count.
    std::string left, right;
    for (int i = 0; i < 120; ++i) {
        const char c = i % 2 == 0 ? 'B' : 'R';
        left.insert(0, 2, c);
        right += c;
    }
    BallPtrs chain = SearchArrays::Row(left + "YY" + right);
    const int target = static_cast<int>(left.size());
    EXPECT_FLOAT_EQ(
        f.CalcDmgResult(Result(BALL_TYPE::COLOR4_YELLOW, 1, &chain[static_cast<size_t>(target)], target, 0),
                        chain),
        50 * hit);
}

TEST(BallFinder_VeryHard, BlackDisposalPrefersASingleBlackBall) {
    SearchArrays a;
    BallFinder_VeryHard::FillBallTypeWeight(false);
    struct Case {
        const char* letters;
        const char* rocket;
        int index;
        float weight;
    } cases[] = {
        {"GGRRKBB", "KK", 4, 2},   {"GGRRBB", "KK", 2, 0}, {"GGKRRKB", "KR", 2, 2},
        {"GGKKRR", "KK", 1, 0.5f}, {"KKK", "RK", 1, 3},
    };
    for (const Case& c : cases) {
        BallPtrs row = SearchArrays::Row(c.letters);
        BallFinder_VeryHard f;
        std::vector<BALL_TYPE> types{SearchArrays::Rocket(c.rocket[0], c.rocket[1])[0],
                                     SearchArrays::Rocket(c.rocket[0], c.rocket[1])[1]};
        const Result r = f.FindRandomForBlack(types, row);
        ASSERT_TRUE(r.HasTarget()) << c.letters;
        EXPECT_EQ(r.index, c.index) << c.letters;
        EXPECT_FLOAT_EQ(r.weight, c.weight) << c.letters;
    }
}

TEST(BallFinder_VeryHard, FiveRejectedAimsReturnTheFifth) {
    SearchArrays a;
    BallPtrs row = SearchArrays::Row("RGBYVRGB");
    for (BestBallFinder::BallPtr& bp : row) {
        bp.x_offset = Ball::RADIUS();
        bp.ball->transform().SetPosition(Vec3{100, 0, 0});
    }
    SlideRocket* slide = GameObject::Create("Slide")->AddComponent<SlideRocket>();
    slide->min_x = 0;
    slide->max_x = 10;
    std::vector<BallPtrs> players;
    BallFinder_VeryHard f;
    f.slideRocket = slide;
    const Result r = f.Find(row, SearchArrays::Rocket('R', 'G'), players);
    ASSERT_TRUE(r.HasTarget());
    ASSERT_NE(r.target_ball_ptr, nullptr);
    EXPECT_FALSE(r.target_ball_ptr->is_avaliabale);
    int rejected = 0;
    for (const BestBallFinder::BallPtr& bp : row)
        if (!bp.is_avaliabale) ++rejected;
    EXPECT_EQ(rejected, 5);
    EXPECT_EQ(r.force_insert_side, Ball::FORCE_INSERT_SIDE::BACK);

    // In range, the first aim stands.
    BallPtrs near = SearchArrays::Row("RGBYVRGB");
    for (BestBallFinder::BallPtr& bp : near) {
        bp.x_offset = -Ball::RADIUS();
        bp.ball->transform().SetPosition(Vec3{5, 0, 0});
    }
    BallFinder_VeryHard g;
    g.slideRocket = slide;
    EXPECT_TRUE(g.Find(near, SearchArrays::Rocket('R', 'G'), players).target_ball_ptr->is_avaliabale);
}

TEST(BallFinder_VeryHard, BotDifficultyLimitsTheChainSteps) {
    struct Case {
        bool bot;
        int difficulty; // 0: no opponent record
        int difficultyAI;
        int maxNestings;
        int steps;
    } cases[] = {
        {false, 1, 5, 1000, 3}, {true, 0, 5, 1000, 3}, {true, 1, 1, 1, 1},
        {true, 2, 2, 2, 2},     {true, 4, 4, 6, 3},    {true, 7, 7, 100, 3},
    };
    for (const Case& c : cases) {
        SearchArrays a;
        if (c.bot || c.difficulty) StartNetGame(c.bot);
        if (c.difficulty) {
            Connector::instance()->enemyInfo = std::make_shared<EnemyInfo>();
            Connector::instance()->enemyInfo->difficulty = c.difficulty;
        }
        BallPtrs row = SearchArrays::Row("YYBGGRRGBBY");
        std::vector<BallPtrs> players;
        BallFinder_VeryHard f;
        const Result r = f.FindV2(row, SearchArrays::Rocket('R', 'R'), players, false);
        EXPECT_EQ(f.difficultyAI, c.difficultyAI) << c.difficulty;
        EXPECT_EQ(f.maxNestings, c.maxNestings) << c.difficulty;
        ASSERT_TRUE(r.HasTarget());
        EXPECT_EQ(r.nestingsCount, c.steps) << c.difficulty;
        EXPECT_EQ(r.ball_type_to_fire, BALL_TYPE::COLOR3_RED);
        EXPECT_TRUE(r.index == 5 || r.index == 6) << r.index;
    }
}

TEST(BallFinder_VeryHard, MiddleLevelsMixTheHardAndTheSimpleSearch) {
    // With only black balls the simple search has nothing to fire; the hard one always finds a shot.
    struct Case {
        BestBallFinder::LEVEL level;
        double hardRate;
    } cases[] = {{BestBallFinder::LEVEL::MIDDLE_75, 0.75},
                 {BestBallFinder::LEVEL::MIDDLE_50, 0.5},
                 {BestBallFinder::LEVEL::MIDDLE_25, 0.25},
                 {BestBallFinder::LEVEL::SIMPLE, 0}};
    for (const Case& c : cases) {
        SearchArrays a;
        std::vector<BallPtrs> players;
        const int draws = 2000;
        int hard = 0;
        for (int i = 0; i < draws; ++i) {
            BallPtrs row = SearchArrays::Row("RGBYV");
            if (BallFinder_VeryHard::FindMiddle(row, SearchArrays::Rocket('K', 'K'), players, c.level)
                    .HasTarget())
                ++hard;
        }
        EXPECT_NEAR(static_cast<double>(hard) / draws, c.hardRate, 0.04) << static_cast<int>(c.level);
    }
}

TEST(BallFinder_VeryHard, PlainRunBeatsASingleBall) {
    SearchArrays a;
    BallFinder_VeryHard::FillBallTypeWeight(false);
    const float red = W(BALL_TYPE::COLOR3_RED);
    std::vector<BallPtrs> players;
    for (int i = 0; i < 20; ++i) {
        BallPtrs row = SearchArrays::Row("RBYRRV");
        BallFinder_VeryHard f;
        const Result r = f.Find(row, SearchArrays::Rocket('R', 'Y'), players);
        ASSERT_TRUE(r.HasTarget());
        EXPECT_EQ(r.ball_type_to_fire, BALL_TYPE::COLOR3_RED);
        EXPECT_TRUE(r.index == 3 || r.index == 4) << r.index;
        EXPECT_FLOAT_EQ(r.weight, 3 * red);
    }
}

TEST(BallFinder_VeryHard, ItsSimpleSearchWeighsRunsByLength) {
    SearchArrays a;
    BallPtrs row = SearchArrays::Row("RRGRRRB");
    BallFinder_VeryHard f;
    const std::optional<Result> r = f.FindResult(BALL_TYPE::COLOR3_RED, row);
    ASSERT_TRUE(r && r->HasTarget());
    EXPECT_GE(r->index, 3);
    EXPECT_LE(r->index, 5);
    EXPECT_FLOAT_EQ(r->weight, 3);
    EXPECT_FALSE(f.FindResult(BALL_TYPE::COLOR4_YELLOW, row).has_value());
}

TEST(BallFinder_VeryHard, OnlyBadSearchNeverPlaysItsOwnPlace) {
    SearchArrays a;
    std::vector<BallPtrs> players;
    BallPtrs row = SearchArrays::Row("RBYRRV");
    BallFinder_VeryHard f;
    const Result r = f.Find(row, SearchArrays::Rocket('R', 'Y'), players, true);
    // Without the other side's places only the last resort is left.
    ASSERT_TRUE(r.HasTarget());
    EXPECT_FLOAT_EQ(r.weight, 0.01f);
    EXPECT_EQ(r.ball_type_to_fire, BALL_TYPE::COLOR3_RED);
}

} // namespace
} // namespace bd
