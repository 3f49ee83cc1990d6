/*
 * Opens the records panel inside a booted game, hands it score lists as a server reply would, and
 * checks its rows, the player's place, the share offer and the login windows. A list is passed to
 * the panel's static entry and picked up in a later frame, so frames have to run between handing
 * it over and looking. Checks read either the panel's own rows or the texts of a recorded frame,
 * which only hold what was really drawn. Connection, login, waiting and sharing are static state
 * shared with the game, set before each test and put back after it.
 */
#include "content/LevelWindowTemplates.h"
#include "duel/DuelComponent.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "map/windows/Gui_RecordsPanel.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/OffscreenDevice.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/Shots.h"
#include "tests/support/TextBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

// The step for all frame counts here: Run(3 * kFrame) is 0.05 seconds, or three frames.
constexpr float kFrame = 1.0f / 60;
constexpr int kLevel = 4;

using Gamers = Gui_RecordsPanel::Gamers;

// Ids are numbered by position (f1, f2, ...), so building the same list twice gives the same
// people in fresh objects. The order is kept as given, and sorting is left to the panel.
Gamers Friends(const std::vector<std::pair<std::string, int>>& scores) {
    Gamers list;
    int n = 0;
    for (const auto& [name, score] : scores)
        list.push_back(std::make_shared<EnemyInfo>("f" + std::to_string(++n), name, 0, score));
    return list;
}

// The booted game with the social features on, a records panel of level 4 shown beside nothing.
class NetRecordsPanel : public ::testing::Test {
protected:
    // Installs a new device and refreshes the pointer to it. Any step that puts another device in
    // place must call this before lastFrame() is read again.
    void UseRecording() { device = test::UseRecordingDevice(); }
    void SetUp() override {
        // Booting already needs a device and a GUI backend, so both are installed before it.
        UseRecording();
        test::UseGameGui();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        States::root.PushState(&screen);
        GameManager::instance->buildData->standalone = false;
        PremiumManager::premiumVersionForTests = false;
        PremiumManager::disableSocialButtonsForTests = false;
        Profile::current->socialId = "me";
        Profile::current->name = "Me";
        // A best score of 0 means that the player has no result on the level and gets no row.
        // Tests that want one set a score before opening the panel.
        Profile::current->SetLevelScore(kLevel, 0);
        Gui_RecordsPanel::prevLevelScore = 0;
        States::select_level.showShareWindow = SHARE_TYPE::NOTINIT;
        Internet::inetExist = false;
    }
    void TearDown() override {
        // The order matters: a waiter loops for as long as holdWait is true, so it is released
        // before the waiters are stopped. Only then is waitSleep cleared, because its callback
        // uses this fixture.
        holdWait = false;
        RequestObject::StopWaiters();
        RequestObject::waitSleep = nullptr;
        RequestObject::waitPolls = savedPolls;
        // If booting fails, SetUp() returns early and TearDown() still runs, with `screen` never
        // pushed.
        if (States::root.IsInStack(&screen)) States::root.ChangeState(&screen);
        States::select_level.showShareWindow = SHARE_TYPE::NOTINIT;
        LoginManager::socialLogged = false;
        Internet::inetExist = false;
        // reset() removes the override altogether; assigning false would go on forcing a value on
        // later tests.
        PremiumManager::premiumVersionForTests.reset();
        PremiumManager::disableSocialButtonsForTests.reset();
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }

    // The panel belongs to the world's object, so the returned pointer is not to be used after
    // World::Destroy().
    Gui_RecordsPanel* Open(bool win = false) {
        GameObject* go = Resources::Instantiate(LevelWindowTemplates::kRecordsPanel);
        auto* panel = go->GetComponent<Gui_RecordsPanel>();
        // Level and layout are set before SetActive(true), so that the panel finds them when it
        // starts up.
        panel->data_levelNum = kLevel;
        panel->winRecords = win;
        // With centring off the panel keeps its corner at (40, 40), which the pixel samples of the
        // picture test count on.
        panel->needCenterRect = false;
        panel->windowRect.x = 40;
        panel->windowRect.y = 40;
        go->SetActive(true);
        GameRun::Run(kFrame);
        return panel;
    }
    // A reply handed over, then the frames that show it.
    static void Deliver(const Gamers* list, bool world = false) {
        Gui_RecordsPanel::OnGetRecords(list, 0, world);
        GameRun::Run(3 * kFrame);
    }
    static std::vector<std::pair<std::string, std::string>> Rows(const Gui_RecordsPanel& p) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& row : p.records)
            out.emplace_back(row->nick.text, row->score.text);
        return out;
    }
    std::vector<std::string> Texts() {
        // Draws a frame of its own first, so the texts reflect the current state, and each call
        // moves the game on by one frame.
        Engine::StepFrame(kFrame);
        std::vector<std::string> out;
        for (const DrawList::TextBox& b : test::TextBoxes(device->lastFrame()))
            out.push_back(b.text);
        return out;
    }

    // With BD_SCREENSHOT_DIR set: the next frame written as `name`.png, then the recording goes on.
    void Shot(const std::string& name) {
        // Writing a shot puts another device in place, so the recording has to be set up again.
        // Without the directory nothing was changed and the early return keeps the current device.
        if (!test::WriteShot(name, 1024, 768, [] { Engine::StepFrame(kFrame); })) return;
        UseRecording();
    }

    GameRun run;
    // Read when the fixture is constructed, before a test can lower the count, and written back in
    // TearDown().
    int savedPolls = RequestObject::waitPolls;
    // Atomic because the test's thread sets it while a waiter's thread polls it.
    std::atomic<bool> holdWait{false};
    RecordingRenderDevice* device = nullptr;
    GameState screen{"Screen"};
    GameState over{"Over"};
};

TEST_F(NetRecordsPanel, AFriendsListWithoutThePlayerAtScoreZeroShowsOnlyTheFriends) {
    Gui_RecordsPanel* panel = Open();
    const Gamers list = Friends({{"Ann", 900}, {"Bob", 1200}, {"Cid", 300}, {"Dan", 600}});
    Deliver(&list);
    EXPECT_EQ(Rows(*panel), (std::vector<std::pair<std::string, std::string>>{
                                {"Bob", "1200"}, {"Ann", "900"}, {"Dan", "600"}, {"Cid", "300"}}));
    // -1 stands for a player without a row.
    EXPECT_EQ(panel->gamerPlace, -1);
    EXPECT_EQ(panel->records[0]->number.text, "1");
    EXPECT_TRUE(panel->btnFriendsRecords.press);
    EXPECT_EQ(States::select_level.showShareWindow, SHARE_TYPE::NOTINIT);

    // With a best score the player's own row joins at its place.
    World::Destroy(panel->gameObject());
    Profile::current->SetLevelScore(kLevel, 700);
    panel = Open();
    Deliver(&list);
    ASSERT_EQ(panel->records.size(), 5u);
    // Places count from 0 and the shown numbers from 1: 700 comes after 1200 and 900, so the place
    // is 2 and the number "3".
    EXPECT_EQ(panel->gamerPlace, 2);
    EXPECT_EQ(panel->records[2]->nick.text, "Me");
    EXPECT_EQ(panel->records[2]->number.text, "3");
}

TEST_F(NetRecordsPanel, FriendsAtZeroGetMadeUpScoresThatAreTheSameOnTheNextOpening) {
    std::vector<std::string> first;
    for (int opening = 0; opening < 2; ++opening) {
        Gui_RecordsPanel* panel = Open();
        // The list is rebuilt for each opening. Its entries are shared pointers, so scores made up
        // in the first opening could otherwise be carried into the second and the comparison would
        // prove nothing.
        const Gamers list = Friends({{"Ann", 0}, {"Bob", 0}, {"Cid", 50}});
        Deliver(&list);
        ASSERT_EQ(panel->records.size(), 3u);
        std::vector<std::string> scores;
        for (const auto& g : panel->gamers) {
            if (g->name == "Cid") {
                EXPECT_EQ(g->score, 50);
                continue;
            }
            // One or two stars' award, at least.
            EXPECT_GE(g->score, DuelComponent::GetAwardScoresForStars(1)) << g->name;
            // Not covered by the check above, which would accept 0 if the award for one star were
            // 0.
            EXPECT_GT(g->score, 0) << g->name;
            scores.push_back(g->name + ":" + std::to_string(g->score));
        }
        // Sorted by name, so that the comparison doesn't depend on the order of the rows.
        std::sort(scores.begin(), scores.end());
        if (opening == 0)
            first = scores;
        else
            EXPECT_EQ(scores, first);
        World::Destroy(panel->gameObject());
        GameRun::Run(kFrame);
    }
}

TEST_F(NetRecordsPanel, RowsFrom99OnShowNoNumber) {
    Gui_RecordsPanel* panel = Open();
    std::vector<std::pair<std::string, int>> many;
    // Falling scores fix the ranks: P0 has 10000 and rank 1, P97 has 9903 and rank 98, P98 would
    // be 99 and P99 would be 100.
    for (int i = 0; i < 100; ++i)
        many.emplace_back("P" + std::to_string(i), 10000 - i);
    const Gamers list = Friends(many);
    Deliver(&list);
    ASSERT_EQ(panel->records.size(), 100u);
    // Only drawn rows leave texts in the frame, so the list is scrolled to its end first. The
    // texts are compared whole, so the name "P99" doesn't count as the number "99".
    panel->scroller.ToCell(97, 100);
    const std::vector<std::string> texts = Texts();
    const auto shown = [&](const std::string& t) { return std::count(texts.begin(), texts.end(), t) > 0; };
    EXPECT_TRUE(shown("P97"));
    EXPECT_TRUE(shown("98"));
    EXPECT_TRUE(shown("P98") && shown("P99"));
    EXPECT_FALSE(shown("99"));
    EXPECT_FALSE(shown("100"));
}

TEST_F(NetRecordsPanel, SwitchingTabsAndBackShowsTheCachedFriendsWithoutARequest) {
    Internet::inetExist = true;
    LoginManager::socialLogged = true;
    Gui_RecordsPanel* panel = Open();
    const Gamers list = Friends({{"Ann", 900}, {"Bob", 1200}});
    Deliver(&list);
    const auto friends = Rows(*panel);
    ASSERT_EQ(friends.size(), 2u);
    // No connection comes for the world list: it stays empty.
    Internet::inetExist = false;
    panel->OnPressWorldRecords();
    GameRun::Run(3 * kFrame);
    EXPECT_TRUE(panel->btnWorldRecords.press);
    EXPECT_TRUE(panel->records.empty());
    panel->OnPressFriendRecords();
    // Checked before any frame runs, so the rows must come from what the panel kept. The flag
    // being down shows that no list is waiting to be processed either.
    EXPECT_EQ(Rows(*panel), friends);
    EXPECT_FALSE(Gui_RecordsPanel::processGamersFlag);
    EXPECT_TRUE(panel->enableFriendBtns);
    GameRun::Run(3 * kFrame);
    EXPECT_EQ(Rows(*panel), friends);
}

TEST_F(NetRecordsPanel, ALateWorldReplyAfterGoingBackToTheFriendsShowsOnlyThePlayer) {
    Profile::current->SetLevelScore(kLevel, 400);
    Gui_RecordsPanel* panel = Open();
    const Gamers list = Friends({{"Ann", 900}});
    Deliver(&list);
    panel->OnPressWorldRecords();
    panel->OnPressFriendRecords();
    const Gamers world = Friends({{"Top", 99999}, {"Two", 88888}});
    // The reply is marked as a world list while the friends tab is pressed. None of its names may
    // appear; the player's own row, with the best score of 400, is all that remains.
    Deliver(&world, true);
    EXPECT_EQ(Rows(*panel), (std::vector<std::pair<std::string, std::string>>{{"Me", "400"}}));
    EXPECT_TRUE(panel->btnFriendsRecords.press);
}

TEST_F(NetRecordsPanel, AResultMeantForAnEarlierPanelIsDropped) {
    Gui_RecordsPanel* first = Open();
    World::Destroy(first->gameObject());
    GameRun::Run(kFrame);
    const Gamers list = Friends({{"Ann", 900}});
    // The list arrives when no panel is open. The frames run afterwards would show it if it had
    // been kept for the next panel, and a flag left up would let it through later.
    Gui_RecordsPanel::OnGetRecords(&list, 0, false);
    Gui_RecordsPanel* panel = Open();
    GameRun::Run(3 * kFrame);
    EXPECT_TRUE(panel->records.empty());
    EXPECT_FALSE(Gui_RecordsPanel::processGamersFlag);
}

TEST_F(NetRecordsPanel, AWinToTheTopOfThreeFriendsOffersTheFriendsShareButNotOnTheWorldTab) {
    // The level's result screen, paused under the test's own.
    States::root.PushState(&States::level_result);
    States::root.PushState(&over);
    // The old score of 800 was second to Ann's 1000, and the new 1500 is first: the player has
    // overtaken a friend, which is what the offer is for. The second pass hands over the same list
    // as a world result, so only that mark can make the difference.
    Gui_RecordsPanel::prevLevelScore = 800;
    Profile::current->SetLevelScore(kLevel, 1500);
    const Gamers list = Friends({{"Ann", 1000}, {"Bob", 600}, {"Cid", 200}});
    for (const bool worldTab : {false, true}) {
        SCOPED_TRACE(worldTab);
        States::select_level.showShareWindow = SHARE_TYPE::NOTINIT;
        Gui_RecordsPanel* panel = Open();
        Deliver(&list, worldTab);
        EXPECT_EQ(panel->gamerPlace, 0);
        EXPECT_EQ(States::select_level.showShareWindow,
                  worldTab ? SHARE_TYPE::NOTINIT : SHARE_TYPE::PLACE1_FRINDSRECORD);
        World::Destroy(panel->gameObject());
        GameRun::Run(kFrame);
    }
}

// With BD_SCREENSHOT_DIR set, the panel with rows is drawn offscreen and written as Gui_RecordsPanel.png.
TEST_F(NetRecordsPanel, ThePanelsPictureShowsItsRows) {
    Internet::inetExist = true;
    LoginManager::socialLogged = true;
    Profile::current->SetLevelScore(kLevel, 1300);
    Gui_RecordsPanel* panel = Open();
    const Gamers list = Friends({{"Ann", 1800}, {"Bob", 1200}, {"Cid", 950}, {"Dan", 400}, {"Eve", 0}});
    Deliver(&list);
    // Five friends and the player with 1300. Eve's score of 0 doesn't remove her row.
    ASSERT_EQ(panel->records.size(), 6u);
    const std::vector<std::string> texts = Texts();
    for (const std::string& t :
         {std::string("Ann"), std::string("1800"), std::string("Me"), std::string("1300"),
          LocDB::Get("RECORDS_HEADER"), LocDB::Get("RECORDS_FRIENDS"), LocDB::Get("RECORDS_WORLD")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;

    const char* dir = std::getenv("BD_SCREENSHOT_DIR");
    if (!dir) return;
    ASSERT_TRUE(test::UseOffscreenDevice(1024, 768));
    GameRun::Run(2 * kFrame);
    // The capture is requested before the frame it is to take and collected after that frame has
    // been drawn.
    Graphics::RequestCapture();
    Graphics::device()->SyncScreen();
    Engine::StepFrame(kFrame);
    auto shot = Graphics::TakeCapture();
    ASSERT_TRUE(shot);
    // Not blank: the panel's own pixels differ from each other.
    const uint32_t corner = shot->at(0, 0);
    const int x0 = 60, y0 = 140;
    int differing = 0;
    for (int y = y0; y < y0 + 300; y += 4)
        for (int x = x0; x < x0 + 300; x += 4)
            if (shot->at(x, y) != corner) ++differing;
    EXPECT_GT(differing, 1000);
    std::string name = LevelWindowTemplates::kRecordsPanel;
    // The template's name may contain slashes, which would otherwise be taken for directories in
    // the file's path.
    std::replace(name.begin(), name.end(), '/', '-');
    EXPECT_TRUE(SavePng(*shot, std::string(dir) + "/" + name + ".png"));
    Graphics::SetDevice(nullptr);
}

// The panel without internet, then with internet and no login; its login button opens the server's
// waiting window, which goes once the wait fails (the transport is off). The social-type window offers
// both networks. With BD_SCREENSHOT_DIR set each form is written there.
TEST_F(NetRecordsPanel, TheLoginButtonLeadsToTheServersWaitingWindow) {
    // Few polls make the wait give up soon, so the window's closing can be seen within the test.
    RequestObject::waitPolls = 3;
    Gui_RecordsPanel* panel = Open();
    // Looks for the localized text of a key, so the checks don't depend on the wording.
    const auto has = [](const std::vector<std::string>& texts, const std::string& key) {
        return std::find(texts.begin(), texts.end(), LocDB::Get(key)) != texts.end();
    };
    std::vector<std::string> texts = Texts();
    EXPECT_TRUE(has(texts, "NET_INET_NOT_EXIST"));
    EXPECT_FALSE(has(texts, "RECORDS_LOGIN") || has(texts, "RECORDS_FRIENDS"));
    EXPECT_TRUE(test::OverlappingTexts(test::TextBoxes(device->lastFrame())).empty());
    Shot("Gui_RecordsPanel-offline");

    Internet::inetExist = true;
    texts = Texts();
    EXPECT_TRUE(has(texts, "RECORDS_LOGIN"));
    EXPECT_FALSE(has(texts, "NET_INET_NOT_EXIST") || has(texts, "RECORDS_FRIENDS"));
    Shot("Gui_RecordsPanel-login");

    // The wait is held until the window has slid in.
    RequestObject::waitSleep = [this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        while (holdWait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // Raised before the button is pressed; otherwise three short polls could be over before the
    // window is looked at.
    holdWait = true;
    panel->OnPressLogin();
    EXPECT_EQ(LoginManager::from, "level_info");
    GameRun::Run(1);
    EXPECT_TRUE(States::server_connection.is_current());
    texts = Texts();
    EXPECT_TRUE(has(texts, "SERVER_CONNECTING"));
    Shot("Gui_ServerConnection");
    holdWait = false;
    // The window is closed in the course of later frames, so up to 5 seconds are run until it has
    // left the stack.
    EXPECT_TRUE(GameRun::RunUntil([] { return !States::root.IsInStack(&States::server_connection); }, 5));
    EXPECT_FALSE(FBHelper::loggingInFB);

    // The choice window asks for a retest, which finds no internet here: the watcher's schedule is
    // stopped and a retest counts as under way.
    if (Internet* watcher = World::FindObjectOfType<Internet>()) watcher->StopRoutine(watcher->waitCoroutine);
    Internet::inetExist = true;
    Internet::testingConnection = true;
    States::root.PushState(&States::social_type);
    GameRun::Run(1);
    texts = Texts();
    EXPECT_TRUE(has(texts, "SOCIAL_TYPE_FB") && has(texts, "SOCIAL_TYPE_VK"));
    EXPECT_TRUE(test::OverlappingTexts(test::TextBoxes(device->lastFrame())).empty());
    Shot("Gui_SocialType");
    States::social_type.OnReturn(true);
    EXPECT_FALSE(States::root.IsInStack(&States::social_type));
    // TearDown() doesn't touch this flag, so it is cleared here; left up, it would make later
    // tests believe that a retest is still running.
    Internet::testingConnection = false;
}

} // namespace
} // namespace bd
