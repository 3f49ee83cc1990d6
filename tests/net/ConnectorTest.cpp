#include "net/Connector.h"

#include "net/CommandProcessor.h"
#include "net/Internet.h"
#include "net/NetworkDuel.h"
#include "road/Train.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace bd {
namespace {

BALL_TYPE Colour(int c) {
    return static_cast<BALL_TYPE>(c);
}

TEST(Connector, StandInIsOneObjectThatNeverConnects) {
    Connector* con = Connector::instance();
    EXPECT_EQ(Connector::instance(), con);
    EXPECT_FALSE(con->isConnected());
    // Requests go nowhere and change nothing.
    con->SendSplineLen();
    con->SendPause(true);
    con->EndNetGame(true);
    con->EndNetBotGame(false, true);
    con->SendDebugMessage("hello");
    con->ChangeBallKoef();
    EXPECT_FALSE(con->isConnected());
    EXPECT_EQ(con->gameId, 0);
    EXPECT_EQ(con->rocketPosX, Connector::EMPTY_ROCKET_POS);
    EXPECT_EQ(static_cast<int>(con->firstBall), -1);
    EXPECT_FALSE(Internet::inetExist);
}

TEST(Connector, RefreshClearsTheLastError) {
    Connector* con = Connector::instance();
    con->error = "NET_GAMER_EXIT";
    con->RefreshConnector();
    EXPECT_TRUE(con->error.empty());
}

TEST(Connector, ReleaseEndsTheNetworkGameButKeepsItsId) {
    Connector* con = Connector::instance();
    con->gameId = 17;
    con->gameCreator = true;
    con->botGame = true;
    con->fullConnect = true;
    con->enemySplineLen = 40;
    con->enemyRocket = "Crossbow";
    con->rocketPosX = 0.5f;
    con->trainList = {{Colour(1), Colour(2)}, {Colour(3)}};
    con->rocketPlayerQueue = {Colour(4)};
    con->rocketEnemyQueue = {Colour(5), Colour(6)};
    NetworkDuel::instance()->collapseEnd = false;
    Train::next_id = 9;

    con->Release();

    EXPECT_EQ(con->gameId, 17);
    EXPECT_FALSE(con->gameCreator);
    EXPECT_FALSE(con->botGame);
    EXPECT_FALSE(con->fullConnect);
    EXPECT_EQ(con->enemySplineLen, 0);
    EXPECT_FALSE(con->enemyRocket.has_value());
    EXPECT_EQ(con->rocketPosX, Connector::EMPTY_ROCKET_POS);
    EXPECT_TRUE(con->trainList.empty());
    EXPECT_TRUE(con->rocketPlayerQueue.empty());
    EXPECT_TRUE(con->rocketEnemyQueue.empty());
    EXPECT_TRUE(NetworkDuel::instance()->collapseEnd);
    EXPECT_EQ(Train::next_id, 0);
    con->gameId = 0;
}

TEST(CommandProcessor, InitPathMakesTheDownloadFolders) {
    test::TempDir data;
    data.UseAsDataRoot();
    EXPECT_TRUE(CommandProcessor::InitPath());
    EXPECT_TRUE(std::filesystem::is_directory(data.path / "ExtLevels" / "NetImages"));
    EXPECT_TRUE(std::filesystem::is_directory(data.path / "GameDesign"));
    // A file in the way of a folder is a failure, not a success.
    std::filesystem::remove_all(data.path / "GameDesign");
    data.Write("GameDesign", "not a folder");
    EXPECT_FALSE(CommandProcessor::InitPath());
}

TEST(NetworkDuel, NothingToBuildWithoutALevel) {
    NetworkDuel* duel = NetworkDuel::instance();
    EXPECT_EQ(NetworkDuel::instance(), duel);
    duel->PrepareBallInfo(true, true, true);
    EXPECT_TRUE(Connector::instance()->trainList.empty());
    EXPECT_TRUE(duel->collapseEnd);
}

} // namespace
} // namespace bd
