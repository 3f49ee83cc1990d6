#include "net/NetworkDuel.h"

#include "foundation/GameManager.h"

namespace bd {

NetworkDuel* NetworkDuel::instance() {
    static NetworkDuel duel;
    return &duel;
}

// Building the supply needs the level's trains and their spawners; without them there is none.
void NetworkDuel::PrepareBallInfo(bool /*join*/, bool /*genTrainBalls*/, bool /*genRocketBalls*/) {}

void NetworkDuel::Release() {
    balls.clear();
    gamersInfo.clear();
    chatPlayerMessageIndex = -1;
    chatEnemyMessageIndex = -1;
    collapseEnd = true;
}

int NetworkDuel::GetCurLifesCount() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->GetCurNetLifesCount() : 0;
}

// No network life is being restored: the server's timer is not kept here.
FileTicks NetworkDuel::GetTimeToNextLife() const {
    return FileTicks::zero();
}

void NetworkDuel::ApplyLostLife() {}

void NetworkDuel::ApplyReturnLife() {
    if (GameManager* gm = GameManager::instance.get()) gm->ApplyReturnNetLife();
}

Routine NetworkDuel::WaitCollapseEnd() {
    co_return;
}

} // namespace bd
