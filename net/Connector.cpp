#include "net/Connector.h"

#include "net/NetworkDuel.h"
#include "road/Train.h"

namespace bd {

Connector::Connector() : firstBall(static_cast<BALL_TYPE>(-1)) {}

Connector* Connector::instance() {
    static Connector connector;
    return &connector;
}

// A network duel needs a connection, which never comes.
void Connector::ChangeBallKoef() {}

// No server game exists to delete, and no network game was lost.
void Connector::DelGame(bool /*playerLoose*/, bool /*enemyLoos*/,
                        const std::function<void()>& /*onDelGame*/) {}

void Connector::RefreshConnector() {
    std::lock_guard lock(errorMutex_);
    error.clear();
}

bool Connector::HasError() const {
    std::lock_guard lock(errorMutex_);
    return !error.empty();
}

void Connector::ReportConnectFailure() {
    std::lock_guard lock(errorMutex_);
    error = "NET_ERROR";
}

void Connector::Release() {
    gameCreator = false;
    enemySplineLen = 0;
    NetworkDuel::instance()->Release();
    Train::ClearStatic();
    trainList.clear();
    rocketPlayerQueue.clear();
    rocketEnemyQueue.clear();
    rocketPosX = EMPTY_ROCKET_POS;
    enemyRocket.reset();
    botGame = false;
    fullConnect = false;
}

} // namespace bd
