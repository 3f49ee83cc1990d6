/*
 * Checks the three kinds of spawn parameters that decide which balls a spawner deals: plain
 * random, random with planned sequences, and a fixed list. Each test fills the parameters in code
 * or reads them from XML, calls Generate, and compares the balls as a string of colour letters or
 * as a bit mask. GetBallsMask has to agree with what Generate can deal. The loading tests also
 * expect a refused document to leave the earlier settings untouched. Where colours are drawn from
 * the ball manager, a BallWorld has to exist first.
 */
#include "road/TrainSpawnParams.h"
#include "road/BallManager.h"
#include "road/CustomSpawnParams.h"
#include "road/PredictableRandomSpawnParams.h"
#include "road/SpawnersList.h"
#include "tests/support/TrainFixtures.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bd {
namespace {

// In the masks below, blue is bit 0, green bit 1, red bit 2, yellow bit 3 and violet bit 4.
constexpr BALL_TYPE kBlue = BALL_TYPE::COLOR1_BLUE;
constexpr BALL_TYPE kGreen = BALL_TYPE::COLOR2_GREEN;
constexpr BALL_TYPE kRed = BALL_TYPE::COLOR3_RED;
constexpr BALL_TYPE kYellow = BALL_TYPE::COLOR4_YELLOW;
constexpr BALL_TYPE kViolet = BALL_TYPE::COLOR5_VIOLET;

// Keeps the order of dealing, so tests can compare whole runs and not just counts.
std::string Letters(const std::vector<SpawnBall>& balls) {
    std::string s;
    for (const SpawnBall& b : balls)
        s += LetterOfColor(b.type);
    return s;
}

// Sets one bit per colour present, however often it occurs: blue and yellow together give 0b1001.
int32_t MaskOf(const std::vector<SpawnBall>& balls) {
    int32_t mask = 0;
    for (const SpawnBall& b : balls)
        mask |= 1 << static_cast<int>(b.type);
    return mask;
}

// The returned node is only a handle into doc, so doc must outlive its use. A parse error is
// recorded but does not stop the test, which then goes on with an empty node.
pugi::xml_node Parse(pugi::xml_document& doc, const char* xml) {
    EXPECT_TRUE(doc.load_string(xml));
    return doc.document_element();
}

// --- FullRandom ------------------------------------------------------------------------------

TEST(TrainSpawnParams, FullRandomDealsTheBallManagersThreeColoursAndSaysSo) {
    // This world brings a ball manager, whose three colours are the ones dealt.
    BallWorld world;
    TrainSpawnParams params;
    EXPECT_EQ(params.GetParamsType(), SpawnParamsType::FullRandom);
    EXPECT_EQ(params.GetBallsMask(), 0b111);
    // The draw is random, but with 300 balls the chance that one of three colours never turns up
    // is negligible, so the mask can be compared exactly.
    const std::vector<SpawnBall> balls = params.Generate(300);
    ASSERT_EQ(balls.size(), 300u);
    // Every colour dealt is in the mask, and all three are dealt.
    EXPECT_EQ(MaskOf(balls), params.GetBallsMask());
    for (const SpawnBall& b : balls)
        EXPECT_EQ(b.flags, SpawnBall::Flags::None);
}

TEST(TrainSpawnParams, FullRandomWithoutABallManagerDealsAllFourteen) {
    // Without a ball manager there is no level palette, and the parameters fall back to the full
    // set: 0x3FFF has bits 0 to 13 set, one for each of fourteen colours. The larger batch of 2000
    // keeps a missing colour out of the question.
    BallWorld world{{.ballManager = false}};
    TrainSpawnParams params;
    EXPECT_EQ(params.GetBallsMask(), 0x3FFF);
    EXPECT_EQ(MaskOf(params.Generate(2000)), 0x3FFF);
}

// The override replaces the ball manager's colours instead of adding to them: yellow and violet
// give bits 3 and 4, and bits 0 to 2 stay clear.
TEST(TrainSpawnParams, OverrideColoursWin) {
    BallWorld world;
    TrainSpawnParams params;
    params.overrideBalls.types = {kYellow, kViolet};
    EXPECT_EQ(params.GetBallsMask(), 0b11000);
    EXPECT_EQ(MaskOf(params.Generate(200)), 0b11000);
}

TEST(TrainSpawnParams, ReadsItsOverrideColoursAndRefusesBadOnes) {
    TrainSpawnParams params;
    pugi::xml_document doc;
    params.Read(
        Parse(doc, "<p><overrideBalls><types><BALL_TYPE>COLOR3_RED</BALL_TYPE></types></overrideBalls></p>"));
    EXPECT_EQ(params.overrideBalls.types, std::vector<BALL_TYPE>{kRed});
    // The second document names an unknown colour. Read must throw and leave the red from the
    // first document in place, so a failed load never yields a half-changed palette.
    pugi::xml_document bad;
    EXPECT_THROW(
        params.Read(
            Parse(bad, "<p><overrideBalls><types><BALL_TYPE>PINK</BALL_TYPE></types></overrideBalls></p>")),
        std::runtime_error);
    EXPECT_EQ(params.overrideBalls.types, std::vector<BALL_TYPE>{kRed});
}

// --- PredictableRandom -----------------------------------------------------------------------

TEST(PredictableRandomSpawnParams, EachCycleOfFiveStepsHasOneRunOfThree) {
    BallWorld world;
    PredictableRandomSpawnParams params;
    EXPECT_EQ(params.GetParamsType(), SpawnParamsType::PredictableRandom);
    params.overrideBalls.types = {kBlue};
    // The arguments are the cycle and the run length: once in every five steps, the step writes
    // three balls instead of one. The run takes its colour from customBalls, while the single
    // balls take theirs from overrideBalls.
    params.seq_rnds.emplace_back(5, 3);
    params.seq_rnds.back().customBalls.types = {kYellow};
    // Each cycle: four single blues and one run of three yellows, seven balls.
    const std::string text = Letters(params.Generate(70));
    ASSERT_EQ(text.size(), 70u);
    // Seventy balls are exactly ten cycles of seven. Where the run falls within a cycle is random,
    // but it never crosses into the next cycle, so each slice holds one whole YYY.
    for (size_t cycle = 0; cycle < 10; ++cycle) {
        const std::string part = text.substr(cycle * 7, 7);
        EXPECT_EQ(std::count(part.begin(), part.end(), 'Y'), 3) << text;
        EXPECT_NE(part.find("YYY"), std::string::npos) << text;
    }
    // The mask joins both sources: bit 0 for the single blues and bit 3 for the yellows of the
    // run.
    EXPECT_EQ(params.GetBallsMask(), 0b1001);
}

// Generate stops at the first step that reaches the count and does not cut a run short. With runs
// of four the batch grows 4, 8, 12, so asking for 10 gives 12; callers must not rely on the exact
// size.
TEST(PredictableRandomSpawnParams, ARunNearTheEndMakesTheBatchLonger) {
    BallWorld world;
    PredictableRandomSpawnParams params;
    params.seq_rnds.emplace_back(1, 4); // hits on every step
    const std::vector<SpawnBall> balls = params.Generate(10);
    EXPECT_EQ(balls.size(), 12u);
    const std::string text = Letters(balls);
    // The colour of each run is drawn at random, so every group of four is compared with its own
    // first letter.
    for (size_t i = 0; i < 12; i += 4)
        EXPECT_EQ(text.substr(i, 4), std::string(4, text[i])) << text;
}

// For a bomb sequence the second number is not a run length but the value stored with the ball.
// Each step writes one ball, so five steps give exactly five balls, each carrying 8.
TEST(PredictableRandomSpawnParams, BombSequenceGivesSingleBombBallsWithItsTimer) {
    BallWorld world;
    PredictableRandomSpawnParams params;
    params.overrideBalls.types = {kGreen};
    params.seq_rnds.emplace_back(1, 8);
    params.seq_rnds.back().isBombBall = true;
    const std::vector<SpawnBall> balls = params.Generate(5);
    ASSERT_EQ(balls.size(), 5u);
    for (const SpawnBall& b : balls) {
        EXPECT_EQ(b.type, kGreen);
        EXPECT_EQ(b.flags, SpawnBall::Flags::OneBomb);
        EXPECT_EQ(b.data, 8);
    }
    EXPECT_EQ(balls[0].ToString(), "[SpawnBall] COLOR2_GREEN OneBomb 8");
}

TEST(PredictableRandomSpawnParams, FixedGroupIsCopiedInOrder) {
    BallWorld world;
    PredictableRandomSpawnParams params;
    // The length of 0 does not matter for a fixed group, because the group itself says how many
    // balls are written. Two whole copies of RGR make six balls although four were asked for.
    params.seq_rnds.emplace_back(1, 0);
    params.seq_rnds.back().isCustomFixed = true;
    params.seq_rnds.back().customBalls.types = {kRed, kGreen, kRed};
    EXPECT_EQ(Letters(params.Generate(4)), "RGRRGR");
}

TEST(PredictableRandomSpawnParams, SequencesAreTriedInTurnFromTheIndex) {
    BallWorld world;
    PredictableRandomSpawnParams params;
    for (BALL_TYPE t : {kRed, kGreen, kYellow}) {
        params.seq_rnds.emplace_back(1, 1);
        params.seq_rnds.back().customBalls.types = {t};
    }
    // Starting at index 1, the five steps use sequences 1, 2, 0, 1, 2, which gives G Y R G Y and
    // leaves the index at 0. The index survives between calls, so the next batch would go on from
    // there.
    params.seqRndIndex = 1;
    EXPECT_EQ(Letters(params.Generate(5)), "GYRGY");
    EXPECT_EQ(params.seqRndIndex, 0);
    // A value other than 0 is set first, since otherwise the check after Reset would prove
    // nothing.
    params.seqRndIndex = 2;
    params.Reset();
    EXPECT_EQ(params.seqRndIndex, 0);
    EXPECT_EQ(Letters(params.Generate(3)), "RGY");
}

TEST(PredictableRandomSpawnParams, AStepThatWritesNothingWritesTheDrawnColour) {
    BallWorld world;
    PredictableRandomSpawnParams params;
    params.overrideBalls.types = {kViolet};
    // Made in code, past the loader's checks: an empty fixed group and a run of length 0,
    // both hitting on every step.
    params.seq_rnds.emplace_back(1, 3);
    params.seq_rnds.back().isCustomFixed = true;
    params.seq_rnds.emplace_back(1, 0);
    // Both sequences hit without writing a ball, so each step falls back to one ball of the drawn
    // colour. That keeps every step adding something, and the batch still reaches its count.
    EXPECT_EQ(Letters(params.Generate(6)), "VVVVVV");
    EXPECT_THROW(params.Validate(), std::runtime_error);
}

TEST(PredictableRandomSpawnParams, LoadingRefusesSequencesThatCanWriteNothing) {
    struct Row {
        const char* line;
        const char* error; // empty when accepted
    };
    // The accepted rows show that a length of 0 is fine when the length is not what decides the
    // number of balls: a bomb writes one ball and a fixed group writes its list. A fixed group
    // without balls is refused even with a length of 3.
    const Row rows[] = {
        {R"(<SequenceRnd cycle="5" seq_len="3"/>)", ""},
        {R"(<SequenceRnd cycle="5" seq_len="0" isBombBall="true"/>)", ""},
        {R"(<SequenceRnd cycle="5" seq_len="0" isCustomFixed="true"><customBalls><types><BALL_TYPE>COLOR1_BLUE</BALL_TYPE></types></customBalls></SequenceRnd>)",
         ""},
        {R"(<SequenceRnd cycle="5" seq_len="3" isCustomFixed="true"/>)",
         "Spawn sequence 0 can write no ball: its fixed ball group is empty"},
        {R"(<SequenceRnd cycle="5" seq_len="0"/>)",
         "Spawn sequence 0 can write no ball: its run length 0 is not positive"},
        {R"(<SequenceRnd cycle="5" seq_len="-2"/>)",
         "Spawn sequence 0 can write no ball: its run length -2 is not positive"},
    };
    for (const Row& r : rows) {
        PredictableRandomSpawnParams params;
        // This marker entry tells the outcomes apart: an accepted document replaces it with its
        // own sequence of cycle 5, and a refused one must leave it with its length of 7.
        params.seq_rnds.emplace_back(7, 7);
        pugi::xml_document doc;
        const std::string xml = std::string("<p><seq_rnds>") + r.line + "</seq_rnds></p>";
        if (std::string(r.error).empty()) {
            params.Read(Parse(doc, xml.c_str()));
            ASSERT_EQ(params.seq_rnds.size(), 1u) << r.line;
            EXPECT_EQ(params.seq_rnds[0].rnd.cycle(), 5) << r.line;
            continue;
        }
        try {
            params.Read(Parse(doc, xml.c_str()));
            ADD_FAILURE() << "accepted " << r.line;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), r.error);
        }
        // Nothing read is kept.
        ASSERT_EQ(params.seq_rnds.size(), 1u);
        EXPECT_EQ(params.seq_rnds[0].seq_len, 7);
    }
}

TEST(PredictableRandomSpawnParams, LoadingRefusesAnIndexOutsideTheSequences) {
    // The list starts out empty. The document has one sequence, so 0 is the only valid index and 3
    // is refused, and the sequence read along with it must not be kept either.
    PredictableRandomSpawnParams params;
    pugi::xml_document doc;
    EXPECT_THROW(
        params.Read(Parse(
            doc,
            R"(<p><seqRndIndex>3</seqRndIndex><seq_rnds><SequenceRnd cycle="2" seq_len="2"/></seq_rnds></p>)")),
        std::runtime_error);
    EXPECT_TRUE(params.seq_rnds.empty());
}

// --- Custom ----------------------------------------------------------------------------------

TEST(CustomSpawnParams, GivesItsListWhateverCountIsAsked) {
    CustomSpawnParams params;
    EXPECT_EQ(params.GetParamsType(), SpawnParamsType::Custom);
    params.generated_types = {kRed, kRed, BALL_TYPE::COLOR6_WHITE};
    // The count has no effect: asking for 0 does not empty the result, and asking for 10 does not
    // repeat the list.
    for (int count : {0, 3, 10})
        EXPECT_EQ(Letters(params.Generate(count)), "RRW");
    // Red is bit 2 and white is bit 5; the second red adds nothing to the mask.
    EXPECT_EQ(params.GetBallsMask(), 0b100100);
    pugi::xml_document doc;
    // Reading replaces the list, so the two reds and the white set above are gone.
    params.Read(Parse(
        doc, "<p><generated_types><types><BALL_TYPE>COLOR1_BLUE</BALL_TYPE></types></generated_types></p>"));
    EXPECT_EQ(params.generated_types, std::vector<BALL_TYPE>{kBlue});
}

// --- Creation by kind ------------------------------------------------------------------------

TEST(SpawnersList, CreatesParametersOfEachKind) {
    for (SpawnParamsType kind :
         {SpawnParamsType::FullRandom, SpawnParamsType::PredictableRandom, SpawnParamsType::Custom}) {
        // A new link deals three balls without a pause until it is told otherwise; its parameters
        // exist only after Init has chosen a kind.
        TrainSpawnerToRoadLink link;
        EXPECT_EQ(link.balls_count, 3);
        EXPECT_EQ(link.pause_time, 0);
        link.Init(kind);
        ASSERT_TRUE(link.train_spawner_params);
        EXPECT_EQ(link.train_spawner_params->GetParamsType(), kind);
    }
    try {
        // The number 9 names no kind, and the error has to carry it so that a bad value can be
        // traced.
        SpawnersList::CreateSpawnerParams(static_cast<SpawnParamsType>(9));
        ADD_FAILURE() << "made parameters of an unknown kind";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create TrainSpawnParams for type 9");
    }
}

} // namespace
} // namespace bd
