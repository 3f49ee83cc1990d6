/*
 * Feeds hand-built byte replies through CommandProcessor::Receive() and checks what they leave in
 * the connection, duel, lobby and request state. A reply is a two-byte prefix, a code at index 2,
 * a body and two closing bytes, and the tests cut, chain or corrupt that layout. A table pairs
 * duel replies with checks of their effects; two tests run through it, with whole replies and with
 * truncated ones. The others take chaining, value ranges, continuations and the ways a game ends.
 * The checked state outlives a test, so it is reset around each test and between deliveries that
 * must not see each other's effects.
 */
#include "engine/log/Log.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/NetworkDuel.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "screens/states/States.h"
#include "tests/support/NetReset.h"
#include "tests/support/ReplyBytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

using test::ReplyBytes;
using CP = CommandProcessor;

// Captures the log as well as the state, because a malformed reply and an ignored one both leave
// the state untouched and differ only in the warning count.
class NetReceive : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary data root comes first, so that file access by the later steps goes there.
        data.UseAsDataRoot();
        Profile::current = std::make_shared<Profile>();
        test::ResetNetworkGame();
    }
    void TearDown() override {
        // The singletons and statics survive the fixture, so the reset is repeated here for the
        // tests that run afterwards.
        test::ResetNetworkGame();
        Profile::current.reset();
    }
    static void Deliver(std::span<const uint8_t> read) { CP::Receive(read); }
    int Warnings() const { return log.Count(LogLevel::Warning); }

    test::TempDir data;
    LogCapture log;
    // These pointers are taken once, when the fixture is constructed, and stay in use after every
    // ResetNetworkGame(). The reset therefore has to clear both instances in place; replacing them
    // would leave the tests reading stale objects.
    Connector* con = Connector::instance();
    NetworkDuel* duel = NetworkDuel::instance();
};

// The opponent's part of a start or join reply.
ReplyBytes& Identity(ReplyBytes& r, int avatar, int social, const std::string& photo, const std::string& id,
                     const std::string& name, int32_t score = 0, int32_t rating = 0, int lives = 1) {
    // The calls follow the order of the bytes in the reply, so they can't be rearranged. Start()
    // and Join() both end with this part.
    return r.Byte(avatar).Byte(social).Text(photo).Text(id).Text(name).Int32(score).Int32(rating).Byte(lives);
}

// A start reply is the opponent's part with two values in front: the byte that decides firstStep
// (1 gives true, 0 gives false) and the level number, which must be in range or the whole reply is
// dropped.
ReplyBytes Start(int first, int32_t level, int avatar, int social, const std::string& photo,
                 const std::string& id, const std::string& name, int32_t score = 0, int32_t rating = 0,
                 int lives = 1) {
    ReplyBytes r;
    r.Reply(CommandProcessor::GAME_STARTED_CODE).Byte(first).Int32(level);
    return Identity(r, avatar, social, photo, id, name, score, rating, lives).End();
}

// Unlike Start(), this has no first-step byte and no level: the opponent's part follows the code
// directly.
ReplyBytes Join(int avatar, int social, const std::string& photo, const std::string& id,
                const std::string& name, int32_t score = 0, int32_t rating = 0, int lives = 1) {
    ReplyBytes r;
    r.Reply(CommandProcessor::GAME_JOIN_CODE);
    return Identity(r, avatar, social, photo, id, name, score, rating, lives).End();
}

// A chain reply that only the pause-start reply can follow in these tests.
ReplyBytes PauseStart() {
    // The body is empty, so the reply is five bytes long: prefix, code and the two closing bytes.
    return ReplyBytes().Reply(CP::PAUSE_START_CODE).End();
}

// `applied` reads the live state each time it is called, so a test can ask it before the delivery,
// where it must be false, and again afterwards. `bytes` is a complete reply, with its closing
// bytes.
struct ReplyCase {
    const char* name;
    ReplyBytes bytes;
    // Whether the reply's effect shows; false on the untouched state.
    std::function<bool()> applied;
};

// Each reply here has a body of at least one byte, which the truncation test needs to have
// something to cut. The checks outlive this function: they copy the singleton pointers, and the
// captured `lobby` reference is bound to a States object, not to a local. A new case must pick
// values that differ from the reset state, or its check would already hold before the delivery.
std::vector<ReplyCase> DuelReplies() {
    Connector* c = Connector::instance();
    NetworkDuel* d = NetworkDuel::instance();
    State_NetCreateGame& lobby = States::net_create_game;
    return {
        {"add game", ReplyBytes().Reply(CP::ADD_GAME_CODE).Int32(77).End(), [c] { return c->gameId == 77; }},
        {"start game", Start(1, 3, 2, 1, "http://pic", "vk9", "Ann", 1500, 4, 3),
         [c] {
             // The social byte 1 arrives as VK. The last three values, 1500, 4 and 3, are score,
             // rating and lives, all different so that a swapped read would show.
             return c->gameStarted && c->firstStep && c->levelNum == 3 && c->enemyAvatarId == 2 &&
                    c->enemySocialType == SOCIAL_TYPE::VK && c->enemyPhotoUrl == "http://pic" &&
                    c->enemySocialId == "vk9" && c->enemyInfo && c->enemyInfo->name == "Ann" &&
                    c->enemyInfo->score == 1500 && c->enemyInfo->rating == 4 &&
                    c->enemyInfo->lifeCount == 3 && c->rocketMoveEnabled && RequestObject::loadEnemyAvatar;
         }},
        {"shot", ReplyBytes().Reply(CP::STEP_ENEMY_CODE).Byte(1).Byte(5).Int32(12).End(),
         [d] {
             // The index comes last in the reply but first in the record: bytes 1 and 5 followed
             // by 12 become {12, 1, 5}.
             return d->balls.size() == 1 && d->balls[0] == NetworkDuel::BallInfo{12, 1, 5};
         }},
        {"launcher move", ReplyBytes().Reply(CP::ROCKET_MOVE_CODE).Int32(250).Byte(4).End(),
         [c] { return c->rocketPosX == 0.25f && c->firstBall == BallColor(4); }},
        {"ball supply",
         ReplyBytes()
             .Reply(CP::SEND_BALL_INFO_CODE)
             .Int32(0)
             .Byte(2)
             .Byte(2)
             .Raw({0, 1})
             .Byte(1)
             .Raw({13})
             .Byte(1)
             .Raw({2})
             .Byte(2)
             .Raw({3, 4})
             .End(),
         [c] {
             // After the leading Int32 the body reads: 2 trains, one of 2 balls (0, 1) and one of
             // 1 ball (13); then the player's queue of 1 ball (2) and the enemy's queue of 2 balls
             // (3, 4). Each list is preceded by its own length, so one wrong count shifts
             // everything behind it.
             return c->trainList.size() == 2 &&
                    c->trainList[0] == std::deque<BALL_TYPE>{BallColor(0), BallColor(1)} &&
                    c->trainList[1] == std::deque<BALL_TYPE>{BallColor(13)} &&
                    c->rocketPlayerQueue == std::deque<BALL_TYPE>{BallColor(2)} &&
                    c->rocketEnemyQueue == std::deque<BALL_TYPE>{BallColor(3), BallColor(4)};
         }},
        {"road length", ReplyBytes().Reply(CP::SEND_SPLINE_LEN_CODE).Int32(12500).End(),
         [c] { return c->enemySplineLen == 12.5f && c->continueInit; }},
        {"chat", ReplyBytes().Reply(CP::SEND_MESSAGE_CODE).Byte(3).End(),
         [d] { return d->chatEnemyMessageIndex == 3; }},
        {"join", Join(255, 0, "", "fb7", "Bo", 10, 1, 2),
         [c] {
             // The avatar byte 255 means no avatar and is stored as -1. A join fills in the
             // opponent but must not start the game.
             return c->enemyAvatarId == -1 && c->enemySocialId == "fb7" && c->enemyInfo &&
                    c->enemyInfo->name == "Bo" && c->enemyInfo->lifeCount == 2 &&
                    RequestObject::loadEnemyAvatar && !c->gameStarted;
         }},
        {"further game", ReplyBytes().Reply(CP::PLAY_GAME_STARTED_CODE).Byte(2).End(),
         [&lobby] { return lobby.enemyReadyToSecondGame && RequestObject::startSecondGame; }},
        {"join further game", ReplyBytes().Reply(CP::PLAY_GAME_JOIN_CODE).Int32(5).Byte(1).End(),
         [c, &lobby] {
             return c->levelNum == 5 && lobby.enemyReadyToSecondGame && RequestObject::startSecondGame;
         }},
        {"opponent left", ReplyBytes().Reply(CP::END_GAME_CODE).Byte(2).Int32(40).Int32(30).End(),
         [c, &lobby] {
             // With kind 2 the two scores follow the kind byte, the player's before the enemy's.
             return lobby.gamerScore == 40 && lobby.enemyScore == 30 && States::net_message.enemyWent &&
                    c->dlgMessage == "NET_GAMER_EXIT";
         }},
        {"step end",
         ReplyBytes()
             .Reply(CP::STEP_ENEMY_END_CODE)
             .Int32(0)
             .Int32(1)
             .Int32(2)
             .Int32(3)
             .Int32(4)
             .Int32(5)
             .Int32(6)
             .Int32(7)
             .Int32(8)
             .Int32(9)
             .End(),
         [c, d] {
             // The reply's order is not the record's: after the leading 0, values 5 to 8 come
             // first in the record, then 1 to 4, then 9. Ten different numbers make any mix-up
             // visible.
             return c->ballProcessed && d->gamersInfo.size() == 1 &&
                    d->gamersInfo[0] == NetworkDuel::GamersInfo{5, 6, 7, 8, 1, 2, 3, 4, 9};
         }},
        {"computer opponent",
         ReplyBytes()
             .Reply(CP::CREATE_BOT_GAME_CODE)
             .Byte(1)
             .Byte(2)
             .Text("st1")
             .Text("Bot")
             .Int32(900)
             .Int32(3)
             .End(),
         [c] {
             // The first byte, 1, says that an opponent was found and that its data follows; the
             // social byte 2 arrives as STEAM. No avatar is sent, so the id becomes -1.
             return c->botGame && c->enemyAvatarId == -1 && c->enemySocialType == SOCIAL_TYPE::STEAM &&
                    c->enemyInfo && c->enemyInfo->socialId == "st1" && c->enemyInfo->name == "Bot" &&
                    c->enemyInfo->score == 900 && State_NetCreateGame::startBotGame;
         }},
        {"turn end", ReplyBytes().Reply(CP::END_TURN_CODE).Int32(3).Raw({1, 0, 7}).End(),
         [d] {
             // The Int32 is the byte count, and the 3 bytes behind it are kept as they came.
             return d->trainsInfo == std::vector<uint8_t>{1, 0, 7} && RequestObject::endTurn;
         }},
        {"launcher name", ReplyBytes().Reply(CP::SEND_ROCKET_CODE).Text("Bee").End(),
         [c] { return c->enemyRocket == "Bee"; }},
        {"win", ReplyBytes().Reply(CP::WIN_GAME_CODE).Int32(120).Int32(80).End(),
         [&lobby] {
             return lobby.gamerScore == 120 && lobby.enemyScore == 80 && RequestObject::processWinGame;
         }},
        {"loss", ReplyBytes().Reply(CP::LOOS_GAME_CODE).Int32(20).Int32(90).End(),
         [&lobby] { return lobby.winType == 1 && lobby.enemyScore == 90 && RequestObject::processWinGame; }},
        {"both died", ReplyBytes().Reply(CP::BOTH_DIED_CODE).Int32(20).Int32(90).End(),
         [&lobby] { return lobby.winType == 2 && RequestObject::processWinGame; }},
    };
}

// Runs every case twice, alone and with a further reply in the same read. The case's own effect
// must show both times, while the further reply may act only if the code's table entry has `chain`
// set.
TEST_F(NetReceive, EachDuelReplyAloneAndFollowedByAnother) {
    for (const bool followed : {false, true}) {
        for (ReplyCase& r : DuelReplies()) {
            SCOPED_TRACE(std::string(r.name) + (followed ? " + another" : ""));
            test::ResetNetworkGame();
            log.Clear();
            // Without this check a case whose effect is already present after the reset would pass
            // without testing anything.
            ASSERT_FALSE(r.applied());
            // The chat reply follows, or the pause reply after a chat reply.
            const bool chat = r.bytes.bytes[2] == CP::SEND_MESSAGE_CODE;
            // The appended chat reply carries 9, while the chat case carries 3. After the chat
            // case itself another chat would overwrite the 3 that its check looks for, so the
            // pause reply takes over there. The copy keeps the case's own bytes unchanged.
            ReplyBytes read = r.bytes;
            if (followed)
                read.Append(chat ? PauseStart() : ReplyBytes().Reply(CP::SEND_MESSAGE_CODE).Byte(9).End());
            Deliver(read);
            EXPECT_TRUE(r.applied());
            EXPECT_EQ(Warnings(), 0) << log.Problems();
            const CP::CodeInfo* info = CP::FindCode(read.bytes[2]);
            ASSERT_NE(info, nullptr);
            // A further reply is looked for only after a chain reply.
            const bool second = chat ? con->dlgMessage == "NET_PAUSE" : duel->chatEnemyMessageIndex == 9;
            // Covers both directions: with no further reply `second` must be false, and after a
            // reply without `chain`, such as a win, it must be false even though valid bytes
            // follow.
            EXPECT_EQ(followed && info->chain, second);
            EXPECT_EQ(CP::readNextFragmentId, 0);
        }
    }
}

TEST_F(NetReceive, TruncatedBodiesAreDroppedWholeWithOneWarning) {
    for (ReplyCase& r : DuelReplies()) {
        // Five bytes are not body: two of prefix, one of code and two at the end. The add-game
        // reply has 9 bytes and so a body of 4; its cuts run from 3 to 6 and leave 6 down to 3
        // bytes, the last being prefix and code alone.
        const size_t body = r.bytes.size() - 5;
        // Cutting the two bytes after the body leaves it whole; one more byte cuts the body.
        for (size_t cut = 3; cut < body + 3; ++cut) {
            SCOPED_TRACE(std::string(r.name) + " less " + std::to_string(cut));
            test::ResetNetworkGame();
            log.Clear();
            Deliver(r.bytes.Cut(cut));
            EXPECT_FALSE(r.applied());
            EXPECT_EQ(Warnings(), 1) << log.Problems();
            // The warning has to name the reply's code, so that the log tells which reply was cut
            // short.
            EXPECT_TRUE(log.Contains(LogLevel::Warning, CP::FindCode(r.bytes.bytes[2])->name));
        }
        test::ResetNetworkGame();
        // Counterpart of the loop: with only the closing bytes missing, the body is whole and the
        // reply must take effect.
        Deliver(r.bytes.Cut(2));
        EXPECT_TRUE(r.applied()) << r.name;
    }
}

TEST_F(NetReceive, LauncherMoveThenShotDispatchesBoth) {
    Deliver(ReplyBytes()
                .Reply(CP::ROCKET_MOVE_CODE)
                .Int32(500)
                .Byte(2)
                .End()
                .Reply(CP::STEP_ENEMY_CODE)
                .Byte(0)
                .Byte(3)
                .Int32(4)
                .End());
    // The position travels in thousandths: 500 arrives as 0.5.
    EXPECT_EQ(con->rocketPosX, 0.5f);
    ASSERT_EQ(duel->balls.size(), 1u);
    EXPECT_EQ(duel->balls[0].ballIndex, 4);
}

TEST_F(NetReceive, AResultReplyEndsTheRead) {
    Deliver(ReplyBytes().Reply(CP::WIN_GAME_CODE).Int32(5).Int32(6).End().Append(PauseStart()));
    EXPECT_TRUE(RequestObject::processWinGame);
    EXPECT_TRUE(con->dlgMessage.empty());
    // Nor is a profile reply dispatched after a chain reply.
    test::ResetNetworkGame();
    // The profile reply would need more reads to finish, so a readNextFragmentId still at 0 shows
    // that it was never begun.
    Deliver(
        ReplyBytes().Reply(CP::ADD_GAME_CODE).Int32(9).End().Reply(CP::GET_USER_INFO_CODE).Int32(40).End());
    EXPECT_EQ(con->gameId, 9);
    EXPECT_EQ(CP::readNextFragmentId, 0);
}

TEST_F(NetReceive, FurtherReplyOnlyWhenItsPrefixAndCodeLieInTheRead) {
    // The read is 9 bytes of add-game reply and 5 of pause reply, 14 in all. Cuts of 5, 4 and 3
    // leave 9, 10 and 11 bytes, each ending before the second code; a cut of 2 leaves 12, which
    // just includes it.
    const ReplyBytes two = ReplyBytes().Reply(CP::ADD_GAME_CODE).Int32(3).End().Append(PauseStart());
    // Ends two bytes after the body, then one and two bytes into the next reply's prefix: stale
    // bytes of an earlier read must not pass for a reply.
    for (size_t cut : {size_t(5), size_t(4), size_t(3)}) {
        test::ResetNetworkGame();
        // Filling the buffer puts known non-zero bytes behind the end of the read, where a parser
        // that ignored the read's length would go on looking.
        CP::readBuffer.fill(13);
        Deliver(two.Cut(cut));
        EXPECT_EQ(con->gameId, 3) << cut;
        EXPECT_TRUE(con->dlgMessage.empty()) << cut;
    }
    // With its code in the read the reply is dispatched (its empty body needs no more).
    test::ResetNetworkGame();
    Deliver(two.Cut(2));
    EXPECT_EQ(con->dlgMessage, "NET_PAUSE");
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(NetReceive, WrongPrefixesUnknownAndIgnoredCodesEndTheReadSilently) {
    Deliver(ReplyBytes().Raw({13, 12, CP::ADD_GAME_CODE}).Int32(5).End());
    EXPECT_EQ(con->gameId, 0);
    // The two zeros take the place of the first reply's closing bytes, so the wrong prefix lies
    // exactly where a further reply is looked for.
    Deliver(ReplyBytes().Reply(CP::ADD_GAME_CODE).Int32(5).Raw({0, 0, 13, 14, CP::PAUSE_START_CODE}).End());
    EXPECT_EQ(con->gameId, 5);
    EXPECT_TRUE(con->dlgMessage.empty());
    // Each code is tried as the first reply and as the one after an add-game reply. The code
    // doubles as the game id, which changes on each pass and so proves that the reply in front was
    // still handled.
    for (int code : {0, 1, 2, 5, 29, 45, 50, 66, 99, 255}) {
        Deliver(ReplyBytes().Reply(static_cast<uint8_t>(code)).Int32(1).End());
        Deliver(
            ReplyBytes().Reply(CP::ADD_GAME_CODE).Int32(code).End().Reply(static_cast<uint8_t>(code)).End());
        EXPECT_EQ(con->gameId, code);
    }
    EXPECT_TRUE(con->dlgMessage.empty());
    EXPECT_EQ(Warnings(), 0) << log.Problems();
    EXPECT_EQ(CP::readNextFragmentId, 0);
}

TEST_F(NetReceive, OutOfRangeValuesDropTheReplyWithAWarning) {
    // Every entry is complete in length and wrong in one value, so it is the range check that
    // drops it and not the truncation check. In "supply colour" a valid train precedes the bad
    // ball 15: the whole reply has to be checked before any of it is stored. The two launcher
    // names hold a control character and a non-ASCII letter.
    const std::vector<std::pair<const char*, ReplyBytes>> bad = {
        {"shot colour", ReplyBytes().Reply(CP::STEP_ENEMY_CODE).Byte(0).Byte(14).Int32(1).End()},
        {"launcher colour", ReplyBytes().Reply(CP::ROCKET_MOVE_CODE).Int32(1).Byte(200).End()},
        {"supply colour", ReplyBytes()
                              .Reply(CP::SEND_BALL_INFO_CODE)
                              .Int32(0)
                              .Byte(1)
                              .Byte(1)
                              .Byte(3)
                              .Byte(0)
                              .Byte(1)
                              .Byte(15)
                              .End()},
        {"start social", Start(0, 1, 0, 3, "", "", "")},
        {"start level", Start(0, 0, 0, 0, "", "", "")},
        {"join level", ReplyBytes().Reply(CP::PLAY_GAME_JOIN_CODE).Int32(99999).Byte(1).End()},
        {"bot social", ReplyBytes()
                           .Reply(CP::CREATE_BOT_GAME_CODE)
                           .Byte(1)
                           .Byte(9)
                           .Text("")
                           .Text("")
                           .Int32(0)
                           .Int32(0)
                           .End()},
        {"launcher name", ReplyBytes().Reply(CP::SEND_ROCKET_CODE).Text("B\x01").End()},
        {"launcher name", ReplyBytes().Reply(CP::SEND_ROCKET_CODE).Text("Bi\xC3\xA9").End()},
        {"turn-end length", ReplyBytes().Reply(CP::END_TURN_CODE).Int32(-1).End()},
    };
    for (const auto& [name, bytes] : bad) {
        SCOPED_TRACE(name);
        test::ResetNetworkGame();
        log.Clear();
        // The pause reply behind the bad one must not run, since after a dropped reply the
        // position of the next one can't be relied on. Append() works on a copy because the table
        // is const.
        Deliver(ReplyBytes(bytes).Append(PauseStart()));
        EXPECT_EQ(Warnings(), 1) << log.Problems();
        // Dropped whole: nothing of it, and the read ends.
        EXPECT_TRUE(duel->balls.empty());
        EXPECT_EQ(con->rocketPosX, Connector::EMPTY_ROCKET_POS);
        EXPECT_TRUE(con->trainList.empty());
        EXPECT_FALSE(con->enemyInfo);
        EXPECT_FALSE(con->gameStarted);
        EXPECT_EQ(con->levelNum, 0);
        EXPECT_FALSE(con->enemyRocket);
        EXPECT_FALSE(RequestObject::endTurn);
        EXPECT_TRUE(con->dlgMessage.empty());
    }
}

TEST_F(NetReceive, StartWithNoAvatarNoSocialIdAndNoName) {
    // An old address and picture are planted to show that they are treated differently: an empty
    // photo text leaves the address alone, while the loaded picture is released.
    con->enemyPhotoUrl = "http://old";
    FBHelper::instance()->enemyAvatar = std::make_shared<Texture>();
    Deliver(Start(0, 2, 255, 0, "", "", ""));
    EXPECT_EQ(con->enemyAvatarId, -1);
    EXPECT_TRUE(con->enemySocialId.empty());
    ASSERT_TRUE(con->enemyInfo);
    EXPECT_EQ(con->enemyInfo->name, "");
    EXPECT_EQ(con->enemyInfo->difficulty, 5);
    EXPECT_EQ(con->enemyPhotoUrl, "http://old");
    EXPECT_FALSE(con->firstStep);
    EXPECT_TRUE(RequestObject::loadEnemyAvatar);
    EXPECT_FALSE(FBHelper::instance()->enemyAvatar);
    // A join without a social id asks for no picture.
    RequestObject::loadEnemyAvatar = false;
    // The flag was set by the start reply above and is cleared first, so that only the join could
    // raise it again.
    Deliver(Join(255, 0, "", "", ""));
    EXPECT_FALSE(RequestObject::loadEnemyAvatar);
}

TEST_F(NetReceive, WinScoreIsNeverBelowTheProfilesNetScore) {
    Profile::current->netScore = 300;
    // 250 is below the profile's 300, so the lobby shows 300. The loss further down sends 320,
    // which is above it and shows as sent.
    Deliver(ReplyBytes().Reply(CP::WIN_GAME_CODE).Int32(250).Int32(10).End());
    EXPECT_EQ(States::net_create_game.gamerScore, 300);
    EXPECT_FALSE(con->processor->loosGame);
    Deliver(ReplyBytes().Reply(CP::LOOS_GAME_CODE).Int32(320).Int32(10).End());
    EXPECT_EQ(States::net_create_game.gamerScore, 320);
    EXPECT_TRUE(con->processor->loosGame);
}

TEST_F(NetReceive, OpponentLeftThenAnotherReply) {
    Deliver(ReplyBytes()
                .Reply(CP::END_GAME_CODE)
                .Byte(2)
                .Int32(1)
                .Int32(2)
                .End()
                .Append(ReplyBytes().Reply(CP::SEND_MESSAGE_CODE).Byte(6).End()));
    EXPECT_EQ(duel->chatEnemyMessageIndex, 6);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ProcessEndGame enemyScore=2;gamerScore=1"));
    // Another kind: the end of the game is decided; the message when nothing waits for it.
    test::ResetNetworkGame();
    // Kinds 0 and 1 carry no scores, so the next reply begins right after a one-byte body, not
    // after nine bytes as with kind 2.
    Deliver(ReplyBytes().Reply(CP::END_GAME_CODE).Byte(0).End().Append(PauseStart()));
    EXPECT_EQ(con->dlgMessage, "NET_PAUSE");
    EXPECT_TRUE(RequestObject::HideConnect);
    test::ResetNetworkGame();
    Deliver(ReplyBytes().Reply(CP::END_GAME_CODE).Byte(1).End());
    EXPECT_EQ(con->dlgMessage, "NET_GAMER_EXIT");
    EXPECT_FALSE(RequestObject::waitCreateGameState);
    // After a lost game it waits for the lobby.
    test::ResetNetworkGame();
    // The processor remembers the lost game in this flag, and the same bytes as above then raise
    // the wait for the lobby in place of the message.
    con->processor->loosGame = true;
    Deliver(ReplyBytes().Reply(CP::END_GAME_CODE).Byte(1).End());
    EXPECT_TRUE(RequestObject::waitCreateGameState);
    EXPECT_TRUE(con->dlgMessage.empty());
}

TEST_F(NetReceive, ComputerOpponentNotFoundGoesOnOneByteLater) {
    // The 0 says that no opponent was found, and the body ends there. Skipping the length of a
    // found opponent's data would miss the pause reply.
    Deliver(ReplyBytes().Reply(CP::CREATE_BOT_GAME_CODE).Byte(0).End().Append(PauseStart()));
    EXPECT_TRUE(RequestObject::HideConnect);
    EXPECT_FALSE(con->botGame);
    EXPECT_FALSE(State_NetCreateGame::startBotGame);
    EXPECT_EQ(con->dlgMessage, "NET_PAUSE");
}

TEST_F(NetReceive, LauncherMoveWhileTheBoardCollapsesIsDropped) {
    // The reply is well formed and merely comes at the wrong time, so it is dropped without a
    // warning.
    duel->collapseEnd = false;
    Deliver(ReplyBytes().Reply(CP::ROCKET_MOVE_CODE).Int32(700).Byte(1).End());
    EXPECT_EQ(con->rocketPosX, Connector::EMPTY_ROCKET_POS);
    EXPECT_EQ(con->firstBall, BALL_TYPE::NONE);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(NetReceive, BallSupplyLetsTheCreatorGoOnOnce) {
    con->gameCreator = true;
    const ReplyBytes supply =
        ReplyBytes().Reply(CP::SEND_BALL_INFO_CODE).Int32(0).Byte(1).Byte(1).Byte(3).Byte(0).Byte(0).End();
    Deliver(supply);
    EXPECT_TRUE(con->processor->initLevel);
    EXPECT_TRUE(con->continueInit);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ProcessBallInfo ballCount=1"));
    con->continueInit = false;
    // The second supply finds initLevel already set and doesn't raise continueInit again, but its
    // ball is still added: the train grows from 1 to 2.
    Deliver(supply);
    EXPECT_FALSE(con->continueInit);
    EXPECT_EQ(con->trainList[0].size(), 2u);
    // The road length lets only the joining side go on.
    Deliver(ReplyBytes().Reply(CP::SEND_SPLINE_LEN_CODE).Int32(1000).End());
    EXPECT_FALSE(con->continueInit);
}

TEST_F(NetReceive, PauseExpiryAndServerStop) {
    Deliver(ReplyBytes().Reply(CP::PAUSE_STOP_CODE).End());
    EXPECT_TRUE(con->closePauseDlg);
    Deliver(PauseStart());
    EXPECT_FALSE(con->closePauseDlg);
    EXPECT_EQ(con->dlgMessage, "NET_PAUSE");

    // An expiry of a game not lost answers true; the receive entry goes on as before.
    test::ResetNetworkGame();
    con->gameId = 4;
    Deliver(ReplyBytes().Reply(CP::STOP_SERVER_CODE).End());
    EXPECT_EQ(con->dlgMessage, "NET_ERROR");
    // The code is written into the buffer and processCommand() is called directly, because
    // Deliver() has no result from which the returned true could be read.
    CP::readBuffer[2] = CP::EXPIRED_GAME;
    EXPECT_TRUE(con->processor->processCommand());
    EXPECT_TRUE(con->expiredGame);
    EXPECT_EQ(con->dlgMessage, "NET_PAUSE");
    EXPECT_TRUE(States::net_message.expiredGame);
    // After a lost game it is the opponent's leaving.
    test::ResetNetworkGame();
    con->gameId = 4;
    con->processor->loosGame = true;
    Deliver(ReplyBytes().Reply(CP::EXPIRED_GAME).End());
    EXPECT_FALSE(con->expiredGame);
    EXPECT_EQ(con->error, "NET_GAMER_EXIT");
}

TEST_F(NetReceive, ReadSizesAndContinuations) {
    // With the processor gone, the test can see which reads create one: a read one byte too long
    // and an empty read are refused with a warning each before that, while a read of exactly
    // READ_BUFFER_SIZE is accepted.
    Connector::instance()->processor.reset();
    std::vector<uint8_t> big(CP::READ_BUFFER_SIZE + 1, 13);
    Deliver(big);
    Deliver(std::span<const uint8_t>());
    EXPECT_EQ(Warnings(), 2);
    EXPECT_FALSE(con->processor);
    big.resize(CP::READ_BUFFER_SIZE);
    Deliver(big);
    ASSERT_TRUE(con->processor);
    EXPECT_EQ(CP::countBytes, static_cast<int>(CP::READ_BUFFER_SIZE));
    // A continuation goes to its reader and restarts the connection time-out; a code no reader
    // continues is forgotten.
    for (int code : {18, 26, 27, 34, 40, 41, 7}) {
        RequestObject::refresh = false;
        CP::readNextFragmentId = code;
        // The bytes form a valid add-game reply, yet gameId stays 0: while a continuation is
        // awaited, a read is not examined for a reply of its own. The id is put back to 0 by hand
        // so that no pass affects the next.
        Deliver(ReplyBytes().Reply(CP::ADD_GAME_CODE).Int32(8).End());
        EXPECT_TRUE(RequestObject::refresh);
        EXPECT_EQ(con->gameId, 0) << code;
        CP::readNextFragmentId = 0;
    }
    CP::readNextFragmentId = 5;
    Deliver(ReplyBytes().Raw({1}));
    EXPECT_EQ(CP::readNextFragmentId, 0);
}

TEST_F(NetReceive, TransportFailure) {
    // Enters where the transport reports an error, without any read: the player gets the error
    // message and the connecting window is asked to go.
    CP::ProcessException("reset by peer");
    EXPECT_EQ(con->dlgMessage, "NET_ERROR");
    EXPECT_TRUE(RequestObject::HideConnect);
}

} // namespace
} // namespace bd
