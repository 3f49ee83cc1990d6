#pragma once

#include "foundation/PredictableRnd.h"
#include "road/TrainSpawnParams.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

// Random colours broken by predictable sequences: each sequence hits once per cycle of draws
// and then writes a run of one colour, a fixed group of colours or one bomb ball in place of
// the single random ball.
class PredictableRandomSpawnParams final : public TrainSpawnParams {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo info{"PredictableRandomSpawnParams", &TrainSpawnParams::StaticType()};
        return info;
    }
    const TypeInfo& GetType() const override { return StaticType(); }

    // One balls line of the level parameters.
    struct SequenceRnd {
        SequenceRnd() = default;
        // `rnd` gets cycle `rnd_cycle`, `seq_len` the run length (a bomb's timer).
        SequenceRnd(int32_t rnd_cycle, int32_t sequence_len) : rnd(rnd_cycle), seq_len(sequence_len) {}

        // Why a hit of this sequence could write no ball; empty when every hit writes one.
        std::string WhyWritesNothing() const;

        PredictableRnd rnd;
        int32_t seq_len = 0;
        BallSet customBalls;
        bool isCustomFixed = false;
        bool isBombBall = false;
    };

    SpawnParamsType GetParamsType() const override { return SpawnParamsType::PredictableRandom; }
    void Reset() override { seqRndIndex = 0; }
    // At least `count` balls; a run or group that starts near the end may make it longer.
    std::vector<SpawnBall> Generate(int count) override;
    // The colours of every sequence's valid custom set, and the base kind's.
    int32_t GetBallsMask() const override;
    // Every sequence starts a new cycle.
    void OnLoaded() override;

    // The first sequence that hits, trying each at most once from `seqRndIndex`; −1 for none.
    int GetNextHitRnd();
    // Writes the hit sequence's balls from `g` on, growing `balls` when needed; answers the
    // new `g`.
    int GenerateTypes(const SequenceRnd& seq, BALL_TYPE drawn, std::vector<SpawnBall>& balls, int g) const;

    // Throws std::runtime_error naming the first sequence that could write no ball (an empty
    // fixed group, a run of length 0 or less).
    void Validate() const;
    static void Validate(const std::vector<SequenceRnd>& sequences);

    // <TrainSpawnParams> fields, then <seqRndIndex>, then <seq_rnds> with one <SequenceRnd
    // cycle= seq_len= isCustomFixed= isBombBall=> per line holding <customBalls><types>…;
    // throws on bad data, an index outside the sequences and a sequence that could write no
    // ball, changing nothing.
    void Read(const pugi::xml_node& root) override;

    std::vector<SequenceRnd> seq_rnds;
    int32_t seqRndIndex = 0;
};

} // namespace bd
