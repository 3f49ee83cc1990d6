#include "net/NetworkDuel.h"

namespace bd {

NetworkDuel* NetworkDuel::instance() {
    static NetworkDuel duel;
    return &duel;
}

// Building the supply needs the level's trains and their spawners; without them there is none.
void NetworkDuel::PrepareBallInfo(bool /*join*/, bool /*genTrainBalls*/, bool /*genRocketBalls*/) {}

void NetworkDuel::Release() {
    collapseEnd = true;
}

} // namespace bd
