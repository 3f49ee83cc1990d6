/*
 * Picks an easy shot on one train: for each non-black launcher colour it collects the longest
 * matching runs with at least one reachable ball, then draws a run and a reachable ball in it at
 * random. The score is the run's length times the colour weight that BallFinder_VeryHard keeps.
 */
#include "duel/ai/BallFinder_Simple.h"

#include "duel/ai/BallFinder_VeryHard.h"
#include "engine/random/Random.h"
#include "road/BallManager.h"

namespace bd {

std::string BallFinder_Simple::Sequnce::ToString() const {
    return "Seq [" + std::to_string(start_index) + "]=>" + std::to_string(count);
}

BallFinder_Simple::Result
BallFinder_Simple::Find(BallPtrs& balls, const std::array<BALL_TYPE, 2>& rocket_balls, bool is_player) {
    // The weight table is static and shared, so it is refilled for this side before
    // GetBallTypeWeight reads it below.
    BallFinder_VeryHard::FillBallTypeWeight(is_player);
    Result current;
    for (BALL_TYPE bt : rocket_balls) {
        if (bt == BALL_TYPE::COLOR7_BLACK) continue;
        std::optional<Result> r = FindResult(bt, balls);
        if (r && *r > current) current = *r;
    }
    return current;
}

std::optional<BallFinder_Simple::Result> BallFinder_Simple::FindResult(BALL_TYPE bt, BallPtrs& balls) {
    std::vector<Sequnce> longest;
    int index = 0;
    while (index < static_cast<int>(balls.size())) {
        const std::optional<Sequnce> s = FindSequnceFrom(index, bt, balls);
        // Skipping is enough here because FindSequnceFrom has already moved index past the
        // rejected run or to the end of the train, so the loop still advances.
        if (!s) continue;
        if (!longest.empty() && s->count < longest.front().count) continue;
        if (!longest.empty() && s->count > longest.front().count) longest.clear();
        longest.push_back(*s);
    }
    if (longest.empty()) return std::nullopt;
    return GetRandomBallFromSequences(bt, balls, longest);
}

std::optional<BallFinder_Simple::Sequnce> BallFinder_Simple::FindSequnceFrom(int& index, BALL_TYPE bt,
                                                                             const BallPtrs& balls) {
    const int n = static_cast<int>(balls.size());
    auto matches = [&](int i) {
        const Ball* b = balls[static_cast<size_t>(i)].ball.get();
        return b && BallManager::IsColorMatch(bt, b->type);
    };
    while (index < n && !matches(index))
        ++index;
    if (index >= n) return std::nullopt;
    Sequnce s;
    s.start_index = index;
    bool available = false;
    while (index < n && matches(index)) {
        available = available || balls[static_cast<size_t>(index)].is_avaliabale;
        ++index;
    }
    s.count = index - s.start_index;
    // One reachable ball makes the whole run usable; index already stands after the run either
    // way.
    if (!available) return std::nullopt;
    return s;
}

BallFinder_Simple::Result
BallFinder_Simple::GetRandomBallFromSequences(BALL_TYPE bt, BallPtrs& balls,
                                              const std::vector<Sequnce>& sequences) {
    if (sequences.empty()) return Result();
    const Sequnce& s = sequences[static_cast<size_t>(Random::Range(0, static_cast<int>(sequences.size())))];
    int available = 0;
    for (int i = s.start_index; i < s.start_index + s.count; ++i)
        if (balls[static_cast<size_t>(i)].is_avaliabale) ++available;
    // The draw counts reachable balls only: with three of them and pick 1, the first is skipped
    // and the second is returned.
    int pick = Random::Range(0, available);
    for (int i = s.start_index; i < s.start_index + s.count; ++i) {
        if (!balls[static_cast<size_t>(i)].is_avaliabale || pick-- > 0) continue;
        return Result(bt, BallFinder_VeryHard::GetBallTypeWeight(bt) * static_cast<float>(s.count),
                      &balls[static_cast<size_t>(i)], i, 0);
    }
    return Result();
}

} // namespace bd
