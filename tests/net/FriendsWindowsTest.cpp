// The friends gift and ask windows and the social network's friends list, opened through their states
// with friends put in the map state.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUIPresenter.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/http/ReachabilityChecker.h"
#include "engine/input/Input.h"
#include "engine/input/RecordingInputBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/Screen.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/JoyMap.h"
#include "foundation/PremiumManager.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/Gui_Friends.h"
#include "net/Gui_FriendsRequest.h"
#include "net/Gui_VKFriendsList.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/scenario/GameRun.h"
#include "tests/support/NetReset.h"
#include "tests/support/RecordedScreen.h"
#include "tests/support/Shots.h"
#include "tests/support/TextBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

// The step Frame() gives the engine. At this step a loop of 300 frames covers five seconds of game
// time, which is the bound the opening helpers use.
constexpr float kFrame = 1.0f / 60;
using Friends = std::vector<std::shared_ptr<EnemyInfo>>;

// Ids count from one while list positions count from zero, so list[0] is "id1" and list[4] is
// "id5". The entries are shared pointers: a test keeps its list and reads through it the flags
// that the windows set on the same objects.
Friends MakeFriends(const std::vector<std::string>& names) {
    Friends list;
    int n = 0;
    for (const std::string& name : names) {
        ++n;
        list.push_back(std::make_shared<EnemyInfo>("id" + std::to_string(n), name, 0, 0, 10 * n, 0));
    }
    return list;
}

// list[i] is named "Friend i+1", so list[5] is "Friend 6". A count of zero gives an empty list.
Friends MakeFriends(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("Friend " + std::to_string(i));
    return MakeFriends(names);
}

// A picture of one colour, so each friend's picture can be told apart on screen.
TexturePtr Plain(int n) {
    // The top byte keeps the picture opaque and n * 40 sets the rest: 1 gives 40 and 6 gives 240.
    // From 7 on the product passes 255 and carries into the next byte (280 is 0x118), so the
    // colours still differ.
    Image img(8, 8, 0xff000000u | static_cast<uint32_t>(n * 40));
    return std::make_shared<Texture>("pic" + std::to_string(n), std::move(img));
}

// The booted game with the social features on and a player logged in, internet there, and connection
// waits held until the test lets them go.
class NetFriendsWindows : public ::testing::Test {
protected:
    // Refreshes the pointer that DrawnAt and TextAt read the last frame through. Whenever the
    // graphics device is replaced this has to run again, or they would read a device that is no
    // longer drawn to.
    void UseRecording() { device = test::UseRecordingDevice(); }
    void SetUp() override {
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // audio device below is handled the same way.
        auto backend = std::make_unique<RecordingInputBackend>();
        input = backend.get();
        Input::SetBackend(std::move(backend));
        UseRecording();
        test::UseGameGui();
        // A fatal failure here ends SetUp and gtest skips the test body, yet TearDown still runs.
        // TearDown therefore has to cope with a fixture that is only partly set up.
        ASSERT_TRUE(run.BootGame()) << run.Problems();
        auto audio = std::make_unique<RecordingAudioDevice>();
        sound = audio.get();
        Audio::SetDevice(std::move(audio));
        States::root.ChangeState(&States::root_state);
        // A plain state of the fixture's own is the floor the windows are pushed on. TearDown goes
        // back to it to get rid of windows a test left open.
        States::root.PushState(&screen);
        GameManager::instance->buildData->standalone = false;
        PremiumManager::premiumVersionForTests = false;
        PremiumManager::disableSocialButtonsForTests = false;
        Profile::current->socialId = "me";
        Profile::current->socialType = SOCIAL_TYPE::VK;
        LoginManager::socialLogged = true;
        // The internet stays as the test puts it: the game's watcher verifies nothing.
        for (Internet* watcher : World::FindObjectsOfType<Internet>(true)) {
            // The callback is cleared before the pointer is dropped. If something else still holds
            // the verifier, dropping the pointer alone would leave it able to report a status
            // change and overwrite the value set below.
            if (watcher->internetVerifier) watcher->internetVerifier->onStatusChanged = nullptr;
            watcher->internetVerifier = nullptr;
        }
        Internet::inetExist = true;
        // Few polls, so that a wait gives up soon once it is let go.
        RequestObject::waitPolls = 3;
        RequestObject::waitSleep = [this] {
            // Runs on the waiter threads. While the flag is set a wait cannot get past its sleep,
            // which lets a test count the waiting threads and look at the state before any result
            // arrives.
            while (holdWait)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    void TearDown() override {
        // This must come before StopWaiters: a thread inside the sleep hook leaves its loop only
        // when the flag is false.
        holdWait = false;
        RequestObject::StopWaiters();
        // The hook captures this fixture, so it must not stay installed after the fixture is
        // destroyed.
        RequestObject::waitSleep = nullptr;
        RequestObject::waitPolls = savedPolls;
        // The check covers a SetUp that failed before the screen was pushed.
        if (States::root.IsInStack(&screen)) States::root.ChangeState(&screen);
        // The states outlive the fixture, so friends, pictures, the letter type and the delivered
        // mark are put back here. Otherwise the next test would start with this one's data.
        States::select_level.users.reset();
        States::select_level.avatars.reset();
        States::select_level.needReloadMap = false;
        States::letterFriends.letterType = 0;
        States::VKFriendsList.SetFriendsList({});
        State_VKFriendsList::friendsDelivered = false;
        LoginManager::socialLogged = false;
        Internet::inetExist = false;
        test::ResetNetworkGame();
        PremiumManager::premiumVersionForTests.reset();
        PremiumManager::disableSocialButtonsForTests.reset();
        GUIText::SetBackend(nullptr);
        Graphics::SetDevice(nullptr);
        Screen::Reset();
        Input::SetBackend(nullptr);
    }

    // The friends put in the map state, each with a picture of its own.
    void PutFriends(const Friends& list) {
        // Users and avatars are parallel lists: picture i belongs to friend i. PictureOf depends
        // on that, and it needs this call first because it dereferences the avatars.
        States::select_level.users = list;
        std::vector<TexturePtr> pictures;
        for (size_t i = 0; i < list.size(); ++i)
            pictures.push_back(Plain(static_cast<int>(i) + 1));
        States::select_level.avatars = pictures;
    }
    // The friends-letter state pushed for `type`, then frames until its window has slid in.
    template <class W> W* Open(int type) {
        // The type is set before the push because it decides which window the state builds: the
        // gift types give Gui_Friends, the request types Gui_FriendsRequest. Asking for the wrong
        // W finds no component and returns null, which the tests catch with ASSERT_TRUE.
        States::letterFriends.letterType = type;
        States::root.PushState(&States::letterFriends);
        GameObject* go = States::letterFriends.gui_go.get();
        W* w = go ? go->GetComponent<W>() : nullptr;
        if (!w) return nullptr;
        Frame();
        // The loop is bounded, so a window that never stops sliding fails the checks instead of
        // hanging the run. The extra frame after it records the window at rest, as positions are
        // read from the last frame drawn.
        for (int i = 0; i < 300 && w->showSlideInProgress; ++i)
            Frame();
        Frame();
        return w;
    }
    static void Frame() { Engine::StepFrame(kFrame); }
    // Press and release fall in separate frames, and the pointer then leaves the screen so that no
    // control stays hovered. A click thus costs three frames; a test that counts frames has to
    // send the mouse events itself.
    void Click(Vec2 pos) {
        input->MouseMove(pos);
        input->MouseDown(pos);
        Frame();
        input->MouseUp(pos);
        Frame();
        input->MouseMove({-50, -50});
        Frame();
    }
    // Screen rectangles where `texture` was drawn in the last frame.
    std::vector<Rect> DrawnAt(const TexturePtr& texture) const {
        // Textures are compared by pointer, so two pictures with equal pixels still count as
        // different. The result is empty when the texture was not drawn.
        std::vector<Rect> out;
        for (const DrawList& list : device->lastFrame().lists)
            for (const DrawCommand& c : list.commands) {
                if (c.texture != texture) continue;
                // Six indices make one quad, so a command of 12 indices gives two rectangles.
                // Indices short of a full six at the end are ignored.
                for (uint32_t q = c.firstIndex; q + 6 <= c.firstIndex + c.indexCount; q += 6) {
                    // The bounds start inside out, so the first vertex replaces all four of them.
                    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                    for (uint32_t k = q; k < q + 6; ++k) {
                        const Vec2 p = list.vertices[list.indices[k]].pos;
                        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
                    }
                    out.emplace_back(x0, y0, x1 - x0, y1 - y0);
                }
            }
        return out;
    }
    // The whole text has to match, so "Friend 1" does not find "Friend 10". Text that was not
    // drawn gives a rectangle of zero width, and the tests use that width to tell shown from not
    // shown.
    Rect TextAt(const std::string& text) const {
        for (const DrawList::TextBox& b : test::TextBoxes(device->lastFrame()))
            if (b.text == text) return b.rect;
        return Rect(-1, -1, 0, 0);
    }
    // Counts logged clips whose name contains the given text. The count runs from the last
    // ClearLog, so tests clear the log just before the action they measure.
    int Played(const std::string& clip) const {
        const auto clips = sound->PlayedClips();
        return static_cast<int>(std::count_if(clips.begin(), clips.end(), [&](const std::string& c) {
            return c.find(clip) != std::string::npos;
        }));
    }
    // The social-friends state pushed, its window slid in, and `list` delivered (none: nothing).
    Gui_VKFriendsList* OpenSocialList(const Friends* list) {
        // A null list and an empty one are different cases: with null, OnGetFriends is not called
        // at all, as when no answer has come. A given list is delivered after the push and before
        // the first frame.
        States::root.PushState(&States::VKFriendsList);
        GameObject* go = States::VKFriendsList.gui_go.get();
        auto* w = go ? go->GetComponent<Gui_VKFriendsList>() : nullptr;
        if (!w) return nullptr;
        if (list) States::VKFriendsList.OnGetFriends(*list);
        Frame();
        for (int i = 0; i < 300 && w->showSlideInProgress; ++i)
            Frame();
        Frame();
        return w;
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> out;
        for (const auto& f : States::VKFriendsList.GetFriendsList())
            out.push_back(f->name);
        return out;
    }
    // The screen centre of a rectangle of the window's client area.
    static Vec2 InClient(const Gui_WindowBase2& w, const Rect& r) {
        // The 24 on each axis steps from the window's corner to its client area. With a window at
        // x 100 and a control at x 50 that is 40 wide, the click lands at 100 + 24 + 50 + 20 =
        // 194.
        return Vec2{w.windowRect.x + 24 + r.x + r.width / 2, w.windowRect.y + 24 + r.y + r.height / 2};
    }
    // The screen rectangle of friend `i`'s picture.
    Rect PictureOf(int i) const {
        const std::vector<Rect> at = DrawnAt((*States::select_level.avatars)[static_cast<size_t>(i)]);
        return at.empty() ? Rect(-1, -1, 0, 0) : at[0];
    }
    // The connection waits, let go, end on their threads (a generous bound for a busy machine).
    static void WaitersEnd() {
        // Up to 20000 sleeps of a millisecond, so at least twenty seconds before giving up. The
        // caller must clear holdWait first, or the threads cannot end and the check below fails.
        for (int i = 0; i < 20000 && RequestObject::WaiterThreads() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(RequestObject::WaiterThreads(), 0);
    }
    static bool FriendsLetterOpen() { return States::root.IsInStack(&States::letterFriends); }
    // Looks the control up by name in the joy maps under the window; the first match decides. A
    // missing name is reported as a failure, because a bare false would read as "not skipped".
    static bool Skipped(const Gui_WindowBase2& w, const std::string& control) {
        for (JoyMap* map : w.gameObject()->GetComponentsInChildren<JoyMap>(true))
            for (const ControlEntry& c : map->controls)
                if (c.name == control) return c.skip;
        ADD_FAILURE() << "no control " << control;
        return false;
    }
    // With BD_SCREENSHOT_DIR set: the next frame written as `name`.png, then the recording goes on.
    void Shot(const std::string& name) {
        if (!test::WriteShot(name, 1024, 768, [this] { Frame(); })) return;
        UseRecording();
    }

    GameRun run;
    GameState screen{"Screen"};
    // These three pointers do not own what they point to. The objects belong to the engine's
    // backends and are usable from SetUp until TearDown replaces them.
    RecordingInputBackend* input = nullptr;
    RecordingRenderDevice* device = nullptr;
    RecordingAudioDevice* sound = nullptr;
    // Read when the fixture is constructed, before SetUp changes the value, so TearDown can
    // restore it.
    int savedPolls = RequestObject::waitPolls;
    // Atomic because the test thread writes it while waiter threads read it. It starts true, so a
    // wait begun early in a test is held too.
    std::atomic<bool> holdWait{true};
};

// --- The gift window

TEST_F(NetFriendsWindows, EightFriendsGiveTheGiftWindowFiveCellsAndTheAddFriendCellSixth) {
    const Friends list = MakeFriends(8);
    PutFriends(list);
    auto* w = Open<Gui_Friends>(State_LetterFriends::EXTRA_LIVE);
    ASSERT_TRUE(w);
    // The window shows at most five friends, however many the map state has, and its counts cover
    // just those five.
    EXPECT_EQ(w->countUsers, 5);
    EXPECT_EQ(w->countNotSendUsers, 5);
    for (int i = 0; i < 8; ++i) {
        const Rect at = TextAt("Friend " + std::to_string(i + 1));
        if (i < 5) {
            EXPECT_GT(at.width, 0) << i;
            EXPECT_EQ(list[static_cast<size_t>(i)]->index, i);
        } else {
            EXPECT_EQ(at.width, 0) << i << " is not shown";
        }
    }
    // The add-friend cell takes the sixth place: the third of the second row, under the third cell.
    const Rect add = TextAt("Add friend");
    const Rect third = TextAt("Friend 3"), fifth = TextAt("Friend 5");
    // With three cells to a row, place six is row two, column three. It shares its row with Friend
    // 5 and its column with Friend 3; centres are compared for the column because the texts differ
    // in width.
    EXPECT_NEAR(add.y, fifth.y, 2);
    EXPECT_GT(add.x, fifth.x + fifth.width);
    EXPECT_NEAR(add.x + add.width / 2, third.x + third.width / 2, 2);
    // Every cell and the add-friend cell are on the gamepad's way.
    for (const char* c : {"Button1", "Button5", "Button6", "SendAll"})
        EXPECT_FALSE(Skipped(*w, c)) << c;
    // Each shown friend has its own picture in its cell's corner, the gift it gets marked beside it.
    for (int i = 0; i < 5; ++i) {
        const std::vector<Rect> pic = DrawnAt((*States::select_level.avatars)[static_cast<size_t>(i)]);
        ASSERT_EQ(pic.size(), 1u) << i;
        EXPECT_NEAR(pic[0].width, w->avatarSize.x, 0.5f);
        const auto type = list[static_cast<size_t>(i)]->type;
        EXPECT_TRUE(type == CommandProcessor::LETTER_TYPE::SEND_GOLD ||
                    type == CommandProcessor::LETTER_TYPE::SEND_CRISTALS);
    }
    EXPECT_EQ(test::OverlappingTexts(test::TextBoxes(device->lastFrame())), std::vector<std::string>{});
    Shot("Net-Gui_Friends");
}

TEST_F(NetFriendsWindows, AFriendSentALifeBeforeIsShownChosenWithTheLetterAtRestAndCannotBePressed) {
    const Friends list = MakeFriends(3);
    // Set before the window opens, since the window works out who is already chosen as it opens:
    // one of three sent leaves two.
    list[1]->sendedLive = true;
    PutFriends(list);
    auto* w = Open<Gui_Friends>(State_LetterFriends::EXTRA_LIVE);
    ASSERT_TRUE(w);
    EXPECT_TRUE(list[1]->select);
    EXPECT_FALSE(list[0]->select);
    EXPECT_EQ(w->countNotSendUsers, 2);
    auto letterAtRest = [&](int i) {
        const Rect p = PictureOf(i);
        // The same texture is also drawn for a letter in flight, so being drawn is not enough. It
        // must lie within a pixel of its resting place, which is measured from the corner of the
        // friend's picture.
        for (const Rect& r : DrawnAt(w->sendedLetter))
            if (std::abs(r.x - (p.x + w->sendedLetterRect.x)) < 1 &&
                std::abs(r.y - (p.y + w->sendedLetterRect.y)) < 1)
                return true;
        return false;
    };
    EXPECT_TRUE(letterAtRest(1));
    EXPECT_FALSE(letterAtRest(0));
    sound->ClearLog();
    // A click on the sent friend's cell does nothing; one on another friend's cell chooses that one.
    const Rect sent = PictureOf(1);
    // The picture sits in the corner of its cell, so half a button's size from the picture's
    // corner falls in the middle of the cell.
    Click({sent.x + w->buttonRect.width / 2, sent.y + w->buttonRect.height / 2});
    EXPECT_EQ(w->countNotSendUsers, 2);
    EXPECT_EQ(Played("sendLetter"), 0);
    const Rect first = PictureOf(0);
    Click({first.x + w->buttonRect.width / 2, first.y + w->buttonRect.height / 2});
    EXPECT_TRUE(list[0]->select);
    EXPECT_EQ(w->countNotSendUsers, 1);
    EXPECT_EQ(Played("sendLetter"), 1);
    EXPECT_FALSE(letterAtRest(0)) << "the letter is still flying";
    // The flight time plus a margin of 0.2 seconds, so that the letter has landed when it is
    // looked for.
    GameRun::Run(w->timeLetterOut + 0.2f);
    EXPECT_TRUE(letterAtRest(0));
    EXPECT_TRUE(FriendsLetterOpen()) << "a friend is left to choose";
}

TEST_F(NetFriendsWindows, WithEveryShownFriendSentSendAllIsDisabledAndSkippedOnThePad) {
    // Of six friends five are shown. With five sent nobody is left and the button is off; with
    // four sent one is left and it works. The sixth is unsent in both passes, so counting friends
    // who are not shown would break the first.
    for (int sentCount : {5, 4}) {
        const Friends list = MakeFriends(6);
        for (int i = 0; i < sentCount; ++i)
            list[static_cast<size_t>(i)]->sendedGold = true;
        PutFriends(list);
        auto* w = Open<Gui_Friends>(State_LetterFriends::SEND_GOLD);
        ASSERT_TRUE(w);
        const bool allSent = sentCount == 5;
        EXPECT_EQ(w->countNotSendUsers, 5 - sentCount);
        EXPECT_EQ(Skipped(*w, "SendAll"), allSent) << sentCount;
        Click(InClient(*w, w->sendAllButton.buttonRect));
        EXPECT_EQ(w->sendToAllUsers, !allSent) << sentCount;
        // The sixth friend, not shown, is never chosen.
        EXPECT_FALSE(list[5]->select);
        w->OnEscape();
        Frame();
        ASSERT_FALSE(FriendsLetterOpen());
    }
}

TEST_F(NetFriendsWindows, SendAllChoosesTheRestInOneFrameWithOneSoundAndClosesWhenTheLettersLand) {
    const Friends list = MakeFriends(4);
    list[2]->sendedLive = true;
    PutFriends(list);
    auto* w = Open<Gui_Friends>(State_LetterFriends::EXTRA_LIVE);
    ASSERT_TRUE(w);
    sound->ClearLog();
    const Vec2 at = InClient(*w, w->sendAllButton.buttonRect);
    // The mouse is driven by hand to check frame by frame: the release frame sets sendToAllUsers,
    // and the frame after it chooses the friends.
    input->MouseMove(at);
    input->MouseDown(at);
    Frame();
    input->MouseUp(at);
    Frame();
    EXPECT_TRUE(w->sendToAllUsers);
    Frame();
    for (const auto& f : list)
        EXPECT_TRUE(f->select) << f->name;
    EXPECT_EQ(w->countNotSendUsers, 0);
    // Three letters leave together but make one sound, not three.
    EXPECT_EQ(Played("sendLetter"), 1);
    EXPECT_TRUE(FriendsLetterOpen());
    EXPECT_FALSE(list[0]->sendedLive) << "nothing is sent before the window closes";
    ASSERT_TRUE(GameRun::RunUntil([] { return !FriendsLetterOpen(); }, w->timeLetterOut + 0.5f));
    // One list, of the three friends not sent before, waits for the connection.
    EXPECT_EQ(RequestObject::WaiterThreads(), 1);
    // The flags are set when the window closes, while the request is still waiting for a
    // connection. They do not wait for a successful send.
    for (const auto& f : list)
        EXPECT_TRUE(f->sendedLive) << f->name;
    // The connection does not come: the failure is told, and the flags stay set.
    holdWait = false;
    WaitersEnd();
    // The waiting thread has ended by now, but the message window shows up in a game frame, so
    // frames are run for up to a second.
    ASSERT_TRUE(GameRun::RunUntil([] { return States::root.IsInStack(&States::message); }, 1));
    EXPECT_EQ(States::message.titleKey, "NET_PROBLEMS");
    EXPECT_EQ(States::message.textKey, "NET_ERROR");
    EXPECT_TRUE(list[0]->sendedLive);
}

TEST_F(NetFriendsWindows, GiftTypesAreDrawnAgainAtEachOpeningAndShownOnTheCells) {
    const Friends list = MakeFriends(5);
    PutFriends(list);
    // Collects the different type patterns. Five friends with two types allow 32 patterns; if the
    // draws are even, six equal openings in a row have a chance of one in 32 to the fifth power,
    // about one in 33 million.
    std::set<std::vector<int>> seen;
    for (int opening = 0; opening < 6; ++opening) {
        auto* w = Open<Gui_Friends>(State_LetterFriends::EXTRA_LIVE);
        ASSERT_TRUE(w);
        std::vector<int> types;
        int gold = 0;
        for (const auto& f : list) {
            types.push_back(static_cast<int>(f->type));
            gold += f->type == CommandProcessor::LETTER_TYPE::SEND_GOLD;
        }
        seen.insert(types);
        EXPECT_EQ(static_cast<int>(DrawnAt(w->sendLetterIconGold).size()), gold);
        EXPECT_EQ(static_cast<int>(DrawnAt(w->sendLetterIconCristal).size()), 5 - gold);
        w->OnEscape();
        Frame();
        ASSERT_FALSE(FriendsLetterOpen());
    }
    EXPECT_GT(seen.size(), 1u);
}

// --- The ask window

TEST_F(NetFriendsWindows, EightFriendsGiveTheAskWindowEightCellsAndTheAddFriendCellOnThreeRows) {
    const Friends list = MakeFriends(8);
    PutFriends(list);
    auto* w = Open<Gui_FriendsRequest>(State_LetterFriends::REQUEST_FOR_HELP_LIVE);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->countUsers, 8);
    // countSelect is the number of friends who can still be chosen, not of those already chosen:
    // it starts at eight here and falls by one with each choice.
    EXPECT_EQ(w->countSelect, 8);
    EXPECT_GT(TextAt("Ask for lives").width, 0);
    EXPECT_GT(TextAt("Ask your friends to send you a life.").width, 0);
    // The scroll range is that of three rows.
    for (int rows : {3, 4}) {
        // Eight friends and the add-friend cell make nine cells, three rows of three. A copy is
        // initialised so the window's own scrolling stays untouched, and four rows must give
        // another range, which shows that the comparison can tell them apart.
        GuiScroller same = w->scroller;
        same.Init(rows);
        EXPECT_EQ(same.maxNegativeOffset == w->scroller.maxNegativeOffset, rows == 3) << rows;
    }
    // Two rows in view; the third is drawn once scrolled to.
    EXPECT_GT(TextAt("Friend 6").width, 0);
    EXPECT_EQ(TextAt("Friend 7").width, 0);
    EXPECT_EQ(TextAt("Add friend").width, 0);
    EXPECT_EQ(test::OverlappingTexts(test::TextBoxes(device->lastFrame())), std::vector<std::string>{});
    Shot("Net-Gui_FriendsRequest");
    // Scrolling changes what is drawn only in the next frame, so a frame has to run before texts
    // are looked up again.
    w->scroller.ToEnd();
    Frame();
    const Rect seventh = TextAt("Friend 7"), eighth = TextAt("Friend 8"), add = TextAt("Add friend");
    ASSERT_GT(add.width, 0);
    EXPECT_NEAR(add.y, seventh.y, 2);
    EXPECT_GT(seventh.x + seventh.width, 0);
    EXPECT_GT(add.x, eighth.x + eighth.width);
    EXPECT_TRUE(Skipped(*w, "SendAll") == false);
}

TEST_F(NetFriendsWindows, TheAskWindowNeverAsksAFriendTwice) {
    const Friends list = MakeFriends(3);
    list[0]->sendedKeyRequest = true;
    PutFriends(list);
    auto* w = Open<Gui_FriendsRequest>(State_LetterFriends::REQUEST_FOR_HELP_GOLDEN_KEY);
    ASSERT_TRUE(w);
    EXPECT_GT(TextAt("Ask for golden keys").width, 0);
    EXPECT_TRUE(list[0]->select);
    EXPECT_EQ(w->countSelect, 2);
    const Rect asked = PictureOf(0), other = PictureOf(1);
    Click({asked.x + w->buttonRect.width / 2, asked.y + w->buttonRect.height / 2});
    EXPECT_EQ(w->countSelect, 2);
    Click({other.x + w->buttonRect.width / 2, other.y + w->buttonRect.height / 2});
    EXPECT_TRUE(list[1]->select);
    EXPECT_EQ(w->countSelect, 1);
    // Closing is at once; the requests wait for the connection in the background.
    w->OnEscape();
    Frame();
    EXPECT_FALSE(FriendsLetterOpen());
    EXPECT_EQ(RequestObject::WaiterThreads(), 1);
    // Once connected, only the friend not asked before is asked, for a key.
    EXPECT_TRUE(Gui_FriendsRequest::SendLetters(State_LetterFriends::REQUEST_FOR_HELP_GOLDEN_KEY));
    EXPECT_TRUE(list[1]->sendedKeyRequest);
    EXPECT_FALSE(list[1]->sendedLiveRequest);
    EXPECT_FALSE(list[2]->sendedKeyRequest);
    // Asked again with nobody new, there is no request at all.
    EXPECT_FALSE(Gui_FriendsRequest::SendLetters(State_LetterFriends::REQUEST_FOR_HELP_GOLDEN_KEY));
    holdWait = false;
    WaitersEnd();
    // Gives a message some frames in which to appear. Unlike a failed gift, a failed request must
    // stay silent.
    GameRun::Run(0.1f);
    EXPECT_FALSE(States::root.IsInStack(&States::message)) << "a failed request is not told";
}

TEST_F(NetFriendsWindows, AFriendBeyondTheFifthChosenInTheAskWindowGetsNoGiftLetter) {
    const Friends list = MakeFriends(7);
    PutFriends(list);
    auto* ask = Open<Gui_FriendsRequest>(State_LetterFriends::REQUEST_FOR_HELP_LIVE);
    ASSERT_TRUE(ask);
    // The choice is kept in the friend object, which both windows share, so friend six enters the
    // gift window already chosen. The gift window must still send to the first five only.
    const Rect sixth = PictureOf(5);
    Click({sixth.x + ask->buttonRect.width / 2, sixth.y + ask->buttonRect.height / 2});
    ASSERT_TRUE(list[5]->select);
    ask->OnEscape();
    Frame();
    auto* w = Open<Gui_Friends>(State_LetterFriends::SEND_GOLD);
    ASSERT_TRUE(w);
    Click(InClient(*w, w->sendAllButton.buttonRect));
    ASSERT_TRUE(GameRun::RunUntil([] { return !FriendsLetterOpen(); }, w->timeLetterOut + 0.5f));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(list[static_cast<size_t>(i)]->sendedGold, i < 5) << i;
}

// --- The social network's friends list

TEST_F(NetFriendsWindows, SearchingTheSocialListIgnoresCaseAndClearingShowsEveryFriendAgain) {
    const Friends list = MakeFriends({"Alpha One", "Beta Two", "Gamma Two"});
    auto* w = OpenSocialList(&list);
    ASSERT_TRUE(w);
    EXPECT_EQ(States::VKFriendsList.postToWallTxt, "Come and play Beadline with me!");
    EXPECT_GT(TextAt("Alpha One").width, 0);
    // Beta is ticked by a click on its row.
    const Rect beta = TextAt("Beta Two");
    // Ten pixels into the name is inside the friend's row, and a click there toggles the tick.
    Click({beta.x + 10, beta.y + beta.height / 2});
    EXPECT_TRUE(list[1]->select);
    EXPECT_FALSE(list[0]->select);
    Click(InClient(*w, w->searchRect));
    input->TypeText("TWO");
    Frame();
    Frame();
    EXPECT_EQ(w->searchValue, "TWO");
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Beta Two", "Gamma Two"}));
    EXPECT_EQ(TextAt("Alpha One").width, 0);
    EXPECT_GT(TextAt("Gamma Two").width, 0);
    EXPECT_TRUE(list[1]->select) << "the tick lives in the friend";
    EXPECT_EQ(test::OverlappingTexts(test::TextBoxes(device->lastFrame())), std::vector<std::string>{});
    Shot("Net-Gui_VKFriendsList");
    // A picture put in a slot goes with the slots when the field is cleared.
    ASSERT_FALSE(w->avatars.empty());
    // A picture made here cannot come from the window itself. If it is still found in a slot after
    // clearing, the old slots were kept and could show a wrong face beside a name.
    const TexturePtr marker = Plain(9);
    w->avatars[0] = marker;
    Click(InClient(*w, w->buttonSearchDel.buttonRect));
    EXPECT_EQ(w->searchValue, "");
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Alpha One", "Beta Two", "Gamma Two"}));
    EXPECT_GT(TextAt("Alpha One").width, 0);
    EXPECT_TRUE(std::find(w->avatars.begin(), w->avatars.end(), marker) == w->avatars.end());
    EXPECT_TRUE(DrawnAt(marker).empty());
    EXPECT_TRUE(list[1]->select);
}

TEST_F(NetFriendsWindows, NamesMatchAcrossCaseForLatinAndCyrillicAndOtherwiseAsTheyAre) {
    struct Case {
        const char* name;
        const char* search;
        bool match;
    };
    // The names are UTF-8 bytes. Capital Т is D0 A2 and small т is D1 82, so folding case changes
    // the lead byte as well, and Ё lies outside the main run of Cyrillic capitals. The space after
    // \xff also ends the escape, which would otherwise take in the b as a hex digit.
    const Case cases[] = {
        {"Alpha One", "one", true},
        {"Alpha One", "ALPHA O", true},
        {"Alpha One", "two", false},
        {"\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd \xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2",
         "\xd0\xbf\xd0\x95\xd0\xa2", true},                      // "Иван Петров" has "пЕТ"
        {"\xd0\x9f\xd1\x91\xd1\x82\xd1\x80", "\xd0\x81", true},  // "Пётр" has "Ё"
        {"\xd0\x9f\xd1\x91\xd1\x82\xd1\x80", "\xd0\xb5", false}, // but no "е"
        {"\xc3\x89mile", "\xc3\xa9", false},                     // other letters as they are
        {"A\xff b", "\xff", true},                               // a stray byte matches itself
        {"A\xff b", "a", true},
        {"Ab", "\xff", false},
        {"Ab", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gui_VKFriendsList::NameMatches(c.name, c.search), c.match) << c.name << " / " << c.search;
}

TEST_F(NetFriendsWindows, AHundredFriendsScrollThroughThirtyPictureSlotsReusingTheFarthestRowsAbove) {
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i)
        names.push_back("Friend " + std::to_string(i));
    const Friends list = MakeFriends(names);
    auto* w = OpenSocialList(&list);
    ASSERT_TRUE(w);
    // avatarIdxs maps slots to rows: entry s is the row whose picture slot s holds, or -1 for a
    // free slot.
    ASSERT_EQ(w->avatarIdxs.size(), 30u);
    std::vector<int> before;
    for (int row = 0; row < 100; ++row) {
        w->scroller.ToCell(row, 100);
        Frame();
        // Every row in view holds a slot of its own.
        for (int r = 0; r < 100; ++r) {
            // Exactly one slot per visible row: none would leave the row without a picture, and
            // two would waste a slot that another row needs.
            if (w->scroller.IsCellVisible(r)) {
                EXPECT_EQ(std::count(w->avatarIdxs.begin(), w->avatarIdxs.end(), r), 1) << r << " at " << row;
            }
        }
        // A snapshot taken one step before the comparison, so the differences found at row 31 come
        // from a single scroll step.
        if (row == 30) before = w->avatarIdxs;
        if (row == 31) {
            // The one slot given again was that of the farthest row above.
            int changed = 0;
            for (size_t s = 0; s < 30; ++s)
                if (before[s] != w->avatarIdxs[s]) {
                    ++changed;
                    // A slot may change hands only if it held the lowest row of the snapshot, the
                    // one farthest behind when scrolling down.
                    EXPECT_EQ(before[s], *std::min_element(before.begin(), before.end()));
                }
            EXPECT_GE(changed, 1);
        }
    }
    EXPECT_EQ(std::count(w->avatarIdxs.begin(), w->avatarIdxs.end(), -1), 0);
    // Thirty slots in one run ending at row 99 would hold rows 70 to 99. The bound of 60 leaves
    // some room but still fails if a slot kept a row from early in the scroll.
    EXPECT_GT(*std::min_element(w->avatarIdxs.begin(), w->avatarIdxs.end()), 60);
}

TEST_F(NetFriendsWindows, WithNoListOkAndCancelStillCloseTheSocialList) {
    for (bool ok : {true, false}) {
        // Null, so no friends are ever delivered. Both buttons must work without a list, or the
        // player could not leave the window.
        auto* w = OpenSocialList(nullptr);
        ASSERT_TRUE(w);
        EXPECT_TRUE(ShownNames().empty());
        Click(InClient(*w, (ok ? w->buttonOk : w->buttonCancel).buttonRect));
        EXPECT_FALSE(States::root.IsInStack(&States::VKFriendsList)) << ok;
    }
}

} // namespace
} // namespace bd
