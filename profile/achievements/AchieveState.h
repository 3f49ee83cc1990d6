#pragma once

#include "engine/core/Ref.h"
#include "profile/achievements/Achieve.h"
#include "profile/achievements/Achievement.h"

#include <cstdint>

namespace bd {

// The progress of one achievement: obtained, not yet collected (fresh), and where its win and reset
// sequences stand (a bit per sequence position, or a counter).
class AchieveState final {
public:
    AchieveState() = default;
    explicit AchieveState(Achievement* achievement) : parent(achievement) {}

    // Advances both sequences by `ev` (with `param`, -1 for none). True when the win sequence
    // completes: the state becomes obtained and fresh. A completed reset sequence resets the state.
    bool Proceed(Achieve::EVENT ev, int param = -1);
    // Clears the flags and both progress fields.
    void Reset();

    // Advances `bits` of `sequence` by `ev`; true when the sequence completes.
    static bool CheckSequence(Achieve::EVENT ev, const Achievement::Sequence& sequence, int32_t& bits,
                              int param);

    Ref<Achievement> parent;
    bool obtained = false;
    bool isFresh = false;
    int32_t winDataBits = 0;
    int32_t resetDataBits = 0;

private:
    static bool CheckSeqLazy(Achieve::EVENT ev, const Achievement::Sequence& sequence, int32_t& bits,
                             int index);
};

} // namespace bd
