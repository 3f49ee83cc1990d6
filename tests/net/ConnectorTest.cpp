/*
 * Exercises the connector without a server: its creation values, what the two kinds of release
 * clear, the ball scale, the checksum and the launcher position frames, with the download folders
 * and built-in avatars alongside. The connector and NetworkDuel are single objects that outlive a
 * test, and more state is static, so both fixtures reset the network game before and after each
 * test. The launcher tests build a level, move the launcher and read the frame from
 * rocketMoverBuf. There, command is cleared by hand so that a new value shows that a new frame was
 * made.
 */
#include "net/Connector.h"

#include "content/art/AvatarArt.h"
#include "duel/DuelComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "level/SlideRocket.h"
#include "net/Avatars.h"
#include "net/CommandProcessor.h"
#include "net/Internet.h"
#include "net/NetworkDuel.h"
#include "net/RequestObject.h"
#include "road/Ball.h"
#include "road/Train.h"
#include "tests/level/LauncherFixture.h"
#include "tests/support/NetReset.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

namespace bd {
namespace {

// The number is cast unchecked; the tests need only values they can tell apart.
BALL_TYPE Colour(int c) {
    return static_cast<BALL_TYPE>(c);
}

// The pointer is taken when the fixture is constructed, before SetUp, so the reset must clear the
// connector in place and not replace it.
class NetConnectorTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetNetworkGame(); }
    void TearDown() override { test::ResetNetworkGame(); }
    Connector* con = Connector::instance();
};
using NetConnector = NetConnectorTest;

TEST_F(NetConnector, OneObjectWithItsCreationValuesThatNeverConnects) {
    EXPECT_EQ(Connector::instance(), con);
    EXPECT_EQ(Connector::port(), 443);
    EXPECT_EQ(con->host, Prefs::GetString(Connector::kHostKey));
    EXPECT_EQ(con->gameVersion, GamePrefs::instance()->NET_GAME_VERSION);
    EXPECT_FALSE(con->langSysName.empty());
    EXPECT_EQ(con->scaleKoef, 1);
    EXPECT_FALSE(con->isConnected());
    EXPECT_FALSE(con->IsSocketValid());
    EXPECT_TRUE(RequestObject::HideConnect);
    // Requests go nowhere and change nothing.
    con->SendSplineLen();
    con->SendPause(true);
    con->EndNetGame(true);
    con->EndNetBotGame(false, true);
    con->StepGamer(1, 2, Colour(3));
    con->SendEndTurn(std::vector<uint8_t>{1, 2});
    con->GetUserInfo(5);
    con->PingServer();
    EXPECT_FALSE(con->isConnected());
    // A request that had gone out would have left its code here, as MoveRocketFrame does with
    // ROCKET_MOVE.
    EXPECT_EQ(con->command, 0);
    EXPECT_EQ(con->gameId, 0);
    EXPECT_EQ(con->rocketPosX, Connector::EMPTY_ROCKET_POS);
    EXPECT_EQ(con->firstBall, BALL_TYPE::NONE);
    EXPECT_FALSE(Internet::inetExist);
}

TEST_F(NetConnector, RefreshClearsTheLastError) {
    con->error = "NET_GAMER_EXIT";
    con->RefreshConnector();
    EXPECT_TRUE(con->error.empty());
}

// A network game in full, as the readers leave it.
void FillGame(Connector* c) {
    // The values differ from the cleared ones, so a field that a release should clear but misses
    // shows up in the tests below.
    c->gameId = 17;
    c->levelNum = 4;
    c->userId = 99;
    c->enemySocialId = "vk1";
    c->enemyInfo = std::make_shared<EnemyInfo>("Ann", 2, 30);
    c->gameCreator = c->botGame = c->fullConnect = c->gameStarted = c->closePauseDlg = true;
    c->rocketMoveEnabled = c->expiredGame = c->continueInit = c->sendBallInfo = true;
    c->dlgMessage = "NET_PAUSE";
    c->enemySplineLen = 40;
    c->enemyRocket = "Crossbow";
    c->rocketPosX = 0.5f;
    c->rocketMoverBuf = {1, 2, 3};
    c->trainList = {{Colour(1), Colour(2)}, {Colour(3)}};
    c->rocketPlayerQueue = {Colour(4)};
    c->rocketEnemyQueue = {Colour(5), Colour(6)};
    // The processor has to exist before its flag can be set; ShortRelease later clears the flag
    // and keeps the object.
    c->processor = std::make_unique<CommandProcessor>();
    c->processor->initLevel = true;
    NetworkDuel::instance()->collapseEnd = false;
    NetworkDuel::instance()->balls.push_back({1, 2, 3});
    NetworkDuel::instance()->gamersInfo.push_back({});
    RequestObject::pingEnabled = true;
    GameManager::netGame = true;
    Train::next_id = 9;
}

TEST_F(NetConnector, ReleaseEndsTheNetworkGameButKeepsItsIdAndOpponent) {
    FillGame(con);
    con->Release();
    EXPECT_EQ(con->gameId, 17);
    EXPECT_EQ(con->levelNum, 4);
    EXPECT_EQ(con->userId, 99);
    EXPECT_EQ(con->enemySocialId, "vk1");
    EXPECT_TRUE(con->enemyInfo);
    EXPECT_FALSE(con->gameCreator || con->botGame || con->fullConnect || con->rocketMoveEnabled ||
                 con->expiredGame || con->sendBallInfo);
    EXPECT_EQ(con->enemySplineLen, 0);
    EXPECT_FALSE(con->enemyRocket.has_value());
    EXPECT_EQ(con->rocketPosX, Connector::EMPTY_ROCKET_POS);
    EXPECT_TRUE(con->rocketMoverBuf.empty());
    EXPECT_TRUE(con->trainList.empty() && con->rocketPlayerQueue.empty() && con->rocketEnemyQueue.empty());
    // This asks a running RocketMover to leave its loop. The routine takes the flag down itself
    // when it ends, as SenderRunsUntilAskedToStop shows.
    EXPECT_TRUE(con->exitFromRocketMover);
    EXPECT_FALSE(RequestObject::pingEnabled);
    EXPECT_FALSE(GameManager::netGame);
    EXPECT_TRUE(NetworkDuel::instance()->collapseEnd);
    EXPECT_TRUE(NetworkDuel::instance()->balls.empty() && NetworkDuel::instance()->gamersInfo.empty());
    // The train ids start again at 0 for the next game.
    EXPECT_EQ(Train::next_id, 0);
}

TEST_F(NetConnector, ShortReleaseKeepsTheSeriesAndTheOpponent) {
    FillGame(con);
    con->ShortRelease();
    EXPECT_TRUE(con->dlgMessage.empty());
    EXPECT_FALSE(con->gameStarted || con->closePauseDlg || con->continueInit || con->rocketMoveEnabled ||
                 con->expiredGame || con->sendBallInfo);
    EXPECT_FALSE(con->processor->initLevel);
    EXPECT_TRUE(con->rocketMoverBuf.empty());
    EXPECT_EQ(con->enemySplineLen, 0);
    EXPECT_EQ(con->rocketPosX, Connector::EMPTY_ROCKET_POS);
    EXPECT_TRUE(con->trainList.empty() && con->rocketPlayerQueue.empty() && con->rocketEnemyQueue.empty());
    EXPECT_TRUE(NetworkDuel::instance()->balls.empty());
    EXPECT_TRUE(con->exitFromRocketMover);
    // Kept for the next game of the series.
    EXPECT_TRUE(con->gameCreator && con->botGame && con->fullConnect);
    EXPECT_EQ(con->enemyRocket, "Crossbow");
    EXPECT_TRUE(RequestObject::pingEnabled);
    EXPECT_TRUE(GameManager::netGame);
    EXPECT_EQ(con->gameId, 17);
    // ShortRelease leaves this static flag set, so the test takes it down itself.
    GameManager::netGame = false;
}

TEST_F(NetConnector, DelGameNeverCallsBack) {
    int called = 0;
    con->DelGame(true, false, [&] { ++called; });
    con->DelGame(false, true, [&] { ++called; });
    // No frame is stepped after the calls, so this covers callbacks run within DelGame itself.
    EXPECT_EQ(called, 0);
}

TEST_F(NetConnector, BallScaleMatchesBothRoads) {
    // The scale is static and shared by all balls, so it is saved here and put back at the end.
    const float oldScale = Ball::BALL_SCALE;
    // Without a duel nothing changes.
    con->splineLen = 20;
    con->enemySplineLen = 10;
    con->ChangeBallKoef();
    EXPECT_EQ(con->scaleKoef, 1);
    EXPECT_EQ(Ball::BALL_SCALE, oldScale);

    GameObject* go = GameObject::Create("Duel");
    // The duel component is what makes ChangeBallKoef act; the same lengths changed nothing before
    // it existed.
    DuelComponent* duel = go->AddComponent<DuelComponent>();
    // The inputs are the own road length, the opponent's, the own length before scaling and the
    // ball scale to start from; the last two fields are the expected results.
    struct Case {
        float splineLen, enemy, before, scale;
        float wantKoef, wantScale;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The coefficient is own length over opponent's, but not below 1: 20 / 10 = 2, while 20 / 40 =
    // 0.5 stays 1. The expected ball scale fits the own length over the shorter of the opponent's
    // length and the length before scaling, again not below 1: with 10 and 30 it is 20 / 10 = 2,
    // with 10 and 5 it is 20 / 5 = 4, with 40 and 30 it stays 1.
    for (const Case& c : {Case{20, 10, 30, 1, 2, 2}, Case{20, 10, 5, 1, 2, 4}, Case{20, 40, 30, 1, 1, 1},
                          Case{20, 40, 5, 1, 1, 4},
                          // Lengths that are not above 0 change nothing.
                          Case{20, 0, 30, 1, 1, 1}, Case{20, -3, 30, 1, 1, 1}, Case{20, nan, 30, 1, 1, 1},
                          Case{20, inf, 30, 1, 1, 1}, Case{20, 10, 0, 1, 1, 1}, Case{20, 10, -1, 1, 1, 1},
                          Case{20, 10, nan, 1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.splineLen << " " << c.enemy << " " << c.before);
        // Both results are set back for each case, since the call changes them and one case would
        // otherwise feed the next.
        con->scaleKoef = 1;
        Ball::BALL_SCALE = c.scale;
        con->splineLen = c.splineLen;
        con->enemySplineLen = c.enemy;
        duel->splineLenBeforeScale = c.before;
        con->ChangeBallKoef();
        EXPECT_FLOAT_EQ(con->scaleKoef, c.wantKoef);
        EXPECT_FLOAT_EQ(Ball::BALL_SCALE, c.wantScale);
        // A division by a zero or NaN length must not reach the shared scale, where it would spoil
        // the size of every ball.
        EXPECT_TRUE(std::isfinite(Ball::BALL_SCALE));
    }
    Ball::BALL_SCALE = oldScale;
    World::Destroy(go);
    Engine::StepFrame();
}

TEST_F(NetConnector, Checksum) {
    // The first four bytes, the length, are left out and the rest is summed modulo 256: 6 + 255 +
    // 1 = 262, and 262 - 256 = 6.
    EXPECT_EQ(Connector::CalcChecksum(std::vector<uint8_t>{0, 0, 0, 10, 6, 255, 1}), 6);
    // With nothing after the length the sum is 0, and an array shorter than the length field must
    // not be read past its end.
    EXPECT_EQ(Connector::CalcChecksum(std::vector<uint8_t>{9, 9, 9, 9}), 0);
    EXPECT_EQ(Connector::CalcChecksum(std::vector<uint8_t>{}), 0);
    EXPECT_EQ(Connector::CalcChecksum(std::vector<uint8_t>{0, 0, 0, 1, 200}), 200);
}

// Builds a level with a launcher for the frame tests. The optional lets SetUp build it after the
// network reset and TearDown destroy it before the next one.
class NetConnectorLauncher : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetNetworkGame();
        fixture.emplace();
        // The launcher's balls take the chain's colours.
        fixture->trains.AddTrain("RGBY", 10);
    }
    void TearDown() override {
        fixture.reset();
        test::ResetNetworkGame();
    }
    // The position in thousandths of the play zone of a launcher at x.
    int PositionOf(float x) const {
        // The launcher's centre can move only between the zone's edges less the side offset, and
        // that span is mapped to 0 ... 1000. With a zone from 0, a width of 24 and an offset of 2,
        // x = 12 gives (12 - 0 - 2) / 20 * 1000 = 500. The cast drops the fraction, so the code
        // under test has to truncate as well.
        const Rect& zone = fixture->level->playZoneRect;
        const float side = fixture->rocket->sideOffset;
        return static_cast<int>((x - zone.xMin() - side) / (zone.width - 2 * side) * 1000);
    }
    std::optional<LauncherFixture> fixture;
    Connector* con = Connector::instance();
};

TEST_F(NetConnectorLauncher, LauncherPositionFrameByteForByte) {
    LauncherFixture& f = *fixture;
    f.AimAt(11, false);
    // Four different bytes, so that a wrong byte order in the frame shows.
    con->gameId = 0x01020304;
    ASSERT_NE(f.rocket->GetBall(0), nullptr);
    const auto type = static_cast<uint8_t>(f.rocket->GetBall(0)->type);
    con->MoveRocketFrame(*f.rocket);
    const int p = con->gamerRocketPosX;
    EXPECT_EQ(p, PositionOf(11));
    // The length comes first, four bytes with the highest first, and does not count itself: 1 byte
    // of code, 4 of game id, 4 of position and 1 of ball type make 10. The whole frame is
    // therefore 14 bytes.
    const std::vector<uint8_t> frame = {0,
                                        0,
                                        0,
                                        10,
                                        6,
                                        1,
                                        2,
                                        3,
                                        4,
                                        static_cast<uint8_t>(p >> 24),
                                        static_cast<uint8_t>(p >> 16),
                                        static_cast<uint8_t>(p >> 8),
                                        static_cast<uint8_t>(p),
                                        type};
    EXPECT_EQ(con->rocketMoverBuf, frame);
    EXPECT_EQ(con->command, Connector::ROCKET_MOVE);

    // Standing still: no new frame.
    con->command = 0;
    // The position equals the last one taken, and that alone holds the frame back.
    con->MoveRocketFrame(*f.rocket);
    EXPECT_EQ(con->command, 0);

    // A move rewrites the position in place.
    f.AimAt(20, false);
    con->MoveRocketFrame(*f.rocket);
    const int q = con->gamerRocketPosX;
    EXPECT_EQ(q, PositionOf(20));
    // Were both positions equal, the checks below would pass without any rewrite.
    EXPECT_NE(q, p);
    ASSERT_EQ(con->rocketMoverBuf.size(), 14u);
    // Length, code and game id fill the first nine bytes and stay as they were.
    EXPECT_EQ(std::vector<uint8_t>(con->rocketMoverBuf.begin(), con->rocketMoverBuf.begin() + 9),
              std::vector<uint8_t>(frame.begin(), frame.begin() + 9));
    // The position occupies bytes 9 ... 12, so byte 12 is its lowest.
    EXPECT_EQ(con->rocketMoverBuf[12], static_cast<uint8_t>(q));
    EXPECT_EQ(con->command, Connector::ROCKET_MOVE);

    // Without a current ball the position is taken but no frame made.
    con->command = 0;
    f.rocket->cur_ball = {};
    f.rocket->transform().SetPosition(Vec3{15, f.rocket->transform().position().y, 0});
    // The old frame is copied first, to prove that the buffer is left alone while gamerRocketPosX
    // moves on.
    const std::vector<uint8_t> before = con->rocketMoverBuf;
    con->MoveRocketFrame(*f.rocket);
    EXPECT_EQ(con->gamerRocketPosX, PositionOf(15));
    EXPECT_EQ(con->rocketMoverBuf, before);
    EXPECT_EQ(con->command, 0);

    // A play zone not wider than both side offsets gives no position.
    f.level->playZoneRect.width = 2 * f.rocket->sideOffset;
    f.rocket->transform().SetPosition(Vec3{12, f.rocket->transform().position().y, 0});
    const int last = con->gamerRocketPosX;
    // The usable span is now 0 and would be the divisor of the position, so the call has to keep
    // the last position instead.
    con->MoveRocketFrame(*f.rocket);
    EXPECT_EQ(con->gamerRocketPosX, last);
}

TEST_F(NetConnectorLauncher, SenderRunsUntilAskedToStop) {
    LauncherFixture& f = *fixture;
    f.AimAt(11, false);
    con->gameId = 3;
    con->rocketMoveEnabled = true;
    // RocketMover is a routine that advances with the level's frames, so nothing is sent until
    // Step runs.
    const RoutineHandle sender = f.level->StartRoutine(con->RocketMover());
    f.Step(2);
    EXPECT_TRUE(sender.IsRunning());
    EXPECT_EQ(con->command, Connector::ROCKET_MOVE);
    EXPECT_EQ(con->gamerRocketPosX, PositionOf(11));
    con->exitFromRocketMover = true;
    f.Step(2);
    EXPECT_FALSE(sender.IsRunning());
    // The routine clears the request as it leaves; a flag left up would end the next sender at
    // once.
    EXPECT_FALSE(con->exitFromRocketMover);
}

TEST_F(NetConnector, InitPathMakesTheDownloadFolders) {
    test::TempDir data;
    data.UseAsDataRoot();
    EXPECT_TRUE(CommandProcessor::InitPath());
    EXPECT_TRUE(std::filesystem::is_directory(data.path / "ExtLevels" / "NetImages"));
    EXPECT_TRUE(std::filesystem::is_directory(data.path / "GameDesign"));
    // A file in the way of a folder is a failure, not a success.
    std::filesystem::remove_all(data.path / "GameDesign");
    // A plain file now holds the folder's name, so the folder cannot be made.
    data.Write("GameDesign", "not a folder");
    EXPECT_FALSE(CommandProcessor::InitPath());
}

TEST_F(NetConnector, NothingToBuildWithoutALevel) {
    NetworkDuel* duel = NetworkDuel::instance();
    EXPECT_EQ(NetworkDuel::instance(), duel);
    duel->PrepareBallInfo(true, true, true);
    EXPECT_TRUE(Connector::instance()->trainList.empty());
    // Leaving early must not leave collapseEnd down, as if a collapse were still running.
    EXPECT_TRUE(duel->collapseEnd);
}

TEST_F(NetConnector, BuiltInAvatarsByNumber) {
    const Avatars avatars = Avatars::Default();
    ASSERT_EQ(avatars.avatarStr.size(), 9u);
    AvatarArt::Register();
    EXPECT_TRUE(avatars.GetAvatar(0));
    EXPECT_TRUE(avatars.GetAvatar(8));
    EXPECT_EQ(avatars.avatarStr[0], "Avatars/Avatar_Mira");
    EXPECT_EQ(avatars.FrameOf(8), "Avatar_Nox");
    // The numbers just outside 0 ... 8 on both sides, and the highest value a byte can hold.
    for (int outside : {-1, 9, 255})
        EXPECT_FALSE(avatars.GetAvatar(outside)) << outside;
    EXPECT_TRUE(avatars.FrameOf(9).empty());
}

} // namespace
} // namespace bd
