/*
 * Walks the login, social choice, save progress, share and game services windows through a booted
 * game and checks what they leave behind in static login, profile and internet flags. The fixture
 * boots the game over a plain screen state, and the tests open windows by pushing states or
 * instantiating templates, step frames, then call the window's own handlers. Results are read from
 * the state stack, the static flags and the text boxes of the last recorded frame. Because those
 * flags outlive a test, TearDown puts them back before it removes the graphics backends.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "map/windows/Gui_ShareWindow.h"
#include "net/FBHelper.h"
#include "net/GameCenter.h"
#include "net/Gui_NetNoSocialMessage.h"
#include "net/Gui_ServerConnection.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/Shots.h"
#include "tests/support/TextBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace bd {
namespace {

// Passed wherever a single frame is stepped, so 40 such steps cover about 0.67 seconds.
constexpr float kFrame = 1.0f / 60;

// Gives null both for a reference whose object is gone and for an object without the component, so
// a caller needs just one ASSERT_NE before using the window.
template <class T> T* WindowOf(const Ref<GameObject>& go) {
    GameObject* object = go.get();
    return object ? object->GetComponent<T>() : nullptr;
}

// The booted game over a plain screen state, the social buttons on and no internet.
class NetLoginWindows : public ::testing::Test {
protected:
    // `device` has to be refreshed whenever a recording device is installed, because lastFrame()
    // is read through this pointer.
    void UseRecording() { device = test::UseRecordingDevice(); }
    // The recording device and the game GUI are installed before the boot, and the states are
    // pushed after it. A failed boot stops here, so the states below may never be pushed.
    void SetUp() override {
        UseRecording();
        test::UseGameGui();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        // Leaves `screen` above the root state. Tests then return to a known place with
        // ChangeState(&screen), which also takes away the windows they opened.
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        // Overrides the setting for this fixture alone; TearDown empties it with reset() instead
        // of writing another answer.
        PremiumManager::disableSocialButtonsForTests = false;
        // The starting point for the failing login and for the missing internet report. Tests that
        // need a connection window to stay open change the internet flags themselves.
        Internet::inetExist = false;
        FBAlgoritm::cancelRequest = false;
    }
    // Runs even when SetUp stopped early. The waiters are stopped first, so none of them acts on
    // the flags being restored, and the GUI backend and device go last, after the windows have
    // been left.
    void TearDown() override {
        RequestObject::StopWaiters();
        // The check covers a failed boot, where `screen` never reached the stack.
        if (States::root.IsInStack(&screen)) States::root.ChangeState(&screen);
        Time::timeScale = 1;
        LoginManager::socialLogged = false;
        FBHelper::instance()->fbId.clear();
        FBAlgoritm::cancelRequest = false;
        States::select_level.needReloadMap = false;
        Internet::inetExist = false;
        Internet::testingConnection = false;
        PremiumManager::disableSocialButtonsForTests.reset();
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }

    // With BD_SCREENSHOT_DIR set: the next frame written as `name`.png, then the recording goes on.
    void Shot(const std::string& name) {
        // A false result leaves the current recording device in use. After a written picture a new
        // one is installed, and `device` follows it.
        if (!test::WriteShot(name, 1024, 768, [] { Engine::StepFrame(kFrame); })) return;
        UseRecording();
    }

    GameRun run;
    RecordingRenderDevice* device = nullptr;
    GameState screen{"Screen"};
    // A second plain state, used to cover the social choice without closing it.
    GameState over{"Over"};
};

TEST_F(NetLoginWindows, CancellingTheConnectionWindowPopsItLogsOutAndDropsTheMapReload) {
    States::server_connection.Show();
    GameRun::Run(0.5f);
    auto* window = WindowOf<Gui_ServerConnection>(States::server_connection.gui);
    ASSERT_NE(window, nullptr);
    // The busy pictures cross-fade on real time, with the game's time stopped.
    Time::timeScale = 0;
    // Each alpha is rounded to a quarter, giving 0 to 4: 0.3 becomes 1 and 0.9 becomes 4. A fade
    // that stood still with the game's time would leave a single entry, so four different ones
    // prove that it moves.
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        Engine::StepFrame(kFrame);
        seen.insert(static_cast<int>(window->alpha * 4 + 0.5f));
    }
    EXPECT_GE(seen.size(), 4u);
    Time::timeScale = 1;

    // Everything the cancel has to undo is first set the other way, so none of the checks below
    // can pass on a default value.
    LoginManager::socialLogged = true;
    FBHelper::instance()->fbId = "fb-1";
    Profile::current->socialId = "fb-1";
    States::select_level.needReloadMap = true;
    window->OnEscape();
    EXPECT_FALSE(States::root.IsInStack(&States::server_connection));
    EXPECT_TRUE(FBAlgoritm::cancelRequest);
    EXPECT_TRUE(FBHelper::instance()->fbId.empty());
    EXPECT_FALSE(States::select_level.needReloadMap);
    EXPECT_FALSE(LoginManager::socialLogged);
    EXPECT_TRUE(Profile::current->socialId.empty());
    // The state leaves the stack inside OnEscape itself, while the window object is only expected
    // to be gone after some frames.
    GameRun::Run(0.1f);
    EXPECT_FALSE(States::server_connection.gui.alive());
}

// Both rounds must end logged out with the request cancelled; the error message is the one
// difference between them.
TEST_F(NetLoginWindows, AFailedWaitEndsInTheErrorOnlyForALoginThePlayerStarted) {
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "by click" : "by the game");
        LoginManager::socialLogged = true;
        FBHelper::instance()->fbId = "fb-1";
        Profile::current->socialId = "fb-1";
        FBAlgoritm::cancelRequest = false;
        // Emptied so that the title checked below can only come from this round.
        States::message.titleKey.clear();
        if (byClick) {
            // Without internet its wait fails at once.
            State_SocialType::Show();
        } else {
            // The flag is static and could still be set from the click round, so it is cleared by
            // hand. The failure is then triggered directly instead of through a wait.
            State_SocialType::byClick = false;
            States::server_connection.Show();
            FBAlgoritm::FailedConnect();
        }
        GameRun::Run(0.2f);
        EXPECT_FALSE(States::root.IsInStack(&States::server_connection));
        EXPECT_FALSE(LoginManager::socialLogged);
        EXPECT_TRUE(FBHelper::instance()->fbId.empty());
        EXPECT_TRUE(Profile::current->socialId.empty());
        EXPECT_TRUE(FBAlgoritm::cancelRequest);
        // Checks both directions: the message must be there after a click and must be absent when
        // the game itself started the login.
        EXPECT_EQ(States::root.IsInStack(&States::message), byClick);
        if (byClick) {
            EXPECT_EQ(States::message.titleKey, "NET_PROBLEMS");
            EXPECT_EQ(States::message.textKey, "NET_ERROR");
            // Takes the error off the stack. Otherwise the second round would find the first
            // round's message and fail.
            States::root.ChangeState(&screen);
        }
    }
}

// The choice is covered by another state at once, so this also shows that its report does not
// depend on being the current state.
TEST_F(NetLoginWindows, TheSocialChoiceReportsMissingInternetOnceWhileItStaysOpen) {
    States::root.PushState(&States::social_type);
    States::root.PushState(&over);
    GameRun::Run(0.2f);
    EXPECT_TRUE(States::root.IsInStack(&States::message));
    EXPECT_EQ(States::message.textKey, "NET_INET_NOT_EXIST");
    auto* window = WindowOf<Gui_SocialType>(States::social_type.gui_go);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->showErrorDialog);
    EXPECT_EQ(window->messageLabel.text, LocDB::Get("SOCIAL_TYPE_QUESTION"));
    // The emptied title serves as a marker: a second report during the next half second would
    // write it again.
    States::message.titleKey.clear();
    GameRun::Run(0.5f);
    EXPECT_TRUE(States::message.titleKey.empty());
    EXPECT_TRUE(States::social_type.gui_go.alive());
}

TEST_F(NetLoginWindows, TheSaveProgressAnswerKeepsOrResetsTheProfileAndCreatesTheUser) {
    Profile& p = *Profile::current;
    p.cur_level = 1;
    p.goldMoney = 250;
    // An empty old name makes the first placeholder vanish from the text, which is why it is
    // replaced with nothing below.
    LoginManager::oldName.clear();
    State_SaveProgress::Show();
    GameRun::Run(0.1f);
    auto* window = WindowOf<Gui_SaveProgress>(States::save_progress.gui_go);
    ASSERT_NE(window, nullptr);
    // The expected text is built from the table's own entry, so it holds in whatever language is
    // loaded. Level 1 is shown as 0 and the gold as 250. Each marker is three characters long, and
    // replace throws if find does not meet one, so all three must be in the entry.
    std::string expected = LocDB::Get("SAVE_PROGRESS_TEXT");
    expected.replace(expected.find("(0)"), 3, "");
    expected.replace(expected.find("(1)"), 3, "0");
    expected.replace(expected.find("(2)"), 3, "250");
    EXPECT_EQ(window->messageLabel2.text, expected);
    EXPECT_EQ(window->messageLabel2.text.find('('), std::string::npos);
    States::root.ChangeState(&screen);
    GameRun::Run(0.1f);

    struct Case {
        const char* name;
        bool escape;
    };
    for (const Case& c : {Case{"Escape keeps the progress", true}, Case{"No starts again", false}}) {
        SCOPED_TRACE(c.name);
        // This local name hides the fixture's recording device; here it is the player's profile.
        // It is taken afresh each round, as the round before may have reset the profile.
        Profile& device = *Profile::current;
        device.cur_level = 5;
        device.goldMoney = 300;
        device.name = "Ann";
        device.socialId.clear();
        FBHelper::instance()->fbId = "fb-9";
        // Lowered before the window opens, so that finding it raised proves the answer did it.
        RequestObject::createUser = false;
        State_SaveProgress::Show();
        GameRun::Run(0.1f);
        auto* w = WindowOf<Gui_SaveProgress>(States::save_progress.gui_go);
        ASSERT_NE(w, nullptr);
        if (c.escape)
            w->OnEscape();
        else
            w->Answer(false);
        EXPECT_FALSE(States::save_progress.is_current());
        EXPECT_TRUE(RequestObject::createUser);
        const Profile& after = *Profile::current;
        // Escape counts as keeping the progress, so level 5 stays; a No puts the level back to 1.
        // The name and the new social id survive both answers.
        EXPECT_EQ(after.cur_level, c.escape ? 5 : 1);
        EXPECT_EQ(after.name, "Ann");
        EXPECT_EQ(after.socialId, "fb-9");
        RequestObject::createUser = false;
        GameRun::Run(0.1f);
    }
}

TEST_F(NetLoginWindows, ShareWithoutALoginStartsOneAndTheShareWindowStays) {
    GameObject* go = Resources::Instantiate("Gui_ShareWindow");
    ASSERT_NE(go, nullptr);
    auto* share = go->GetComponent<Gui_ShareWindow>();
    ASSERT_NE(share, nullptr);
    share->textToShare = "I unlocked level 7!";
    share->levelNum = 7;
    States::PushWaitGO(go);
    GameRun::Run(0.1f);
    EXPECT_EQ(share->messageLabel.text, "I unlocked level 7!");
    // The raw pointer cannot tell whether the window still exists, so a reference is kept to ask
    // with alive().
    Ref<GameObject> window(go);
    LoginManager::from.clear();
    // With a connection check counted as under way, the login goes on waiting instead of failing
    // at once, and its window can be found in the stack.
    Internet::testingConnection = true;
    share->Share();
    EXPECT_EQ(LoginManager::from, "map");
    EXPECT_TRUE(States::root.IsInStack(&States::server_connection));
    GameRun::Run(0.3f);
    EXPECT_TRUE(window.alive());

    // Logged in, a new share window closes on Share (the state change above took the first one).
    LoginManager::socialLogged = true;
    States::root.ChangeState(&screen);
    GameRun::Run(0.1f);
    GameObject* again = Resources::Instantiate("Gui_ShareWindow");
    ASSERT_NE(again, nullptr);
    const Ref<GameObject> second(again);
    auto* secondShare = again->GetComponent<Gui_ShareWindow>();
    ASSERT_NE(secondShare, nullptr);
    States::PushWaitGO(again);
    GameRun::Run(0.1f);
    ASSERT_TRUE(second.alive());
    secondShare->Share();
    GameRun::Run(0.1f);
    EXPECT_FALSE(second.alive());
    // The state that carried the window must leave together with it.
    EXPECT_FALSE(States::root.IsInStack(&States::wait_go));
}

TEST_F(NetLoginWindows, TheGameServicesPanelIsAColumnOfNineButtons) {
    auto* gc = GameObject::Create("GameCenter")->AddComponent<GameCenter>();
    // The panel spans x from 100 to 400, which is where the filter below and the side limits come
    // from.
    gc->position = Rect(100, 20, 300, 700);
    Engine::StepFrame(kFrame);
    Engine::StepFrame(kFrame);
    // Text starting at 400 or further right lies outside the panel and belongs to something else
    // on the screen.
    std::vector<DrawList::TextBox> captions;
    for (const DrawList::TextBox& b : test::TextBoxes(device->lastFrame()))
        if (b.rect.x < 400) captions.push_back(b);
    ASSERT_EQ(captions.size(), 9u);
    for (size_t i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(captions[i].text, GameCenter::kButtons[i]);
        // Each 60 below the last, inside the panel.
        if (i > 0) {
            EXPECT_NEAR(captions[i].rect.y - captions[i - 1].rect.y, 60, 1);
        }
        // The captions must start at least 10 inside the panel's left edge and end by 260.
        EXPECT_GE(captions[i].rect.x, 110);
        EXPECT_LE(captions[i].rect.x + captions[i].rect.width, 260);
    }
}

// With BD_SCREENSHOT_DIR set, pictures of the five windows are written there.
TEST_F(NetLoginWindows, ThePicturesOfTheFiveWindows) {
    // The watcher's retests find no internet here: its schedule is stopped and a retest counts as under way.
    if (Internet* watcher = World::FindObjectOfType<Internet>()) watcher->StopRoutine(watcher->waitCoroutine);
    // Internet is reported as present so that no missing internet message covers the windows; the
    // is_current() check on the social choice would catch one.
    Internet::inetExist = true;
    Internet::testingConnection = true;
    States::server_connection.Show();
    // Two seconds give the window time to finish its entrance before the picture is taken.
    GameRun::Run(2);
    Shot("Gui_ServerConnection");
    States::root.ChangeState(&screen);

    States::root.PushState(&States::social_type);
    GameRun::Run(2);
    ASSERT_TRUE(States::social_type.is_current());
    Shot("Gui_SocialType");
    States::root.ChangeState(&screen);

    Profile::current->cur_level = 12;
    Profile::current->goldMoney = 480;
    State_SaveProgress::Show();
    GameRun::Run(2);
    Shot("Gui_SaveProgress");
    States::root.ChangeState(&screen);

    States::root.PushState(&States::net_nosocial_message);
    GameRun::Run(2);
    auto* noSocial = WindowOf<Gui_NetNoSocialMessage>(States::net_nosocial_message.gui_go);
    ASSERT_NE(noSocial, nullptr);
    Shot(State_NetNoSocialMessage::kTemplate);
    // Besides being drawn, this window is checked to take its own state off the stack.
    noSocial->OnEscape();
    EXPECT_FALSE(States::root.IsInStack(&States::net_nosocial_message));

    GameObject* go = Resources::Instantiate("Gui_ShareWindow");
    ASSERT_NE(go, nullptr);
    go->GetComponent<Gui_ShareWindow>()->textToShare = "I unlocked level 7! Come and play with me.";
    States::PushWaitGO(go);
    GameRun::Run(2);
    Shot("Gui_ShareWindow");
}

} // namespace
} // namespace bd
