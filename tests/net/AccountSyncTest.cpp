/*
 * Runs the account synchronisation between a device's profile and a scripted game server, and
 * checks which side's progress survives. Starting it leads to waits for a connection, which a hook
 * puts in a queue instead of connecting. The fixture takes them one at a time, calls the matching
 * reply with the scenario's answer and steps a frame so that the dispatcher object can carry the
 * chain on. Uploads, user creation and the question about saving progress are read from static
 * flags. Those flags and the current profile are shared by all tests, so set-up and tear-down have
 * to reset them.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/GameManager.h"
#include "level/RocketParams.h"
#include "net/FBHelper.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"
#include "tests/net/NetFixture.h"
#include "tests/support/NetReset.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {
namespace {

using UserInfo = CommandProcessor::UserInfo;
using Step = void (*)();

// What the game server answers in a scenario; a step it has no answer for gets none.
struct Server {
    // Zero means that the server knows no user for the social id.
    int64_t idOfSocial = 0;
    // Empty means that no reply comes at all, which is not the same as false, the reply that the
    // device is not ahead.
    std::optional<bool> moreAdvanced;
    std::optional<UserInfo> record;
    std::vector<LevelInfo> levels;
};

// What a synchronisation did.
struct Outcome {
    int uploads = 0;
    bool userCreated = false;
    bool askedToSaveProgress = false;
    // The steps in the order they were waited for, so a test can check the path of the chain and
    // not just its result.
    std::vector<Step> waits;
};

// The synchronisation with the dispatcher object alone. Waits are recorded instead of connecting: the
// test plays the server by calling the reply half each wait leads to.
class NetAccountSync : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        test::ResetNetworkGame();
        GameObject::Create("RequestObject")->AddComponent<RequestObject>();
        // The hook captures the fixture, so it must be cleared before the fixture goes. The second
        // callback is dropped: these tests never take the path of a failed connection.
        FBAlgoritm::waitConnection = [this](const FBAlgoritm::OnConnected& ok,
                                            const FBAlgoritm::OnConnected&) {
            // The stored target is given back only if it is a plain function of exactly this type.
            // For anything else it is null, and the wait is recorded as a null step that Sync has
            // no answer for.
            const Step* step = ok.target<Step>();
            pending.push_back(step ? *step : nullptr);
        };
        GameManager::needShowSaveProgress = false;
        LoginManager::socialLogged = true;
        fire = std::make_unique<RocketParams>();
        fire->rocketName = "Fire";
        ice = std::make_unique<RocketParams>();
        ice->rocketName = "Ice";
        // The order matters: filtered launcher lists come out in shop order, Fire before Ice. The
        // list only refers to the launchers, which the fixture owns.
        ShopDB::adwancedRockets = {Ref<RocketParams>(fire.get()), Ref<RocketParams>(ice.get())};
    }
    void TearDown() override {
        // Cleared first, because the hook still points into this fixture.
        FBAlgoritm::waitConnection = nullptr;
        FBAlgoritm::requestFromFocus = false;
        GameManager::needShowSaveProgress = false;
        GameManager::forceResetProfile = false;
        // Emptied while the launchers still exist; the members that own them are destroyed only
        // after this function.
        ShopDB::adwancedRockets.clear();
        States::select_level.needReloadMap = false;
        FBHelper::instance()->fbId.clear();
        LoginManager::socialLogged = false;
        test::ResetNetworkGame();
        NetTest::TearDown();
    }

    static void Frame() { Engine::StepFrame(1.0f / 60); }

    // Starts a synchronisation and answers every wait as `server` would, frame by frame, until the
    // chain stops.
    Outcome Sync(const Server& server) {
        Outcome out;
        FBAlgoritm::StarSynchro();
        // A bound for a chain that would keep asking; a normal one ends earlier, at the first
        // frame that leaves no wait.
        for (int guard = 0; guard < 20; ++guard) {
            Frame();
            // Reads and clears the flag in one step, so that one request is counted once and is
            // not seen again on the next pass.
            if (RequestObject::saveUserInfo.exchange(false)) ++out.uploads;
            if (RequestObject::createUser.exchange(false)) out.userCreated = true;
            if (GameManager::needShowSaveProgress) out.askedToSaveProgress = true;
            if (pending.empty()) break;
            const Step step = pending.front();
            pending.pop_front();
            out.waits.push_back(step);
            if (step == &FBAlgoritm::GetIdBySocialID) {
                FBAlgoritm::GetIdCallback(server.idOfSocial);
            } else if (step == &FBAlgoritm::CheckProgress) {
                // Without an answer nothing is called, so no new wait appears and the next pass
                // ends the loop.
                if (server.moreAdvanced) FBAlgoritm::CheckProgressCalback(*server.moreAdvanced);
            } else if (step == &FBAlgoritm::GetUserInfo || step == &FBAlgoritm::GetCheckUserInfo) {
                // Both steps ask for a user record and share one reply; they differ only in where
                // the chain stands when they ask.
                if (server.record) FBAlgoritm::UserInfoCallback(server.levels, *server.record);
            } else if (step == &FBAlgoritm::SaveUserInfo) {
                // Connected: the upload is asked for.
                step();
                // Taken right after the call, before the next frame, so this upload is counted
                // here and not a second time at the top of the loop.
                if (RequestObject::saveUserInfo.exchange(false)) ++out.uploads;
            }
        }
        return out;
    }

    // A device of server user `userId` logged in with the Facebook id it holds.
    static Profile& Device(int64_t userId, int level, int goldCounter) {
        // This is the shared current profile, not a new one: fields not set here keep their values
        // from the case before.
        Profile& p = *Profile::current;
        p.userId = userId;
        // With a user, the profile's id equals the Facebook id, so this is no new login and the
        // chain goes straight to the user's record. Without a user it counts as a new login.
        p.socialId = userId ? "fb-own" : "";
        FBHelper::instance()->fbId = "fb-own";
        p.cur_level = level;
        p.goldCounter = goldCounter;
        return p;
    }
    static UserInfo Record(int level, int goldCounter) {
        UserInfo r;
        r.socialId = "fb-own";
        r.level = level;
        r.goldCounter = goldCounter;
        // An amount that no device here starts with, so finding it in the profile proves that the
        // record was copied.
        r.money = 4321;
        return r;
    }

    std::deque<Step> pending;
    std::unique_ptr<RocketParams> fire, ice;
};

TEST_F(NetAccountSync, ASocialIdWithoutServerUserCreatesOneOrAsksWhenTheDeviceHasProgress) {
    struct Case {
        const char* name;
        int64_t deviceUser;
        int level;
        bool asks;
    };
    // Level 1 does not count as progress: a device with user 12 is asked from level 2 on, while a
    // device without a user gets a new one even at level 7.
    for (const Case& c : {Case{"fresh device", 0, 7, false}, Case{"own user, level 1", 12, 1, false},
                          Case{"own user, level 2", 12, 2, true}, Case{"own user, level 30", 12, 30, true}}) {
        SCOPED_TRACE(c.name);
        Profile& p = Device(c.deviceUser, c.level, 10);
        // With no id in the profile and a new one from Facebook, the chain has to look up the id
        // first.
        p.socialId.clear();
        FBHelper::instance()->fbId = "fb-new";
        // The flag is static and Sync only reads it, so the answer of the case before would
        // otherwise count for this one.
        GameManager::needShowSaveProgress = false;
        const Outcome out = Sync({0, false, std::nullopt, {}});
        EXPECT_EQ(out.askedToSaveProgress, c.asks);
        EXPECT_EQ(out.userCreated, !c.asks);
        EXPECT_EQ(out.uploads, 0);
        ASSERT_FALSE(out.waits.empty());
        EXPECT_EQ(out.waits.front(), &FBAlgoritm::GetIdBySocialID);
        // A fresh device is not asked about its progress: no progress check.
        EXPECT_EQ(out.waits.size(), c.deviceUser == 0 ? 1u : 2u);
        EXPECT_EQ(p.cur_level, c.level);
        // Creating a user is only requested here, so the profile keeps its old number in every
        // case.
        EXPECT_EQ(p.userId, c.deviceUser);
    }
}

TEST_F(NetAccountSync, TheDevicesOwnRecordIsUploadedOnlyWhenItsGoldCounterIsBehind) {
    struct Case {
        const char* name;
        int deviceLevel, deviceGold, recordLevel, recordGold;
        int uploads;
    };
    // An upload needs the device ahead in both: 60 against 50 gold with level 40 against 3
    // uploads, but equal gold, less gold or an equal level does not.
    for (const Case& c : {Case{"record equal in gold, device far ahead", 40, 50, 3, 50, 0},
                          Case{"record ahead in gold, device far ahead", 40, 50, 3, 90, 0},
                          Case{"device ahead in gold and levels", 40, 60, 3, 50, 1},
                          Case{"device ahead in gold, same level, more fails", 3, 60, 3, 50, 0}}) {
        SCOPED_TRACE(c.name);
        Profile& p = Device(12, c.deviceLevel, c.deviceGold);
        const Outcome out = Sync({0, std::nullopt, Record(c.recordLevel, c.recordGold), {}});
        ASSERT_EQ(out.waits.size(), 1u);
        EXPECT_EQ(out.waits.front(), &FBAlgoritm::GetUserInfo);
        EXPECT_EQ(out.uploads, c.uploads);
        // Whatever the gold counters, the device's levels stay.
        EXPECT_EQ(p.cur_level, c.deviceLevel);
        // The record's money must not arrive, so the device keeps its own progress also where
        // nothing is uploaded.
        EXPECT_NE(p.goldMoney, 4321);
    }
}

TEST_F(NetAccountSync, WithEqualProgressTheRecordIsCopiedOnlyOnMoreFailsOrTheLastPlayedRule) {
    struct Case {
        const char* name;
        int deviceFails, recordFails;
        bool devicePlayed;
        int recordLastPlayed;
        bool copied;
    };
    // Level 3 and gold counter 50 are the same on both sides, which leaves the finer rules to
    // decide. Fails of 3 against the device's 2 copy the record, the reverse does not. With equal
    // fails it is copied only if the device has not played its level and the record names a last
    // played one.
    for (const Case& c :
         {Case{"all equal", 2, 2, true, 3, false}, Case{"record failed more", 2, 3, true, 3, true},
          Case{"device failed more", 3, 2, true, 3, false},
          Case{"device has not played its level", 2, 2, false, 3, true},
          Case{"record played nothing", 2, 2, false, 0, false}}) {
        SCOPED_TRACE(c.name);
        Profile& p = Device(12, 3, 50);
        p.failCounter = c.deviceFails;
        p.cur_level_played = c.devicePlayed;
        // Set anew for each case, since a copy in the case before leaves 4321 in the shared
        // profile.
        p.goldMoney = 100;
        UserInfo r = Record(3, 50);
        r.failCounter = c.recordFails;
        r.lastPlayedLevel = c.recordLastPlayed;
        const Outcome out = Sync({0, std::nullopt, r, {{1, 900, 11, 0}, {2, 800, 12, 0}}});
        EXPECT_EQ(out.uploads, 0);
        EXPECT_EQ(p.goldMoney, c.copied ? 4321 : 100);
        EXPECT_EQ(p.failCounter, c.copied ? c.recordFails : c.deviceFails);
        if (c.copied) {
            // The scores and steps are stored by position: level 1 with 900 points and 11 steps
            // lands at index 0, level 2 at index 1.
            EXPECT_EQ(p.levelScores, (std::vector<int32_t>{900, 800}));
            EXPECT_EQ(p.levelSteps, (std::vector<int32_t>{11, 12}));
            EXPECT_EQ(p.cur_level_played, c.recordLastPlayed > 0);
        }
    }
}

TEST_F(NetAccountSync, ADeviceOfUserALoggingInAsBEndsAsBWithBsRecord) {
    // The device is ahead of the record below in level and gold, 20 and 80 against 4 and 10, so a
    // plain comparison of progress would not take B's record.
    Profile& p = Device(7, 20, 80);
    p.socialId = "fb-A";
    p.rockets = "Fire,Ice,";
    p.resCounter = 9;
    p.extendedLife = true;
    FBHelper::instance()->fbId = "fb-B";
    UserInfo b = Record(4, 10);
    b.socialId = "fb-B";
    // The shop has no launcher of the second name, so it is dropped on the way in and only Fire
    // remains.
    b.rockets = "Fire,Unknown,";
    b.resCounter = 2;
    b.addLevelsMask = 5;
    b.extendedLife = false;
    b.extendedNetLife = true;

    // The lookup answers 9, B's user, and the check answers that the device is ahead of what the
    // server holds, which is what brings in the upload.
    const Outcome out = Sync({9, true, b, {{1, 500, 9, 0}}});
    // A's progress went up first, under A's id, then B's record came down.
    EXPECT_EQ(out.waits, (std::vector<Step>{&FBAlgoritm::GetIdBySocialID, &FBAlgoritm::CheckProgress,
                                            &FBAlgoritm::SaveUserInfo, &FBAlgoritm::GetCheckUserInfo}));
    EXPECT_EQ(out.uploads, 1);
    EXPECT_EQ(p.userId, 9);
    EXPECT_EQ(p.socialId, "fb-B");
    EXPECT_EQ(p.cur_level, 4);
    EXPECT_EQ(p.goldCounter, 10);
    EXPECT_EQ(p.goldMoney, 4321);
    EXPECT_EQ(p.rockets, "Fire,");
    // Here B's value of 2 replaces the 9, unlike a copy of the device's own record, where the
    // higher counter stays.
    EXPECT_FLOAT_EQ(p.resCounter, 2);
    EXPECT_EQ(p.addLevelsMask, 5);
    // The record says false, yet the device's extended life survives the change of user.
    EXPECT_TRUE(p.extendedLife);
    EXPECT_TRUE(p.extendedNetLife);
    EXPECT_EQ(p.levelScores, std::vector<int32_t>{500});
    EXPECT_TRUE(p.intro_showed);
    EXPECT_FALSE(GameManager::needShowSaveProgress);
}

TEST_F(NetAccountSync, ACopyKeepsTheLongerLauncherListAndTheHigherRestoreCounter) {
    Profile& p = Device(12, 3, 10);
    p.rockets = "Ice,Gold,";
    p.resCounter = 1;
    p.extendedLife = true;
    UserInfo r = Record(5, 20);
    // Ahead of the device in level and gold, 5 and 20 against 3 and 10, so the record is copied
    // and the merge rules apply.
    r.rockets = "Fire,Ice,";
    r.resCounter = 4;
    Sync({0, std::nullopt, r, {}});
    EXPECT_EQ(p.cur_level, 5);
    EXPECT_EQ(p.rockets, "Fire,Ice,");
    EXPECT_FLOAT_EQ(p.resCounter, 4);
    EXPECT_TRUE(p.extendedLife);

    p.rockets = "Fire,Ice,";
    p.resCounter = 8;
    // The profile stands at level 5 after the first copy, so the second record must be ahead again
    // or nothing would be copied. This time the device has the longer list and the higher counter,
    // 8 against 3, and keeps both.
    r = Record(6, 30);
    r.rockets = "Ice,";
    r.resCounter = 3;
    Sync({0, std::nullopt, r, {}});
    EXPECT_EQ(p.cur_level, 6);
    EXPECT_EQ(p.rockets, "Fire,Ice,");
    EXPECT_FLOAT_EQ(p.resCounter, 8);
}

TEST_F(NetAccountSync, ADeviceAheadInLevelsWithALowerGoldCounterKeepsItsProgress) {
    Profile& p = Device(12, 10, 5);
    p.goldMoney = 77;
    p.levelScores = {1, 2, 3};
    // The levels outweigh the gold: level 10 against 3 refuses the copy although the record's gold
    // counter is 50 against 5.
    EXPECT_FALSE(FBAlgoritm::CheckUpdateProfile(Record(3, 50)));
    const Outcome out = Sync({0, std::nullopt, Record(3, 50), {}});
    EXPECT_EQ(out.uploads, 0);
    EXPECT_EQ(p.cur_level, 10);
    EXPECT_EQ(p.goldCounter, 5);
    EXPECT_EQ(p.goldMoney, 77);
    EXPECT_EQ(p.levelScores, (std::vector<int32_t>{1, 2, 3}));
    // The map is marked for reloading even though nothing was copied.
    EXPECT_TRUE(States::select_level.needReloadMap);
}

TEST_F(NetAccountSync, ACancelledRequestStopsEveryStep) {
    Profile& p = Device(7, 5, 10);
    p.socialId = "fb-A";
    FBHelper::instance()->fbId = "fb-B";
    // The values after this put the chain in the middle of a change from A to B, so each step
    // would have something to work on if the cancellation did not stop it.
    FBAlgoritm::cancelRequest = true;
    FBAlgoritm::checkUserId = 9;
    FBAlgoritm::progressMoreAdvanced = true;
    FBAlgoritm::userInfo = std::make_shared<UserInfo>(Record(30, 99));

    // The explicit type picks the overload that takes the server's answer. The 3 must not replace
    // the 9 stored above.
    FBAlgoritm::GetIdCallback(int64_t{3});
    FBAlgoritm::CheckProgressCalback(true);
    FBAlgoritm::UserInfoCallback({}, Record(40, 99));
    EXPECT_EQ(FBAlgoritm::checkUserId, 9);
    // The type of the loop variable picks the overloads without arguments, the halves that carry
    // on after a reply has been stored.
    for (void (*step)() :
         {&FBAlgoritm::StarSynchro, &FBAlgoritm::GetIdCallback, &FBAlgoritm::CheckProgressCalback,
          &FBAlgoritm::ContinueProgress, &FBAlgoritm::UserInfoCallback, &FBAlgoritm::CreateUser,
          &FBAlgoritm::CreateUpdateUser, &FBAlgoritm::SaveUserInfo})
        step();
    EXPECT_TRUE(pending.empty());
    // These are the requests the dispatcher acts on, so with none raised nothing would follow on a
    // later frame either.
    for (const std::atomic<bool>* flag :
         {&RequestObject::getIdCallback, &RequestObject::checkProgressCalback,
          &RequestObject::userInfoCallback, &RequestObject::createUser, &RequestObject::saveUserInfo,
          &RequestObject::hideConnectDialog, &RequestObject::timerForLogin})
        EXPECT_FALSE(*flag);
    EXPECT_FALSE(RequestObject::alreadyUpdateProfile);
    EXPECT_EQ(p.userId, 7);
    EXPECT_EQ(p.socialId, "fb-A");
    EXPECT_EQ(p.cur_level, 5);
}

TEST_F(NetAccountSync, TheSupportingOperations) {
    Profile& p = *Profile::current;
    FBHelper::instance()->fbId = "fb-1";
    p.socialType = SOCIAL_TYPE::FB;
    EXPECT_EQ(FBAlgoritm::GetSocialId(), "fb-1");
    p.socialType = SOCIAL_TYPE::VK;
    EXPECT_EQ(FBAlgoritm::GetSocialId(), "");
    p.socialType = SOCIAL_TYPE::FB;

    // A new login: no user, no social id, or another id than the profile's.
    p.userId = 0;
    p.socialId = "fb-1";
    // The ids match here, so the missing user alone makes it a new login.
    EXPECT_TRUE(FBAlgoritm::isNewLogin());
    p.userId = 5;
    EXPECT_FALSE(FBAlgoritm::isNewLogin());
    FBHelper::instance()->fbId = "fb-2";
    EXPECT_TRUE(FBAlgoritm::isNewLogin());
    FBHelper::instance()->fbId.clear();
    // Without a Facebook id there is nothing to compare with the profile's, so a known user is not
    // taken for a new login.
    EXPECT_FALSE(FBAlgoritm::isNewLogin());
    p.socialId.clear();
    EXPECT_TRUE(FBAlgoritm::isNewLogin());

    EXPECT_EQ(FBAlgoritm::CheckRockets(""), "");
    // The result follows the shop's order, not that of the input, and Stone is left out because
    // the shop does not have it.
    EXPECT_EQ(FBAlgoritm::CheckRockets("Ice,Fire,Stone,"), "Fire,Ice,");
    // Adds up the values instead of counting the elements: 1 + 2 + 250 = 253.
    EXPECT_EQ(FBAlgoritm::GetArrayCount({1, 2, 250}), 253);
    std::vector<LevelKeys> keys(2);
    keys[0].Add("a", "A");
    keys[0].Add("b", "B");
    keys[1].Add("c", "C");
    // Counts the entries over all levels, 2 + 1 = 3, not the two levels.
    EXPECT_EQ(FBAlgoritm::CountKeys(keys), 3);
    EXPECT_EQ(FBAlgoritm::CountKeys({}), 0);
}

} // namespace
} // namespace bd
