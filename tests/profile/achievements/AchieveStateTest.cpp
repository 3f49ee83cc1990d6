/*
 * Checks how achievement progress advances, one event at a time. CheckSequence keeps the progress
 * of a sequence in a single integer owned by the caller: a bit per listed event, or a count when
 * the sequence has a trigger value. Proceed runs an event through the win and reset sequences of
 * one state and answers whether the achievement was just won. A value of -1 means that the event
 * carries no number.
 */
#include "profile/achievements/AchieveState.h"

#include "tests/profile/achievements/AchievementsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace bd {
namespace {

using namespace achtest;

// Feeds `events` to a fresh state of a sequence and answers after which event (1-based) it completed,
// 0 for never; `bits` is left as the progress.
int CompletesAt(const Achievement::Sequence& s, const std::vector<EV>& events, int32_t& bits) {
    bits = 0;
    // Feeding stops at the completing event, so the bits show the progress at that moment and
    // later events are not tried.
    for (size_t i = 0; i < events.size(); ++i)
        if (AchieveState::CheckSequence(events[i], s, bits, -1)) return static_cast<int>(i + 1);
    return 0;
}

TEST(AchieveState, OrderedSequencesFollowTheirRules) {
    // X is in none of the sequences and stands for an unrelated event.
    const EV A = EV::START_LEVEL, B = EV::PLAYER_FIRE, C = EV::WIN_GAME, X = EV::END_ROLLOUT;
    struct Case {
        const char* what;
        Achievement::Sequence seq;
        std::vector<EV> events;
        int completesAt;
        int32_t bits;
    };
    // Bit i belongs to the i-th listed event. For A, B, C the events C, A, C set bits 2 and 0,
    // giving 0b101, and the missing B keeps the sequence open. In the lazy case A, B, A the
    // progress goes 0b1, 0b11, then 0.
    const Case cases[] = {
        {"any: first listed event", Seq(OP::ANY, {A, B}), {X, B}, 2, 0b10},
        {"all strict: any order", Seq(OP::ALL_STRICT, {A, B, C}), {C, A, C, B}, 4, 0b111},
        {"all strict: one missing", Seq(OP::ALL_STRICT, {A, B, C}), {C, A, C}, 0, 0b101},
        {"lazy: repeats of the step just done", Seq(OP::SEQ_LAZY, {A, B, C}), {A, A, B, B, C}, 5, 0b111},
        {"lazy: unlisted events change nothing", Seq(OP::SEQ_LAZY, {A, B, C}), {A, X, B}, 0, 0b11},
        {"lazy: A B A loses it, the last A is no new start", Seq(OP::SEQ_LAZY, {A, B, C}), {A, B, A}, 0, 0},
        {"lazy: after the loss the order starts again",
         Seq(OP::SEQ_LAZY, {A, B, C}),
         {A, B, A, A, B, C},
         6,
         0b111},
        {"lazy: a wrong first event", Seq(OP::SEQ_LAZY, {A, B, C}), {B}, 0, 0},
        {"strict: A A loses it", Seq(OP::SEQ_STRICT, {A, B, C}), {A, A}, 0, 0},
        {"strict: in order", Seq(OP::SEQ_STRICT, {A, B, C}), {A, B, C}, 3, 0b111},
        {"no events never completes", Seq(OP::ANY, {}), {A, B}, 0, 0},
        {"another operator never completes", Seq(static_cast<OP>(7), {A}), {A}, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t bits = 0;
        EXPECT_EQ(CompletesAt(c.seq, c.events, bits), c.completesAt) << c.what;
        EXPECT_EQ(bits, c.bits) << c.what;
    }
}

TEST(AchieveState, CounterReportsReplaceTheCountAndReachTheTrigger) {
    const Achievement::Sequence exact = Seq(OP::ANY, {EV::COLLAPSE_COUNT}, 10);
    const Achievement::Sequence above = Seq(OP::ANY, {EV::COLLAPSE_COUNT}, 10, true);
    int32_t bits = 0;
    // The report of 12 is stored although it misses the exact trigger of 10; with allowAbove the
    // same 12 completes.
    EXPECT_FALSE(AchieveState::CheckSequence(EV::COLLAPSE_COUNT, exact, bits, 12));
    EXPECT_EQ(bits, 12);
    EXPECT_FALSE(AchieveState::CheckSequence(EV::COLLAPSE_COUNT, exact, bits, 3));
    EXPECT_EQ(bits, 3) << "a report replaces the counter";
    EXPECT_TRUE(AchieveState::CheckSequence(EV::COLLAPSE_COUNT, exact, bits, 10));
    bits = 0;
    EXPECT_TRUE(AchieveState::CheckSequence(EV::COLLAPSE_COUNT, above, bits, 12));
    EXPECT_FALSE(AchieveState::CheckSequence(EV::PLAYER_FIRE, above, bits, 40)) << "not its event";
    EXPECT_EQ(bits, 12);
    // Without a value each event counts one.
    const Achievement::Sequence count = Seq(OP::ANY, {EV::PLAYER_FIRE}, 3);
    // The count goes 1, 2, 3 and completes on reaching the trigger of 3.
    bits = 0;
    EXPECT_FALSE(AchieveState::CheckSequence(EV::PLAYER_FIRE, count, bits, -1));
    EXPECT_FALSE(AchieveState::CheckSequence(EV::PLAYER_FIRE, count, bits, -1));
    EXPECT_TRUE(AchieveState::CheckSequence(EV::PLAYER_FIRE, count, bits, -1));
    EXPECT_EQ(bits, 3);
}

TEST(AchieveState, CompletedResetSequenceClearsTheWholeState) {
    Achievement a;
    a.winSequence = Seq(OP::ANY, {EV::CATCH_COIN}, 3);
    a.resetSequence = Seq(OP::ANY, {EV::CATCH_COINT_COUNTER_RESET});
    AchieveState s(&a);
    EXPECT_FALSE(s.Proceed(EV::CATCH_COIN));
    EXPECT_FALSE(s.Proceed(EV::CATCH_COIN));
    EXPECT_EQ(s.winDataBits, 2);
    // The reset event wins nothing, and it clears its own progress together with the two coins, so
    // that it can work again later.
    EXPECT_FALSE(s.Proceed(EV::CATCH_COINT_COUNTER_RESET));
    EXPECT_EQ(s.winDataBits, 0);
    EXPECT_EQ(s.resetDataBits, 0);
    // Counting has to start from 0 again: had the two earlier coins survived, the first of these
    // would already complete.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(s.Proceed(EV::CATCH_COIN));
    EXPECT_TRUE(s.Proceed(EV::CATCH_COIN));
    EXPECT_TRUE(s.obtained);
    EXPECT_TRUE(s.isFresh);
    // Unlike the reset sequence seen above, this call is made on a won state and takes the win
    // back too.
    s.Reset();
    EXPECT_FALSE(s.obtained || s.isFresh || s.winDataBits || s.resetDataBits);
}

} // namespace
} // namespace bd
