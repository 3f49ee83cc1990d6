/*
 * Runs the game services code against a backend that answers inside each call, so no test has to
 * wait for a network. The fixture hands the fake to Social and keeps a plain pointer to it,
 * through which tests set the answers and read back what was reported. Place puts a GameCenter in
 * the world and steps one frame, in which the sign-in is expected to run; tests then press its
 * buttons by index and compare the records and the log. The last two tests use the same fixture
 * but check the static sign-in flags and the manager object.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/social/Social.h"
#include "net/FBHelper.h"
#include "net/GameCenter.h"
#include "profile/Profile.h"
#include "tests/net/NetFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bd {
namespace {

// Game services that answer at once and keep what was reported.
class FakeServices final : public SocialBackend {
public:
    bool signedIn = false;
    // The answer the next Authenticate gives, so a test that wants a refusal has to set it before
    // Place.
    bool signInSucceeds = true;
    std::vector<std::pair<std::string, double>> progress;
    std::vector<std::pair<std::string, long long>> scores;
    // One counter for both screens: it tells how many were opened, not which.
    int views = 0;

    bool Authenticated() const override { return signedIn; }
    SocialUser LocalUser() const override { return {"Ann", "u1"}; }
    std::vector<SocialUser> Friends() const override { return {{"Bob", "u2"}}; }
    void Authenticate(Done done) override {
        // The state is stored before the callback runs, so code in the callback that asks
        // Authenticated sees the new answer. A refusal also overwrites an earlier sign-in with
        // false.
        signedIn = signInSucceeds;
        done(signedIn);
    }
    void LoadFriends(Done done) override { done(true); }
    void LoadAchievements(std::function<void(const std::vector<SocialAchievement>&)> done) override {
        done({{"A0001", 30}});
    }
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<SocialAchievementDescription>&)> done) override {
        done({{"A0001", "First"}});
    }
    void ReportProgress(const std::string& id, double value, Done done) override {
        progress.emplace_back(id, value);
        done(true);
    }
    void ReportScore(long long score, const std::string& board, Done done) override {
        scores.emplace_back(board, score);
        done(true);
    }
    void ShowAchievementsUI() override { ++views; }
    void ShowLeaderboardUI() override { ++views; }
};

class NetGameServices : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        auto fake = std::make_unique<FakeServices>();
        // Taken before the move, after which `fake` is empty; the pointer only borrows what Social
        // now owns.
        services = fake.get();
        Social::SetBackend(std::move(fake));
    }
    void TearDown() override {
        Social::SetBackend(nullptr);
        NetTest::TearDown();
    }
    GameCenter* Place() {
        auto* gc = GameObject::Create("GameCenter")->AddComponent<GameCenter>();
        Engine::StepFrame(1.0f / 60);
        return gc;
    }

    FakeServices* services = nullptr;
    LogCapture log;
};

TEST_F(NetGameServices, TheSignInLogsWhatTheServicesAnswer) {
    Place();
    EXPECT_TRUE(services->signedIn);
    for (const char* line : {"Start game services authentication", "*** HandleAuthenticated: success = True",
                             "userName=Ann;id=u1", "*** HandleFriendsLoaded: success = True",
                             "*   friend = Bob", "*** HandleAchievementsLoaded achievements=[id=A0001",
                             "*   achievement = id=A0001;percentCompleted=30",
                             "*   achievementDescription = id=A0001;title=First"})
        EXPECT_TRUE(log.Contains(LogLevel::Info, line)) << line;

    // A refused sign-in loads nothing.
    log.Clear();
    // The first Place left this true, so it is put back for the second sign-in to start from the
    // signed-out state.
    services->signedIn = false;
    services->signInSucceeds = false;
    Place();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "*** HandleAuthenticated: success = False"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "userName="));
}

TEST_F(NetGameServices, EachAchievementButtonSendsTenMoreUpToAHundredThenStartsAgain) {
    GameCenter* gc = Place();
    for (int i = 0; i < 12; ++i)
        gc->Press(0);
    std::vector<double> sent;
    for (const auto& [id, value] : services->progress) {
        EXPECT_EQ(id, "A0001");
        sent.push_back(value);
    }
    // The value sent is the one held before the step: the 1st press sends 0, the 11th sends 100
    // and the 12th starts again at 0.
    EXPECT_EQ(sent, (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0}));

    gc->Press(4);
    gc->Press(4);
    gc->Press(5);
    // Scores follow the same rule: button 4 sends 1000, moves up by 500 and sends 1500 next.
    EXPECT_EQ(services->scores,
              (std::vector<std::pair<std::string, long long>>{{"L01", 1000}, {"L01", 1500}, {"L02", 200}}));
    gc->Press(3);
    gc->Press(6);
    // Buttons 3 and 6 open one screen each.
    EXPECT_EQ(services->views, 2);
    gc->Press(8);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ach=id=TestId;percentCompleted=100"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ReportProgress result=True"));
}

TEST_F(NetGameServices, ReportsWhileNotSignedInAreOnlyLogged) {
    services->signInSucceeds = false;
    GameCenter* gc = Place();
    // Drops the lines of the sign-in, so that only the button presses can satisfy the checks
    // below.
    log.Clear();
    gc->ach2 = 40;
    gc->Press(1);
    gc->Press(4);
    gc->Press(3);
    gc->Press(6);
    EXPECT_TRUE(services->progress.empty());
    EXPECT_TRUE(services->scores.empty());
    EXPECT_EQ(services->views, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "*** ReportProgress: achievementId = A0002;progress=40"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "*** ReportScore: leaderboardId = L01;score=1000"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "User not Authenticated"));
    // This line would come from the answer to a report, so its absence shows that no report was
    // answered.
    EXPECT_FALSE(log.Contains(LogLevel::Info, "HandleProgressReported"));
    // The buttons still move on.
    EXPECT_EQ(gc->ach2, 50);
    EXPECT_EQ(gc->score1, 1500);
}

TEST_F(NetGameServices, TheSignInAnswerKeepsThePendingRequestsOnlyWhenRefused) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        OrvanSocial::getScores = true;
        OrvanSocial::showAchievements = true;
        // Starts at the opposite of the expected value, so the check proves that LoginCallback
        // wrote it.
        Profile::current->noGpgs = !refused;
        OrvanSocial::LoginCallback(refused);
        EXPECT_EQ(Profile::current->noGpgs, refused);
        EXPECT_EQ(OrvanSocial::getScores, refused);
        EXPECT_EQ(OrvanSocial::showAchievements, refused);
    }
    // The flags are static and outlive the test, so they are reset even if a check above failed.
    OrvanSocial::getScores = false;
    OrvanSocial::showAchievements = false;
}

TEST_F(NetGameServices, TheManagerRemovesItself) {
    GameObject* go = GameObject::Create("GS_Manager");
    go->AddComponent<GS_Manager>();
    // The reference can still be asked after the object is gone, when `go` may no longer be used.
    Ref<GameObject> ref(go);
    Engine::StepFrame(1.0f / 60);
    Engine::StepFrame(1.0f / 60);
    EXPECT_FALSE(ref.alive());
}

} // namespace
} // namespace bd
