/*
 * Fills a ball list by drawing a random colour at each step and letting a sequence that hits write
 * its own balls instead. The sequences take turns through seqRndIndex, which carries over from one
 * Generate call to the next until Reset. Read checks that each sequence can write something before
 * it replaces the current settings.
 */
#include "road/PredictableRandomSpawnParams.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace bd {

std::string PredictableRandomSpawnParams::SequenceRnd::WhyWritesNothing() const {
    // The tests follow the order of the branches in GenerateTypes. A bomb writes exactly one ball
    // whatever its seq_len, so it passes at once.
    if (isBombBall) return {};
    if (isCustomFixed) return customBalls.Valid() ? std::string() : "its fixed ball group is empty";
    if (seq_len <= 0) return "its run length " + std::to_string(seq_len) + " is not positive";
    return {};
}

int PredictableRandomSpawnParams::GetNextHitRnd() {
    const int n = static_cast<int>(seq_rnds.size());
    for (int tries = 0; tries < n; ++tries) {
        if (seqRndIndex < 0 || seqRndIndex >= n) seqRndIndex = 0;
        const int k = seqRndIndex;
        // The index moves on before the draw, so the next call starts after the sequence that hit.
        // With 3 sequences and index 2, a hit there returns 2 and leaves 0; sequences not reached
        // make no draw in this call.
        seqRndIndex = (seqRndIndex + 1) % n;
        if (seq_rnds[static_cast<size_t>(k)].rnd.Next()) return k;
    }
    return -1;
}

int PredictableRandomSpawnParams::GenerateTypes(const SequenceRnd& seq, BALL_TYPE drawn,
                                                std::vector<SpawnBall>& balls, int g) const {
    const auto grow = [&balls](int size) {
        if (static_cast<int>(balls.size()) < size)
            balls.resize(static_cast<size_t>(size), SpawnBall(BallColor(0)));
    };
    // The bomb flag wins when isCustomFixed is set too. No growth is needed, since Generate calls
    // with g inside the list.
    if (seq.isBombBall) {
        const BALL_TYPE colour = seq.customBalls.Valid() ? seq.customBalls.GetRandomType() : drawn;
        balls[static_cast<size_t>(g)] = SpawnBall(colour, SpawnBall::Flags::OneBomb, seq.seq_len);
        return g + 1;
    }
    if (seq.isCustomFixed) {
        grow(g + static_cast<int>(seq.customBalls.types.size()));
        for (BALL_TYPE t : seq.customBalls.types) {
            if (g >= static_cast<int>(balls.size())) break;
            balls[static_cast<size_t>(g++)] = SpawnBall(t);
        }
        return g;
    }
    const BALL_TYPE colour = seq.customBalls.Valid() ? seq.customBalls.GetRandomType() : drawn;
    // A run is never cut short at the end: with 10 balls, g = 8 and seq_len = 5, the list grows to
    // 13.
    if (seq.seq_len > 0) grow(g + seq.seq_len);
    for (int i = 0; i < seq.seq_len && g < static_cast<int>(balls.size()); ++i)
        balls[static_cast<size_t>(g++)] = SpawnBall(colour);
    return g;
}

std::vector<SpawnBall> PredictableRandomSpawnParams::Generate(int count) {
    std::vector<SpawnBall> balls(static_cast<size_t>(count > 0 ? count : 0), SpawnBall(BallColor(0)));
    int g = 0;
    // The size is read again on each pass because a sequence may have enlarged the list.
    while (g < static_cast<int>(balls.size())) {
        // Drawn on every step, also when a sequence overrides it.
        const BALL_TYPE t = GenerateBallType();
        const int s = GetNextHitRnd();
        int next = g;
        if (s >= 0) next = GenerateTypes(seq_rnds[static_cast<size_t>(s)], t, balls, g);
        // A step that wrote nothing writes the drawn colour, so the loop always advances.
        if (next == g) balls[static_cast<size_t>(next++)] = SpawnBall(t);
        g = next;
    }
    return balls;
}

int32_t PredictableRandomSpawnParams::GetBallsMask() const {
    int32_t mask = 0;
    for (const SequenceRnd& seq : seq_rnds)
        if (seq.customBalls.Valid()) mask |= seq.customBalls.GetMask();
    return mask | BaseBallsMask();
}

void PredictableRandomSpawnParams::OnLoaded() {
    for (SequenceRnd& seq : seq_rnds)
        seq.rnd.Reset();
}

void PredictableRandomSpawnParams::Validate() const {
    Validate(seq_rnds);
}

void PredictableRandomSpawnParams::Validate(const std::vector<SequenceRnd>& sequences) {
    for (size_t i = 0; i < sequences.size(); ++i) {
        const std::string why = sequences[i].WhyWritesNothing();
        if (!why.empty())
            throw std::runtime_error("Spawn sequence " + std::to_string(i) + " can write no ball: " + why);
    }
}

void PredictableRandomSpawnParams::Read(const pugi::xml_node& root) {
    // Everything is parsed into locals and assigned after the last check, so an exception leaves
    // the object as it was.
    BallSet override_read;
    override_read.Read(root.child("overrideBalls"));
    std::vector<SequenceRnd> sequences;
    for (pugi::xml_node line : root.child("seq_rnds").children("SequenceRnd")) {
        // A missing seq_len reads as 0, which Validate rejects unless the sequence is a bomb or a
        // fixed group.
        SequenceRnd seq(line.attribute("cycle").as_int(0), line.attribute("seq_len").as_int(0));
        seq.isCustomFixed = line.attribute("isCustomFixed").as_bool(false);
        seq.isBombBall = line.attribute("isBombBall").as_bool(false);
        seq.customBalls.Read(line.child("customBalls"));
        sequences.push_back(std::move(seq));
    }
    const int32_t index = root.child("seqRndIndex").text().as_int(0);
    // Index 0 is accepted even without sequences; with 3 of them, 0 to 2 pass.
    if (index < 0 || (index > 0 && index >= static_cast<int32_t>(sequences.size())))
        throw std::runtime_error("Spawn sequence index " + std::to_string(index) + " is out of range");
    Validate(sequences);
    overrideBalls = std::move(override_read);
    seq_rnds = std::move(sequences);
    seqRndIndex = index;
}

} // namespace bd
