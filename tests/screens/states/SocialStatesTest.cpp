// The letter and social screens: the inbox's template and marks, the friends windows by letter kind,
// the social network's friends reply, and the send button for both networks.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "foundation/GameManager.h"
#include "net/CommandProcessor.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bd {
namespace {

using LT = CommandProcessor::LETTER_TYPE;

// Each test runs in a booted game with a plain state pushed above the root state, so closing a
// window under test shows as screen becoming current again. The profile and the States objects are
// global, which is why values that a test changes must be put back.
class SocialStates : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetBackend(std::make_unique<RecordingInputBackend>());
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        // The pointer does not own the profile. It stays valid only while Profile::current holds
        // the same object.
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
        // The flag is static and keeps its value from one test to the next, so it starts cleared
        // here.
        State_VKFriendsList::friendsDelivered = false;
    }
    void TearDown() override {
        // The profile is fetched again instead of using p, because TearDown also runs after a
        // failed assertion in SetUp, when p may still be null.
        if (Profile* cur = Profile::current.get()) cur->socialType = SOCIAL_TYPE::FB;
        Input::SetBackend(nullptr);
    }
    // The letter starts ticked, so a cleared mark is visible as a change to false.
    static Letter MakeLetter(LT type) {
        Letter l;
        l.type = type;
        l.select = true;
        return l;
    }
    // Turns the list into "id:name" strings, so one comparison checks both the content and the
    // order.
    static std::vector<std::string> Names(const State_VKFriendsList::FriendList& list) {
        std::vector<std::string> out;
        for (const auto& f : list)
            out.push_back(f->socialId + ":" + f->name);
        return out;
    }

    GameRun run;
    GameState screen{"Screen"};
    Profile* p = nullptr;
};

TEST_F(SocialStates, AHelpRequestOpensTheRequestInboxAndStopsTheClearingOfMarks) {
    // The request stands between two other letters, so the marks before and after it can be told
    // apart.
    p->letters = {MakeLetter(LT::EXTRA_LIVE), MakeLetter(LT::REQUEST_FOR_HELP_LIVE),
                  MakeLetter(LT::SEND_GOLD)};
    States::root.PushState(&States::letters);
    ASSERT_TRUE(States::letters.gui_go);
    EXPECT_EQ(States::letters.gui_go->name, "Gui_LetterRequest(Clone)");
    // Marks are cleared from the front up to and including the request at index 1. The letter at
    // index 2 keeps its tick.
    EXPECT_FALSE(p->letters[0].select);
    EXPECT_FALSE(p->letters[1].select);
    EXPECT_TRUE(p->letters[2].select);
    States::letters.OnReturn();
    EXPECT_TRUE(screen.is_current());
    EXPECT_FALSE(States::letters.gui_go);

    // With no help request the clearing reaches the last letter, and the plain inbox template is
    // used.
    p->letters = {MakeLetter(LT::EXTRA_LIVE), MakeLetter(LT::SEND_GOLD)};
    States::root.PushState(&States::letters);
    EXPECT_EQ(States::letters.gui_go->name, "Gui_Letter(Clone)");
    EXPECT_FALSE(p->letters[1].select);
    States::letters.OnReturn();

    States::root.PushState(&States::key_letter);
    ASSERT_TRUE(States::key_letter.gui_go);
    EXPECT_EQ(States::key_letter.gui_go->name, "Gui_KeyLetter(Clone)");
    States::key_letter.OnReturn();
    EXPECT_TRUE(screen.is_current());
}

TEST_F(SocialStates, TheFriendsWindowFollowsTheLetterKind) {
    struct Case {
        LT type;
        const char* window;
    };
    for (const Case& c :
         {Case{LT::EXTRA_LIVE, "Gui_Friends(Clone)"}, Case{LT::SEND_GOLD, "Gui_Friends(Clone)"},
          Case{LT::REQUEST_FOR_HELP_LIVE, "Gui_FriendsRequest(Clone)"},
          Case{LT::REQUEST_FOR_HELP_GOLDEN_KEY, "Gui_FriendsRequest(Clone)"}}) {
        // The kind must be set before the push, since the window already exists when PushState
        // returns.
        States::letterFriends.letterType = static_cast<int>(c.type);
        States::root.PushState(&States::letterFriends);
        ASSERT_TRUE(States::letterFriends.gui_go);
        EXPECT_EQ(States::letterFriends.gui_go->name, c.window);
        States::letterFriends.OnReturn();
        // The window has to be gone after each round, or the next case could pass on a leftover
        // one.
        EXPECT_FALSE(States::letterFriends.gui_go);
    }
    // The social list goes on top, in the window of the profile's network.
    p->socialType = SOCIAL_TYPE::VK;
    States::letterFriends.letterType = static_cast<int>(LT::EXTRA_LIVE);
    States::root.PushState(&States::letterFriends);
    States::letterFriends.ShowSocialFriendsListDialog();
    ASSERT_TRUE(States::VKFriendsList.is_current());
    EXPECT_EQ(States::VKFriendsList.gui_go->name, "Gui_VKFriendsList(Clone)");
    States::VKFriendsList.OnReturn();
    // One return closes just the social list. The friends window below it needs a return of its
    // own.
    EXPECT_TRUE(States::letterFriends.is_current());
    States::letterFriends.OnReturn();
}

TEST_F(SocialStates, TheVKRepliesAreReadSortedByLastNameOrLeftAlone) {
    State_VKFriendsList& list = States::VKFriendsList;
    struct Case {
        const char* reply;
        bool delivered;
        std::vector<std::string> friends;
        bool logged;
    };
    // The uid comes both as a number and as a string, and the last friend has no photo. Both forms
    // must be accepted.
    const std::string two =
        R"({"response":[{"uid":12,"first_name":"Olga","last_name":"Smirnova","photo_medium":"a.png"},)"
        R"({"uid":"7","first_name":"Ivan","last_name":"Petrov","photo_medium":"b.png"},)"
        R"({"uid":9,"first_name":"Anna","last_name":"Smirnova"}]})";
    // Petrov sorts before Smirnova. The two Smirnovas keep their order from the reply, 12 before
    // 9, so neither the uid nor the first name breaks the tie.
    const std::vector<std::string> sorted = {"7:Petrov Ivan", "12:Smirnova Olga", "9:Smirnova Anna"};
    const std::vector<Case> cases = {
        {two.c_str(), true, sorted, false},
        // An empty list leaves the friends as they were and still counts as delivered.
        {R"({"response":[]})", true, sorted, false},
        {R"({"error":"no"})", true, sorted, false},
        // Not JSON: logged, and nothing is delivered.
        {"{response: [", false, sorted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The flag and the log are reset for each case but the list is not. The later cases expect
        // the friends read by the first one, so their order matters.
        State_VKFriendsList::friendsDelivered = false;
        run.log.Clear();
        list.CompletionHandler(c.reply);
        EXPECT_EQ(State_VKFriendsList::friendsDelivered.load(), c.delivered);
        EXPECT_EQ(Names(list.GetFriendsList()), c.friends);
        EXPECT_EQ(run.log.Contains(LogLevel::Error, "Parse json error: "), c.logged) << run.Problems();
    }
    // The unreadable reply came last, and the friends from the first reply are still in place.
    EXPECT_EQ(list.GetFriendsList()[0]->lastName, "Petrov");
    EXPECT_EQ(list.GetFriendsList()[0]->vkPhotoUrl, "b.png");
}

TEST_F(SocialStates, PostToWallInvitesOnFacebookAndClearsTheTicksOnVK) {
    State_VKFriendsList& list = States::VKFriendsList;
    // Builds a new friend at each call, so a tick cleared by one post cannot affect the next.
    auto ticked = [] {
        auto f = std::make_shared<EnemyInfo>();
        f->socialId = "1";
        f->select = true;
        return State_VKFriendsList::FriendList{f};
    };
    p->socialType = SOCIAL_TYPE::FB;
    list.OnGetFriends(ticked());
    EXPECT_TRUE(State_VKFriendsList::friendsDelivered.load());
    list.PostToWall();
    // On Facebook the tick survives the post, while the same call on VK below removes it.
    EXPECT_TRUE(list.GetFriendsList()[0]->select);
    p->socialType = SOCIAL_TYPE::VK;
    list.OnGetFriends(ticked());
    list.PostToWall();
    EXPECT_FALSE(list.GetFriendsList()[0]->select);
    // Without a list there is nothing to send.
    list.OnGetFriends({});
    list.PostToWall();
    EXPECT_TRUE(list.GetFriendsList().empty());
    State_VKFriendsList::PostToWallCallback("ok");
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "PostToWallCallback res=ok"));
}

} // namespace
} // namespace bd
