/*
 * Deals one ball type per call; a type from the network queue is removed as it is read, so calling
 * just to look loses it.
 */
#include "duel/ai/EnemyBallSupply.h"

#include "foundation/GameManager.h"
#include "net/Connector.h"
#include "road/BallGenerator.h"

namespace bd {

BALL_TYPE NextEnemyBall(BallGenerator& generator) {
    if (GameManager::IsActiveNetGame()) {
        auto& queue = Connector::instance()->rocketEnemyQueue;
        if (!queue.empty()) {
            const BALL_TYPE t = queue.front();
            queue.pop_front();
            return t;
        }
    }
    return generator.NextBall();
}

} // namespace bd
