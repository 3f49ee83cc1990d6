#pragma once

#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/NetworkDuel.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "screens/states/States.h"

#include <atomic>

namespace bd::test {

// Everything a game-server reply may change, back to the state of a fresh run: the receive state,
// the connector's network game, the network duel's queues, the main-thread flags and the lobby fields
// the readers write. Needs no test framework (the fuzz target uses it too).
inline void ResetNetworkGame() {
    CommandProcessor::ResetReceiveState();
    Connector* c = Connector::instance();
    c->Release();
    c->ShortRelease();
    c->exitFromRocketMover = false;
    c->command = 0;
    c->gameId = 0;
    c->levelNum = 0;
    c->firstStep = false;
    c->enemyInfo.reset();
    c->enemyAvatarId = 0;
    c->enemySocialType = SOCIAL_TYPE::FB;
    c->enemySocialId.clear();
    c->enemyPhotoUrl.clear();
    c->error.clear();
    c->dlgMessage.clear();
    c->firstBall = BALL_TYPE::NONE;
    c->ballProcessed = false;
    c->scaleKoef = 1;
    c->splineLen = 0;
    c->gamerRocketPosX = 0;
    c->userId = 0;
    c->tmpUserId = 0;
    c->shootCounter = 0;
    NetworkDuel* duel = NetworkDuel::instance();
    duel->trainsInfo.clear();
    duel->collapseEnd = true;
    // The receivers screens register and what the synchronisation's reply halves kept.
    CommandProcessor::getUsersDelegat = nullptr;
    CommandProcessor::getLettersDelegat = nullptr;
    CommandProcessor::getRecordsDelegat = nullptr;
    FBAlgoritm::cancelRequest = false;
    FBAlgoritm::checkUserId = 0;
    FBAlgoritm::progressMoreAdvanced = false;
    FBAlgoritm::levelInfo.clear();
    FBAlgoritm::userInfo.reset();
    // Every dispatcher flag and class-wide value, waiters stopped.
    RequestObject::ResetStatics();
    FBHelper::instance()->enemyAvatar.reset();
    State_NetCreateGame& lobby = States::net_create_game;
    lobby.botTimer = 0;
    lobby.gamerScore = lobby.enemyScore = 0;
    lobby.winType = 0;
    lobby.gotoMainMenu = false;
    lobby.updateScoreStart = false;
    lobby.readyPlayToSecondGame = lobby.enemyReadyToSecondGame = lobby.updateEnemy = false;
    lobby.changeLevel = lobby.changeEnemyLife = false;
    lobby.oldLifeCount = 0;
    State_NetCreateGame::startBotGame = false;
    States::net_main.loadEnemyAvatar = false;
    States::net_message.enemyWent = false;
    States::net_message.expiredGame = false;
}

} // namespace bd::test
