#pragma once

#include "duel/ai/BestBallFinder.h"
#include "tests/support/BallWorld.h"

#include <array>
#include <string_view>
#include <vector>

namespace bd {

class DuelComponent;

// The engine random numbers seeded for the search tests and the network game off; both put back
// after.
class SearchStatics {
public:
    SearchStatics();
    ~SearchStatics();
    SearchStatics(const SearchStatics&) = delete;
    SearchStatics& operator=(const SearchStatics&) = delete;
};

// The shot search over hand-made views of a train: balls of the train tests' colour letters, every
// one visible and reachable unless told otherwise, and a duel with its two sides (player life 25,
// opponent life 100, one shot in the turn).
class SearchArrays {
public:
    SearchArrays();
    SearchArrays(const SearchArrays&) = delete;
    SearchArrays& operator=(const SearchArrays&) = delete;

    // One record per letter (see ColorOfLetter). `reach` marks each ball: '.' out of reach, 'b' a time
    // bomb in reach, 'B' an out-of-reach time bomb, 'h' hidden (outside the play zone); anything else
    // or a missing mark, in reach.
    static BestBallFinder::BallPtrs Row(std::string_view letters, std::string_view reach = "");
    // The colour letters of the row's balls.
    static std::string Letters(const BestBallFinder::BallPtrs& row);
    static std::array<BALL_TYPE, 2> Rocket(char first, char second);
    void SetShots(int shots);

    SearchStatics statics;
    BallWorld world;
    DuelComponent* duel = nullptr;
};

} // namespace bd
