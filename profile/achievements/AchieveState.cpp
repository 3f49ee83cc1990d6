/*
 * Moves an achievement's progress forward one event at a time. Proceed tries the win sequence
 * first and the reset sequence after it, each with its own progress field. CheckSequence treats
 * that field as a counter when the sequence has a trigger value and as a bit mask otherwise, and
 * passes ordered sequences on to CheckSeqLazy.
 */
#include "profile/achievements/AchieveState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace bd {

namespace {

using Sequence = Achievement::Sequence;

// 2^n - 1: every one of n positions seen.
uint32_t AllBits(size_t n) {
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. For n = 3 the result is
    // 7.
    return n >= 32 ? ~0u : (1u << n) - 1u;
}

Achieve::EVENT EventAt(const Sequence& s, int index) {
    if (index < 0 || static_cast<size_t>(index) >= s.events.size()) return Achieve::EVENT::NONE;
    return s.events[static_cast<size_t>(index)];
}

} // namespace

bool AchieveState::Proceed(Achieve::EVENT ev, int param) {
    const Achievement* a = parent.get();
    if (!a) return false;
    if (CheckSequence(ev, a->winSequence, winDataBits, param)) {
        obtained = true;
        isFresh = true;
        return true;
    }
    // Reached only when the event did not complete the win sequence, so a win takes precedence
    // over a reset by the same event.
    if (CheckSequence(ev, a->resetSequence, resetDataBits, param)) Reset();
    return false;
}

void AchieveState::Reset() {
    obtained = false;
    isFresh = false;
    winDataBits = 0;
    resetDataBits = 0;
}

bool AchieveState::CheckSequence(Achieve::EVENT ev, const Sequence& sequence, int32_t& bits, int param) {
    if (sequence.events.empty()) return false;
    const auto found = std::find(sequence.events.begin(), sequence.events.end(), ev);
    const int index = found == sequence.events.end() ? -1 : static_cast<int>(found - sequence.events.begin());
    if (sequence.triggerValue != -1) {
        if (index < 0) return false;
        if (param != -1) {
            // A report replaces the counter.
            bits = param;
            // With a trigger of 5, a report of 7 completes only if allowAbove is set, while a
            // report of 5 completes either way.
            return sequence.allowAbove ? param >= sequence.triggerValue : param == sequence.triggerValue;
        }
        // Stops at the largest value, because signed overflow is undefined.
        if (bits < INT32_MAX) ++bits;
        return bits >= sequence.triggerValue;
    }
    auto u = static_cast<uint32_t>(bits);
    switch (sequence.op) {
    case Sequence::OPERATOR::ANY:
        if (index < 0) return false;
        bits = static_cast<int32_t>(u | (1u << index));
        return true;
    case Sequence::OPERATOR::ALL_STRICT:
        if (index < 0) return false;
        u |= 1u << index;
        bits = static_cast<int32_t>(u);
        // Order does not matter here: with two events, the second alone gives 2, and the first
        // then makes it 3, which is AllBits(2).
        return u == AllBits(sequence.events.size());
    case Sequence::OPERATOR::SEQ_LAZY:
    case Sequence::OPERATOR::SEQ_STRICT:
        return CheckSeqLazy(ev, sequence, bits, index);
    }
    return false;
}

bool AchieveState::CheckSeqLazy(Achieve::EVENT ev, const Sequence& sequence, int32_t& bits, int index) {
    // An event outside the list leaves the progress alone, even in a strict sequence.
    if (index < 0) return false;
    auto u = static_cast<uint32_t>(bits);
    // k becomes the number of steps already done, which is also the position of the step expected
    // next.
    int k = 0;
    while (k < 31 && (u & (1u << k)) != 0)
        ++k;
    if (ev == EventAt(sequence, k)) {
        u |= 1u << k;
        bits = static_cast<int32_t>(u);
        return u == AllBits(sequence.events.size());
    }
    // Repeating the step just done keeps the progress of a lazy sequence; anything else loses it, and
    // the breaking event does not start the sequence again.
    if (sequence.op == Sequence::OPERATOR::SEQ_STRICT || ev != EventAt(sequence, k - 1)) bits = 0;
    return false;
}

} // namespace bd
