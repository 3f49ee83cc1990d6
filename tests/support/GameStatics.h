#pragma once

#include <functional>

namespace bd {

class BallInfo;
class GamePrefs;

namespace test {

// Puts the game's statics the tests touch (ball, train, net game, level step, sound table, level
// statistics) back to how the program starts.
void ResetGameStatics();

// Registers tunables whose ball table holds all fourteen colours, each entry dressed by `dress`
// (given the entry and its colour index), as the "GamePrefs" asset. Answers them.
GamePrefs* UseFourteenColourTunables(const std::function<void(BallInfo&, int)>& dress);

} // namespace test
} // namespace bd
