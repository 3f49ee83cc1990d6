/*
 * Builds two sets of opponent settings, one slow and one quick, and returns them in a fresh vector
 * on each call, so a caller may change its copy without touching the next one.
 */
#include "content/duel/BotPersonalities.h"

namespace bd {

std::vector<AIBotParams> BotPersonalities::Pool() {
    AIBotParams calm;
    calm.moveSpeed = {0.5f, 1.2f};
    calm.moveEasyType = Ease::InOutSine;
    calm.realTargetsRange = {1, 2};
    calm.fakeTarget = {0, 1};
    calm.botFirstTurnPause = 4;
    calm.botTurnPause = 1.5f;
    calm.afterShotPause = {1.5f, 2};
    calm.tartgetingPause = {1.5f, 3};
    calm.afterFakeTargetPause = {0, 3};
    calm.afterTargetPause = {0, 2};
    calm.swapBallsCount = {1, 2};
    calm.swapBallsPause = {1.5f, 3};
    calm.afterSwapPause = {0.3f, 0.5f};
    calm.idleMoveOffset = {2, 3};
    calm.idleMoveSpeed = {1, 1.5f};
    calm.idleMovePause = {3, 5};
    calm.idleMoveEase = Ease::InOutSine;
    calm.ildeMaxMoveCount = {1, 3};
    calm.idleMoveToPlayerProc = 30;

    // The easings of both movement kinds are not set here, so this bot keeps the defaults of
    // AIBotParams while the calm one fixes InOutSine.
    AIBotParams restless;
    restless.moveSpeed = {1.2f, 2};
    restless.realTargetsRange = {2, 4};
    restless.fakeTarget = {1, 2};
    restless.botFirstTurnPause = 4;
    restless.botTurnPause = 1;
    restless.afterShotPause = {1, 1.5f};
    restless.tartgetingPause = {1, 1.5f};
    // This range and the next reach below zero, so whatever draws a pause from them must accept a
    // negative length.
    restless.afterFakeTargetPause = {-1, 1};
    restless.afterTargetPause = {-2, 1};
    restless.swapBallsCount = {2, 4};
    restless.swapBallsPause = {1, 1.5f};
    restless.afterSwapPause = {0.1f, 0.3f};
    restless.idleMoveOffset = {3, 5};
    restless.idleMoveSpeed = {2, 3};
    restless.idleMovePause = {1, 2};
    restless.ildeMaxMoveCount = {5, 10};
    restless.idleMoveToPlayerProc = 70;
    return {calm, restless};
}

} // namespace bd
