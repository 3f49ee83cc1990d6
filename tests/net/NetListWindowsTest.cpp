// The network duel's players rating list and multiplayer level grid, opened through their states in the
// booted game: the player's row and places, a server score reaching the profile, the list switch, the
// grid's rows, its pick and hover tint, the turn-time switch and the start of the picked level.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "map/world/SpecialLevels.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/Gui_NetGamers.h"
#include "net/Gui_NetLevels.h"
#include "net/Gui_NetMain.h"
#include "net/LevelBTN.h"
#include "net/LevelProcessor.h"
#include "net/NetworkDuel.h"
#include "net/RatingWindow.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/States.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/NetReset.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/Shots.h"
#include "tests/support/StateWindow.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace bd {
namespace {

// Seconds passed for a single frame step. Tests that need several frames pass a longer time to
// GameRun::Run, such as 0.5f.
constexpr float kFrame = 1.0f / 60;
using Users = Gui_NetGamers::Users;

// An environment variable set for a scope, put back after.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : name_(std::move(name)) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid once the environment changes.
        if (const char* was = std::getenv(name_.c_str())) was_ = was;
        setenv(name_.c_str(), value.c_str(), 1);
    }
    // An empty optional means the variable did not exist, so it is removed again. A variable that
    // was set to an empty string is put back as an empty string.
    ~ScopedEnv() {
        if (was_)
            setenv(name_.c_str(), was_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    // Not copyable: a second object would restore the variable a second time, at the end of its
    // own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> was_;
};

// The booted game on a 1024 x 768 screen with recorded input, a screen of the test's own current.
class NetListWindows : public ::testing::Test {
protected:
    // Also called after a picture is written, so tests must read `device` afresh and not keep a
    // copy of the pointer across Shot.
    void UseRecording() { device = test::UseRecordingDevice(); }
    // Installs the recording input, device and GUI before the game boots, then takes its copies of
    // the profile and level count for TearDown. A failed ASSERT here makes gtest skip the test
    // body but still run TearDown.
    void SetUp() override {
        Screen::Reset();
        auto backend = std::make_unique<RecordingInputBackend>();
        // The plain pointer is taken before the move hands ownership to Input. It is good until
        // TearDown replaces the backend.
        input = backend.get();
        Input::SetBackend(std::move(backend));
        UseRecording();
        test::UseGameGui();
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        States::root.ChangeState(&States::root_state);
        // `screen` lies on top of the root state, so the windows open over an empty state and
        // tests can go back to it with ChangeState(&screen).
        States::root.PushState(&screen);
        p = Profile::current.get();
        ASSERT_NE(p, nullptr);
        saved = *p;
        savedLevels = GamePrefs::instance()->COUNT_NET_LEVELS;
        LevelProcessor::multiplayerUpdated = true;
    }
    // Undoes the setup from the outside in: waiters first, then the states, then the class-wide
    // network values, and the backends last. The state stack holds the address of `screen`, a
    // member of this fixture, so it has to be left before the fixture is destroyed.
    void TearDown() override {
        RequestObject::StopWaiters();
        if (States::root.IsInStack(&States::root_state)) States::root.ChangeState(&States::root_state);
        Gui_NetGamers::Clear();
        GamePrefs::instance()->COUNT_NET_LEVELS = savedLevels;
        LevelProcessor::multiplayerUpdated = false;
        States::net_levels.level = 0;
        States::net_levels.levelSelected = false;
        States::net_levels.TimePressing = false;
        States::net_main.needUpdateRating = false;
        Connector::instance()->processor.reset();
        test::ResetNetworkGame();
        // The profile is looked up again instead of using `p`, and is overwritten in place, so
        // others holding the same object see the restored values too.
        if (Profile* now = Profile::current.get()) *now = saved;
        if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = false;
        Input::SetBackend(nullptr);
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
    }

    // T is the window component expected on the state's object. `go` is passed by reference, so a
    // value the state assigns while opening is seen. Callers check the result for null.
    template <class T> T* Open(GameState& state, const Ref<GameObject>& go) {
        return test::OpenStateWindow<T>(state, go, kFrame);
    }
    Gui_NetGamers* OpenGamers() { return Open<Gui_NetGamers>(States::net_gamers, States::net_gamers.gui_go); }
    Gui_NetLevels* OpenLevels() { return Open<Gui_NetLevels>(States::net_levels, States::net_levels.gui_go); }

    // Server rows "Player 1" .. with user ids 1 ..; the row at `gamerIndex` is the player's.
    Users Rows(int count, int gamerIndex = -1, int gamerScore = 0) {
        // Scores fall by 10 a row: 500, 490, 480. The player's row takes over the profile's user
        // id and name but keeps its "id" social id and the rating 5. The default index -1 matches
        // no row, which gives a list without the player. Each call makes new EnemyInfo objects, so
        // a test may change them without touching an earlier list.
        Users list;
        for (int i = 0; i < count; ++i) {
            auto u = std::make_shared<EnemyInfo>("id" + std::to_string(i + 1),
                                                 "Player " + std::to_string(i + 1), 5, 500 - 10 * i);
            u->userId = i + 1;
            if (i == gamerIndex) {
                u->userId = p->userId;
                u->name = p->name;
                u->score = gamerScore;
            }
            list.push_back(u);
        }
        return list;
    }
    static void Frame() { GameRun::Run(kFrame); }
    // Frames until `done` holds, for at most `seconds` of wall time (downloads take real time).
    static bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        // A steady clock is used so that a change of the system time can't shorten or stretch the
        // wait.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first frame, so one that already holds costs no
        // frame. The short sleep leaves time to the threads that serve and download.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Press and release fall into two separate frames, so the window handles each on its own. The
    // pointer stays at `pos` afterwards and can still hover there.
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        Frame();
        input->MouseUp(pos);
        Frame();
    }
    // A point of a window's client area on the screen.
    static Vec2 Client(const Gui_WindowBase2& w, Vec2 at) {
        // The offset is subtracted, so a negative one moves the client area inwards: with
        // windowRect.x 100, left -20 and at.x 5 the result is 125.
        return {w.windowRect.x - static_cast<float>(w.clientAreaOffset.left) + at.x,
                w.windowRect.y - static_cast<float>(w.clientAreaOffset.top) + at.y};
    }
    // The centre of grid cell `c` on the screen.
    static Vec2 CellCentre(const Gui_NetLevels& w, int c) {
        // With three cells a row, cell 4 is row 1, column 1, and its centre lies 1.5 button widths
        // from the left edge of the first column. The height goes through GetScrolledValue, so the
        // point follows the current scroll position.
        const int row = c / Gui_NetLevels::COUNT_LEVELS_ON_ROW, col = c % Gui_NetLevels::COUNT_LEVELS_ON_ROW;
        const Rect& s = w.scroller.scrollRect;
        return Client(w, {s.x + w.buttonRect.x + w.buttonRect.width * (static_cast<float>(col) + 0.5f),
                          s.y + w.scroller.GetScrolledValue(row) + w.buttonRect.y + w.buttonRect.height / 2});
    }
    // One drawn rectangle read back from the recorded vertices. The colour stands for the whole
    // quad, which is enough for evenly tinted ones.
    struct Quad {
        Rect rect;
        Color color;
    };
    // Where `texture` was drawn in the last frame, with the colour of its first corner.
    std::vector<Quad> DrawnAt(const TexturePtr& texture) const {
        std::vector<Quad> out;
        // Without this check a null texture would match the commands that were drawn with no
        // texture.
        if (!texture) return out;
        for (const DrawList& list : device->lastFrame().lists)
            for (const DrawCommand& c : list.commands) {
                if (c.texture != texture) continue;
                // A quad is taken as six indices, two triangles, so a command with 12 indices
                // gives two entries. The size of the result therefore counts quads, not draw
                // calls.
                for (uint32_t q = c.firstIndex; q + 6 <= c.firstIndex + c.indexCount; q += 6) {
                    // The rectangle is the bounding box of the six corners, so their order doesn't
                    // matter. The huge start values are replaced by the first corner.
                    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                    for (uint32_t k = q; k < q + 6; ++k) {
                        const Vec2 v = list.vertices[list.indices[k]].pos;
                        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
                        x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
                    }
                    out.push_back({Rect(x0, y0, x1 - x0, y1 - y0), list.vertices[list.indices[q]].color});
                }
            }
        return out;
    }
    // The top of the first drawn `text` of the last frame; -1 for none.
    float TextTop(const std::string& text) const {
        // The whole text must match, so "Player 1" does not find "Player 10". Tests use a value of
        // at least 0 for "drawn" and a negative one for "not drawn".
        for (const DrawList::TextBox& b : test::TextBoxes(device->lastFrame()))
            if (b.text == text) return b.rect.y;
        return -1;
    }
    // With BD_SCREENSHOT_DIR set: the next frame written as `name`.png, then the recording goes on.
    void Shot(const std::string& name) {
        // A false result means no picture was taken and the recording device is still in place.
        // After a written picture a recording device has to be installed again, or `device` would
        // not see the following frames.
        if (!test::WriteShot(name, 1024, 768, [] { GameRun::Run(kFrame); })) return;
        UseRecording();
    }

    GameRun run;
    GameState screen{"Screen"};
    RecordingInputBackend* input = nullptr;
    RecordingRenderDevice* device = nullptr;
    // Points into Profile::current without owning it, so it holds only while that object is not
    // replaced.
    Profile* p = nullptr;
    // A full copy by value, taken after the boot and before a test changes anything.
    Profile saved;
    int savedLevels = 0;
};

// --- The players list

using NetGamersWindow = NetListWindows;

// The server rows have the user ids 1 to 3, so none is the player 4242. The player goes to the end
// as row 3, counted from zero, with place 4, although the call names place 2.
TEST_F(NetGamersWindow, APlayerMissingFromTheListIsAppendedWithTheProfilesValues) {
    p->userId = 4242;
    p->name = "Me";
    p->socialId = "me-social";
    p->rating = 3;
    p->netScore = 250;
    Gui_NetGamers* w = OpenGamers();
    ASSERT_NE(w, nullptr);
    Gui_NetGamers::OnGetUsers(Rows(3), 2);
    Frame();
    ASSERT_TRUE(Gui_NetGamers::users);
    const Users& rows = *Gui_NetGamers::users;
    ASSERT_EQ(rows.size(), 4u);
    const EnemyInfo& me = *rows.back();
    EXPECT_EQ(me.name, "Me");
    EXPECT_EQ(me.userId, 4242);
    EXPECT_EQ(me.socialId, "me-social");
    EXPECT_EQ(me.rating, 3);
    EXPECT_EQ(me.score, 250);
    EXPECT_EQ(Gui_NetGamers::gamerRow, 3);
    EXPECT_EQ(Gui_NetGamers::places, (std::vector<int>{1, 2, 3, 4}));
    // Nothing of the profile changed, and the appended row is drawn with the player's score.
    EXPECT_EQ(p->netScore, 250);
    EXPECT_GT(TextTop("Me"), TextTop("Player 3"));
    EXPECT_GE(TextTop("250"), 0);
}

// When the list skips places, the rows after the third count from the player's own place. For 8
// rows with the player at row 5 and place 8, row 3 gets 8 - 2 = 6 and row 7 gets 8 + 2 = 10. At
// place 7 there is no gap yet, and the six rows are simply 1 to 6.
TEST_F(NetGamersWindow, ThePlacesAreTheTopThreeThenThePlayersNeighbourhood) {
    p->userId = 4242;
    p->name = "Me";
    struct Case {
        int rows;
        int gamerIndex;
        int place;
        std::vector<int> places;
        bool separator;
    };
    const Case cases[] = {
        {6, 4, 7, {1, 2, 3, 4, 5, 6}, false},
        {8, 5, 8, {1, 2, 3, 6, 7, 8, 9, 10}, true},
        {7, 5, 40, {1, 2, 3, 38, 39, 40, 41}, true},
        // The server sent less than it should: only the rows there are get a place.
        {3, 1, 12, {11, 12, 13}, true},
        {1, 0, 12, {12}, true},
    };
    Gui_NetGamers* w = OpenGamers();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + " at row " + std::to_string(c.gamerIndex));
        // The same score as in the player's row, so the list brings no score change into this
        // test.
        p->netScore = 100;
        Gui_NetGamers::OnGetUsers(Rows(c.rows, c.gamerIndex, 100), c.place);
        Frame();
        ASSERT_TRUE(Gui_NetGamers::users);
        EXPECT_EQ(Gui_NetGamers::users->size(), static_cast<size_t>(c.rows));
        EXPECT_EQ(Gui_NetGamers::gamerRow, c.gamerIndex);
        EXPECT_EQ(Gui_NetGamers::places, c.places);
        // The separator belongs after the third row, so a list of a single row draws none even
        // though its place is far down.
        EXPECT_EQ(DrawnAt(w->lineIcon.texture).size(), c.separator && c.rows > 2 ? 1u : 0u);
        EXPECT_GE(TextTop(std::to_string(c.places.back())), 0);
    }
    // The rows after the third move down by the separator's height.
    Gui_NetGamers::OnGetUsers(Rows(8, 5, 100), 8);
    Frame();
    // The extra height shows up between the third and fourth rows only; the second and third stay
    // one plain row apart.
    EXPECT_FLOAT_EQ(TextTop("Player 4") - TextTop("Player 3"), w->rowHeight + w->row3PlaceHeight);
    EXPECT_FLOAT_EQ(TextTop("Player 3") - TextTop("Player 2"), w->rowHeight);
}

// The main window stays open beneath the list, and its plate must follow a score that arrives
// while the list is the current state.
TEST_F(NetGamersWindow, AChangedServerScoreUpdatesTheProfileItsRatingAndTheMainWindowsPlate) {
    p->userId = 4242;
    p->netScore = 50;
    p->rating = 1;
    auto* main = Open<Gui_NetMain>(States::net_main, States::net_main.gui_go);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->rating.get(), nullptr);
    States::net_main.OnChangeGamers();
    GameRun::Run(0.5f);
    ASSERT_TRUE(States::net_gamers.is_current());
    // The reply reader hands the list on.
    ASSERT_TRUE(CommandProcessor::getUsersDelegat);
    // Calling the delegate directly stands in for a server reply. The player's row carries 1000
    // against the 50 in the profile.
    CommandProcessor::getUsersDelegat(Rows(5, 2, 1000));
    EXPECT_EQ(p->netScore, 1000);
    EXPECT_EQ(p->rating, NetworkDuel::calcRating(1000));
    // Guards the check before it: a rating that had stayed at its start value 1 would prove
    // nothing.
    EXPECT_GT(p->rating, 1);
    Frame();
    EXPECT_EQ(main->rating->score, 1000);
    EXPECT_EQ(main->rating->rating, p->rating);
    // The same score again changes nothing.
    States::net_main.needUpdateRating = false;
    // The flag was cleared by hand, so if it were set again it could only come from this second
    // call.
    CommandProcessor::getUsersDelegat(Rows(5, 2, 1000));
    EXPECT_FALSE(States::net_main.needUpdateRating);
}

// The window opens with All pressed, so the loop clicks friends first and All second. In the other
// order the first click would hit a button that is already pressed and switch nothing.
TEST_F(NetGamersWindow, SwitchingListsEmptiesTheListAtOnceAndShowsTheSpinner) {
    Gui_NetGamers* w = OpenGamers();
    ASSERT_NE(w, nullptr);
    PriceLoadIndicator* spinner = w->spinner.get();
    ASSERT_NE(spinner, nullptr);
    // No server: the spinner turns while the list is awaited.
    EXPECT_TRUE(spinner->gameObject()->activeSelf());
    EXPECT_TRUE(w->allBtn2.press);
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "All" : "NetFriends");
        // A delivered list hides the spinner. This is needed in both rounds, since the click of
        // the first one emptied the list again.
        Gui_NetGamers::OnGetUsers(Rows(4), 1);
        Frame();
        EXPECT_FALSE(spinner->gameObject()->activeSelf());
        EXPECT_GE(TextTop("Player 2"), 0);
        const GuiExButton& button = all ? static_cast<GuiExButton&>(w->allBtn2) : w->friendsBtn2;
        Click(Client(*w, button.buttonRect.center()));
        EXPECT_FALSE(Gui_NetGamers::users);
        EXPECT_EQ(w->allBtn2.press, all);
        EXPECT_EQ(w->friendsBtn2.press, !all);
        EXPECT_TRUE(spinner->gameObject()->activeSelf());
        EXPECT_LT(TextTop("Player 2"), 0);
    }
    // Enter closes the window and forgets the list.
    Gui_NetGamers::OnGetUsers(Rows(2), 1);
    // The handler is called directly, with no key press going through the input backend.
    w->OnEnterPressed();
    EXPECT_FALSE(Gui_NetGamers::users);
    EXPECT_FALSE(States::root.IsInStack(&States::net_gamers));
}

// Four server rows and the appended player make five pictures. The VK ids are joined with a comma
// after each one, the last included.
TEST_F(NetGamersWindow, EveryRowStartsWithTheDefaultPictureAndVkRowsAreCollected) {
    Gui_NetGamers* w = OpenGamers();
    ASSERT_NE(w, nullptr);
    Users rows = Rows(4);
    // The rows are shared pointers, so the type has to be set before the list is handed over,
    // where the VK ids are gathered.
    rows[1]->socialType = SOCIAL_TYPE::VK;
    rows[3]->socialType = SOCIAL_TYPE::VK;
    Gui_NetGamers::OnGetUsers(rows, 1);
    GameRun::Run(0.2f);
    ASSERT_EQ(Gui_NetGamers::avatars.size(), 5u);
    for (const TexturePtr& t : Gui_NetGamers::avatars)
        EXPECT_EQ(t, RequestObject::avatarDefault);
    EXPECT_EQ(DrawnAt(RequestObject::avatarDefault).size(), 5u);
    EXPECT_EQ(Gui_NetGamers::vkUids, "id2,id4,");
    // A picture address for a social id no row has is not asked for; the rows keep their pictures.
    Gui_NetGamers::GetUsersInfoHandler({{"nobody", "https://example.invalid/a.png"}});
    GameRun::Run(0.8f);
    for (const TexturePtr& t : Gui_NetGamers::avatars)
        EXPECT_EQ(t, RequestObject::avatarDefault);
}

// The dispatcher downloads a Facebook row's photo into its row; a photo asked for a list that was
// replaced meanwhile never lands in the new list.
TEST_F(NetGamersWindow, AFacebookRowGetsItsPhotoAndALateOneSkipsTheNextList) {
    // Keeps requests to the local server away from a proxy set in the environment. Both spellings
    // are set because HTTP clients differ in which one they read.
    const ScopedEnv noProxy("no_proxy", "127.0.0.1"), noProxyUpper("NO_PROXY", "127.0.0.1");
    auto server = std::make_unique<test::TestHttpServer>();
    Image img(16, 16, 0xff2080c0u);
    test::TempDir dir;
    const std::string path = dir.path.string() + "/p.png";
    // The encoder writes to a file, so the picture is saved and read back in binary mode to get
    // the bytes for the reply.
    ASSERT_TRUE(SavePng(img, path));
    std::ifstream in(path, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Atomic because the test sets it while a server handler is polling it.
    std::atomic<bool> release{false};
    auto photo = [&png](int fd) {
        test::TestHttpServer::Reply(fd, 200, "OK", png, {{"Content-Type", "image/png"}});
    };
    server->Route("/fb/id1/picture?width=180&height=180",
                  [photo](int fd, const test::TestHttpServer&) { photo(fd); });
    // Holds back the second row's photo until the test releases it. The check of stopping() lets
    // the handler end when the server shuts down first.
    server->Route("/fb/id2/picture?width=180&height=180",
                  [photo, &release](int fd, const test::TestHttpServer& s) {
                      while (!release && !s.stopping())
                          std::this_thread::sleep_for(std::chrono::milliseconds(2));
                      photo(fd);
                  });
    const std::string savedUrl = RequestObject::FB_URL;
    // Set before the rows are handed over, so their photo requests go to the test server. The
    // social id follows this prefix, as in "/fb/id1/picture".
    RequestObject::FB_URL = server->Url("/fb/");
    Gui_NetGamers* w = OpenGamers();
    ASSERT_NE(w, nullptr);
    Users rows = Rows(2);
    Gui_NetGamers::OnGetUsers(rows, 1);
    // The size is checked first because the pictures may not have been set up for the row yet. A
    // row counts as filled once its slot is no longer an empty one.
    auto photoIn = [](size_t row) {
        return Gui_NetGamers::avatars.size() > row &&
               !RequestObject::IsEmptySlot(Gui_NetGamers::avatars[row]);
    };
    EXPECT_TRUE(StepUntil([&] { return photoIn(0); }));
    // Proves that the second photo is still on its way when the list is replaced; otherwise the
    // rest would not test a late arrival.
    EXPECT_FALSE(photoIn(1));
    // The list is replaced while row 1's photo is on its way: the new list's row 1 keeps its picture.
    Users other = Rows(2);
    // New social ids, so the late photo of "id2" belongs to no row of this list, though its old
    // row number exists here too.
    other[0]->socialId = "none0";
    other[1]->socialId = "none1";
    Gui_NetGamers::OnGetUsers(other, 1);
    GameRun::Run(0.2f);
    release = true;
    // Waits until the held photo was served and no download is pending or waiting to be handled.
    // Without this the check below could pass just because the photo had not come yet.
    StepUntil([&] {
        return server->Served("/fb/id2/picture?width=180&height=180") > 0 && Http::Pending() == 0 &&
               Http::Arrived() == 0;
    });
    GameRun::Run(0.2f);
    // Two server rows and the appended player.
    ASSERT_EQ(Gui_NetGamers::avatars.size(), 3u);
    for (const TexturePtr& t : Gui_NetGamers::avatars)
        EXPECT_TRUE(RequestObject::IsEmptySlot(t));
    // The client is stopped before the server goes away. The server is then destroyed by hand
    // because its handlers refer to `png` and `release`, which are declared after it and would
    // otherwise be gone first.
    Http::Shutdown();
    server.reset();
    RequestObject::FB_URL = savedUrl;
}

// With BD_SCREENSHOT_DIR set, the list at place 8 is drawn offscreen: Net-Gui_NetGamers.png.
TEST_F(NetGamersWindow, ThePicture) {
    // Place 8 at row 5 gives the places 1, 2, 3, 6 to 10, so the separator is in the picture. The
    // profile's score equals the row's, so nothing is updated.
    p->name = "Me";
    p->userId = 4242;
    p->netScore = 370;
    Gui_NetGamers* w = OpenGamers();
    ASSERT_NE(w, nullptr);
    Gui_NetGamers::OnGetUsers(Rows(8, 5, 370), 8);
    GameRun::Run(0.5f);
    Shot("Net/Gui_NetGamers");
}

// --- The level grid

using NetLevelsWindow = NetListWindows;

// The row count is the level count divided by three, rounded up: 13 levels make 5 rows with one
// cell in the last, and 12 make 4 full rows.
TEST_F(NetLevelsWindow, TheGridHoldsThreeLevelsARowAndAShortLastRow) {
    struct Case {
        int levels;
        int rows;
        size_t lastRow;
    };
    for (const Case c : {Case{12, 4, 3}, Case{13, 5, 1}, Case{2, 1, 2}}) {
        SCOPED_TRACE(c.levels);
        // Set before the window is opened, so that the grid is built for this count. TearDown puts
        // the old one back.
        GamePrefs::instance()->COUNT_NET_LEVELS = c.levels;
        Gui_NetLevels* w = OpenLevels();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->countLevels, c.levels);
        EXPECT_EQ(w->countRows, c.rows);
        EXPECT_EQ(w->levelButtons.size(), static_cast<size_t>(c.levels));
        // Tooltips count from zero: with 12 levels the last is "level11".
        EXPECT_EQ(w->levelTooltips.back(), "level" + std::to_string(c.levels - 1));
        // Scrolled to the end, the lowest row of frames holds the last row's cells.
        w->scroller.ToEnd();
        Frame();
        // Frames are grouped by their top edge, which the cells of a row share exactly. The map is
        // sorted and y grows downwards, so the last entry is the lowest row drawn.
        std::map<float, size_t> rows;
        for (const Quad& q : DrawnAt(w->ramka))
            ++rows[q.rect.y];
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.rbegin()->second, c.lastRow);
        if (c.rows == 1) {
            EXPECT_EQ(rows.size(), 1u);
        }
        // Leaves the window, so the next case opens it again with its own level count.
        States::root.ChangeState(&screen);
    }
}

// Cells count from zero and levels from one, so a click on cell 1 picks level 2.
TEST_F(NetLevelsWindow, AfterAPickEveryCellIsGreyAndCannotBePickedAgain) {
    Gui_NetLevels* w = OpenLevels();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(States::net_levels.levelSelected);
    Click(CellCentre(*w, 1));
    EXPECT_TRUE(States::net_levels.levelSelected);
    EXPECT_EQ(States::net_levels.level, 2);
    Frame();
    for (int c = 0; c < 6; ++c) {
        const std::vector<Quad> drawn = DrawnAt(w->levels[static_cast<size_t>(c)]);
        // A level's picture is drawn once, so a single quad identifies its cell.
        ASSERT_EQ(drawn.size(), 1u) << c;
        EXPECT_FLOAT_EQ(drawn[0].color.r, 0.5f) << c;
        EXPECT_FLOAT_EQ(drawn[0].color.g, 0.5f) << c;
    }
    // This click would pick level 1 if the grid still took picks.
    Click(CellCentre(*w, 0));
    EXPECT_EQ(States::net_levels.level, 2);
    // The window opened again takes a pick again.
    States::root.ChangeState(&screen);
    // The window is fetched again, since the earlier pointer belongs to the one that was closed.
    w = OpenLevels();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(States::net_levels.levelSelected);
    Click(CellCentre(*w, 3));
    EXPECT_EQ(States::net_levels.level, 4);
}

TEST_F(NetLevelsWindow, OnlyTheCellUnderThePointerTakesTheHoverTint) {
    Gui_NetLevels* w = OpenLevels();
    ASSERT_NE(w, nullptr);
    // The second round also shows that cell 4 loses its tint when the pointer moves on to cell 0.
    for (const int over : {4, 0}) {
        SCOPED_TRACE(over);
        input->MouseMove(CellCentre(*w, over));
        Frame();
        Frame();
        EXPECT_EQ(w->tooltip, "level" + std::to_string(over));
        for (int c = 0; c < 6; ++c) {
            const std::vector<Quad> drawn = DrawnAt(w->levels[static_cast<size_t>(c)]);
            ASSERT_EQ(drawn.size(), 1u) << c;
            const Color want = c == over ? w->selectColor : Color::White();
            EXPECT_FLOAT_EQ(drawn[0].color.r, want.r) << c;
            EXPECT_FLOAT_EQ(drawn[0].color.g, want.g) << c;
            EXPECT_FLOAT_EQ(drawn[0].color.b, want.b) << c;
        }
    }
    // Outside the grid no cell is tinted.
    input->MouseMove({2, 2});
    Frame();
    Frame();
    EXPECT_EQ(w->tooltip, "");
}

TEST_F(NetLevelsWindow, TheSwitchSetsTheTurnTimeMode) {
    Gui_NetLevels* w = OpenLevels();
    ASSERT_NE(w, nullptr);
    // The same spot is clicked twice. The mode starts out off, so the first click turns it on and
    // the second turns it off.
    for (const bool want : {true, false}) {
        Click(Client(*w, w->PositionTimePressing.center()));
        EXPECT_EQ(States::net_levels.TimePressing, want);
    }
}

TEST_F(NetLevelsWindow, TheStartedGameStartsThePickedNetworkLevel) {
    Gui_NetLevels* w = OpenLevels();
    ASSERT_NE(w, nullptr);
    Click(CellCentre(*w, 2));
    ASSERT_EQ(States::net_levels.level, 3);
    Frame();
    // A pick alone does not start the level: the window stays current until the connector reports
    // the game as started.
    EXPECT_TRUE(States::net_levels.is_current());
    Connector* c = Connector::instance();
    // Set by hand in place of the network. The window has to use up the flag within the next
    // frame, close itself and pass on the picked level.
    c->gameStarted = true;
    Frame();
    EXPECT_FALSE(c->gameStarted);
    EXPECT_FALSE(States::root.IsInStack(&States::net_levels));
    EXPECT_TRUE(States::play_level.need_skip_intro);
    EXPECT_EQ(States::play_level.GetLoadLevelNum(), SpecialLevels::GetNetLBLevelNum(3));
}

TEST_F(NetLevelsWindow, PlayStartsALocalGameAgainstPlayer2AndFailConnectReportsTheError) {
    Gui_NetLevels* w = OpenLevels();
    ASSERT_NE(w, nullptr);
    w->FailConnect();
    EXPECT_FALSE(States::root.IsInStack(&States::net_levels));
    EXPECT_EQ(Connector::instance()->dlgMessage, "NET_ERROR");
    // Cleared so that the error is not left standing when the window is opened for the second
    // half.
    Connector::instance()->dlgMessage.clear();
    Frame();
    w = OpenLevels();
    ASSERT_NE(w, nullptr);
    w->Play(0);
    Connector* c = Connector::instance();
    ASSERT_NE(c->enemyInfo, nullptr);
    EXPECT_EQ(c->enemyInfo->name, "Player2");
    EXPECT_EQ(c->enemyInfo->rating, 1);
    EXPECT_EQ(c->enemyInfo->score, 2);
    EXPECT_EQ(c->gameId, 1);
    EXPECT_TRUE(c->botGame);
    // Play(0) leaves the choice of level to the window, so the test accepts 1 to 9 and then checks
    // that exactly this level is the one to be loaded.
    const int level = States::net_levels.level;
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 9);
    EXPECT_EQ(States::play_level.GetLoadLevelNum(), SpecialLevels::GetNetLBLevelNum(level));
}

// With BD_SCREENSHOT_DIR set, the grid with a cell under the pointer is drawn offscreen:
// Net-Gui_NetLevels.png.
TEST_F(NetLevelsWindow, ThePicture) {
    Gui_NetLevels* w = OpenLevels();
    ASSERT_NE(w, nullptr);
    States::net_levels.TimePressing = true;
    // Cell 4 is the middle one of the second row, so the tinted cell has neighbours to compare it
    // with.
    input->MouseMove(CellCentre(*w, 4));
    GameRun::Run(0.3f);
    Shot("Net/Gui_NetLevels");
}

// --- The locked level button

TEST(NetLevelButton, ALevelBeyondTheProfilesLevelIsLockedAndShowsItsLevel) {
    auto saved = Profile::current;
    Profile::current = std::make_shared<Profile>();
    Profile::current->cur_level = 5;
    for (const int need : {3, 5, 9}) {
        SCOPED_TRACE(need);
        LevelBTN b;
        b.needLvl = need;
        b.RamnkaLevel.texture = std::make_shared<Texture>("frame", Image(4, 4));
        b.SetPosition(Rect(100, 50, 200, 140));
        // The frame reaches 13 beyond the button on the left and right and 10 above and below: 100
        // - 13 = 87 and 200 + 26 = 226. The icon is placed relative to the button, and the lock
        // text sits 18 lower, at 50 + 18 = 68.
        EXPECT_EQ(b.RamnkaLevel.rect, Rect(87, 40, 226, 160));
        EXPECT_EQ(b.LevelIco.icon.rect, Rect(0, 0, 200, 140));
        EXPECT_EQ(b.BlockLevel.rect, Rect(100, 68, 200, 140));
        // The lock is worked out here from needLvl and the current profile, so both must be set
        // before the call.
        b.InitUpdate();
        const bool locked = need > 5;
        EXPECT_EQ(b.enable, !locked);
        EXPECT_EQ(b.Locked(), locked);
        EXPECT_EQ(b.RamnkaBlockLevel.texture != nullptr, locked);
        EXPECT_EQ(b.BlockLevel.text, locked ? std::to_string(need) : std::string());
    }
    // No fixture restores the profile here. The loop uses only EXPECT checks, which don't leave
    // the test, so a failed check still gets to this line.
    Profile::current = saved;
}

} // namespace
} // namespace bd
