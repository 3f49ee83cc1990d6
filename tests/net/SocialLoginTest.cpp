/*
 * Drives the social login calls against a replaced library login and a recording analytics sink,
 * so no real social library takes part. The fixture points both hooks at its own counter and event
 * list. The tests then play the library's part by calling the success, cancel and fail events by
 * hand. Results are read from static flags, the shared helper instance and the current profile, so
 * the fixture resets the network state before and after each test. Waiting is done by stepping
 * frames, never by real time.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "net/FBHelper.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "tests/net/NetFixture.h"
#include "tests/support/NetReset.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bd {
namespace {

// Frames of 1/60 s, whether or not a quit was asked for.
void Frames(int n) {
    for (int i = 0; i < n; ++i)
        Engine::StepFrame(1.0f / 60);
}

// The login front with the dispatcher object alone; the social library's login is counted.
class NetSocialLogin : public nettest::NetTest {
protected:
    // Both hooks capture this fixture, so they may be called only while it lives; TearDown clears
    // them.
    void SetUp() override {
        NetTest::SetUp();
        test::ResetNetworkGame();
        req = GameObject::Create("RequestObject")->AddComponent<RequestObject>();
        FBHelper::libraryLogin = [this] { ++logins; };
        AnalyticManager::sink = [this](const std::string& name, const std::string& params) {
            events.emplace_back(name, params);
        };
        // This text comes back as the From part of the Social_Login event.
        LoginManager::from = "map";
    }
    // The hooks go first, so nothing that the logout or the reset does can reach the counter or
    // the event list any more.
    void TearDown() override {
        FBHelper::libraryLogin = nullptr;
        AnalyticManager::sink = nullptr;
        FBHelper::instance()->Logout();
        LoginManager::from.clear();
        test::ResetNetworkGame();
        NetTest::TearDown();
    }

    RequestObject* req = nullptr;
    int logins = 0;
    std::vector<std::pair<std::string, std::string>> events;
};

TEST_F(NetSocialLogin, OnlyFacebookStartsALogin) {
    // A leftover id and a stopped clock make it visible whether a choice touched anything: VK must
    // leave the id alone, while FB empties it and sets the time scale back to 1.
    FBHelper::instance()->fbId = "old";
    Time::timeScale = 0;
    LoginManager::OnChoiceSocialType(SOCIAL_TYPE::VK);
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(FBHelper::loggingInFB);
    EXPECT_EQ(FBHelper::instance()->fbId, "old");

    LoginManager::OnChoiceSocialType(SOCIAL_TYPE::FB);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(FBHelper::loggingInFB);
    EXPECT_TRUE(FBHelper::instance()->fbId.empty());
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(NetSocialLogin, ASuccessShowsTheSocialPictureOnlyWithoutAServerUser) {
    // Without a server user (0) the picture 3 is replaced by -1; with user 77 it stays 3. The rest
    // of the outcome is the same in both rounds.
    for (const int64_t userId : {int64_t{0}, int64_t{77}}) {
        SCOPED_TRACE(userId);
        events.clear();
        RequestObject::startSynchro = false;
        Profile::current->userId = userId;
        Profile::current->avatarId = 3;
        Profile::current->cur_level = 5;
        LoginManager::FBLogin();
        LoginManager::FBLoginSuccessEvent();
        EXPECT_EQ(Profile::current->avatarId, userId == 0 ? -1 : 3);
        EXPECT_TRUE(RequestObject::startSynchro);
        EXPECT_TRUE(LoginManager::socialLogged);
        EXPECT_TRUE(Profile::current->socialAutologin);
        EXPECT_FALSE(FBHelper::loggingInFB);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, "Social_Login");
        // A search that may match only at position 0 is a prefix test, so the level's own text is
        // left open.
        EXPECT_EQ(events[0].second.rfind("Type=fb,From=map,Level=", 0), 0u) << events[0].second;
    }
}

TEST_F(NetSocialLogin, ACancelHidesTheConnectionWindowAndForgetsTheId) {
    LoginManager::FBLogin();
    // Set after the login has begun, so the empty id checked below is the work of the cancel.
    FBHelper::instance()->fbId = "12";
    LoginManager::FBLoginCancelEvent();
    EXPECT_TRUE(RequestObject::HideConnect);
    EXPECT_TRUE(RequestObject::hideConnectDialog);
    EXPECT_FALSE(FBHelper::loggingInFB);
    EXPECT_TRUE(FBHelper::instance()->fbId.empty());
    EXPECT_FALSE(LoginManager::socialLogged);
}

TEST_F(NetSocialLogin, AFailureRetriesAfterOneSecondForAsLongAsItFails) {
    // The failure is reported from inside the login call itself. A retry made directly from the
    // fail event would recurse without end, so it has to wait for later frames.
    FBHelper::libraryLogin = [this] {
        ++logins;
        LoginManager::FBLoginFailEvent();
    };
    LoginManager::FBLogin();
    ASSERT_EQ(logins, 1);
    Frames(54); // 0.9 s
    EXPECT_EQ(logins, 1);
    // 66 frames make 1.1 s, just past the first retry. The next 60 reach 2.1 s, past the second
    // one.
    Frames(12);
    EXPECT_EQ(logins, 2);
    Frames(60);
    EXPECT_EQ(logins, 3);
    // Once the library answers otherwise, the tries end.
    FBHelper::libraryLogin = [this] { ++logins; };
    // The retry left by the third failure still runs and makes the fourth login. It reports no
    // failure, so the rest of the 3 s adds none.
    Frames(180);
    EXPECT_EQ(logins, 4);
}

TEST_F(NetSocialLogin, TheFriendsListOfADesktopStoreProfileSendsNoEvent) {
    const std::vector<std::pair<SOCIAL_TYPE, std::string>> cases = {{SOCIAL_TYPE::FB, "Type=fb,From=win"},
                                                                    {SOCIAL_TYPE::STEAM, ""}};
    for (const auto& [type, expected] : cases) {
        events.clear();
        Profile::current->socialType = type;
        // The argument supplies the From part here, not the "map" that the fixture stored.
        LoginManager::ShowFriendsList("win");
        if (expected.empty()) {
            EXPECT_TRUE(events.empty());
        } else {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0], std::make_pair(std::string("Social_Invite_Friend"), expected));
        }
    }
}

TEST_F(NetSocialLogin, ALogoutForgetsTheLoginTheIdAndTheOwnPicture) {
    FBHelper* fb = FBHelper::instance();
    LoginManager::FBLogin();
    LoginManager::FBLoginSuccessEvent();
    // The replaced library fills in nothing, so the state of a finished login is set by hand for
    // the logout to clear.
    fb->isLogged = true;
    fb->fbId = "5";
    FBHelper::avatar = std::make_shared<Texture>("own", Image(2, 2, 0));
    Profile::current->socialId = "5";
    Profile::current->letters.emplace_back();
    LoginManager::LogoutMainMenu();
    EXPECT_FALSE(fb->isLogged || LoginManager::socialLogged || FBHelper::loggingInFB);
    EXPECT_TRUE(fb->fbId.empty());
    EXPECT_FALSE(FBHelper::avatar);
    EXPECT_TRUE(Profile::current->socialId.empty());
    EXPECT_FALSE(Profile::current->socialAutologin);
    EXPECT_TRUE(Profile::current->letters.empty());

    // The library starts once.
    fb->isInit = false;
    fb->Init(true);
    EXPECT_TRUE(fb->inited && fb->needLoginAfterInit);
    fb->OnInitComplete();
    EXPECT_TRUE(fb->isInit);
    EXPECT_FALSE(fb->inited);
    // With isInit set, another Init neither raises inited nor lowers needLoginAfterInit.
    fb->Init(false);
    EXPECT_FALSE(fb->inited);
    EXPECT_TRUE(fb->needLoginAfterInit);
    // The helper is shared between tests, so its start flags are put back by hand.
    fb->isInit = false;
    fb->needLoginAfterInit = false;
}

} // namespace
} // namespace bd
