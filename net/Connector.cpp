/*
 * Holds the state of a network game and takes it down again, without any traffic of its own.
 * Release clears the single connector's fields after a game, ShortRelease between the games of a
 * series. RocketMover waits on the connector's flags and then calls MoveRocketFrame, which turns
 * the local launcher's position into a frame kept in rocketMoverBuf. Both releases empty that
 * frame and ask the routine to stop. The lock covers only the error text, not the other fields.
 */
#include "net/Connector.h"

#include "duel/DuelComponent.h"
#include "engine/codec/BigEndian.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/BaseLevel.h"
#include "level/RocketManager.h"
#include "level/SlideRocket.h"
#include "net/NetworkDuel.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "road/Train.h"
#include "screens/states/States.h"

#include <cmath>
#include <exception>

namespace bd {

namespace {

bool PositiveLength(float length) {
    return std::isfinite(length) && length > 0;
}

} // namespace

Connector::Connector()
    : host(Prefs::GetString(kHostKey)), firstBall(BALL_TYPE::NONE), enemySocialType(SOCIAL_TYPE::FB),
      langSysName(Platform::SystemLanguage()), gameVersion(GamePrefs::instance()->NET_GAME_VERSION) {}

Connector* Connector::instance() {
    static Connector connector;
    return &connector;
}

bool Connector::IsSocketValid() {
    RequestObject::HideConnect = true;
    return false;
}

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
    RequestObject::pingEnabled = false;
    rocketMoverBuf.clear();
    rocketMoveEnabled = false;
    gameCreator = false;
    expiredGame = false;
    enemySplineLen = 0;
    NetworkDuel::instance()->Release();
    Train::ClearStatic();
    trainList.clear();
    rocketPlayerQueue.clear();
    rocketEnemyQueue.clear();
    sendBallInfo = false;
    rocketPosX = EMPTY_ROCKET_POS;
    // The routine ends at its next check of this flag and lowers it again; if none is running,
    // RocketMover lowers it at its next start.
    exitFromRocketMover = true;
    GameManager::netGame = false;
    enemyRocket.reset();
    botGame = false;
    fullConnect = false;
}

void Connector::ShortRelease() {
    dlgMessage.clear();
    gameStarted = false;
    closePauseDlg = false;
    if (processor) processor->initLevel = false;
    rocketMoverBuf.clear();
    enemySplineLen = 0;
    continueInit = false;
    rocketMoveEnabled = false;
    expiredGame = false;
    rocketPosX = EMPTY_ROCKET_POS;
    Train::ClearStatic();
    trainList.clear();
    rocketPlayerQueue.clear();
    rocketEnemyQueue.clear();
    NetworkDuel::instance()->Release();
    sendBallInfo = false;
    exitFromRocketMover = true;
}

void Connector::DelGame(bool playerLoose, bool /*enemyLoos*/, const std::function<void()>& /*onDelGame*/) {
    if (playerLoose) NetworkDuel::instance()->ApplyLostLife();
}

// The larger road decides: the smaller balls of the longer road are scaled up so both players fill
// their roads alike. Lengths from the peer are not trusted to be above 0.
void Connector::ChangeBallKoef() {
    const DuelComponent* duel = DuelComponent::instance.get();
    if (!duel) return;
    const float before = duel->splineLenBeforeScale;
    if (!PositiveLength(enemySplineLen) || !PositiveLength(before) || !PositiveLength(Ball::BALL_SCALE))
        return;
    // The own road's length in ball units, to be brought down to the smallest of itself, the
    // opponent's length and the length before scaling. With splineLen 3000, BALL_SCALE 1, an
    // opponent at 2000 and 2500 before scaling, scaleKoef and BALL_SCALE become 1.5, and 3000 /
    // 1.5 gives 2000.
    const float x = splineLen / Ball::BALL_SCALE;
    float m = x;
    if (x > enemySplineLen) {
        scaleKoef = x / enemySplineLen;
        Ball::BALL_SCALE *= scaleKoef;
        m = enemySplineLen;
    }
    // With 1500 before scaling in that example, 2000 is still above it and BALL_SCALE becomes 3000
    // / 1500 = 2, while scaleKoef stays 1.5.
    if (m > before) Ball::BALL_SCALE = splineLen / before;
}

int Connector::CalcChecksum(std::span<const uint8_t> bytes) {
    int sum = 0;
    // The first four bytes are skipped: 0, 0, 0, 10, 6, 255 give (6 + 255) % 256 = 5.
    for (size_t i = 4; i < bytes.size(); ++i)
        sum = (sum + bytes[i]) % 256;
    return sum;
}

void Connector::MoveRocketFrame(const Rocket& rocket) {
    const auto* slide = dynamic_cast<const SlideRocket*>(&rocket);
    const BaseLevel* level = BaseLevel::instance.get();
    if (!slide || !level) return;
    const Rect& zone = level->playZoneRect;
    const float range = zone.width - 2 * slide->sideOffset;
    if (!(range > 0)) return;
    // 0 at the left end of the launcher's travel and 1 at the right. With xMin 0, width 820 and
    // sideOffset 10, a position of 410 gives 400 / 800 = 0.5, stored as 500.
    const float fraction = (rocket.transform().position().x - zone.xMin() - slide->sideOffset) / range;
    const double scaled = static_cast<double>(fraction) * 1000.0;
    // Converting a double outside the int32_t range is undefined behaviour, so values beyond 2e9
    // stop here.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 2e9) return;
    const auto p = static_cast<int32_t>(scaled);
    if (p == gamerRocketPosX) return;
    gamerRocketPosX = p;
    const Ball* ball = rocket.GetBall(0);
    if (!ball) return;
    try {
        if (rocketMoverBuf.empty()) {
            std::vector<uint8_t> frame;
            frame.reserve(14);
            // 10 is the number of bytes after the length field: code 1, game id 4, position 4,
            // ball type 1. That puts the position at offset 9 and the ball type at 13, where the
            // other branch rewrites them. The game id is not rewritten, so the buffer must be
            // emptied before another game, as both releases do.
            BigEndian::AppendInt32(10, frame);
            frame.push_back(ROCKET_MOVE);
            BigEndian::AppendInt32(gameId, frame);
            BigEndian::AppendInt32(p, frame);
            frame.push_back(static_cast<uint8_t>(ball->type));
            rocketMoverBuf = std::move(frame);
        } else {
            BigEndian::WriteInt32(p, rocketMoverBuf, 9);
            rocketMoverBuf.at(13) = static_cast<uint8_t>(ball->type);
        }
        command = ROCKET_MOVE;
    } catch (const std::exception& e) {
        Log::Error(std::string("RocketMover prepareMoveBuf error=") + e.what() + ";Message=" + e.what() +
                   ";StackTrace=");
    }
}

Routine Connector::RocketMover() {
    exitFromRocketMover = false;
    // Polled every two seconds, so a stop request can wait that long here. Past this loop the
    // routine no longer reads rocketMoveEnabled, and checks exitFromRocketMover once a frame.
    while (!rocketMoveEnabled) {
        co_await WaitForSeconds{2.0f};
        if (exitFromRocketMover) {
            exitFromRocketMover = false;
            co_return;
        }
    }
    Ref<Rocket> rocket;
    for (;;) {
        if (exitFromRocketMover) {
            exitFromRocketMover = false;
            co_return;
        }
        if (!States::net_chat.is_current()) {
            if (!rocket.alive())
                if (RocketManager* manager = RocketManager::instance())
                    if (Rocket* own = manager->GetRocket(true)) rocket = Ref<Rocket>(own);
            if (const Rocket* own = rocket.get()) MoveRocketFrame(*own);
        }
        co_await NextFrame{};
    }
}

} // namespace bd
