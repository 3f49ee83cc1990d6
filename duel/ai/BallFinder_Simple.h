#pragma once

#include "duel/ai/BestBallFinder.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace bd {

// The easy levels' search: the longest reachable run of a launcher colour, black never fired.
class BallFinder_Simple final {
public:
    // A run of balls that match one colour.
    struct Sequnce {
        int start_index = 0;
        int count = 0;

        // "Seq [{0}]=>{1}".
        std::string ToString() const;
    };

    using BallPtrs = BestBallFinder::BallPtrs;
    using Result = BestBallFinder::Result;

    BallFinder_Simple() = delete;

    // The shot for the side (`is_player`, else the opponent) on one train; empty when none.
    static Result Find(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls, bool is_player = false);
    // One of the longest reachable runs of bt; none without a run.
    static std::optional<Result> FindResult(BALL_TYPE bt, BallPtrs& balls);
    static std::optional<Sequnce> FindSequnceFrom(int& index, BALL_TYPE bt, const BallPtrs& balls);
    static Result GetRandomBallFromSequences(BALL_TYPE bt, BallPtrs& balls,
                                             const std::vector<Sequnce>& sequences);
};

} // namespace bd
