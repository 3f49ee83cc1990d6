/*
 * Boots the game and drives its network dispatcher frame by frame. Work is requested through
 * static flags on RequestObject; a frame step performs what is due and takes the flag down, so the
 * tests raise flags or set timers, call Engine::StepFrame and look at what changed. Time is moved
 * by writing to Time or by replacing the dispatcher's clock, not by waiting. The last test needs
 * no game and checks the parser of level key texts on its own.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "net/Connector.h"
#include "net/Internet.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/PushManager.h"
#include "screens/states/States.h"
#include "tests/net/NetFixture.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

// The booted game's dispatcher on its game manager object, with the connector's game state cleared.
class NetDispatcher : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The input backend is in place before the game boots.
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        Reset();
        // The dispatcher comes into being during the boot, so it can be looked up only now.
        req = RequestObject::instance;
        ASSERT_NE(req, nullptr);
        con = Connector::instance();
        ClearGame();
    }
    void TearDown() override {
        // The static state is cleared first, while the base fixture is still up, and the base is
        // torn down last.
        ClearGame();
        PushManager::record = {};
        Input::SetBackend(nullptr);
        NetTest::TearDown();
    }
    void ClearGame() {
        con = Connector::instance();
        con->gameId = 0;
        con->botGame = false;
        con->dlgMessage.clear();
        con->RefreshConnector();
        // The lobby's entry marks a network game.
        GameManager::netGame = false;
    }

    GameRun run;
    RequestObject* req = nullptr;
    Connector* con = nullptr;
};

TEST_F(NetDispatcher, IsOneObjectAndASecondIsRefused) {
    LogCapture capture;
    GameObject::Create("Second")->AddComponent<RequestObject>();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Dublicating RequestObject!"));
    // The second component logs its error and must not take over the shared pointer.
    EXPECT_EQ(RequestObject::instance, req);
    EXPECT_EQ(RequestObject::con, con);
    ASSERT_NE(req->progress, nullptr);
    EXPECT_FALSE(req->progress->activeSelf());
    ASSERT_TRUE(RequestObject::avatarDefault);
    EXPECT_TRUE(req->avatarUlma && req->avatarMark);
}

TEST_F(NetDispatcher, TwoFlagsOfOneFrameRunInTableOrder) {
    // Showing comes before hiding: the frame ends hidden.
    RequestObject::HideConnect = true;
    // Raised after the hide flag, yet performed before it: the order of the table decides, not the
    // order of raising.
    RequestObject::ShowConnect = true;
    Engine::StepFrame();
    EXPECT_FALSE(RequestObject::showProgress);
    EXPECT_FALSE(RequestObject::ShowConnect || RequestObject::HideConnect);
    RequestObject::ShowConnect = true;
    Engine::StepFrame();
    EXPECT_TRUE(RequestObject::showProgress);
}

TEST_F(NetDispatcher, RegisteringNotificationsPreparesThemOneFrameLater) {
    PushManager::record = {};
    RequestObject::registerNotifications = true;
    Engine::StepFrame();
    // The first frame only turns one flag into the other; the notifications themselves are made in
    // the frame after.
    EXPECT_TRUE(RequestObject::prepareNotifications);
    EXPECT_TRUE(PushManager::record.notifications.empty());
    Engine::StepFrame();
    EXPECT_FALSE(RequestObject::prepareNotifications);
    EXPECT_FALSE(PushManager::record.notifications.empty());
}

TEST_F(NetDispatcher, CheckAfterFocusWaitsForInternetAndAWatcherNotTesting) {
    RequestObject::checkAfterFocus = true;
    Engine::StepFrame();
    // A request whose conditions do not hold keeps its flag and is tried again in later frames, so
    // it is not lost.
    EXPECT_TRUE(RequestObject::checkAfterFocus) << "performed without internet";
    Internet::inetExist = true;
    Internet::testingConnection = true;
    Engine::StepFrame();
    EXPECT_TRUE(RequestObject::checkAfterFocus) << "performed while testing";
    Internet::testingConnection = false;
    Engine::StepFrame();
    EXPECT_FALSE(RequestObject::checkAfterFocus);
}

TEST_F(NetDispatcher, ABotGamePausedThirtySecondsGoesOnAndLongerEndsWithTheGamerGone) {
    con->gameId = 5;
    con->botGame = true;
    // The limit itself still counts as in time: 30 seconds leave the message empty, 30.1 end the
    // game.
    for (auto [away, message] : {std::pair{30.0f, ""}, std::pair{30.1f, "NET_GAMER_EXIT"}}) {
        con->dlgMessage.clear();
        // The pause began at second 100, so the time away is realtimeSinceStartup less 100.
        req->botWaitInPauseTimer = 100;
        Time::realtimeSinceStartup = 100 + away;
        req->OnFocusUnpaused();
        EXPECT_EQ(con->dlgMessage, message) << away;
        // The timer is cleared in both cases, so the same pause is not counted twice.
        EXPECT_EQ(req->botWaitInPauseTimer, 0) << away;
    }
}

TEST_F(NetDispatcher, ReturningToTheLobbyAfterMoreThanThreeMinutesLeavesIt) {
    States::root.PushState(&States::net_create_game);
    ASSERT_EQ(States::root.cur_state(), &States::net_create_game);
    State_MainMenu::pauseTime = Time::realtimeSinceStartup;
    Time::realtimeSinceStartup += 170;
    req->OnFocusUnpaused();
    EXPECT_EQ(States::root.cur_state(), &States::net_create_game);
    // The pause time is still the first one, so 170 + 11 = 181 seconds have passed, just over the
    // 180 of three minutes.
    Time::realtimeSinceStartup += 11;
    req->OnFocusUnpaused();
    // The step lets the change of state take effect before it is checked.
    Engine::StepFrame();
    EXPECT_NE(States::root.cur_state(), &States::net_create_game);
}

TEST_F(NetDispatcher, TheIdleTimerInANetworkGameRestartsAtTwoHours) {
    con->gameId = 3;
    // So little time is left that the next frame uses it up.
    RequestObject::connectionTimer = 0.001f;
    Engine::StepFrame();
    EXPECT_EQ(RequestObject::connectionTimer, req->netConnectionTime);
    // Outside one it stops and the connection is released.
    con->gameId = 0;
    RequestObject::connectionTimer = 0.001f;
    Engine::StepFrame();
    EXPECT_EQ(RequestObject::connectionTimer, 0);
}

TEST_F(NetDispatcher, ThePingerStopsAfterOneFrameWithoutAConnection) {
    req->StartPinger();
    EXPECT_TRUE(RequestObject::pingEnabled);
    Engine::StepFrame();
    Engine::StepFrame();
    // The pinger ended itself: it found no connection, took the flag down and its routine
    // finished.
    EXPECT_FALSE(RequestObject::pingEnabled);
    EXPECT_FALSE(RequestObject::pingCoroutine.IsRunning());
}

TEST_F(NetDispatcher, AResumeCountsTheWholeMinutesSinceTheLastCheck) {
    const Timestamp start = FileTime::Now();
    Timestamp clock = start;
    // The dispatcher reads the local clock by reference, so each assignment to it below moves the
    // time at once.
    RequestObject::now = [&] { return clock; };
    req->focusTimer = start;
    // 2 minutes: too soon (the check waits 3).
    clock = start + std::chrono::minutes(2);
    RequestObject::CheckOnPause(false);
    EXPECT_FALSE(RequestObject::checkAfterFocus);
    // 61 minutes are 61, not the 1 of the minutes within the hour.
    clock = start + std::chrono::minutes(61);
    // Counting only the minutes part of 1 hour 1 minute would give 1, under the limit of 3, and
    // skip the check.
    RequestObject::CheckOnPause(false);
    EXPECT_TRUE(RequestObject::checkAfterFocus);
    EXPECT_TRUE(RequestObject::prepareNotifications);
    // A check that ran restarts the count from its own time.
    EXPECT_EQ(req->focusTimer, clock);
}

TEST_F(NetDispatcher, AServerRecordIsCopiedIntoTheProfileInTheNextFrame) {
    Profile& p = *Profile::current;
    // These two levels lie beyond the three the record brings, and their values show that they are
    // not overwritten.
    p.currentShopUpgrades.shieldLevel = 4;
    p.currentShopUpgrades.ulmaHealthLevel = 5;
    auto info = std::make_shared<CommandProcessor::UserInfo>();
    info->crystals = 321;
    info->bonuses = std::vector<int32_t>{1, 2, 3};
    // Three upgrade levels: the other spells keep theirs.
    info->upgrate = {7, 8, 9};
    // The text holds one block for level 12 with two pairs of id and name, a with A and b with B,
    // which is why Count is 2 below.
    info->keyInfo = "12:a;A;b;B;";
    RequestObject::userInfo = info;
    States::select_level.needReloadMap = false;
    Engine::StepFrame();
    // The record is dropped once it is copied, so later frames do not apply it again over newer
    // progress.
    EXPECT_FALSE(RequestObject::userInfo);
    EXPECT_EQ(p.crystals, 321);
    EXPECT_EQ(p.bonuses, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(p.currentShopUpgrades.attackLevel, 7);
    EXPECT_EQ(p.currentShopUpgrades.powerupLevel, 8);
    EXPECT_EQ(p.currentShopUpgrades.lifeLevel, 9);
    EXPECT_EQ(p.currentShopUpgrades.shieldLevel, 4);
    EXPECT_EQ(p.currentShopUpgrades.ulmaHealthLevel, 5);
    ASSERT_EQ(p.levelKeys.size(), 1u);
    EXPECT_EQ(p.levelKeys[0].Count(), 2);
    EXPECT_TRUE(States::select_level.needReloadMap);
    States::select_level.needReloadMap = false;
}

struct KeysCase {
    std::string text;
    std::vector<std::pair<int, std::vector<std::string>>> expected; // level, then id, name, ...
};

TEST(NetParseLevelKey, ReadsLevelBlocksAndStopsAtTheFirstBadOne) {
    // Underscores separate the blocks, and empty blocks are skipped. A block is a level number, a
    // colon and up to three pairs of id and name. A number that cannot be read, a missing colon,
    // an id without a name or a fourth pair ends the reading, but the blocks before it are kept.
    // In the text with _x:b;B; the good block for level 30 is therefore not read either.
    const std::vector<KeysCase> cases = {
        {"", {}},
        {"12:a;A;b;B;c;C;", {{12, {"a", "A", "b", "B", "c", "C"}}}},
        {"_12:a;A;__30:b;B;_", {{12, {"a", "A"}}, {30, {"b", "B"}}}},
        {"7:", {{7, {}}}},
        {"7:a;A;;", {{7, {"a", "A"}}}},
        {"12:a;A;_x:b;B;_30:c;C;", {{12, {"a", "A"}}}},
        {"12:a;A;_30b;B;", {{12, {"a", "A"}}}},
        {"12:a;A;_30:b;", {{12, {"a", "A"}}}},
        {"12:a;A;_30:a;A;b;B;c;C;d;D;", {{12, {"a", "A"}}}},
    };
    for (const KeysCase& c : cases) {
        const std::vector<LevelKeys> got = RequestObject::ParseLevelKey(c.text);
        // The sizes must match before the loop, which indexes both lists with the same i.
        ASSERT_EQ(got.size(), c.expected.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].levelNum, c.expected[i].first) << c.text;
            const std::vector<std::string>& values = c.expected[i].second;
            EXPECT_EQ(got[i].Count(), static_cast<int>(values.size() / 2)) << c.text;
            // The expected values alternate between id and name, so the pair at k and k + 1 is key
            // number k / 2.
            for (size_t k = 0; k + 1 < values.size(); k += 2) {
                EXPECT_EQ(got[i].socialIds[k / 2], values[k]) << c.text;
                EXPECT_EQ(got[i].names[k / 2], values[k + 1]) << c.text;
            }
        }
    }
}

} // namespace
} // namespace bd
